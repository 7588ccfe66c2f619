/*
 * Checks how Roster_ToWaku lays out the roster in a frame. It places each entry's number, name,
 * affiliation and other text, with a box around each row. Roster_FromWaku reads edited texts back,
 * so a later ToWaku keeps them. Each row gets four name texts in NameItem and one box in OnItem,
 * and NameIndex maps a frame, row and column to their element numbers. The tests cover list, row,
 * two-sided and right-hand frames, numbering across a group of frames, changes to the entry count,
 * and the affiliation-parentheses option. The helpers search the flat lists by frame, row and kind
 * rather than relying on positions.
 */
#include "LayoutFixture.h"

#include "layout/Roster.h"

namespace {

// The name texts of frame w in list order, as "kind:row:text".
std::vector<std::string> namesOf(const Document& d, int w)
{
    std::vector<std::string> out;
    for (int i = 1; i <= d.Counts.KindCounts[1]; ++i) {
        const TextItem& t = d.NameItem[i];
        // Kind, row and text are joined into one string, so a whole creation order can be compared
        // at once.
        if (t.Waku == w) out.push_back((t.Kind + ":" + QString::number(t.Row) + ":" + t.Text).toStdString());
    }
    return out;
}

// Returns the first text of the given kind in row row of frame w, or nullptr when there is none.
const TextItem* find(const Document& d, int w, int row, const char* kind)
{
    for (int i = 1; i <= d.Counts.KindCounts[1]; ++i) {
        const TextItem& t = d.NameItem[i];
        if (t.Waku == w && t.Row == row && t.Kind == QLatin1String(kind)) return &t;
    }
    return nullptr;
}

// Returns the first box in the OnItem list for row row of frame w, or nullptr.
const LineItem* boxOf(const Document& d, int w, int row)
{
    for (int i = 1; i <= d.Counts.LineCounts[3]; ++i)
        if (d.OnItem[i].Waku == w && d.OnItem[i].Row == row) return &d.OnItem[i];
    return nullptr;
}

}   // namespace

TEST_F(LayoutTest, NewBracketGetsNumbersAndEmptyNames)
{
    // A list frame with six entries and a gap of 100 between columns.
    const int p = addFrame({.type = "2", .entries = 6, .gap = 100});
    Roster_Redim(d, 6);
    Roster_ToWaku(d, p, p, p);

    // Four name texts per row (NI, NN, NS, NO) give 6 × 4 = 24, plus one box per row.
    ASSERT_EQ(d.Counts.KindCounts[1], 24);
    ASSERT_EQ(d.Counts.LineCounts[3], 6);
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(find(d, p, r, "NI")->Text, QString::number(r));
        EXPECT_EQ(find(d, p, r, "NI")->State, "0");
        EXPECT_EQ(find(d, p, r, "NI")->Placement, "1");
        for (const char* k : {"NN", "NS", "NO"}) EXPECT_EQ(find(d, p, r, k)->Text, "") << k;
        EXPECT_EQ(boxOf(d, p, r)->State, "0");   // boxes of unnamed entries are shown
        EXPECT_EQ(boxOf(d, p, r)->StyleNo, d.NameBoxStyle.Index);
    }
    // RosterNo is indexed by entry, so entry 6 carries the number 6.
    EXPECT_EQ(d.RosterNo[6], "6");
    // Element numbers follow creation order; the name index points at them.
    EXPECT_EQ(d.NameItem[5].Kind, "NI");
    EXPECT_EQ(d.NameItem[5].No, 5);
    // Row 1 takes elements 1 to 4, so row 2's number (column 1) is element 5. Column 5 indexes the
    // box list, where row 2's box is element 2.
    EXPECT_EQ(d.NameIndex.Get(p, 2, 1), 5);
    EXPECT_EQ(d.NameIndex.Get(p, 2, 5), 2);

    // Row 1: the list's left edge, centred on the first row.
    const double py = (8000 - 226.8) / 6, y0 = 113.4 + 2000 + py / 2;
    // The row pitch py is the list height 8000 − 226.8 divided over six rows, and y0 = 2000 +
    // 113.4 + py / 2 is the centre of row 1.
    const TextItem* ni = find(d, p, 1, "NI");
    EXPECT_NEAR(ni->X, 1028.35, kTol);
    // The number is 200 high and centred on y0, so it starts 100 above it.
    EXPECT_NEAR(ni->Y, y0 - 100, kTol);
    EXPECT_NEAR(ni->W, 100, kTol);   // "1": six entries have one digit
    EXPECT_NEAR(ni->H, 200, kTol);
    // The name starts after the number's width of 100 and the gap of 100.
    EXPECT_NEAR(find(d, p, 1, "NN")->X, 1028.35 + 100 + 100, kTol);
    EXPECT_NEAR(find(d, p, 1, "NN")->Y, y0, kTol);   // an empty text has no extent
    const LineItem* box = boxOf(d, p, 1);
    // The box reaches 17.01 beyond the row on every side, which is why 34.02 is added to its width
    // and height.
    EXPECT_NEAR(box->X, 1028.35 - 17.01, kTol);
    EXPECT_NEAR(box->Y, y0 - 100 - 17.01, kTol);
    EXPECT_NEAR(box->dX, metrics(p).NameWidth + 34.02, kTol);
    EXPECT_NEAR(box->dY, 200 + 34.02, kTol);
    // Consecutive boxes are exactly one row pitch apart.
    EXPECT_NEAR(boxOf(d, p, 2)->Y - box->Y, py, kTol);
}

