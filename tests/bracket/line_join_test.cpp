/*
 * Tests Lines_Connect, which turns selected lines of one frame into a bracket step. Each selected
 * line is closed as L3, one L2 connector runs from each toward the meeting point, and one L1 upper
 * line, one PitchX long, starts there in the next round. handLine builds first-round lines by
 * hand, select turns them into a selection, and join indexes the lines and sets the current frame
 * before connecting.
 */
#include "BracketFixture.h"

#include "bracket/BracketLines.h"
#include "bracket/LineJoin.h"
#include "model/Selection.h"

#include <gtest/gtest.h>

using bx::Frame;

namespace {

// A hand-drawn first-round line of row r ending at (500, y).
int handLine(Frame& t, int r, Single y)
{
    LineItem* l = Lines_Append(t.d);
    l->Kind = "L1";
    l->State = "0";
    l->Waku = Integer(t.f);
    l->Page = 1;
    l->Row = Integer(r);
    l->RowKey = Integer(r);
    l->WinRow = Integer(r);
    l->RowList = QString::number(r) + ",";
    l->FirstRow = Integer(r);
    l->Round = 1;
    l->StepCount = 1;
    l->X = 100;
    l->dX = 400;
    l->Y = y;
    l->Side = "L";
    l->PairNo = 1;
    l->StyleNo = 1;
    l->WinFlag = "0";
    return l->No;
}

std::vector<SelEntry> select(const Frame& t, const std::vector<int>& lines)
{
    // Slot 0 stays empty, so the selection is read from index 1.
    std::vector<SelEntry> sel(1);
    for (int i : lines) {
        SelEntry e;
        Sel_FromLine(t.d, t.Ln(i), e);
        sel.push_back(e);
    }
    return sel;
}

// With split 0, Lines_Connect chooses the meeting point, which in these tests is halfway between
// the outermost lines.
bool join(Frame& t, int p, const std::vector<int>& lines, Single split = 0)
{
    Index_Lines(t.d);
    t.d.CurWaku = Integer(t.f);
    const auto sel = select(t, lines);
    return Lines_Connect(t.d, p, t.d.Waku[size_t(t.f)], split, int(lines.size()), sel);
}

}   // namespace

TEST(LineJoin, TwoLinesMeetHalfWay)
{
    Frame t;
    t.Add("2", {{2}}, 2, 2, 3, false);
    handLine(t, 1, 600);
    handLine(t, 2, 900);
    // Lines at 600 and 900 meet at 750, through connectors of +150 and -150 from the line ends at
    // X 500.
    ASSERT_TRUE(join(t, 1, {1, 2}));
    ASSERT_EQ(t.d.Counts.LineCounts[1], 5);
    EXPECT_EQ(t.Ln(1).Kind, "L3");
    EXPECT_EQ(t.Ln(2).Kind, "L3");
    // The closed lower line takes row 1, the first row of the pair, as its key.
    EXPECT_EQ(t.Ln(2).RowKey, 1);
    const LineItem& c1 = t.Ln(3);
    const LineItem& c2 = t.Ln(4);
    EXPECT_EQ(c1.Kind, "L2");
    EXPECT_FLOAT_EQ(c1.X, 500);
    EXPECT_FLOAT_EQ(c1.Y, 600);
    EXPECT_FLOAT_EQ(c1.dY, 150);
    EXPECT_EQ(c1.RowList, "1,");
    EXPECT_FLOAT_EQ(c2.Y, 900);
    EXPECT_FLOAT_EQ(c2.dY, -150);
    EXPECT_EQ(c2.RowList, "2,");
    EXPECT_EQ(c2.RowKey, 2);   // a connector keeps its member's own anchor row
    const LineItem& u = t.Ln(5);
    EXPECT_EQ(u.Kind, "L1");
    EXPECT_FLOAT_EQ(u.X, 500);
    EXPECT_FLOAT_EQ(u.Y, 750);
    EXPECT_FLOAT_EQ(u.dX, bx::PitchX);
    // The upper line is one round up, round 2, and covers both rows.
    EXPECT_EQ(u.Round, 2);
    EXPECT_EQ(u.StepCount, 2);
    EXPECT_EQ(u.RowList, "1,2,");
    EXPECT_EQ(u.Row, 1);
}

