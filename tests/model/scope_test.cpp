/*
 * Checks the scope questions asked before a command. Scope_AskWaku, Scope_AskPage and
 * Scope_AskGroup ask one Yes/No/Cancel question, with the verb inserted into its text, only when
 * more than one frame, page or group member is in reach. They return an answer code with a
 * first-last range. WakuGroup_Range, WakuGroup_MaxRound and Waku_BoxSlots are the frame-group
 * helpers beneath them. ScriptedUi answers message boxes with scripted results and records each
 * one asked.
 */
#include "FrameFixture.h"
#include "support/ScriptedUi.h"
#include "model/Scope.h"

#include <gtest/gtest.h>

using namespace fx;

namespace {

const QString CR = "\r";

// Builds the expected text in this order: the all-scope prefix and verb with the Y line, two CRs,
// the current-scope prefix and verb with the N line, two CRs, then the cancel line.
QString Question(const QString& all, const QString& current, const QString& v)
{
    return all + v + "場合は「Y」を" + CR + CR + current + v + "場合は「N」を" + CR + CR
        + "取りやめる場合は「キャンセル」を押下して下さい";
}

}   // namespace

TEST(ScopeAskWaku, AsksWithTheExactTextAndButtonsWhenSeveralFramesLive)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 1, 0, "1");   // hidden frames count
    AddWaku(d, 2);
    d.CurWaku = 2;
    struct Case {
        MsgResult a;
        Integer answer, first, last;
    };
    // Yes gives answer 6 and all live frames 1 to 3; No gives 7 and only current frame 2; Cancel
    // gives 2 and leaves first and last at -5.
    const Case cases[] = {
        {MsgResult::Yes, 6, 1, 3}, {MsgResult::No, 7, 2, 2},
        {MsgResult::Cancel, 2, -5, -5},   // Cancel leaves the range alone
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        ui.ExpectMsgBox("", c.a);
        Integer answer = 0, first = -5, last = -5;
        // Hidden frame 2 counts as live, so three frames are in reach and the question is asked.
        Scope_AskWaku(d, answer, first, last, "");
        ASSERT_EQ(ui.Asked().size(), 1u);
        EXPECT_EQ(ui.Asked()[0].Text, Question("全ての枠に対して、", "現在選択中の枠に対して、", "処理する"));
        EXPECT_EQ(ui.Asked()[0].Buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(ui.Asked()[0].Caption, "");
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

TEST(ScopeAskWaku, NoQuestionWithAtMostOneLiveFrame)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 1, 0, "2");
    d.CurWaku = 1;
    ScriptedUi ui;   // any question fails the test
    // Frame 2 is deleted, so frame 1 is the only live frame: the result is answer 7 and range 1..1
    // without asking.
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, "削除する");
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
}

TEST(ScopeAskPage, AsksOnlyWithSeveralPagesAndKeepsTheVerb)
{
    Document d;
    d.Counts.PageCount = 1;
    d.CurPage = 1;
    Integer answer = 0, first = 0, last = 0;
    {
        ScriptedUi ui;
        // With one page there is no question: the current page is the range and the answer is 7.
        Scope_AskPage(d, answer, first, last, "背景を削除する");
        EXPECT_EQ(answer, 7);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(last, 1);
    }
    d.Counts.PageCount = 4;
    d.CurPage = 3;
    ScriptedUi ui;
    ui.ExpectMsgBox("全ページに対して", MsgResult::Yes);
    ui.ExpectMsgBox("", MsgResult::No);
    // Yes covers pages 1 to 4, and the verb appears in both lines of the question.
    Scope_AskPage(d, answer, first, last, "背景を削除する");
    EXPECT_EQ(ui.Asked()[0].Text, Question("全ページに対して、", "現在表示中のページに対して、", "背景を削除する"));
    EXPECT_EQ(answer, 6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 4);
    // An empty verb still builds the question; No narrows the range to current page 3.
    Scope_AskPage(d, answer, first, last, "");
    EXPECT_EQ(ui.Asked()[1].Text, Question("全ページに対して、", "現在表示中のページに対して、", ""));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 3);
}

TEST(ScopeAskGroup, GroupAtTheCurrentLevel)
{
    Document d;
    for (Integer p = 1; p <= 3; ++p) AddWaku(d, p, 8);   // 1..3 one group over pages 1..3
    AddWaku(d, 3, 4);                                    // 4 its final
    AddWaku(d, 3, 4);                                    // 5 a placement match of it
    AddWaku(d, 4, 4);                                    // 6 another group
    for (Integer f = 1; f <= 5; ++f) d.Waku[size_t(f)].GroupId = 7;
    d.Waku[4].Level = 1;
    d.Waku[5].Level = 3;
    d.Waku[6].GroupId = 8;

    Integer answer = 0, first = 0, last = 0;
    d.CurWaku = 2;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("", MsgResult::Yes);
        // Frames 1 to 3 share group 7 at level 0, so from frame 2 Yes gives 1..3 and No gives
        // 2..2. Frames 4 and 5 are in group 7 but at levels 1 and 3, so they stay out.
        Scope_AskGroup(d, answer, first, last, "塔幅を変更する");
        EXPECT_EQ(
            ui.Asked()[0].Text, Question("連続する全ての枠に対して、", "現在選択中の枠に対して、", "塔幅を変更する"));
        EXPECT_EQ(answer, 6);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(last, 3);
    }
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("", MsgResult::No);
        Scope_AskGroup(d, answer, first, last, "");
        EXPECT_EQ(first, 2);
        EXPECT_EQ(last, 2);
    }
    // Frames 4 and 5 are each alone in group 7 at their level, and frame 6 is alone in group 8, so
    // each gets answer 7 with itself as range.
    for (Integer cur : {Integer(4), Integer(5), Integer(6)}) {
        ScriptedUi ui;   // alone at its level: no question
        d.CurWaku = cur;
        Scope_AskGroup(d, answer, first, last, "");
        EXPECT_EQ(answer, 7);
        EXPECT_EQ(first, cur);
        EXPECT_EQ(last, cur);
    }
    ScriptedUi ui;
    d.CurWaku = 0;
    Scope_AskGroup(d, answer, first, last, "");
    EXPECT_EQ(answer, 2);   // no current frame: the command stops
}

