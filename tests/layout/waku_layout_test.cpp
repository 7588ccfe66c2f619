/*
 * Tests Waku_Layout, which sets a frame's name area, pitches and centre line in d.WakuMetricsList
 * and d.Waku and writes its level positions into d.BracketCoords, and Waku_RoundCount. Each test
 * builds frames with the fixture's addFrame and winner helpers, lays the frame out, and reads the
 * results back through metrics() and coord(). The layout reads earlier state: a fixed pitch is
 * scaled against d.WakuBackup, and a shorter layout leaves higher levels from an earlier run in
 * place. Tolerances come from kTol, and the worked numbers in the comments are traced from the
 * expected values.
 */
#include "LayoutFixture.h"

#include "layout/WakuLayout.h"

namespace {

// Checks levels 0 to want.size() − 1 in order, so a zero in want asserts that a level was not
// written; the failing level is named in the message.
void expectLevels(LayoutTest* t, std::function<Single(int)> at, std::vector<double> want)
{
    for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(at(int(k)), want[k], kTol) << "level " << k;
}

}   // namespace

// The worked list example: 16 entries, name area 2000 wide (number "12" 200,
// spacing 1000, name "ＡＢＣＤ" 800), widest winner text 500.
TEST_F(LayoutTest, ListFrameOnTheLeft)
{
    const int p = addFrame({.type = "2", .gap = 1000});
    winner(p, 500, 300);
    Waku_Layout(d, p);

    EXPECT_NEAR(metrics(p).NameWidth, 2000, kTol);
    // Worked: the height minus 226.8, shared by 16 entries, is (8000 − 226.8) / 16 = 485.825, the
    // same form as the two-sided test's divisor of 4.
    EXPECT_NEAR(metrics(p).PitchY, 485.825, kTol);
    // Worked, as in WinnerSizeDefaultsToOneReferenceCharacter with the 500 winner: (10000 −
    // 2085.05 − (56.7 + 500) − 28.35) / 5 = 1465.98; level 1 is 2000 + 56.7 past level 0, and
    // levels 2 to 5 step by the pitch.
    EXPECT_NEAR(metrics(p).PitchX, 1465.98, kTol);
    EXPECT_NEAR(d.Waku[p].CenterLine, 6000, kTol);
    expectLevels(
        this, [&](int k) { return coord(1, k, 1, p); }, {1028.35, 3085.05, 4551.03, 6017.01, 7482.99, 8948.97});
}

// The same frame as a row of vertical names: name area 1500 high (number one
// "織" 200, spacing 500, name 800), tallest winner text 300.
TEST_F(LayoutTest, RowFrameAlongTheBottom)
{
    const int p = addFrame({.type = "1", .gap = 500, .nameDir = "1"});
    winner(p, 500, 300);
    Waku_Layout(d, p);

    // Level 0 is the frame's bottom less the 1500 name height and 28.35 (8471.65), level 1 is 56.7
    // above it, and later levels climb by PitchY.
    EXPECT_NEAR(metrics(p).NameHeight, 1500, kTol);
    EXPECT_NEAR(metrics(p).PitchY, 1211.65, kTol);
    EXPECT_NEAR(metrics(p).PitchX, 625, kTol);
    expectLevels(
        this, [&](int k) { return coord(1, k, 1, p); }, {8471.65, 8414.95, 7203.30, 5991.65, 4780.00, 3568.35});
}

TEST_F(LayoutTest, ListFrameOnTheRight)
{
    const int p = addFrame({.type = "4", .gap = 1000});
    winner(p, 500, 300);
    Waku_Layout(d, p);

    EXPECT_NEAR(metrics(p).PitchX, 1465.98, kTol);
    expectLevels(
        this, [&](int k) { return coord(1, k, 2, p); }, {10971.65, 8914.95, 7448.97, 5982.99, 4517.01, 3051.03});
    // A right-hand list mirrors the left one: level 0 is 28.35 inside the right edge, level 1 is
    // 2056.7 further in, and only side 2 is filled.
    EXPECT_EQ(coord(1, 0, 1, p), 0);   // side 1 is not used
}