TEST_F(LayoutTest, RedrawKeepsNamesMembersAndBoxStyles)
{
    const int p = addFrame({.type = "2", .entries = 6, .gap = 100});
    Roster_Redim(d, 6);
    Roster_ToWaku(d, p, p, p);

    // Columns 2, 3 and 4 are the name, affiliation and other texts; the edits go straight to the
    // elements the index points at.
    d.NameItem[d.NameIndex.Get(p, 2, 2)].Text = QStringLiteral("佐藤");
    d.NameItem[d.NameIndex.Get(p, 2, 3)].Text = QStringLiteral("(東京)");
    d.NameItem[d.NameIndex.Get(p, 2, 4)].Text = "x";
    d.NameItem[d.NameIndex.Get(p, 2, 1)].MemberNo = 3;
    d.NameItem[d.NameIndex.Get(p, 3, 1)].Text = "A7";
    // Column 5 reaches the box of row 2.
    d.OnItem[d.NameIndex.Get(p, 2, 5)].StyleNo = 5;

    // FromWaku reads the edited texts back into the roster, so the following ToWaku rebuilds from
    // them.
    Roster_FromWaku(d, p, p);
    Roster_ToWaku(d, p, p, p);

    EXPECT_EQ(d.Counts.KindCounts[1], 24);
    EXPECT_EQ(find(d, p, 2, "NN")->Text, QStringLiteral("佐藤"));
    EXPECT_EQ(find(d, p, 2, "NS")->Text, QStringLiteral("(東京)"));
    EXPECT_EQ(find(d, p, 2, "NO")->Text, "x");
    EXPECT_EQ(find(d, p, 2, "NI")->MemberNo, 3);
    // MemberNo survives on the number text only; the rebuilt name text has 0.
    EXPECT_EQ(find(d, p, 2, "NN")->MemberNo, 0);
    EXPECT_EQ(find(d, p, 3, "NI")->Text, "A7");
    EXPECT_EQ(boxOf(d, p, 2)->StyleNo, 5);
    EXPECT_EQ(boxOf(d, p, 2)->State, "1");   // a named entry's box starts hidden
    EXPECT_EQ(boxOf(d, p, 1)->StyleNo, d.NameBoxStyle.Index);

    // Fewer entries: the rows beyond the new count are dropped.
    d.Waku[p].EntryCount = 2;
    Roster_ToWaku(d, p, p, p);
    // RosterNo is indexed from 1, so two entries need size 3, and 2 × 4 texts remain.
    EXPECT_EQ(d.RosterNo.size(), 3u);
    EXPECT_EQ(d.Counts.KindCounts[1], 8);
    // More entries: the new rows are empty and numbered.
    d.Waku[p].EntryCount = 4;
    Roster_ToWaku(d, p, p, p);
    EXPECT_EQ(find(d, p, 2, "NN")->Text, QStringLiteral("佐藤"));
    EXPECT_EQ(find(d, p, 4, "NI")->Text, "4");
    EXPECT_EQ(find(d, p, 4, "NN")->Text, "");
}

