#include "LayoutFixture.h"

#include "layout/NameRows.h"
#include "layout/Roster.h"

namespace {

TextItem& textAt(Document& d, int w, int row, int col)
{
    return d.NameItem[d.NameIndex.Get(w, row, col)];
}
LineItem& boxAt(Document& d, int w, int row)
{
    return d.OnItem[d.NameIndex.Get(w, row, 5)];
}

}   // namespace

TEST_F(LayoutTest, ListRowsGrowAroundTheirCentre)
{
    const int p = addFrame({.type = "2", .entries = 3, .gap = 100});
    Roster_Redim(d, 3);
    for (int r = 1; r <= 3; ++r) d.RosterName[r] = "N" + QString::number(r);
    d.RosterSyozoku[2] = QStringLiteral("東京\n大阪");
    Roster_ToWaku(d, p, p, p);
    Waku_NameRows(d, p);

    const double py = (8000 - 226.8) / 3, y1 = 113.4 + 2000 + py / 2, y2 = y1 + py;
    // One-line row: every text one "織" high, the box that plus 34.02.
    EXPECT_NEAR(textAt(d, p, 1, 2).H, 200, kTol);
    EXPECT_NEAR(textAt(d, p, 1, 2).Y, y1 - 100, kTol);
    EXPECT_NEAR(boxAt(d, p, 1).dY, 234.02, kTol);
    EXPECT_NEAR(boxAt(d, p, 1).Y, y1 - 100 - 17.01, kTol);
    // Two-line affiliation: that text 2ch high, the box 2ch + 34.02, both on the centre.
    EXPECT_NEAR(textAt(d, p, 2, 3).H, 400, kTol);
    EXPECT_NEAR(textAt(d, p, 2, 3).Y, y2 - 200, kTol);
    EXPECT_NEAR(textAt(d, p, 2, 2).Y, y2 - 100, kTol);
    EXPECT_NEAR(boxAt(d, p, 2).dY, 434.02, kTol);
    EXPECT_NEAR(boxAt(d, p, 2).Y, y2 - 200 - 17.01, kTol);
    // The next row still starts one pitch lower.
    EXPECT_NEAR(textAt(d, p, 3, 2).Y, y2 + py - 100, kTol);

    // Columns: number, gap, name, gap, affiliation.
    const WakuMetrics& m = metrics(p);
    const double x0 = 1028.35;
    EXPECT_NEAR(textAt(d, p, 1, 1).X, x0, kTol);
    EXPECT_NEAR(textAt(d, p, 1, 2).X, x0 + m.ColWidth[1] + 100, kTol);
    EXPECT_NEAR(textAt(d, p, 1, 3).X, x0 + m.ColWidth[1] + 100 + m.ColWidth[2] + 100, kTol);
    EXPECT_NEAR(textAt(d, p, 1, 3).W, m.ColWidth[3], kTol);
    EXPECT_NEAR(boxAt(d, p, 1).dX, m.NameWidth + 34.02, kTol);

    // Running it again gives the same result.
    const TextItem before = textAt(d, p, 2, 3);
    Waku_NameRows(d, p);
    EXPECT_EQ(textAt(d, p, 2, 3).Y, before.Y);

    // Numbers to the line side: number at the right end, name at the edge.
    d.Waku[p].NoPosition = "1";
    Waku_NameRows(d, p);
    EXPECT_NEAR(textAt(d, p, 1, 1).X, x0 + m.NameWidth - m.ColWidth[1], kTol);
    EXPECT_NEAR(textAt(d, p, 1, 2).X, x0, kTol);
}

TEST_F(LayoutTest, EmptyRowIsAThinBox)
{
    const int p = addFrame({.type = "4", .entries = 1, .gap = 100});
    Roster_Redim(d, 1);
    Roster_ToWaku(d, p, p, p);
    textAt(d, p, 1, 1).Text = "";
    Waku_NameRows(d, p);
    const double y1 = 113.4 + 2000 + (8000 - 226.8) / 2;
    EXPECT_EQ(textAt(d, p, 1, 2).H, 0);
    EXPECT_NEAR(textAt(d, p, 1, 2).Y, y1, kTol);
    EXPECT_NEAR(boxAt(d, p, 1).dY, 34.02, kTol);
    EXPECT_NEAR(boxAt(d, p, 1).X, coord(1, 0, 2, p) - metrics(p).NameWidth - 17.01, kTol);
}