TEST(WakuGroupRange, LevelKeys)
{
    Document d;
    const Integer levels[] = {0, 0, 1, 3, 5, 7, 12, 0};
    // Frames 1 to 8 take these levels in group 4; frame 8 is then moved to group 0, and frame 9
    // joins group 4 but is deleted.
    for (Integer lv : levels) {
        const Integer f = AddWaku(d, 1);
        d.Waku[size_t(f)].Level = lv;
        d.Waku[size_t(f)].GroupId = 4;
    }
    d.Waku[8].GroupId = 0;
    AddWaku(d, 1, 0, "2");
    d.Waku[9].GroupId = 4;
    struct Case {
        Integer key, n, first, last;
    };
    // Key 99 spans every live frame of the group (1..7), and 98 gives frames 4..7 with levels 3,
    // 5, 7 and 12. Other keys match one level. A key that finds no frame returns 0 and sets first
    // and last to 0.
    const Case cases[] = {
        {99, 7, 1, 7},
        {98, 4, 4, 7},
        {0, 2, 1, 2},
        {1, 1, 3, 3},
        {12, 1, 7, 7},
        {100, 0, 0, 0},
        {2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Integer first = -1, last = -1;
        EXPECT_EQ(WakuGroup_Range(d, 1, first, last, c.key), c.n) << c.key;
        EXPECT_EQ(first, c.first) << c.key;
        EXPECT_EQ(last, c.last) << c.key;
    }
    Integer first = 0, last = 0;
    EXPECT_EQ(WakuGroup_Range(d, 8, first, last, 0), 1);   // group id 0 is a group of its own
    EXPECT_EQ(first, 8);
}

TEST(WakuGroupMaxRound, ShownBracketLinesOfTheGroupRange)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 2);
    AddWaku(d, 3);
    d.Waku[1].GroupId = d.Waku[2].GroupId = 2;
    AddLine(d, 1, "L2", 1, 1).StepCount = 3;
    AddLine(d, 1, "L2", 2, 2, "1").StepCount = 9;
    AddLine(d, 1, "L2", 2, 2, "2").StepCount = 8;
    AddLine(d, 1, "L3", 2, 2).StepCount = 4;
    AddLine(d, 1, "L3", 3, 3).StepCount = 6;
    // Frame 1's group covers frames 1 and 2; the hidden line with 9 steps and the deleted one with
    // 8 are skipped, leaving the larger of 3 and 4. Frame 3 stands alone with 6.
    EXPECT_EQ(WakuGroup_MaxRound(d, 1), 4);
    EXPECT_EQ(WakuGroup_MaxRound(d, 3), 6);
}

TEST(WakuBoxSlots, OuterRowsOfWinnerBoxesOfTwoSidedFrames)
{
    Document d;
    AddWaku(d, 1, 8);
    d.Waku[1].Type = "3";
    for (Integer r = 1; r <= 4; ++r) {
        LineItem& l = AddLine(d, 1, "L3", 1, 1);
        l.StepCount = 2;
        l.RowList = QString::number(r) + ",";
    }
    // LineIndex is filled so that row r of frame 1 finds line r.
    d.LineIndex.Redim({1, 3, 3, 4});
    for (Integer r = 1; r <= 4; ++r) d.LineIndex.Set(r, 1, int(1), 2, r);
    LineItem& box = AddLine(d, 2, "BV", 1, 1);
    box.StepCount = 2;
    box.RowList = "1,2,3,";
    LineItem& one = AddLine(d, 2, "BV", 1, 1);
    one.StepCount = 2;
    one.RowList = "4,";
    AddLine(d, 2, "BV", 1, 1, "2").RowList = "2,";

    // A frame of type "1" is left unchanged: all four lines stay L3.
    Document typeOne = d;
    typeOne.Waku[1].Type = "1";
    Waku_BoxSlots(typeOne, 1, "L1");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(typeOne.LnItem[size_t(i)].Kind, "L3");

    // For type "3" the outer rows of each live box turn L1: rows 1 and 3 of the box over 1,2,3 and
    // row 4 of the one-row box.
    Waku_BoxSlots(d, 1, "L1");
    EXPECT_EQ(d.LnItem[1].Kind, "L1");
    EXPECT_EQ(d.LnItem[2].Kind, "L3");   // only a deleted box names row 2
    EXPECT_EQ(d.LnItem[3].Kind, "L1");
    EXPECT_EQ(d.LnItem[4].Kind, "L1");
}