// Two block pairs 340.2 apart: each pair 4829.9 wide, lists on both sides,
// levels up to the round count only.
TEST_F(LayoutTest, TwoSidedFrameWithTwoPairs)
{
    const int p = addFrame(
        {.type = "3", .entries = 14, .roundsL = 2, .roundsR = 2, .levels = 2, .across = 2, .down = 2, .gap = 200});
    setBlock(p, 1, 1, 4);
    setBlock(p, 1, 2, 3);
    setBlock(p, 2, 1, 4);
    setBlock(p, 2, 2, 3);
    winner(p, 500, 300);
    Waku_Layout(d, p);

    EXPECT_NEAR(metrics(p).NameWidth, 1200, kTol);
    EXPECT_NEAR(metrics(p).PitchY, (8000 - 226.8) / 4, kTol);
    EXPECT_NEAR(metrics(p).PitchX, 425.775, kTol);
    // Worked: pair 1's side 2 starts at 1028.35 − 28.35 + 4829.9 − 28.35 = 5801.55, and pair 2
    // starts 340.2 later, giving 6198.45; level 4 stays zero.
    expectLevels(this, [&](int k) { return coord(1, k, 1, p); }, {1028.35, 2285.05, 2710.825, 3136.6, 0});
    expectLevels(this, [&](int k) { return coord(1, k, 2, p); }, {5801.55, 4544.85, 4119.075, 3693.3, 0});
    expectLevels(this, [&](int k) { return coord(2, k, 1, p); }, {6198.45, 7455.15, 7880.925, 8306.7, 0});
    expectLevels(this, [&](int k) { return coord(2, k, 2, p); }, {10971.65, 9714.95, 9289.175, 8863.4, 0});
}

TEST_F(LayoutTest, TwoSidedFrameWithoutRowsKeepsItsGeometry)
{
    // No setBlock rows are given, so the pitches set below must survive while the name width is
    // still recomputed and no coordinate is written.
    const int p = addFrame({.type = "3", .across = 1, .down = 2});
    d.WakuMetricsList[p].PitchX = 77;
    d.WakuMetricsList[p].PitchY = 88;
    Waku_Layout(d, p);
    EXPECT_EQ(metrics(p).PitchX, 77);
    EXPECT_EQ(metrics(p).PitchY, 88);
    EXPECT_GT(metrics(p).NameWidth, 0);   // the metrics are new
    EXPECT_EQ(coord(1, 0, 1, p), 0);
}

TEST_F(LayoutTest, RoundCountAddsBlocksAcross)
{
    WakuRec w;
    w.RoundsL = 3;
    w.RoundsR = 5;
    // Worked: the larger of RoundsL and RoundsR is 5, and 2, 4 and 8 blocks across add 1, 2 and 3
    // levels; 1, 0 and −1 add nothing.
    for (auto [across, want] : {std::pair{1, 5}, {2, 6}, {4, 7}, {8, 8}, {0, 5}, {-1, 5}}) {
        w.BlocksAcross = Integer(across);
        EXPECT_EQ(Waku_RoundCount(w), want) << across;
    }
}

TEST_F(LayoutTest, FrameWithoutEntriesIsLeftAlone)
{
    // With no entries Waku_Layout returns before touching either the metrics or the coordinate
    // table.
    const int p = addFrame({.entries = 0});
    d.WakuMetricsList[p].NameWidth = 123;
    d.WakuMetricsList[p].PitchX = 45;
    Waku_Layout(d, p);
    EXPECT_EQ(metrics(p).NameWidth, 123);
    EXPECT_EQ(metrics(p).PitchX, 45);
    EXPECT_TRUE(d.BracketCoords.Empty());
}

TEST_F(LayoutTest, WinnerSizeDefaultsToOneReferenceCharacter)
{
    const int p = addFrame({.type = "2", .gap = 1000});
    // With no winner text the widest winner is taken as one reference character, 200, which is the
    // 200 in the expected pitch.
    Waku_Layout(d, p);   // winner "織" of the size-10 winner font: 200 wide
    EXPECT_NEAR(metrics(p).PitchX, (10000 - 2085.05 - (56.7 + 200) - 28.35) / 5, kTol);

    // State "2" marks the text as deleted, so the 900-wide winner is skipped and the pitch is
    // unchanged.
    winner(p, 900, 300).State = "2";   // a deleted winner text does not count
    Waku_Layout(d, p);
    EXPECT_NEAR(metrics(p).PitchX, (10000 - 2085.05 - (56.7 + 200) - 28.35) / 5, kTol);
}

