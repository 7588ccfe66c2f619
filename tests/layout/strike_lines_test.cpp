/*
 * Checks the strike lines made by Waku_PlaceNames. A row whose TP mark equals WalkoverMark gets
 * one LJ line through each non-empty name, affiliation and other text. The frame's old LJ lines
 * are rebuilt while other frames' lines are kept. Placement code and side decide which part of the
 * text's box is struck. Row frames are struck vertically and shown only when the 棄権者の字消 hook
 * reports a tick. The fixture adds rows of three texts and one mark per row.
 */
#include "AnchorFixture.h"

#include "layout/StrikeLines.h"
#include "model/Styles.h"

namespace {

class StrikeLines : public AnchorDoc {
protected:
    // Row r of frame w: name, affiliation and other texts in boxes 1000 wide.
    void addRow(int w, int r, const QString& nn, const QString& ns, const QString& no, const char* side = "L",
        const char* placement = "3")
    {
        const QString texts[] = {nn, ns, no};
        const char* kinds[] = {"NN", "NS", "NO"};
        for (int c = 0; c < 3; ++c) {
            // The columns start at 1000, 2200 and 3400, and row r stands at Y 500 × r, 200 high.
            TextItem& t = addText(1, kinds[c], w, texts[c], Single(1000 + 1200 * c), Single(500 * r), 1000, 200);
            t.Row = Integer(r);
            t.Side = QString::fromLatin1(side);
            t.Placement = QString::fromLatin1(placement);
        }
    }
    void mark(int w, int r, const QString& text)
    {
        // A mark is a TP text tied to row r of frame w.
        TextItem& t = addText(5, "TP", w, text);
        t.Row = Integer(r);
    }
};

TEST_F(StrikeLines, OnlyTheExactWalkoverMarkStrikesARow)
{
    const int w = addWaku("2", 0, 0, 6000, 4000);
    const int other = addWaku("2", 0, 0, 6000, 4000);
    addLineTo(4, other, "LJ", 1, 1, 1, 0);   // another frame's line stays first
    addLineTo(4, w, "LJ", 9, 9, 9, 0);       // this frame's old line goes
    addRow(w, 1, "山田", "", "A");
    addRow(w, 2, "川", "東", "");
    addRow(w, 3, "林", "西", "B");
    addRow(w, 4, "森", "南", "C");
    // Only rows 1 and 2 carry the exact mark; rows 3 and 4 carry other strings, which must not
    // count.
    mark(w, 1, WalkoverMark);
    mark(w, 2, WalkoverMark);
    mark(w, 3, " ｷ");
    mark(w, 4, "キ");
    mark(other, 3, WalkoverMark);   // another frame's mark
    Index_NameItems(d);
    d.CurWaku = Integer(w);
    // With w current and StrikeShown set to −1, the lines come out in state 0.
    d.Waku[size_t(w)].StrikeShown = -1;
    Waku_PlaceNames(d, w);

    // One kept line from the other frame plus two per struck row gives 1 + 2 + 2 = 5.
    ASSERT_EQ(d.Counts.LineCounts[4], 5);
    EXPECT_EQ(d.LjItem[1].Waku, other);
    // Row 1: name and other column (no affiliation); row 2: name and affiliation.
    const int rows[] = {1, 1, 2, 2};
    const double xs[] = {1000, 3400, 1000, 2200};
    for (int i = 2; i <= 5; ++i) {
        const LineItem& l = d.LjItem[size_t(i)];
        EXPECT_EQ(l.No, i);
        EXPECT_EQ(l.Kind, "LJ");
        EXPECT_EQ(l.State, "0");
        EXPECT_EQ(l.Waku, w);
        EXPECT_EQ(l.Row, rows[i - 2]);
        EXPECT_NEAR(l.X, xs[i - 2], 0.01);
        EXPECT_NEAR(l.dX, 1000, 0.01);   // code "3": the whole width of the box
        // The line runs through the middle of the 200-high text, at 500 × row + 100.
        EXPECT_NEAR(l.Y, 500 * rows[i - 2] + 100, 0.01);
        EXPECT_EQ(l.dY, 0);
        EXPECT_EQ(d.LineStyles[size_t(l.StyleNo)].Color, 0);
    }

    // Marks removed: the frame loses its lines and gets none.
    d.Counts.KindCounts[5] = 0;
    Waku_PlaceNames(d, w);
    EXPECT_EQ(d.Counts.LineCounts[4], 1);
}

TEST_F(StrikeLines, PlacementCodesFitTheLineToTheText)
{
    struct Case {
        const char* code;
        const char* side;
        double x, dx;
    } cases[] = {
        {"0", "L", 1000, 400},
        {"1", "L", 1300, 400},
        {"2", "L", 1600, 400},
        {"2", "R", 1000, 400},
        {"4", "R", 1600, 400},
        {"4", "L", 1000, 400},
        {"5", "R", 1600, 400},
        {"3", "L", 1000, 1000},
        {"", "L", 1000, 1000},
    };
    const int w = addWaku("2", 0, 0, 6000, 4000);
    addRow(w, 1, "山田", "", "");
    mark(w, 1, WalkoverMark);
    d.Counts.CatStyle[2] = 5;   // the category font measures: 山田 at 10 pt is 400
    d.FontTable[1].Size = 30;   // the text's own font does not
    Index_NameItems(d);
    // The text is 400 wide in a 1000 box. Code 0 strikes from the left end, and 1 centres the line
    // at 1000 + 300. Code 2 strikes from the right end on the left side but from the left end on
    // the right side, and 4 does the reverse. Code 5 strikes from the right end on the right side,
    // and 3 or an empty code strikes the whole box.
    for (const Case& c : cases) {
        d.NameItem[1].Placement = QString::fromLatin1(c.code);
        d.NameItem[1].Side = QString::fromLatin1(c.side);
        Waku_PlaceNames(d, w);
        // Each call replaces the previous line, so exactly one is left.
        ASSERT_EQ(d.Counts.LineCounts[4], 1);
        EXPECT_NEAR(d.LjItem[1].X, c.x, 0.01) << c.code << c.side;
        EXPECT_NEAR(d.LjItem[1].dX, c.dx, 0.01) << c.code << c.side;
        EXPECT_EQ(d.LjItem[1].Side, c.side);
    }
}

TEST_F(StrikeLines, RowFramesAreStruckVerticallyAndTheMenuTickHidesThem)
{
    const int w = addWaku("1", 0, 0, 6000, 4000);
    addRow(w, 1, "山田", "", "", "L", "0");
    // A row frame strikes down the text's height, so an H of 800 becomes dY.
    d.NameItem[1].H = 800;
    mark(w, 1, WalkoverMark);
    Index_NameItems(d);
    bool ticked = false;
    d.Hooks.棄権者の字消_Checked = [&] { return ticked; };
    Waku_PlaceNames(d, w);
    ASSERT_EQ(d.Counts.LineCounts[4], 1);
    const LineItem& l = d.LjItem[1];
    // X is the text's horizontal centre, 1000 + 500, and the line starts at the text's top, Y 500.
    EXPECT_NEAR(l.X, 1500, 0.01);
    EXPECT_NEAR(l.Y, 500, 0.01);
    EXPECT_EQ(l.dX, 0);
    EXPECT_NEAR(l.dY, 800, 0.01);
    // The line is hidden while the hook reports no tick and shown once it does.
    EXPECT_EQ(l.State, "1");
    ticked = true;
    Waku_PlaceNames(d, w);
    EXPECT_EQ(d.LjItem[1].State, "0");
}

}   // namespace
