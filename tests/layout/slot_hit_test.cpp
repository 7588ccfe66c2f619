#include "AnchorFixture.h"

#include "layout/SlotHitTest.h"

namespace {

using HitTest = AnchorDoc;

TEST_F(HitTest, ListFrameSlotsLieBetweenTheTwoLinesOfAMatch)
{
    listBracket();   // levels 2000, 3000, 4000; rows at 1500, 2000, 3000, 3500
    struct Case {
        Single x, y;
        long line;
        int round, row;
    } cases[] = {
        {2500, 1700, 5, 2, 1},   // round 2, between rows 1 and 2
        {2000, 1500, 5, 2, 1},   // exactly on the level and on line A
        {1850, 1700, 5, 2, 1},   // 150 on the names' side of level 1
        {1790, 1700, 0, 0, 0},   // beyond the tolerance
        {2500, 3250, 6, 2, 3},   // the second match
        {2500, 2500, 0, 0, 0},   // between the matches
        {3150, 1700, 0, 0, 0},   // 150 beyond level 2, and above round 3's lines
        {3500, 2000, 7, 3, 1},   // round 3: between the two round-2 lines
    };
    for (const Case& c : cases) {
        const SlotHit h = Slot_HitTest(d, c.x, c.y);
        EXPECT_EQ(h.Line, c.line) << c.x << "," << c.y;
        EXPECT_EQ(h.Round, c.round) << c.x << "," << c.y;
        EXPECT_EQ(h.Row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(h.Side, c.line ? "L" : "") << c.x << "," << c.y;
        EXPECT_EQ(h.PairNo, c.line ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(HitTest, RowFrameBandsRiseFromTheNames)
{
    const int w = addWaku("1", 0, 0, 6000, 6000);
    redimTables();
    coord(w, 1, {5000, 4943.3f, 4000, 3000});
    d.BlockTable.Set(4, w, 1, 1);
    for (int r = 1; r <= 4; ++r)
        addLine(w, "L3", 1, 1, QString::number(r).append(',').toLatin1().constData(), Single(500 + 1000 * r), 4943.3f,
            0, -943.3f);
    addLine(w, "L1", 2, 2, "1,2,", 2000, 4000, 0, -1000);
    addLine(w, "L1", 2, 2, "3,", 4000, 4000, 0, -1000);   // a single row is never a match
    Index_Lines(d);
    struct Case {
        Single x, y;
        long line;
    } cases[] = {
        {2200, 4500, 5},
        {2200, 5100, 5},
        {2200, 5200, 0},
        {1500, 4000, 5},
        {3000, 4500, 0},
        {4200, 4500, 0},
        {2200, 3900, 0},
    };
    for (const Case& c : cases) {
        const SlotHit h = Slot_HitTest(d, c.x, c.y);
        EXPECT_EQ(h.Line, c.line) << c.x << "," << c.y;
        if (c.line) {
            EXPECT_EQ(h.Round, 2);
            EXPECT_EQ(h.Side, "L");
            EXPECT_EQ(h.Row, 1);
        }
    }
}

TEST_F(HitTest, RightHandTreesUseTheSecondHalf)
{
    const int w = addWaku("4", 0, 0, 6000, 4000);
    redimTables();
    coord(w, 2, {5000, 4000, 3000});
    d.BlockTable.Set(2, w, 1, 1);
    addLine(w, "L3", 1, 1, "1,", 4000, 1000, -1000, 0, "R");
    addLine(w, "L3", 1, 1, "2,", 4000, 2000, -1000, 0, "R");
    addLine(w, "L1", 2, 2, "1,2,", 3000, 1500, -1000, 0, "R");
    Index_Lines(d);
    EXPECT_EQ(Slot_HitTest(d, 4150, 1200).Line, 3);   // 150 on the names' side
    EXPECT_EQ(Slot_HitTest(d, 2900, 1200).Line, 0);
    EXPECT_EQ(Slot_HitTest(d, 3500, 1200).Side, "R");
}

TEST_F(HitTest, WinnerBoxZoneAroundTheBottomEdge)
{
    const int w = addWaku("3", 0, 0, 8000, 4000, 2);
    LineItem& other = addLineTo(2, w, "BV", 3000, 2000, 1000, 400);
    other.Page = 2;   // other pages never hit
    LineItem& b = addLineTo(2, w, "BV", 3000, 2000, 1000, 400);
    b.RowList = "5,6,7,8,";
    b.State = "1";   // any state counts
    struct Case {
        Single x, y;
        long line;
    } cases[] = {
        {3500, 2150, 0},
        {3500, 2750, 2},
        {3500, 2200, 2},
        {2800, 2500, 2},
        {2790, 2500, 0},
        {3500, 2801, 0},
    };
    for (const Case& c : cases) {
        const SlotHit h = Box_HitTest(d, c.x, c.y);
        EXPECT_EQ(h.Line, c.line) << c.x << "," << c.y;
        if (c.line) {
            EXPECT_EQ(h.Round, 3);
            EXPECT_EQ(h.Row, 5);
            EXPECT_EQ(h.Side, "L");
        }
    }
}

TEST_F(HitTest, SnapTriesTheBoxOnlyForTwoSidedFramesAfterTheSlot)
{
    const int list = listBracket();
    LineItem& box = addLineTo(2, list, "BV", 4600, 2300, 800, 300);
    box.RowList = "1,2,3,4,";
    box.FirstRow = 1;
    TextItem t = addText(7, "CW", list, "ab", 4700, 2700, 0, 0);
    t.Link = 1;
    Text_SnapToSlot(d, t, 5000, 2700);   // under the box, but a list frame
    EXPECT_EQ(t.Round, 0);
    EXPECT_EQ(t.X, 4700);

    d.Waku[size_t(list)].Type = "3";
    d.Waku[size_t(list)].RoundsL = 2;
    Text_SnapToSlot(d, t, 5000, 2700);
    EXPECT_EQ(t.Round, 2);   // the frame's round count
    EXPECT_EQ(t.Row, 1);
    EXPECT_EQ(t.PairNo, 1);
    EXPECT_NEAR(t.W, 240, 0.01);                        // measured
    EXPECT_NEAR(t.X, 4600 + (800 - 240) / 2.0, 0.01);   // centred under the box of its link
    EXPECT_NEAR(t.Y, 2300 + 300 + 56.7, 0.01);
}

TEST_F(HitTest, ReattachScalesRelativeTextsAnchorsSlottedOnesAndSnapsTheRest)
{
    const int w = listBracket();
    d.WakuBackup = d.Waku[size_t(w)];
    d.WakuBackup.Width = 3000;   // the frame doubled its width
    TextItem& rel = addText(5, "TP", w, "1", 2500, 1500, 100, 100);
    rel.Relative = "1";
    rel.Round = 1;
    rel.Row = 1;
    TextItem& slotted = addText(5, "TP", w, "2", 0, 0, 100, 200);
    slotted.Round = 1;
    slotted.Row = 2;
    slotted.State = "2";                              // deleted ones too
    addText(5, "TP", w, "3", 2400, 3150, 200, 200);   // on the slot of rows 3 and 4
    addText(5, "TP", w, "4", 100, 100, 200, 200);     // over no slot
    addText(5, "TP", 0, "5", 100, 100, 200, 200);     // another frame's text
    Texts_Reattach(d, d.Counts.KindCounts[5], w, d.TpItem);
    EXPECT_NEAR(d.TpItem[1].X, 4000, 0.01);
    EXPECT_NEAR(d.TpItem[1].Y, 1500, 0.01);
    EXPECT_NEAR(d.TpItem[2].X, 2028.35, 0.01);
    EXPECT_EQ(d.TpItem[3].Round, 1);
    EXPECT_EQ(d.TpItem[3].Row, 3);
    EXPECT_NEAR(d.TpItem[3].X, 2028.35, 0.01);
    EXPECT_EQ(d.TpItem[4].X, 100);
    EXPECT_EQ(d.TpItem[5].X, 100);

    Texts_ClearRelative(d, d.Counts.KindCounts[5], w, d.TpItem);
    EXPECT_NE(d.TpItem[1].Relative, "1");
    d.WakuBackup = d.Waku[size_t(w)];
    Texts_Reattach(d, d.Counts.KindCounts[5], w, d.TpItem);
    EXPECT_NEAR(d.TpItem[1].X, 2028.35, 0.01);   // now placed by its slot
}

}   // namespace

namespace {

// Re-laying a frame that is not current must not tie its texts to the current
// frame's matches, even where the two frames' brackets overlap on the page.
TEST_F(HitTest, SnapUsesTheTextsOwnFrame)
{
    const int own = listBracket();
    const int other = addWaku("2", 1000, 1000, 6000, 4000);
    d.Waku[size_t(other)].Page = 2;
    redimTables();
    coord(own, 1, {1028.35f, 2000, 3000, 4000});
    coord(other, 1, {1028.35f, 2000, 3000, 4000});
    d.BlockTable.Set(4, own, 1, 1);
    d.BlockTable.Set(2, other, 1, 1);
    addLine(other, "L3", 1, 1, "1,", 2000, 2500, 1000, 0);
    addLine(other, "L3", 1, 1, "2,", 2000, 2900, 1000, 0);
    addLine(other, "L1", 2, 2, "1,2,", 3000, 2700, 1000, 0);
    Index_Lines(d);

    d.CurWaku = Integer(own);   // the other frame is not current
    TextItem t = addText(7, "CW", other, "ab", 2400, 2600, 200, 200);
    Text_SnapToSlot(d, t, 2500, 2600);   // a slot of the other frame only
    EXPECT_EQ(t.Round, 1);
    EXPECT_EQ(t.Row, 1);

    TextItem u = addText(7, "CW", other, "ab", 2400, 1600, 200, 200);
    Text_SnapToSlot(d, u, 2500, 1600);   // a slot of the current frame only
    EXPECT_EQ(u.Round, 0);
    EXPECT_EQ(u.X, 2400);
    EXPECT_EQ(Slot_HitTest(d, 2500, 1600).Line, 5);   // the current frame's own test
}

}   // namespace

namespace {

// Odd row lists: members at one coordinate, a row named twice, pieces that are
// not rows, rows without a line.
TEST_F(HitTest, RowListsThatAreNotPlainPairs)
{
    const int w = addWaku("2", 0, 0, 6000, 4000, 2, 6);
    redimTables();
    coord(w, 1, {0, 2000, 3000});
    d.BlockTable.Set(6, w, 1, 1);
    addLine(w, "L3", 1, 1, "1,", 2000, 1000, 1000, 0);
    addLine(w, "L3", 1, 1, "2,", 2000, 1000, 1000, 0);   // same Y as row 1
    addLine(w, "L3", 1, 1, "3,", 2000, 2000, 1000, 0);
    addLine(w, "L3", 1, 1, "5,", 2000, 3000, 1000, 0);
    addLine(w, "L1", 2, 2, "1,2,", 3000, 1000, 1000, 0);
    addLine(w, "L1", 2, 2, "3,x,4,3,", 3000, 2000, 1000, 0);   // row 4 has no line
    addLine(w, "L1", 2, 2, "5,", 3000, 3000, 1000, 0);         // a single row
    Index_Lines(d);
    struct Case {
        Single y;
        long line;
    } cases[] = {{1000, 5}, {1001, 0}, {999, 0}, {2000, 6}, {2001, 0}, {3000, 0}};
    for (const Case& c : cases) EXPECT_EQ(Slot_HitTest(d, 2500, c.y).Line, c.line) << c.y;
}

}   // namespace