TEST_F(LayoutTest, FixedPitchFollowsTheFrameSize)
{
    const int row = addFrame({.type = "1", .gap = 500, .nameDir = "1"});
    const int list = addFrame({.type = "2", .gap = 1000});
    // A row frame ("1") keeps its pitch in PitchY and a list frame in PitchX; doubling the size
    // against the d.WakuBackup copy doubles the fixed pitch, 900 → 1800 and 700 → 1400.
    for (int p : {row, list}) {
        d.WakuMetricsList[p].PitchFixed = 1;
        d.WakuMetricsList[p].PitchX = 700;
        d.WakuMetricsList[p].PitchY = 900;
        d.WakuBackup = d.Waku[p];
        Waku_Layout(d, p);   // unchanged size: the pitch stays
        EXPECT_NEAR(p == row ? metrics(p).PitchY : metrics(p).PitchX, p == row ? 900 : 700, kTol);
        d.WakuBackup = d.Waku[p];
        d.Waku[p].Height *= 2;
        d.Waku[p].Width *= 2;
        Waku_Layout(d, p);
        EXPECT_NEAR(p == row ? metrics(p).PitchY : metrics(p).PitchX, p == row ? 1800 : 1400, kTol);
    }
    // A type "1" frame with a fixed pitch keeps the stacked name height.
    EXPECT_NEAR(coord(1, 0, 1, row), 2000 + 16000 - 1500 - 28.35, kTol);
}

TEST_F(LayoutTest, HorizontalRowNamesTakeTheTallestNameText)
{
    const int p = addFrame({.type = "1", .gap = 500, .nameDir = "2"});
    TextItem& t = addText(d.NameItem, 1, "NN", p, "a\nb\nc");
    t.Row = 1;
    Waku_Layout(d, p);
    // Horizontal names ("2") take the tallest name text: three lines of 200 give 600, which sets
    // level 0 at 2000 + 8000 − 600 − 28.35.
    EXPECT_NEAR(metrics(p).NameHeight, 600, kTol);   // three lines of "織"
    EXPECT_NEAR(coord(1, 0, 1, p), 2000 + 8000 - 600 - 28.35, kTol);
}

TEST_F(LayoutTest, RowFrameFitsTheNumberFont)
{
    // 100 entries: three digits "a" of 10 x size twips must fit one "織" (200).
    const int p = addFrame({.type = "1", .entries = 100, .gap = 500, .nameDir = "1"});
    // Copies are taken before and after so that the test can show that only Size changed in the
    // number font's table entry.
    const FontRec before = d.FontTable[d.Counts.CatStyle[1]];
    Waku_Layout(d, p);
    const FontRec after = d.FontTable[d.Counts.CatStyle[1]];
    // Worked: three digits at 10 × size twips each fit in 200 at size 6 (180) but not at size 7
    // (210).
    EXPECT_EQ(after.Size, 6);
    FontRec same = after;
    same.Size = before.Size;
    EXPECT_EQ(same.Name, before.Name);
    EXPECT_EQ(same.Color, before.Color);
    EXPECT_EQ(same.CharSpacing, before.CharSpacing);
    EXPECT_EQ(fm.Font().Size, 10);   // the measurer's size is put back
}

TEST_F(LayoutTest, FewerRoundsKeepTheHigherLevels)
{
    const int p = addFrame({.type = "2", .gap = 1000});
    // Level 5 is recorded from a five-level layout so the run with two rounds can show that it is
    // left in place rather than cleared.
    Waku_Layout(d, p);
    const Single level5 = coord(1, 5, 1, p);
    ASSERT_GT(level5, 0);
    d.Waku[p].RoundsL = d.Waku[p].RoundsR = 2;
    Waku_Layout(d, p);
    EXPECT_EQ(coord(1, 5, 1, p), level5);
    EXPECT_NEAR(coord(1, 3, 1, p), coord(1, 2, 1, p) + metrics(p).PitchX, kTol);
}