TEST(LineJoin, AMeetingPointBeyondBothLinesIsReachedFromEachOfThem)
{
    // A top line dropped below or above both lines that lead into it: each
    // connector still runs from its own line to the meeting point.
    for (const Single split : {Single(1200), Single(300), Single(750)}) {
        Frame t;
        t.Add("2", {{2}}, 2, 2, 3, false);
        handLine(t, 1, 600);
        handLine(t, 2, 900);
        ASSERT_TRUE(join(t, 1, {1, 2}, split));
        const LineItem& c1 = t.Ln(3);
        const LineItem& c2 = t.Ln(4);
        EXPECT_FLOAT_EQ(c1.Y, 600) << split;
        EXPECT_FLOAT_EQ(c1.Y + c1.dY, split) << split;
        EXPECT_FLOAT_EQ(c2.Y, 900) << split;
        EXPECT_FLOAT_EQ(c2.Y + c2.dY, split) << split;
        EXPECT_FLOAT_EQ(t.Ln(5).Y, split) << split;
    }
}

TEST(LineJoin, FourLinesAtOnceAndASingleLine)
{
    Frame t;
    t.Add("2", {{4}}, 2, 2, 3, false);
    for (int r = 1; r <= 4; ++r) handLine(t, r, Single(500 + 100 * r));
    // Selection order does not matter, because the lines are taken top to bottom by Y.
    ASSERT_TRUE(join(t, 1, {3, 1, 4, 2}));
    // Four closed lines, four connectors and one upper line.
    ASSERT_EQ(t.d.Counts.LineCounts[1], 4 + 4 + 1);
    // The connectors chain toward the meeting point 750, each listing the rows passed so far. From
    // the top they run 600 to 700, then 700 to 750; from the bottom they run 900 to 800, then 800
    // to 750.
    const char* rows[] = {"1,", "1,2,", "4,3,", "4,"};
    const float y[] = {600, 700, 800, 900};
    const float dy[] = {100, 50, -50, -100};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(t.Ln(5 + j).RowList, rows[j]) << j;
        EXPECT_FLOAT_EQ(t.Ln(5 + j).Y, y[j]) << j;
        EXPECT_FLOAT_EQ(t.Ln(5 + j).dY, dy[j]) << j;
    }
    EXPECT_EQ(t.Ln(9).RowList, "1,2,3,4,");
    EXPECT_FLOAT_EQ(t.Ln(9).Y, 750);

    // A meeting point beyond the last member still puts only the first on the first side.
    Frame b;
    b.Add("2", {{3}}, 2, 2, 3, false);
    for (int r = 1; r <= 3; ++r) handLine(b, r, Single(500 + 100 * r));
    ASSERT_TRUE(join(b, 1, {1, 2, 3}, 2000));
    EXPECT_EQ(b.Ln(4).RowList, "1,");
    EXPECT_EQ(b.Ln(5).RowList, "3,2,");
    EXPECT_EQ(b.Ln(6).RowList, "3,");
    EXPECT_FLOAT_EQ(b.Ln(7).Y, 2000);

    // One selected line: closed, a connector of length 0, an upper line straight on.
    Frame s;
    s.Add("2", {{2}}, 2, 2, 3, false);
    handLine(s, 1, 600);
    // A single line gives its connector zero length, and the upper line starts at that line's end,
    // X 500 and Y 600.
    ASSERT_TRUE(join(s, 1, {1}));
    EXPECT_EQ(s.Ln(1).Kind, "L3");
    EXPECT_FLOAT_EQ(s.Ln(2).dY, 0);
    EXPECT_FLOAT_EQ(s.Ln(2).Y, 600);
    EXPECT_FLOAT_EQ(s.Ln(3).Y, 600);
    EXPECT_FLOAT_EQ(s.Ln(3).X, 500);

    // A meeting point of exactly 0 builds the connectors but no upper line.
    Frame z;
    z.Add("2", {{2}}, 2, 2, 3, false);
    // The midpoint of -300 and 300 is 0.
    handLine(z, 1, -300);
    handLine(z, 2, 300);
    ASSERT_TRUE(join(z, 1, {1, 2}));
    // Only two closed lines and two connectors.
    EXPECT_EQ(z.d.Counts.LineCounts[1], 4);
    EXPECT_EQ(z.Ln(4).Kind, "L2");
}

