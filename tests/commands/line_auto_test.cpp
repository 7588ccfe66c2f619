/*
 * Tests the automatic bracket line command. Keisen_Check takes a frame range and passes only when
 * each block column of each frame has a winner box over exactly that column's rows, written as a
 * comma-terminated list. The first test builds frames with bx::Frame::Add and hand-written box row
 * lists. The second runs Cmd罫線_Click on a built frame and checks the line count, hint text,
 * enabled flag, page and undo caption, then hides a name box so the check fails.
 */
#include "../bracket/BracketFixture.h"

#include "shell/Form1State.h"
#include "bracket/BracketLines.h"
#include "commands/LineAuto.h"
#include "model/Undo.h"

#include <gtest/gtest.h>

using bx::Frame;

namespace {

// Appends a winner box for `frame` over `rows`. FirstRow is the first comma field, so "3,4,5,"
// gives 3.
void addBox(Document& d, int frame, const QString& rows)
{
    LineItem* b = List_Append(d.BvItem, d.Counts.LineCounts[2]);
    b->No = d.Counts.LineCounts[2];
    b->Kind = "BV";
    b->Waku = Integer(frame);
    b->RowList = rows;
    b->FirstRow = rows.section(',', 0, 0).toShort();
}

}   // namespace

TEST(LineAuto, CheckWantsOneBoxPerBlockColumnOverExactlyItsRows)
{
    struct Case {
        const char* name;
        std::vector<std::vector<int>> blocks;
        std::vector<QString> boxes;
        bool ok;
    };
    // Blocks list the row counts of each block column. Rows are numbered on across columns:
    // {{2},{3}} gives rows 1,2 then 3,4,5.
    const std::vector<Case> cases = {
        {"one column", {{4}}, {"1,2,3,4,"}, true},
        {"two block rows in one box", {{2, 3}}, {"1,2,3,4,5,"}, true},
        {"rows run on across columns", {{2}, {3}}, {"1,2,", "3,4,5,"}, true},
        {"a column without a box", {{2}, {3}}, {"1,2,"}, false},
        {"fewer rows", {{4}}, {"1,2,3,"}, false},
        {"no final comma", {{4}}, {"1,2,3,4"}, false},
        {"an empty block adds no rows", {{2, 0}}, {"1,2,"}, true},
    };
    for (const Case& c : cases) {
        Frame t;
        const int f = t.Add("2", c.blocks, 2, 2, 3, false);
        for (const QString& b : c.boxes) addBox(t.d, f, b);
        EXPECT_EQ(Keisen_Check(t.d, f, f), c.ok) << c.name;
    }
    // Rows start again at 1 in the next frame.
    Frame t;
    t.Add("2", {{2}}, 1, 1, 2, false);
    t.Add("2", {{3}}, 2, 2, 3, false);
    addBox(t.d, 1, "1,2,");
    addBox(t.d, 2, "1,2,3,");
    EXPECT_TRUE(Keisen_Check(t.d, 1, 2));
    Frame none;
    // A document with no frame fails the check.
    EXPECT_FALSE(Keisen_Check(none.d, 1, 1));
}

TEST(LineAuto, CommandBuildsChecksAndRecordsTheSnapshot)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3);
    t.d.CurWaku = Integer(f);
    t.d.CurPage = 1;
    t.d.Sv.Navi = 1;
    ASSERT_TRUE(Undo_Init(t.d));
    Form1State s;
    Cmd罫線_Click(t.d, s);
    EXPECT_EQ(t.d.Counts.LineCounts[1], 4 + 3 * 3);
    EXPECT_EQ(s.座標Text, LineAutoOkHint);
    EXPECT_TRUE(s.Enabled);
    EXPECT_EQ(t.d.CurPage, 1);
    EXPECT_EQ(t.d.Undo.UndoCaption[size_t(t.d.Undo.UndoCount)], "罫線自動描画");

    // One row left without a name box: its line is missing, the check fails.
    Frame u;
    const int g = u.Add("2", {{4}}, 2, 2, 3);
    // Name box 4 is marked "2" and the names indexed again, so row 4 gets no line and the check
    // fails.
    u.d.OnItem[4].State = "2";
    Index_NameItems(u.d);
    u.d.CurWaku = Integer(g);
    u.d.Sv.Navi = 1;
    Form1State s2;
    Cmd罫線_Click(u.d, s2);
    EXPECT_EQ(s2.座標Text, LineAutoNgHint);
    Undo_Close(t.d);
}
