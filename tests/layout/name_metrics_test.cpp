#include "LayoutFixture.h"

#include "layout/NameMetrics.h"

TEST_F(LayoutTest, FrameWithoutNameTextsUsesTheSamples)
{
    for (FontRec& f : d.FontTable) f.CharSpacing = 10;   // sp = 0.1
    const int p = addFrame({.type = "2", .entries = 64, .gap = 100});
    Waku_NameMetrics(d, p);
    const WakuMetrics& m = metrics(p);
    EXPECT_NEAR(m.ColWidth[2], 1.1 * 800, kTol);
    EXPECT_NEAR(m.ColHeight[2], 1.1 * 800, kTol);
    EXPECT_EQ(m.ColWidth[3], 0);
    EXPECT_EQ(m.ColWidth[4], 0);
    EXPECT_NEAR(m.ColWidth[1], 200, kTol);   // "12": 64 entries have two digits
    EXPECT_NEAR(m.NameWidth, 200 + 100 + 880, kTol);
    EXPECT_NEAR(m.CharWidth, 200, kTol);
    EXPECT_NEAR(m.CharHeight, 200, kTol);

    d.Waku[p].NumbersShown = 0;   // hidden numbers: no number column, the gap stays
    Waku_NameMetrics(d, p);
    EXPECT_EQ(metrics(p).ColWidth[1], 0);
    EXPECT_NEAR(metrics(p).NameWidth, 100 + 880, kTol);
}

TEST_F(LayoutTest, NumberColumnOfARowFrame)
{
    const int p = addFrame({.type = "1", .entries = 64, .nameDir = "1"});
    Waku_NameMetrics(d, p);
    EXPECT_NEAR(metrics(p).ColHeight[1], 200, kTol);   // one "織"
    d.Waku[p].NumbersShown = 0;
    Waku_NameMetrics(d, p);
    EXPECT_EQ(metrics(p).ColHeight[1], 0);
}

TEST_F(LayoutTest, NameAreaGapsFollowTheColumnOrder)
{
    const int p = addFrame({.type = "2", .gap = 100});
    d.Waku[p].NumbersShown = 0;
    d.Waku[p].SyozokuGap = 30;
    TextItem& s = addText(d.NameItem, 1, "NS", p, "ABCD");   // 400 wide
    s.FontNo = 3;
    Waku_NameMetrics(d, p);
    // number 0, gap, name 800, gap, affiliation 400 and its parenthesis room.
    EXPECT_NEAR(metrics(p).NameWidth, 100 + 800 + 100 + 400 + 60, kTol);
    d.Waku[p].KakkoOpt = 1;
    Waku_NameMetrics(d, p);
    EXPECT_NEAR(metrics(p).NameWidth, 100 + 800 + 100 + 400, kTol);

    // Number last: name, affiliation, other (empty), number; no gap after the number.
    d.Waku[p].NoPosition = "1";
    d.Waku[p].NumbersShown = -1;
    Waku_NameMetrics(d, p);
    EXPECT_NEAR(metrics(p).NameWidth, 800 + 100 + 400 + 100 + 200, kTol);
    d.Waku[p].NumbersShown = 0;
    Waku_NameMetrics(d, p);
    EXPECT_NEAR(metrics(p).NameWidth, 800 + 100 + 400, kTol);
}

TEST_F(LayoutTest, NamesCutAtTheSeparator)
{
    for (FontRec& f : d.FontTable) f.CharSpacing = 10;
    const int p = addFrame({.type = "2"});
    d.Waku[p].NameSeparator = QStringLiteral("・");
    d.Waku[p].SepAlign = "0";
    addText(d.NameItem, 1, "NN", p, QStringLiteral("山田・太郎"));
    addText(d.NameItem, 1, "NN", p, QStringLiteral("林・一・二・三"));   // the fourth piece is not measured
    Waku_NameMetrics(d, p);
    const WakuColumns& c = d.WakuColumnsList[p];
    EXPECT_NEAR(c.NnParts[0], 1.1 * 400, kTol);
    EXPECT_NEAR(c.NnParts[1], 1.1 * 400, kTol);
    EXPECT_NEAR(c.NnParts[2], 1.1 * 200, kTol);
    // Two separator gaps of one "織" each (times 1 + sp).
    EXPECT_NEAR(metrics(p).ColWidth[2], 1.1 * (400 + 400 + 200) + 2 * 1.1 * 200, kTol);
    EXPECT_NEAR(metrics(p).ColHeight[2], metrics(p).ColWidth[2], kTol);

    d.Waku[p].SepAlign = "1";   // not aligned: the whole line is part 0
    Waku_NameMetrics(d, p);
    EXPECT_NEAR(d.WakuColumnsList[p].NnParts[0], 1.1 * 1400, kTol);
    EXPECT_EQ(d.WakuColumnsList[p].NnParts[1], 0);
    EXPECT_NEAR(metrics(p).ColWidth[2], 1.1 * 1400, kTol);
}