TEST(LineJoin, RejoinKeepsStylesBelowTheTopAndTakesTheWinnerAtTheTop)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3);
    Waku_BuildLines(t.d, f, f);
    // 1-4 first round; 5, 6 connectors of rows 1, 2; 7 their upper line.
    t.d.LnItem[5].WinFlag = "1";
    t.d.LnItem[5].StyleNo = 2;
    t.d.LnItem[7].WinFlag = "1";
    t.d.LnItem[7].StyleNo = 2;
    const int before = t.d.Counts.LineCounts[1];
    ASSERT_TRUE(join(t, 1, {1, 2}));
    // The old connectors and upper line are retired with State "2".
    EXPECT_EQ(t.Ln(5).State, "2");
    EXPECT_EQ(t.Ln(6).State, "2");
    EXPECT_EQ(t.Ln(7).State, "2");
    const LineItem& c1 = t.Ln(before + 1);
    // Row 1's new connector keeps the old one's flag and style; row 2's connector was never
    // flagged and stays "0".
    EXPECT_EQ(c1.WinFlag, "1");
    EXPECT_EQ(c1.StyleNo, 2);
    EXPECT_EQ(t.Ln(before + 2).WinFlag, "0");
    const LineItem& up = t.Ln(before + 3);
    EXPECT_EQ(up.Kind, "L1");
    EXPECT_EQ(up.WinFlag, "1");
    EXPECT_EQ(up.StyleNo, 2);

    // At the top of the tree the results decide.
    Frame top;
    const int g = top.Add("2", {{2}}, 1, 1, 2, false);
    handLine(top, 1, 600);
    handLine(top, 2, 900);
    // Round 1, row 1 of this one-round frame holds the winner mark.
    KekkaRec* k = List_Append(top.d.KekkaList, top.d.Counts.KekkaCount);
    k->Waku = Integer(g);
    k->Round = 1;
    k->No = 1;
    k->WinMark = "*";
    ASSERT_TRUE(join(top, 1, {1, 2}));
    const LineItem& tu = top.Ln(5);
    // There is no old upper line to copy, so the top line takes its flag, style 2 and winner row
    // from that result.
    EXPECT_EQ(tu.WinFlag, "1");
    EXPECT_EQ(tu.StyleNo, 2);
    EXPECT_EQ(tu.WinRow, 1);
    EXPECT_TRUE(Kekka_IsWinner(top.d, 1, 1));
    EXPECT_FALSE(Kekka_IsWinner(top.d, 2, 1));
}

TEST(LineJoin, FullLineListChangesNothing)
{
    Frame t;
    t.Add("2", {{2}}, 2, 2, 3, false);
    handLine(t, 1, 600);
    handLine(t, 2, 900);
    t.d.Counts.LineCounts[1] = MaxListCount - 2;   // needs 3
    // LnItem is sized to hold exactly the current lines, read from index 1.
    t.d.LnItem.resize(size_t(MaxListCount - 2) + 1);
    EXPECT_FALSE(join(t, 1, {1, 2}));
    EXPECT_EQ(t.d.Counts.LineCounts[1], MaxListCount - 2);
    // Nothing is partly done: the first line is still open, and the second keeps its row key.
    EXPECT_EQ(t.Ln(1).Kind, "L1");
    EXPECT_EQ(t.Ln(2).RowKey, 2);
}
