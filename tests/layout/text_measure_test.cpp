#include "AnchorFixture.h"

#include "layout/TextMeasure.h"

namespace {

using TextMeasure = AnchorDoc;

// Default font: 10 pt, "織" 200 x 200, ASCII 100 wide, spacing 10 % (20 twips).
TEST_F(TextMeasure, LinesCountedAsTheProgramCountsThem)
{
    struct Case {
        QString text;
        const char* dir;
        double w, h;
    } cases[] = {
        {"A\n\nB", "H", 120, 660},                           // three lines
        {"A\n\n", "H", 120, 220},                            // one line: final feeds close nothing
        {"A\n", "H", 120, 220}, {"", "H", 0, 220},           // one spaced reference cell high
        {"", "V", 220, 0}, {"AB\r\nC", "H", 240, 440},       // a carriage return has no extent
        {"織織", "V", 220, 440},                             // a column of two characters
        {"ab\ncd\ne", "V", 660, 440},                        // three columns, the longest two high
        {QString::fromUcs4(U"\U00020B9F"), "H", 220, 220},   // a surrogate pair is one character
    };
    for (const Case& c : cases) {
        TextItem t;
        t.Text = c.text;
        t.Dir = QString::fromLatin1(c.dir);
        t.FontNo = 1;
        Text_Measure(d, t);
        EXPECT_NEAR(t.W, c.w, 0.01) << c.text.toStdString() << c.dir;
        EXPECT_NEAR(t.H, c.h, 0.01) << c.text.toStdString() << c.dir;
    }
}

TEST_F(TextMeasure, SpacingFontSizeAndZoom)
{
    TextItem t;
    t.Text = "織ABC";
    t.Dir = "H";
    t.FontNo = 3;
    d.FontTable[3].CharSpacing = 0;
    d.FontTable[3].Size = 20;
    d.Counts.Zoom = 200;   // the measuring surface keeps the font's own size
    Text_Measure(d, t);
    EXPECT_NEAR(t.W, 400 + 3 * 200, 0.01);
    EXPECT_NEAR(t.H, 400, 0.01);

    d.FontTable[3].CharSpacing = 25;
    d.CurFontStyle = -1;
    Text_Measure(d, t);
    EXPECT_NEAR(t.W, 1000 + 4 * 100, 0.01);   // 25 % of "織" after every character
    EXPECT_NEAR(t.H, 500, 0.01);
}

TEST_F(TextMeasure, FontIndexBeyondTheTableBecomesOne)
{
    TextItem t;
    t.Text = "A";
    t.Dir = "H";
    t.FontNo = 99;
    Text_Measure(d, t);
    EXPECT_EQ(t.FontNo, 1);
    EXPECT_NEAR(t.W, 120, 0.01);
}

// One detail line: No, row, mark, score, No, row, mark, score, names, order.
QString detailLine(const QString& row, const QString& s1, const QString& s2, const QString& n1, const QString& n2)
{
    return "1#$" + row + "#$*#$" + s1 + "#$2#$7#$#$" + s2 + "#$" + n1 + "#$" + n2 + "#$#$#%";
}

TEST_F(TextMeasure, DetailTableExtentsRowAndCategoryFont)
{
    const int w = addWaku("2", 1000, 1000, 6000, 4000);
    d.WakuBackup = d.Waku[size_t(w)];
    TextItem t;
    t.Kind = "TD";
    t.Waku = Integer(w);
    t.FontNo = 0;   // entry 0: item gap 56.7
    t.Row = 9;
    t.X = 11;
    t.Y = 22;
    t.Text =
        detailLine("3", "2", "10", "山田", "川") + detailLine("5", "", "", "", "") + detailLine("5", "1", "", "", "");
    d.Counts.CatStyle[0] = 4;
    Detail_Measure(d, t);
    // Three lines: 3 x 200 + 2 text gaps = 656.7.
    EXPECT_NEAR(t.H, 656.7, 0.01);
    // 山田 400 + gap, score 100 + gap, centre 200 + gap, score 200 + gap, 川 200 + gap.
    EXPECT_NEAR(t.W, 400 + 100 + 200 + 200 + 200 + 5 * 56.7, 0.01);
    EXPECT_EQ(t.Row, 5);                  // field 1 of the second line
    EXPECT_EQ(d.Counts.CatStyle[0], 0);   // new details take this font
    EXPECT_EQ(t.X, 11);                   // no line to anchor to: it stays
    EXPECT_EQ(t.Y, 22);
}

TEST_F(TextMeasure, DetailWithoutScoresIsTheCentreCellAndOneLineKeepsTheRow)
{
    TextItem t;
    t.Kind = "TD";
    t.FontNo = 0;
    t.Row = 9;
    t.Text = detailLine("4", "", "", "", "");
    Detail_Measure(d, t);
    EXPECT_NEAR(t.W, 256.7, 0.01);
    EXPECT_NEAR(t.H, 200, 0.01);
    EXPECT_EQ(t.Row, 9);

    t.Text.clear();
    t.X = 5;
    Detail_Measure(d, t);
    EXPECT_EQ(t.W, 0);
    EXPECT_EQ(t.H, 0);
    EXPECT_EQ(t.X, 5);
}

// A detail measured behind the font cache's back must not leave the next text
// measured in the detail's font.
TEST_F(TextMeasure, TextAfterDetailIsMeasuredInItsOwnFont)
{
    d.FontTable[1].Size = 20;
    TextItem a;
    a.Text = "A";
    a.Dir = "H";
    a.FontNo = 1;
    Text_Measure(d, a);
    EXPECT_NEAR(a.W, 240, 0.01);

    TextItem td;
    td.Kind = "TD";
    td.FontNo = 0;   // 10 pt
    td.Text = detailLine("1", "1", "", "", "");
    Detail_Measure(d, td);

    Text_Measure(d, a);
    EXPECT_NEAR(a.W, 240, 0.01);
}

}   // namespace