TEST_F(LayoutTest, GroupEntriesAreNumberedAcrossFrames)
{
    const int a = addFrame({.type = "2", .entries = 4, .gap = 100});
    // Frame b continues the numbering at entry 5 on page 2; the document holds seven entries in
    // all.
    const int b = addFrame({.type = "2", .entries = 3, .firstEntry = 5, .gap = 100, .page = 2});
    Roster_Redim(d, 7);
    d.RosterName[5] = QStringLiteral("林");
    Roster_ToWaku(d, a, a, b);
    // Row 1 of b is the fifth entry, so it shows number 5 and roster name 5, and it takes b's
    // page.
    EXPECT_EQ(find(d, b, 1, "NI")->Text, "5");
    EXPECT_EQ(find(d, b, 1, "NN")->Text, QStringLiteral("林"));
    EXPECT_EQ(find(d, b, 1, "NN")->Page, 2);

    // An empty number read back gets its number in the group, in the document too.
    const int ni = d.NameIndex.Get(b, 1, 1);
    d.NameItem[ni].Text = "";
    Roster_FromWaku(d, a, b);
    EXPECT_EQ(d.NameItem[ni].Text, "5");
    EXPECT_EQ(d.RosterNo[5], "5");
    EXPECT_EQ(d.RosterName[5], QStringLiteral("林"));
    // Seven entries indexed from 1 keep RosterNo at size 8; reading back does not change the
    // count.
    EXPECT_EQ(d.RosterNo.size(), 8u);
}