TEST_F(LayoutTest, TwoSidedRowsRestartAtTheTopOfEachList)
{
    const int p = addFrame(
        {.type = "3", .entries = 6, .roundsL = 1, .roundsR = 1, .levels = 1, .across = 2, .down = 2, .gap = 100});
    setBlock(p, 1, 1, 2);
    setBlock(p, 1, 2, 1);
    setBlock(p, 2, 1, 2);
    setBlock(p, 2, 2, 1);
    Roster_Redim(d, 6);
    Roster_ToWaku(d, p, p, p);
    Waku_NameRows(d, p);
    const double py = (8000 - 226.8) / 2, y1 = 113.4 + 2000 + py / 2;
    for (int r : {1, 3, 4, 6}) EXPECT_NEAR(textAt(d, p, r, 1).Y, y1 - 100, kTol) << r;
    EXPECT_NEAR(textAt(d, p, 5, 1).Y, y1 + py - 100, kTol);
    EXPECT_NEAR(textAt(d, p, 4, 1).X, coord(2, 0, 1, p), kTol);   // block 2's own edge
    EXPECT_NEAR(textAt(d, p, 6, 1).X, coord(2, 0, 2, p) - metrics(p).ColWidth[1], kTol);
}

TEST_F(LayoutTest, RowFrameNamesOnAWholeTwipBase)
{
    const int p = addFrame({.type = "1", .entries = 4, .gap = 500, .nameDir = "1", .noPos = "1"});
    Roster_Redim(d, 4);
    Roster_ToWaku(d, p, p, p);
    Waku_NameRows(d, p);
    // Level 0 is 8471.65 (name area 1500); the rows hang from 8472.
    ASSERT_NEAR(coord(1, 0, 1, p), 8471.65, kTol);
    const WakuMetrics& m = metrics(p);
    EXPECT_NEAR(textAt(d, p, 1, 1).Y, 8472, kTol);   // number at the top
    EXPECT_NEAR(textAt(d, p, 1, 2).Y, 8472 + m.ColHeight[1] + 500, kTol);
    EXPECT_NEAR(boxAt(d, p, 1).Y, 8472 - 17.01, kTol);
    EXPECT_NEAR(boxAt(d, p, 1).dY, 1500 + 34.02, kTol);
    EXPECT_NEAR(textAt(d, p, 1, 1).W, 200, kTol);   // the number's extent: one "織"

    // Hiding the numbers hides the number text and moves the name to the top.
    d.Waku[p].NumbersShown = 0;
    textAt(d, p, 1, 1).Placement = "0";
    Waku_NameRows(d, p);
    EXPECT_EQ(textAt(d, p, 1, 1).State, "1");
    EXPECT_EQ(textAt(d, p, 1, 1).Placement, "3");
    EXPECT_NEAR(textAt(d, p, 1, 2).Y, 8472, kTol);
    d.Waku[p].NumbersShown = -1;
    Waku_NameRows(d, p);
    EXPECT_EQ(textAt(d, p, 1, 1).State, "0");
}

TEST_F(LayoutTest, HorizontalRowNamesShiftWhenNumbersHide)
{
    const int p = addFrame({.type = "1", .entries = 4, .gap = 50, .nameDir = "2"});
    Roster_Redim(d, 4);
    for (int r = 1; r <= 4; ++r) d.RosterName[r] = QStringLiteral("山田");
    Roster_ToWaku(d, p, p, p);
    Waku_NameRows(d, p);
    const WakuMetrics& m = metrics(p);
    const double cx = 1000 + 1250, c = cx - m.NameWidth / 2;
    const double name = textAt(d, p, 1, 2).X;
    EXPECT_NEAR(name, c + m.ColWidth[1] + 50, kTol);
    EXPECT_NEAR(textAt(d, p, 1, 2).H, 200, kTol);   // height of the tallest text of the row

    d.Waku[p].NumbersShown = 0;
    Waku_NameRows(d, p);
    const WakuMetrics& h = metrics(p);
    EXPECT_NEAR(textAt(d, p, 1, 2).X, cx - h.NameWidth / 2, kTol);
}
