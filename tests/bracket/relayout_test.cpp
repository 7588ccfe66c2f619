#include "BracketFixture.h"

#include "bracket/BracketLines.h"
#include "bracket/LineRelayout.h"
#include "model/Utils.h"

#include <gtest/gtest.h>

using bx::Frame;

namespace {

void relayout(Frame& t, int f)
{
    Lines_RelayoutFirstRound(t.d, f);
    Lines_RelayoutTree(t.d, f);
}

}   // namespace

TEST(Relayout, NarrowedFrameKeepsRoundsFlagsAndStyles)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3, false);
    for (int r = 1; r <= 4; ++r) {
        EntryRec* e = List_Append(t.d.EntryList, t.d.Counts.EntryCount);
        e->Waku = Integer(f);
        e->Row = Integer(r);
        e->LineSteps = r == 1 ? 2 : 1;   // row 1 waits a round
    }
    Waku_BuildLines(t.d, f, f);
    // Lines: 1-4 first round, 5-7 the pair of rows 2-3, 8-10 row 1 against their winner.
    ASSERT_EQ(t.d.Counts.LineCounts[1], 10);
    t.d.LnItem[2].WinFlag = "1";
    t.d.LnItem[2].StyleNo = 2;
    t.d.LnItem[5].WinFlag = "1";

    // Narrower: level 1 moves left, the pitch shrinks, the rows move down 100.
    t.d.BracketCoords.Set(300, 1, 1, 1, f);
    t.d.WakuMetricsList[size_t(f)].PitchX = 300;
    for (int i = 1; i <= 4; ++i) t.d.OnItem[size_t(i)].Y += 100;
    relayout(t, f);

    const LineItem& bye = t.Ln(1);
    EXPECT_FLOAT_EQ(bye.X, 300);
    EXPECT_FLOAT_EQ(bye.dX, 600);   // two rounds stay two pitches
    EXPECT_FLOAT_EQ(bye.Y, 1200);
    for (int i = 2; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(t.Ln(i).X, 300);
        EXPECT_FLOAT_EQ(t.Ln(i).dX, 300);
    }
    EXPECT_EQ(t.Ln(2).WinFlag, "1");
    EXPECT_EQ(t.Ln(2).StyleNo, 2);
    EXPECT_EQ(t.Ln(5).WinFlag, "1");
    // The 2-3 pair: connectors from the lines' ends to the upper line's start.
    const LineItem& up = t.Ln(7);
    EXPECT_FLOAT_EQ(up.X, 600);
    EXPECT_FLOAT_EQ(up.Y, (1500 + 1800) / 2.0f);
    EXPECT_FLOAT_EQ(up.dX, 300);
    EXPECT_FLOAT_EQ(t.Ln(5).X, 600);
    EXPECT_FLOAT_EQ(t.Ln(5).Y, 1500);
    EXPECT_FLOAT_EQ(t.Ln(5).dY, 150);
    EXPECT_FLOAT_EQ(t.Ln(6).Y, 1800);
    EXPECT_FLOAT_EQ(t.Ln(6).dY, -150);
    // The top: between row 1 (Y 1200) and the 2-3 line (Y 1650), from X 900.
    const LineItem& top = t.Ln(10);
    EXPECT_FLOAT_EQ(top.X, 900);
    EXPECT_FLOAT_EQ(top.Y, 1425);
    EXPECT_FLOAT_EQ(top.dX, 300);
    EXPECT_EQ(top.Kind, "L1");
    EXPECT_EQ(top.RowList, "1,2,3,");
}

TEST(Relayout, HiddenLinesReappearRowsWithoutBoxStay)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3);
    Waku_BuildLines(t.d, f, f);
    const LineItem before = t.Ln(4);
    // The frame setup's redraw hides every line first; the relayout shows the
    // lines it reaches. Row 4 has lost its name box.
    for (int i = 1; i <= t.d.Counts.LineCounts[1]; ++i) t.d.LnItem[size_t(i)].State = "1";
    t.d.OnItem[4].State = "2";
    Index_NameItems(t.d);
    t.d.BracketCoords.Set(700, 1, 1, 1, f);
    relayout(t, f);
    EXPECT_EQ(t.Ln(1).State, "0");
    EXPECT_FLOAT_EQ(t.Ln(1).X, 700);
    EXPECT_EQ(t.Ln(4).State, "1");
    EXPECT_FLOAT_EQ(t.Ln(4).X, before.X);
    EXPECT_EQ(t.Ln(t.d.Counts.LineCounts[1]).State, "0");
}

TEST(Relayout, TwoSidedTopsEndOnTheCentre)
{
    Frame t;
    const int f = t.Add("3", {{2, 2}}, 2, 2, 2);
    Waku_BuildLines(t.d, f, f);
    t.d.Waku[size_t(f)].CenterLine = 6000;
    relayout(t, f);
    EXPECT_FLOAT_EQ(t.Ln(7).Y, 6000);
    EXPECT_FLOAT_EQ(t.Ln(10).Y, 6000);
    // Connectors stretch from their lines' ends to the centre.
    EXPECT_FLOAT_EQ(t.Ln(5).Y, 1100);
    EXPECT_FLOAT_EQ(t.Ln(5).dY, 4900);
    EXPECT_FLOAT_EQ(t.Ln(6).Y, 1400);
    EXPECT_FLOAT_EQ(t.Ln(6).dY, 4600);
    EXPECT_EQ(t.Ln(9).Side, "R");
    EXPECT_FLOAT_EQ(t.Ln(9).X, 4600);
}

TEST(Relayout, ConnectorFoundByContainedRows)
{
    Frame t;
    const int f = t.Add("2", {{2}}, 1, 1, 2);
    Waku_BuildLines(t.d, f, f);
    // A connector whose row list holds more than its lower line's still follows.
    t.d.LnItem[3].RowList = "1,9,";
    Index_Lines(t.d);
    t.d.BracketCoords.Set(200, 1, 1, 1, f);
    relayout(t, f);
    EXPECT_FLOAT_EQ(t.Ln(3).X, 600);
}