TEST_F(LayoutTest, TwoSidedFrameNumbersBlockByBlock)
{
    const int p = addFrame(
        {.type = "3", .entries = 12, .roundsL = 2, .roundsR = 2, .levels = 2, .across = 2, .down = 2, .gap = 100});
    // Rows per pair and side: pair 1 has 3 left and 2 right, and pair 2 has 4 left and 3 right, 12
    // in all, as the table below expects.
    setBlock(p, 1, 1, 3);
    setBlock(p, 1, 2, 2);
    setBlock(p, 2, 1, 4);
    setBlock(p, 2, 2, 3);
    Roster_Redim(d, 12);
    Roster_ToWaku(d, p, p, p);

    struct {
        int row;
        const char* side;
        int pair;
    } rows[] = {
        {1, "L", 1},
        {3, "L", 1},
        {4, "R", 1},
        {5, "R", 1},
        {6, "L", 2},
        {9, "L", 2},
        {10, "R", 2},
        {12, "R", 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(find(d, p, r.row, "NN")->Side, r.side);
        EXPECT_EQ(find(d, p, r.row, "NN")->PairNo, r.pair);
        EXPECT_EQ(boxOf(d, p, r.row)->PairNo, r.pair);
        EXPECT_EQ(boxOf(d, p, r.row)->Side, r.side);
    }
    // Every block's lists start at the same row centre.
    const double y0 = find(d, p, 1, "NI")->Y;
    for (int r : {4, 6, 10}) EXPECT_NEAR(find(d, p, r, "NI")->Y, y0, kTol) << r;
    // A right-hand row creates number, other, affiliation, name, then its box.
    const std::vector<std::string> all = namesOf(d, p);
    // Rows 1 to 3 created 12 texts first, so elements 13 to 16 belong to row 4, the first
    // right-hand row.
    const std::vector<std::string> row4(all.begin() + 12, all.begin() + 16);
    EXPECT_EQ(row4, (std::vector<std::string>{"NI:4:4", "NO:4:", "NS:4:", "NN:4:"}));
    // The right list ends at the pair's right edge.
    const WakuMetrics& m = metrics(p);
    // Each text ends at the pair's right edge: the number's X is the edge less ColWidth[1], and
    // the name's X is the edge less NameWidth. Row 10's box lies a further 17.01 to the left.
    EXPECT_NEAR(find(d, p, 4, "NI")->X, coord(1, 0, 2, p) - m.ColWidth[1], kTol);
    EXPECT_NEAR(find(d, p, 4, "NN")->X, coord(1, 0, 2, p) - m.NameWidth, kTol);
    EXPECT_NEAR(boxOf(d, p, 10)->X, coord(2, 0, 2, p) - m.NameWidth - 17.01, kTol);
}

TEST_F(LayoutTest, RowsOfARowFrame)
{
    // A row frame with vertical names (nameDir 1) and a gap of 50.
    const int p = addFrame({.type = "1", .entries = 4, .gap = 50, .nameDir = "1"});
    Roster_Redim(d, 4);
    d.RosterName[1] = QStringLiteral("山田");
    d.RosterSyozoku[1] = QStringLiteral("東京");
    Roster_ToWaku(d, p, p, p);
    const WakuMetrics& m = metrics(p);
    // x0 is the centre of row 1's slot, which is 2500 wide and starts at the frame's left edge of
    // 1000.
    const double top = coord(1, 0, 1, p), x0 = 1000 + 2500 / 2.0;

    const TextItem* ni = find(d, p, 1, "NI");
    EXPECT_EQ(ni->Dir, "V");
    EXPECT_EQ(ni->Placement, "3");
    EXPECT_NEAR(ni->X, x0 - 100, kTol);
    EXPECT_NEAR(ni->Y, top + m.NameHeight - m.ColHeight[1], kTol);   // number at the bottom
    EXPECT_NEAR(find(d, p, 1, "NN")->X, x0, kTol);
    EXPECT_NEAR(find(d, p, 1, "NN")->Y, top, kTol);
    EXPECT_EQ(find(d, p, 1, "NS")->Text, QStringLiteral("東京"));   // no parentheses in rows
    const LineItem* box = boxOf(d, p, 1);
    EXPECT_NEAR(box->X, x0 - 100 - 17.01, kTol);
    EXPECT_NEAR(box->dY, m.NameHeight + 34.02, kTol);
    // Neighbouring rows lie one slot, 2500, apart.
    EXPECT_NEAR(boxOf(d, p, 2)->X - box->X, 2500, kTol);

    // Horizontal names: a strip centred on the slot, number first.
    d.Waku[p].NameDir = "2";
    Roster_ToWaku(d, p, p, p);
    const WakuMetrics& h = metrics(p);
    // c is the left end of a strip NameWidth wide centred on x0; the columns follow in order,
    // separated by the gap of 50.
    const double c = x0 - h.NameWidth / 2;
    EXPECT_EQ(find(d, p, 1, "NN")->Dir, "H");
    EXPECT_NEAR(find(d, p, 1, "NI")->X, c, kTol);
    EXPECT_NEAR(find(d, p, 1, "NN")->X, c + h.ColWidth[1] + 50, kTol);
    EXPECT_NEAR(find(d, p, 1, "NS")->X, c + h.ColWidth[1] + 50 + h.ColWidth[2] + 50, kTol);
    EXPECT_NEAR(find(d, p, 1, "NN")->H, h.NameHeight, kTol);
}

TEST_F(LayoutTest, HiddenNumbersAndNumbersOnTheLineSide)
{
    const int p = addFrame({.type = "2", .entries = 2, .gap = 100});
    // With numbers hidden, the number text is still created, but in state 1.
    d.Waku[p].NumbersShown = 0;
    Roster_Redim(d, 2);
    Roster_ToWaku(d, p, p, p);
    const WakuMetrics& m = metrics(p);
    EXPECT_EQ(find(d, p, 1, "NI")->State, "1");
    EXPECT_NEAR(find(d, p, 1, "NN")->X, 1028.35 + m.ColWidth[1], kTol);   // only the gap goes

    // A type 4 frame with numbers on the line side (noPos 1): the strip ends at x0 and the number
    // comes first inside it.
    const int q = addFrame({.type = "4", .entries = 2, .gap = 100, .noPos = "1"});
    Roster_Redim(d, 2);
    Roster_ToWaku(d, q, q, q);
    const WakuMetrics& r = metrics(q);
    const double x0 = coord(1, 0, 2, q);
    EXPECT_NEAR(find(d, q, 1, "NI")->X, x0 - r.NameWidth, kTol);
    EXPECT_NEAR(find(d, q, 1, "NN")->X, x0 - r.NameWidth + r.ColWidth[1] + 100, kTol);
}

TEST_F(LayoutTest, ListNearTheTopStartsAtZero)
{
    // At Y −5000 the first row's centre would be negative. Layout starts it at 0, which leaves the
    // 200-high number at −100.
    const int p = addFrame({.type = "2", .y = -5000, .entries = 2, .gap = 100});
    Roster_Redim(d, 2);
    Roster_ToWaku(d, p, p, p);
    EXPECT_NEAR(find(d, p, 1, "NI")->Y, -100, kTol);
}

TEST_F(LayoutTest, UnknownFrameTypeLosesItsNames)
{
    const int p = addFrame({.type = "2", .entries = 2, .gap = 100});
    // The other frame is in group 2, so p's change of type must leave its names alone.
    const int other = addFrame({.type = "2", .entries = 2, .gap = 100, .group = 2});
    Roster_Redim(d, 2);
    Roster_ToWaku(d, p, p, other);
    // Type 9 gets no layout: the next ToWaku drops p's texts and renumbers the texts that remain.
    d.Waku[p].Type = "9";
    Roster_ToWaku(d, p, p, p);
    EXPECT_TRUE(namesOf(d, p).empty());
    EXPECT_EQ(namesOf(d, other).size(), 8u);
    EXPECT_EQ(d.NameIndex.Get(other, 1, 1), 1);   // renumbered and indexed again
}

TEST_F(LayoutTest, PlacementOfAnEmptyRun)
{
    const int p = addFrame({.type = "2", .entries = 2});
    Roster_Redim(d, 2);
    // The run arguments describe no rows, so neither side creates a text or a box.
    Roster_PlaceLeft(d, 3, 2, 0, 0, p, 1);
    Roster_PlaceRight(d, 3, 2, 0, 0, p, 1);
    EXPECT_EQ(d.Counts.KindCounts[1], 0);
    EXPECT_EQ(d.Counts.LineCounts[3], 0);
}

TEST_F(LayoutTest, TwoLineNameCentresItsRow)
{
    const int p = addFrame({.type = "2", .entries = 2, .gap = 100});
    Roster_Redim(d, 2);
    // A two-line name measures 400 high.
    d.RosterName[1] = "a\nb";
    Roster_ToWaku(d, p, p, p);
    const double py = (8000 - 226.8) / 2, y0 = 113.4 + 2000 + py / 2;
    EXPECT_NEAR(find(d, p, 1, "NN")->Y, y0 - 200, kTol);
    EXPECT_NEAR(find(d, p, 1, "NN")->H, 200, kTol);   // created one line high
    // The box is sized from the two measured lines: 400 high plus 17.01 on each side.
    EXPECT_NEAR(boxOf(d, p, 1)->Y, y0 - 200 - 17.01, kTol);
    EXPECT_NEAR(boxOf(d, p, 1)->dY, 400 + 34.02, kTol);
}

TEST_F(LayoutTest, AffiliationParenthesesFollowTheCurrentFrame)
{
    const int p = addFrame({.type = "2", .entries = 2, .gap = 100});
    // cur is the current frame, and its KakkoOpt decides the parentheses for p's rows.
    const int cur = addFrame({.type = "2", .entries = 2, .gap = 100, .group = 2});
    Roster_Redim(d, 2);
    d.RosterSyozoku[1] = QStringLiteral("東京");
    d.CurWaku = Integer(cur);
    // KakkoOpt 1 drops the parentheses; 0 puts them around a non-empty affiliation.
    d.Waku[cur].KakkoOpt = 1;
    Roster_ToWaku(d, p, p, p);
    EXPECT_EQ(find(d, p, 1, "NS")->Text, QStringLiteral("東京"));
    EXPECT_EQ(find(d, p, 2, "NS")->Text, "");   // never "()"
    d.Waku[cur].KakkoOpt = 0;
    Roster_ToWaku(d, p, p, p);
    EXPECT_EQ(find(d, p, 1, "NS")->Text, QStringLiteral("(東京)"));
    EXPECT_EQ(find(d, p, 2, "NS")->Text, "");
}
