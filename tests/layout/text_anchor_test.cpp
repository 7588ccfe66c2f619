#include "AnchorFixture.h"

#include "layout/TextAnchor.h"
#include "render/ViewSize.h"

namespace {

using TextAnchor = AnchorDoc;

TEST_F(TextAnchor, CommentsStandOnTheFrameOrMoveWithIt)
{
    const int w = addWaku("2", 1000, 6000, 6000, 4000);
    d.WakuBackup = d.Waku[size_t(w)];
    d.WakuBackup.X = 700;   // the frame moved by (300, -100)
    d.WakuBackup.Y = 6100;
    struct Case {
        const char* code;
        double x, y;
    } cases[] = {
        {"1", 1000, 5700},
        {"2", 3000, 5700},
        {"3", 5000, 5700},
        {"", 2300, 4900},
        {"4", 2300, 4900},
    };
    for (const Case& c : cases) {
        TextItem t = addText(6, "CT", w, "x", 2000, 5000, 2000, 300);
        t.PosCode = QString::fromLatin1(c.code);
        Text_Anchor(d, t, w);
        EXPECT_NEAR(t.X, c.x, 0.01) << c.code;
        EXPECT_NEAR(t.Y, c.y, 0.01) << c.code;
    }
}

TEST_F(TextAnchor, PageNumberInTheBottomMargin)
{
    d.PageSetup.PaperWidth = 11904;
    d.PageSetup.PaperHeight = 16836;
    d.View.用紙.ScaleTop = 0;
    d.View.用紙.ScaleHeight = 16836;
    TextItem t;
    t.Kind = "TG";
    t.W = 400;
    t.H = 200;

    d.PageSetup.Margins = {15, 15, 15, 15};
    View_SetSize(d);
    Text_Anchor(d, t, 0);
    const double printable = 11904 - 2 * 850.5;
    EXPECT_NEAR(t.X, 850.5 + (printable - 400) / 2, 0.01);       // centred on the printable width
    EXPECT_NEAR(t.Y, 16836 - 850.5 + (850.5 - 200) / 2, 0.01);   // centred in the 850.5 band

    d.PageSetup.Margins = {10, 20, 15, 20};
    View_SetSize(d);
    Text_Anchor(d, t, 0);
    EXPECT_NEAR(t.X, 567 + (11904 - 30 * 56.7 - 400) / 2, 0.01);
    EXPECT_NEAR(t.Y, 16836 - 453.6, 0.01);   // 8 mm above the paper's edge
}

TEST_F(TextAnchor, ScoresBesideTheirLineAndAroundATwoSidedFinal)
{
    const int w = addWaku("3", 0, 0, 8000, 4000, 2);
    d.Waku[size_t(w)].RoundsR = 2;
    redimTables();
    addLine(w, "L3", 1, 1, "1,", 1000, 1000, 500, 0, "L");
    addLine(w, "L1", 2, 2, "1,2,", 1000, 2000, 500, 0, "L");    // left finalist, meets at 1500
    addLine(w, "L1", 2, 2, "3,4,", 2000, 2000, -500, 0, "R");   // right finalist
    Index_Lines(d);
    const double s = 28.35;
    struct Case {
        int round, row;
        double x, y;
    } cases[] = {
        {1, 1, 1000 + s, 1000 - 100},                     // beside the start of its line
        {2, 1, 1500 - s - 300 - 28.35, 2000 - 200 - s},   // ends s + 28.35 before the meeting point
        {2, 3, 1500 + s + 56.7, 2000 - 200 - s},          // starts s + 56.7 after it
        {3, 1, 77, 88},                                   // no line: stays
    };
    for (const Case& c : cases) {
        TextItem t = addText(5, "TP", w, "3", 77, 88, 300, 200);
        t.Round = Integer(c.round);
        t.Row = Integer(c.row);
        Text_Anchor(d, t, w);
        EXPECT_NEAR(t.X, c.x, 0.01) << c.round << "/" << c.row;
        EXPECT_NEAR(t.Y, c.y, 0.01) << c.round << "/" << c.row;
    }
}

TEST_F(TextAnchor, ScoreOfARowFrameStandsAboveTheTopOfItsLine)
{
    const int w = addWaku("1", 0, 0, 8000, 4000, 2);
    redimTables();
    addLine(w, "L3", 1, 1, "1,", 1500, 3000, 0, -500);
    Index_Lines(d);
    TextItem t = addText(5, "TP", w, "3", 0, 0, 300, 200);
    t.Round = 1;
    t.Row = 1;
    Text_Anchor(d, t, w);
    EXPECT_NEAR(t.X, 1350, 0.01);
    EXPECT_NEAR(t.Y, 2500 - 200 - 28.35, 0.01);
}

TEST_F(TextAnchor, AdvancingNames)
{
    // Type "1": rows 3..6; round-2 lines over (3,4) and (5,6), round-3 line over 3..6.
    const int w = addWaku("1", 0, 0, 8000, 4000, 3, 6);
    d.WakuBackup = d.Waku[size_t(w)];
    d.WakuBackup.X = -100;
    redimTables();
    addLine(w, "L1", 2, 2, "3,4,", 2000, 3000, 0, -400);
    addLine(w, "L1", 2, 2, "5,6,", 3000, 3000, 0, -400);
    addLine(w, "L1", 3, 3, "3,4,5,6,", 2500, 2600, 0, -400);
    addLine(w, "L1", 2, 2, "1,2,", 1000, 3000, 0, -400);   // no round-3 line over rows 1, 2
    Index_Lines(d);
    struct Case {
        int round, row;
        double x, y;
    } cases[] = {
        {1, 3, 2000 - 300 - 28.35, 2600 + 28.35},   // first half of the next match: left
        {1, 5, 3000 + 28.35, 2600 + 28.35},         // second half: right
        {1, 1, 50, 60},                             // no round r + 2 line: stays
        {3, 3, 50, 60},                             // the last round never moves
        {0, 3, 150, 60},                            // round 0 moves with the frame
    };
    for (const Case& c : cases) {
        TextItem t = addText(4, "TK", w, "x", 50, 60, 300, 200);
        t.Round = Integer(c.round);
        t.Row = Integer(c.row);
        Text_Anchor(d, t, w);
        EXPECT_NEAR(t.X, c.x, 0.01) << c.round << "/" << c.row;
        EXPECT_NEAR(t.Y, c.y, 0.01) << c.round << "/" << c.row;
    }

    // Type "2": ends 28.35 before the far end of the round r + 1 line.
    const int v = listBracket();
    TextItem t = addText(4, "TK", v, "x", 0, 0, 300, 200);
    t.Round = 1;
    t.Row = 2;
    Text_Anchor(d, t, v);
    EXPECT_NEAR(t.X, 4000 - 300 - 28.35, 0.01);
    EXPECT_NEAR(t.Y, 1750 - 200, 0.01);
}

TEST_F(TextAnchor, MatchTextsAtTheJunctionAndUnderTheFinalBox)
{
    const int w = listBracket();
    TextItem to = addText(3, "TO", w, "1", 0, 0, 200, 200);
    to.Round = 1;
    to.Row = 1;
    Text_Anchor(d, to, w);   // before the round-2 line, match spacing 56.7
    EXPECT_NEAR(to.X, 3000 - 56.7 - 200, 0.01);
    EXPECT_NEAR(to.Y, 1750 - 100, 0.01);

    TextItem cw = addText(7, "CW", w, "x", 0, 0, 200, 200);
    cw.Round = 1;
    cw.Row = 3;
    Text_Anchor(d, cw, w);   // word spacing 39.69
    EXPECT_NEAR(cw.X, 3000 - 39.69 - 200, 0.01);

    // The final of a two-sided frame: centred 56.7 under the winner box of its link.
    const int f = addWaku("3", 0, 0, 8000, 4000, 2);
    LineItem& box = addLineTo(2, f, "BV", 3000, 1000, 1000, 400);
    box.FirstRow = 5;
    box.State = "1";
    TextItem fin = addText(3, "TO", f, "9", 1, 2, 200, 200);
    fin.Round = 2;
    fin.Link = 5;
    Text_Anchor(d, fin, f);
    EXPECT_NEAR(fin.X, 3400, 0.01);
    EXPECT_NEAR(fin.Y, 1456.7, 0.01);
    fin.Link = 6;   // no such box: stays
    fin.X = 1;
    Text_Anchor(d, fin, f);
    EXPECT_EQ(fin.X, 1);
}

TEST_F(TextAnchor, WinnerTextAndItsBox)
{
    const int w = addWaku("1", 0, 0, 8000, 4000, 2);
    redimTables();
    addLine(w, "L1", 3, 3, "1,2,3,4,", 2500, 2000, 0, -500);
    Index_Lines(d);
    LineItem& hidden = addLineTo(2, w, "BV", 0, 0, 0, 0);
    hidden.State = "1";
    hidden.FirstRow = 1;
    TextItem& t = addText(2, "TV", w, "優勝", 0, 0, 800, 200);
    t.Round = 3;
    t.Link = 1;
    Text_Anchor(d, t, w);
    EXPECT_NEAR(t.X, 2100, 0.01);   // centred over the top of the tree
    EXPECT_NEAR(t.Y, 1500 - 200 - 28.35, 0.01);
    const LineItem& b = d.BvItem[1];   // a hidden box is fitted too
    EXPECT_NEAR(b.X, 2100 - 28.35, 0.01);
    EXPECT_NEAR(b.Y, t.Y - 28.35, 0.01);
    EXPECT_NEAR(b.dX, 856.7, 0.01);
    EXPECT_NEAR(b.dY, 256.7, 0.01);

    // The box moved by hand: the shown text follows it, a hidden one does not.
    LineItem moved = b;
    moved.X = 5000;
    moved.Y = 6000;
    moved.dX = 1056.7;
    t.State = "1";
    Text_FollowBox(d, moved);
    EXPECT_NEAR(t.X, 2100, 0.01);
    t.State = "0";
    Text_FollowBox(d, moved);
    EXPECT_NEAR(t.X, 5028.35, 0.01);
    EXPECT_NEAR(t.Y, 6028.35, 0.01);
    EXPECT_NEAR(t.W, 1000, 0.01);
    EXPECT_NEAR(t.H, 200, 0.01);
}

TEST_F(TextAnchor, DateHeadingsBetweenLevels)
{
    const int w = addWaku("1", 500, 1000, 8000, 4000, 2);
    redimTables();
    coord(w, 1, {4000, 3900, 3000, 2000});
    TextItem t = addText(10, "BT", w, "1/1", 0, 0, 600, 200);
    t.Round = 1;
    t.Link = 1;   // between levels 2 and 1
    Text_Anchor(d, t, w);
    EXPECT_NEAR(t.X, 500, 0.01);
    EXPECT_NEAR(t.Y, (3000 + 3900 - 200) / 2.0, 0.01);
    t.Round = 2;
    t.Link = 3;   // the top level: from the frame's top edge
    Text_Anchor(d, t, w);
    EXPECT_NEAR(t.Y, (1000 + 3000 - 200) / 2.0, 0.01);

    const int v = addWaku("3", 0, 0, 8000, 4000, 2);
    redimTables();
    coord(v, 1, {0, 1000, 2000}, 2);
    coord(v, 2, {0, 7000, 6000}, 2);
    d.WakuMetricsList[size_t(v)].PitchX = 500;
    TextItem b = addText(10, "BT", v, "1/1", 0, 0, 600, 200);
    b.Round = 1;
    b.PairNo = 2;
    b.Row = 2;   // spans two round pitches
    struct Case {
        const char* side;
        double x;
    } cases[] = {{"L", 1000 + 200}, {"R", 7000 - 800}, {"C", 3700}, {"", 3700}};
    for (const Case& c : cases) {
        b.Side = QString::fromLatin1(c.side);
        Text_Anchor(d, b, v);
        EXPECT_NEAR(b.X, c.x, 0.01) << c.side;
        EXPECT_NEAR(b.Y, 0, 0.01);
    }
}

}   // namespace