// The separator is found whatever the case of a letter separator; a
// punctuation separator is found as itself.
TEST_F(LayoutTest, SeparatorsFoundIgnoringCase)
{
    const int p = addFrame({.type = "2"});
    d.Waku[p].SepAlign = "0";
    addText(d.NameItem, 1, "NN", p, QStringLiteral("abXcd"));
    for (const char* sep : {"x", "X", "/"}) {
        d.Waku[p].NameSeparator = QString::fromUtf8(sep);
        d.NameItem[1].Text = QStringLiteral("abXcd").replace(u'X', sep[0] == '/' ? u'/' : u'X');
        Waku_NameMetrics(d, p);
        EXPECT_GT(d.WakuColumnsList[p].NnParts[1], 0) << sep;
        EXPECT_NEAR(d.WakuColumnsList[p].NnParts[0], d.WakuColumnsList[p].NnParts[1], kTol) << sep;
    }
    d.Waku[p].NameSeparator = QStringLiteral("/");
    d.NameItem[1].Text = QStringLiteral("abXcd");
    Waku_NameMetrics(d, p);
    EXPECT_EQ(d.WakuColumnsList[p].NnParts[1], 0);
}

TEST_F(LayoutTest, ParenthesesAreMeasuredOnce)
{
    const int p = addFrame({.type = "2"});
    d.Waku[p].SyozokuGap = 30;
    for (const char* s : {"(ab)", "(abcd)"}) addText(d.NameItem, 1, "NS", p, s).FontNo = 3;
    Waku_NameMetrics(d, p);
    EXPECT_NEAR(d.WakuColumnsList[p].NsParts[0], 400, kTol);
    EXPECT_NEAR(metrics(p).ColWidth[3], 400 + 2 * (100 + 30), kTol);
}

TEST_F(LayoutTest, VerticalTextsAndHiddenNumbers)
{
    d.FontTable[3].CharSpacing = 50;   // sp of the affiliation category
    const int p = addFrame({.type = "1", .nameDir = "1"});
    d.Waku[p].SyozokuGap = 30;
    TextItem& s = addText(d.NameItem, 1, "NS", p, "(ab)");
    s.Dir = "V";
    s.FontNo = 3;
    TextItem& n = addText(d.NameItem, 1, "NI", p, "123");
    n.Dir = "V";
    n.State = "1";   // hidden numbers are not measured
    Waku_NameMetrics(d, p);
    // "ab" turns wide, two characters of height 200 with half a height between.
    EXPECT_NEAR(d.WakuColumnsList[p].NsParts[0], 200 * 2 + 200 * 0.5, kTol);
    EXPECT_NEAR(metrics(p).ColHeight[3], 500 + 2 * (200 + 30), kTol);
    EXPECT_NEAR(metrics(p).ColHeight[1], 200, kTol);   // the "織" sample
}

TEST_F(LayoutTest, FitNumberFontRestoresTheMeasurer)
{
    const int p = addFrame({.entries = 100});
    d.FontTable[1].Size = 10.5f;
    EXPECT_EQ(Waku_FitNoFont(d, 200, 200, p), 6);
    EXPECT_EQ(fm.Font().Size, 10);   // 10.5 rounded half to even
    EXPECT_EQ(Waku_FitNoFont(d, 1000, 1000, p), 10);
    EXPECT_EQ(Waku_FitNoFont(d, 1, 1, p), 1);
}

TEST(NameMetricsHelpers, SortByRowAndLineCount)
{
    std::vector<EntryRec> list(4);
    list[1].Row = 3;
    list[2].Row = 1;
    list[3].Row = 2;
    Entries_SortByRow(list, 3);
    EXPECT_EQ(list[1].Row, 1);
    EXPECT_EQ(list[2].Row, 2);
    EXPECT_EQ(list[3].Row, 3);
    std::vector<EntryRec> empty;
    Entries_SortByRow(empty, 0);
    Entries_SortByRow(list, 9);   // a count beyond the list is cut to it
    EXPECT_EQ(list[3].Row, 3);

    EXPECT_EQ(Text_LineCount("ab\ncd"), 2);
    EXPECT_EQ(Text_LineCount(""), 0);
    EXPECT_EQ(Text_LineCount("ab"), 1);
    EXPECT_EQ(Text_LineCount("ab\n"), 2);
}
