#include "BracketFixture.h"

#include "bracket/BracketLines.h"

#include <gtest/gtest.h>

using bx::Frame;

namespace {

// Middle of row r's name box in a list frame (r counted inside its half-block).
Single rowMid(int local)
{
    return bx::RowTop + bx::RowPitch * Single(local - 1) + bx::BoxH / 2;
}

}   // namespace

TEST(BuildLines, EightRowsFourLevelsMakeTwentyNineLines)
{
    Frame t;
    const int f = t.Add("2", {{8}}, 3, 3, 4);
    ASSERT_TRUE(Waku_BuildLines(t.d, f, f));
    ASSERT_EQ(t.d.Counts.LineCounts[1], 29);

    // First-round lines: rows 1..8 from level 1 rightwards by one pitch.
    for (int r = 1; r <= 8; ++r) {
        const LineItem& l = t.Ln(r);
        EXPECT_EQ(l.Kind, "L3") << r;
        EXPECT_EQ(l.Round, 1);
        EXPECT_EQ(l.StepCount, 1);
        EXPECT_EQ(l.RowList, QString::number(r) + ",");
        EXPECT_EQ(l.WinRow, r);
        EXPECT_EQ(l.Side, "L");
        EXPECT_FLOAT_EQ(l.X, 500);
        EXPECT_FLOAT_EQ(l.dX, 400);
        EXPECT_FLOAT_EQ(l.Y, rowMid(r));
        EXPECT_EQ(l.RowKey, r % 2 ? r : r - 1);   // partners carry the first member's anchor
    }
    // The pair of rows 1 and 2: two connectors meeting half-way, then the upper line.
    const LineItem& c1 = t.Ln(9);
    const LineItem& c2 = t.Ln(10);
    const LineItem& u = t.Ln(11);
    EXPECT_EQ(c1.Kind, "L2");
    EXPECT_EQ(c1.RowList, "1,");
    EXPECT_EQ(c1.WinRow, 1);
    EXPECT_FLOAT_EQ(c1.X, 900);
    EXPECT_FLOAT_EQ(c1.Y, 1100);
    EXPECT_FLOAT_EQ(c1.dY, 150);
    EXPECT_EQ(c2.RowList, "2,");
    EXPECT_EQ(c2.RowKey, 1);
    EXPECT_EQ(c2.WinRow, 2);
    EXPECT_FLOAT_EQ(c2.Y, 1250);
    EXPECT_FLOAT_EQ(c2.dY, 150);
    EXPECT_EQ(u.Kind, "L3");
    EXPECT_EQ(u.RowList, "1,2,");
    EXPECT_EQ(u.Round, 2);
    EXPECT_EQ(u.StepCount, 2);
    EXPECT_EQ(u.WinRow, 0);
    EXPECT_FLOAT_EQ(u.X, 900);
    EXPECT_FLOAT_EQ(u.Y, 1250);
    EXPECT_FLOAT_EQ(u.dX, 400);

    // The connectors of level 2 carry no entry row.
    EXPECT_EQ(t.Ln(21).WinRow, 0);

    // The top line reaches round 4 and stays open; everything else is joined.
    const LineItem& top = t.Ln(29);
    EXPECT_EQ(top.Kind, "L1");
    EXPECT_EQ(top.StepCount, 4);
    EXPECT_EQ(top.RowList, "1,2,3,4,5,6,7,8,");
    EXPECT_FLOAT_EQ(top.X, 1700);
    EXPECT_FLOAT_EQ(top.Y, 2150);
    for (int i = 1; i < 29; ++i) EXPECT_TRUE(t.Ln(i).Kind == "L3" || t.Ln(i).Kind == "L2") << i;
    for (int i = 1; i <= 29; ++i) {
        EXPECT_EQ(t.Ln(i).No, i);
        EXPECT_EQ(t.Ln(i).StyleNo, 1);
        EXPECT_EQ(t.Ln(i).WinFlag, "0");
        EXPECT_EQ(t.Ln(i).PairNo, 1);
    }

    // A second build finds nothing missing.
    ASSERT_TRUE(Waku_BuildLines(t.d, f, f));
    EXPECT_EQ(t.d.Counts.LineCounts[1], 29);
    EXPECT_EQ(t.d.Counts.KindCounts[2], 1);
    EXPECT_EQ(t.d.Counts.LineCounts[2], 1);
}

