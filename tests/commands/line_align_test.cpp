// 罫線の位置を揃える: two top lines of a two-sided bracket re-joined at the mean
// of their heights, the selected boxes' winner texts placed again, members of
// other kinds passed over, a box without a text, the undo caption.
#include "../bracket/GroupFixture.h"

#include "commands/LineAlign.h"
#include "layout/Roster.h"
#include "layout/TextAnchor.h"
#include "model/Undo.h"

namespace {

class LineAlignTest : public GroupTest {
protected:
    int f = 0;
    void SetUp() override
    {
        ASSERT_TRUE(Undo_Init(d));
        f = addFrame({.type = "3",
            .x = 500,
            .y = 600,
            .w = 15000,
            .h = 8000,
            .entries = 8,
            .roundsL = 2,
            .roundsR = 2,
            .levels = 3,
            .across = 1,
            .down = 2});
        d.WakuSchedule.resize(size_t(f) + 1);
        setBlock(f, 1, 1, 4);
        setBlock(f, 1, 2, 4);
        Roster_Redim(d, 8);
        for (int r = 1; r <= 8; ++r) d.RosterName[size_t(r)] = QStringLiteral("R%1").arg(r);
        Roster_ToWaku(d, f, f, f);
        Index_Lines(d);
        Waku_BuildLines(d, f, f);
        Index_NameItems(d);
        Index_Lines(d);
        d.CurWaku = Integer(f);
        d.CurMaxRound = 3;
    }
    void TearDown() override { Undo_Close(d); }

    // The live top line of a side.
    int top(const QString& side) const
    {
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
            const LineItem& l = d.LnItem[size_t(i)];
            if (l.Waku == f && l.State == "0" && l.StepCount == 3 && l.Side == side
                && (l.Kind == "L1" || l.Kind == "L3"))
                return i;
        }
        return 0;
    }
    int box(int first, const QString& text)
    {
        LineItem* b = List_Append(d.BvItem, d.Counts.LineCounts[2]);
        b->No = d.Counts.LineCounts[2];
        b->Kind = "BV";
        b->Waku = Integer(f);
        b->FirstRow = Integer(first);
        b->StepCount = 3;
        if (!text.isNull()) {
            TextItem& t = addText(d.TvItem, 2, "TV", f, text);
            t.Link = Integer(first);
            t.Round = 3;
            t.W = 400;
            t.H = 200;
        }
        return b->No;
    }
    void select(const QString& kind, int no)
    {
        SelEntry e;
        e.Kind = kind;
        e.ElemNo = Integer(no);
        d.SelList.push_back(e);
        d.SelCount = Integer(d.SelList.size() - 1);
    }
};

}   // namespace

TEST_F(LineAlignTest, BothLinesMeetAtTheirMeanHeight)
{
    const int l = top("L"), r = top("R");
    ASSERT_GT(l, 0);
    ASSERT_GT(r, 0);
    d.LnItem[size_t(l)].Y = 3000;
    d.LnItem[size_t(r)].Y = 3600;
    const int bl = box(1, QStringLiteral("優勝"));
    const int br = box(5, QString());   // a box without a winner text
    select("BV", bl);
    select("TP", 1);
    select("L1", l);
    select("BV", br);
    select("L1", r);
    select("L3", 2);   // a third line is passed over
    TextItem& t = d.TvItem[size_t(d.Counts.KindCounts[2])];
    t.X = t.Y = 0;
    const int text = t.No;
    const Single third = d.LnItem[2].Y;
    罫線の位置を揃える_Click(d);
    // Both tops are joined again at (3000 + 3600) / 2.
    ASSERT_GT(top("L"), 0);
    ASSERT_GT(top("R"), 0);
    EXPECT_NE(top("L"), l);
    EXPECT_NEAR(d.LnItem[size_t(top("L"))].Y, 3300, kTol);
    EXPECT_NEAR(d.LnItem[size_t(top("R"))].Y, 3300, kTol);
    EXPECT_NEAR(d.LnItem[2].Y, third, kTol);
    // The first box's winner text stands at its place by the new lines.
    TextItem expected = d.TvItem[size_t(text)];
    Text_Anchor(d, expected, f);
    EXPECT_NE(expected.Y, 0);
    EXPECT_NEAR(d.TvItem[size_t(text)].X, expected.X, kTol);
    EXPECT_NEAR(d.TvItem[size_t(text)].Y, expected.Y, kTol);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "罫線の位置を揃える");
}

TEST_F(LineAlignTest, OneLineAloneIsNotMovedToHalfItsHeight)
{
    const int l = top("L");
    const Single y = d.LnItem[size_t(l)].Y;
    select("L1", l);
    select("BV", box(1, QStringLiteral("優勝")));
    罫線の位置を揃える_Click(d);
    EXPECT_EQ(top("L"), l);
    EXPECT_NEAR(d.LnItem[size_t(l)].Y, y, kTol);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "罫線の位置を揃える");
}