TEST(BuildLines, ByesOddCountsAndStepCounts)
{
    struct Case {
        const char* name;
        std::vector<int> steps;   // per row; -1 no entry record
        int levels;
        int lines;
        std::vector<QString> kinds;   // expected kinds in list order
    };
    const std::vector<Case> cases = {
        // Row 1 spans two rounds: rows 2-3 meet first, then row 1 meets their winner.
        {"bye", {2, 1, 1}, 3, 9, {"L3", "L3", "L3", "L2", "L2", "L3", "L2", "L2", "L1"}},
        // Three rows of one round: row 3 stays open for good, as does the 1-2 winner.
        {"odd", {1, 1, 1}, 3, 6, {"L3", "L3", "L1", "L2", "L2", "L1"}},
        // A step count of 0 draws no line; a row without a record draws the automatic count.
        {"zero and auto", {0, -1}, 2, 1, {"L1"}},
    };
    for (const Case& c : cases) {
        Frame t;
        const int f = t.Add("2", {{int(c.steps.size())}}, c.levels - 1, c.levels - 1, c.levels, false);
        for (size_t r = 0; r < c.steps.size(); ++r) {
            if (c.steps[r] < 0) continue;
            EntryRec* e = List_Append(t.d.EntryList, t.d.Counts.EntryCount);
            e->Waku = Integer(f);
            e->Row = Integer(r + 1);
            e->LineSteps = Integer(c.steps[r]);
        }
        t.d.AutoLineStepCount = 1;
        Waku_BuildLines(t.d, f, f);
        ASSERT_EQ(t.d.Counts.LineCounts[1], c.lines) << c.name;
        for (size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(t.Ln(int(i) + 1).Kind, c.kinds[i]) << c.name << " " << i;
    }
    // In the bye case row 1's two-round line is joined at level 2 with the 2-3 winner.
    Frame t;
    const int f = t.Add("2", {{3}}, 2, 2, 3, false);
    for (int r = 1; r <= 3; ++r) {
        EntryRec* e = List_Append(t.d.EntryList, t.d.Counts.EntryCount);
        e->Waku = Integer(f);
        e->Row = Integer(r);
        e->LineSteps = r == 1 ? 2 : 1;
    }
    Waku_BuildLines(t.d, f, f);
    EXPECT_FLOAT_EQ(t.Ln(1).dX, 800);
    EXPECT_EQ(t.Ln(9).RowList, "1,2,3,");
    EXPECT_EQ(t.Ln(9).StepCount, 3);
    EXPECT_FLOAT_EQ(t.Ln(9).X, 1300);
}

TEST(BuildLines, HandDrawnAndHiddenLinesAreRespected)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3);
    for (int r = 1; r <= 4; ++r) t.d.EntryList[size_t(r)].LineSteps = 2;   // ignored: the block has a line
    // Row 2 has a hand-drawn line; row 3 only a hidden one.
    LineItem* hand = Lines_Append(t.d);
    hand->Kind = "L1";
    hand->Waku = Integer(f);
    hand->State = "0";
    hand->Round = 1;
    hand->StepCount = 1;
    hand->RowList = "2,";
    hand->RowKey = 2;
    hand->Row = 2;
    hand->X = 500;
    hand->Y = rowMid(2);
    hand->dX = 400;
    hand->Side = "L";
    hand->StyleNo = 7;
    LineItem* hidden = Lines_Append(t.d);
    hidden->Kind = "L1";
    hidden->Waku = Integer(f);
    hidden->State = "1";
    hidden->Round = 1;
    hidden->StepCount = 1;
    hidden->RowList = "3,";
    hidden->RowKey = 3;

    Waku_BuildLines(t.d, f, f);
    // Rows 1, 3 and 4 get automatic one-round lines (not the records' 2), row 2 none.
    ASSERT_GE(t.d.Counts.LineCounts[1], 5);
    EXPECT_EQ(t.Ln(3).RowList, "1,");
    EXPECT_EQ(t.Ln(4).RowList, "3,");
    EXPECT_EQ(t.Ln(5).RowList, "4,");
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(t.Ln(i).StepCount, 1);
    // The hand-drawn line is joined with row 1 and keeps its style.
    EXPECT_EQ(t.Ln(1).Kind, "L3");
    EXPECT_EQ(t.Ln(1).StyleNo, 7);
    EXPECT_EQ(t.Ln(1).RowKey, 1);
    EXPECT_EQ(t.Ln(2).State, "1");
    EXPECT_EQ(t.d.Counts.LineCounts[1], 5 + 6 + 3);
}

TEST(BuildLines, DirectionsOfTheFrameTypes)
{
    {   // Two-sided: half 2 runs leftwards; the last pair of each half meets on the centre.
        Frame t;
        const int f = t.Add("3", {{2, 2}}, 2, 2, 2);
        Waku_BuildLines(t.d, f, f);
        ASSERT_EQ(t.d.Counts.LineCounts[1], 4 + 6);
        EXPECT_EQ(t.Ln(3).Side, "R");
        EXPECT_FLOAT_EQ(t.Ln(3).X, 5000);
        EXPECT_FLOAT_EQ(t.Ln(3).dX, -400);
        const LineItem& ca = t.Ln(5);   // half 1: row 1's connector runs to the centre
        EXPECT_FLOAT_EQ(ca.Y, 1100);
        EXPECT_FLOAT_EQ(ca.dY, 5000 - 1100);
        const LineItem& cb = t.Ln(6);
        EXPECT_FLOAT_EQ(cb.Y, 5000);
        EXPECT_FLOAT_EQ(cb.dY, 1400 - 5000);
        EXPECT_FLOAT_EQ(t.Ln(7).Y, 5000);
        EXPECT_FLOAT_EQ(t.Ln(7).dX, 400);
        const LineItem& right = t.Ln(10);
        EXPECT_EQ(right.Side, "R");
        EXPECT_FLOAT_EQ(right.Y, 5000);
        EXPECT_FLOAT_EQ(right.X, 4600);
        EXPECT_FLOAT_EQ(right.dX, -400);
        EXPECT_EQ(right.RowList, "3,4,");
        // Both halves' top lines reach the round count: one winner text between them.
        EXPECT_EQ(t.d.Counts.KindCounts[2], 1);
        EXPECT_EQ(t.Ln(7).Kind, "L3");
        EXPECT_EQ(t.Ln(10).Kind, "L3");
        EXPECT_EQ(t.d.BvItem[1].RowList, "1,2,3,4,");
    }
    {   // Type "4": every line runs leftwards from half 2's level 1.
        Frame t;
        const int f = t.Add("4", {{2}}, 1, 1, 2);
        Waku_BuildLines(t.d, f, f);
        ASSERT_EQ(t.d.Counts.LineCounts[1], 5);
        for (int i : {1, 2, 5}) {
            EXPECT_EQ(t.Ln(i).Side, "R");
            EXPECT_FLOAT_EQ(t.Ln(i).dX, -400);
        }
        EXPECT_FLOAT_EQ(t.Ln(1).X, 5000);
        EXPECT_FLOAT_EQ(t.Ln(5).X, 4600);
    }
    {   // Type "1": vertical lines rising from level 1; connectors horizontal.
        Frame t;
        const int f = t.Add("1", {{2}}, 1, 1, 2);
        Waku_BuildLines(t.d, f, f);
        ASSERT_EQ(t.d.Counts.LineCounts[1], 5);
        EXPECT_FLOAT_EQ(t.Ln(1).X, 1100);
        EXPECT_FLOAT_EQ(t.Ln(1).Y, 8000);
        EXPECT_FLOAT_EQ(t.Ln(1).dX, 0);
        EXPECT_FLOAT_EQ(t.Ln(1).dY, -500);
        EXPECT_FLOAT_EQ(t.Ln(3).X, 1100);
        EXPECT_FLOAT_EQ(t.Ln(3).Y, 7500);
        EXPECT_FLOAT_EQ(t.Ln(3).dX, 200);
        EXPECT_FLOAT_EQ(t.Ln(4).X, 1500);
        EXPECT_FLOAT_EQ(t.Ln(4).dX, -200);
        EXPECT_FLOAT_EQ(t.Ln(5).X, 1300);
        EXPECT_FLOAT_EQ(t.Ln(5).Y, 7500);
        EXPECT_FLOAT_EQ(t.Ln(5).dY, -500);
        EXPECT_EQ(t.d.TvItem[1].Dir, "H");
    }
}

TEST(BuildLines, BlocksAreJoinedApartAndEmptyHalvesAddNothing)
{
    Frame t;
    const int f = t.Add("2", {{2}, {0}, {3}}, 2, 2, 3);
    Waku_BuildLines(t.d, f, f);
    // Block 1: 2 lines + 1 pair; block 3: 3 lines + 1 pair, row 5 left open.
    ASSERT_EQ(t.d.Counts.LineCounts[1], 2 + 3 + 3 + 3);
    for (int i = 1; i <= t.d.Counts.LineCounts[1]; ++i) {
        const LineItem& l = t.Ln(i);
        const bool block1 = l.RowList == "1," || l.RowList == "2," || l.RowList == "1,2,";
        EXPECT_EQ(l.PairNo, block1 ? 1 : 3) << i;
    }
    EXPECT_FLOAT_EQ(t.Ln(3).X, 6500);   // row 3 starts at block 3's level 1
}

TEST(BuildLines, FullLineListChangesNothing)
{
    Frame t;
    const int f = t.Add("2", {{8}}, 3, 3, 4);
    t.d.Counts.LineCounts[1] = MaxListCount - 20;   // room for 20, the build needs 29
    t.d.LnItem.resize(size_t(MaxListCount - 20) + 1);
    EXPECT_FALSE(Waku_BuildLines(t.d, f, f));
    EXPECT_EQ(t.d.Counts.LineCounts[1], MaxListCount - 20);
    EXPECT_EQ(t.d.LnItem.size(), size_t(MaxListCount - 20) + 1);
    EXPECT_EQ(t.d.Counts.KindCounts[2], 0);
    EXPECT_EQ(t.d.Counts.LineCounts[2], 0);
    EXPECT_FALSE(LinesFullMessage.isEmpty());

    t.d.Counts.LineCounts[1] = MaxListCount - 29;   // exactly enough
    t.d.LnItem.resize(size_t(MaxListCount - 29) + 1);
    EXPECT_TRUE(Waku_BuildLines(t.d, f, f));
    EXPECT_EQ(t.d.Counts.LineCounts[1], MaxListCount);
}

TEST(BuildLines, RangeWithPAfterQBuildsNothing)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3);
    EXPECT_TRUE(Waku_BuildLines(t.d, f + 1, f));
    EXPECT_EQ(t.d.Counts.LineCounts[1], 0);
}
