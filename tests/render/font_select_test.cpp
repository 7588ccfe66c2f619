/*
 * Tests Font_Select and Detail_ColWidths on a document built from the defaults, with a FakeMeasure
 * as its measurer. Font_Select remembers the last font index in CurFontStyle and skips setting it
 * again. It sets the drawing surface to the table size times the scale while the measurer keeps
 * the unscaled size, and it repairs bad indexes and empty face names. Detail_ColWidths measures
 * the columns of a details text.
 */
#include "layout/Fonts.h"
#include "model/DocDefaults.h"
#include "platform/FakeMeasure.h"
#include "render/FontSelect.h"

#include <gtest/gtest.h>

class FontSelectTest : public ::testing::Test {
protected:
    Document d;
    FakeMeasure measure, draw;

    // After the defaults, font 3 is set to 12 points and font 4 to size 0.
    FontSelectTest()
    {
        Doc_InitDefaults(d);
        d.MeasurePic = &measure;
        d.FontTable[3].Size = 12;
        d.FontTable[4].Size = 0;
    }
};

TEST_F(FontSelectTest, CachesTheLastFontAndMeasuresUnscaled)
{
    TextItem t;
    t.FontNo = 3;
    // Scale 2 draws the 12 points as 24.
    Font_Select(d, draw, t, 2);
    EXPECT_EQ(draw.Font().Size, 24);
    EXPECT_EQ(measure.Font().Size, 12);
    EXPECT_EQ(d.CurFontStyle, 3);
    const int calls = draw.SetFontCalls;
    Font_Select(d, draw, t, 2);   // same font: nothing is set
    EXPECT_EQ(draw.SetFontCalls, calls);
    d.CurFontStyle = -1;   // a reset makes the next selection set it again
    Font_Select(d, draw, t, 2);
    EXPECT_EQ(draw.SetFontCalls, calls + 1);

    TextItem z;
    z.FontNo = 4;   // size 0 is drawn as 9 points
    // Size 0 becomes 9 and is then scaled by 0.5, giving 4.5.
    Font_Select(d, draw, z, 0.5);
    EXPECT_EQ(draw.Font().Size, 4.5);
    EXPECT_EQ(measure.Font().Size, 9);
}

TEST_F(FontSelectTest, BadIndexFallsBackToFontOne)
{
    TextItem t;
    // One past FontCount is out of range. The item itself is rewritten to font 1.
    t.FontNo = d.Counts.FontCount + 1;
    d.FontTable[1].Size = 11;
    Font_Select(d, draw, t, 1);
    EXPECT_EQ(t.FontNo, 1);
    EXPECT_EQ(d.CurFontStyle, 1);
    EXPECT_EQ(draw.Font().Size, 11);
    t.FontNo = -3;
    d.CurFontStyle = -1;
    Font_Select(d, draw, t, 1);
    EXPECT_EQ(t.FontNo, 1);
}

TEST_F(FontSelectTest, EmptyFaceIsMadeAgainFromTheDefault)
{
    // An empty face name is refilled in the table from DefaultFontName, and the size is replaced
    // by DefaultFontSize.
    d.FontTable[5].Name.clear();
    d.FontTable[5].Size = 30;
    TextItem t;
    t.FontNo = 5;
    Font_Select(d, draw, t, 1);
    EXPECT_EQ(d.FontTable[5].Name, DefaultFontName);
    EXPECT_EQ(draw.Font().Name, DefaultFontName);
    EXPECT_EQ(draw.Font().Size, DefaultFontSize);
}

TEST_F(FontSelectTest, SelectingOnTheMeasurerLeavesTheUnscaledSize)
{
    TextItem t;
    t.FontNo = 3;
    Font_Select(d, measure, t, 3);
    EXPECT_EQ(measure.Font().Size, 12);
}

TEST_F(FontSelectTest, DetailColumnWidths)
{
    // At 10 points the fake measurer gives 100 per half-width character and 200 per full-width
    // one. The expected widths below assume this: "123" is 300 and 6 full-width characters are
    // 1200.
    measure.SetFont(FontSpec{0, "x", 10});
    d.Counts.WakuCount = 1;
    d.Waku.resize(2);
    d.Waku[1].NameSeparator = QStringLiteral("・");
    d.Waku[1].SepAlign = "1";
    // Cells: 0 no, 1 name, 2 mark, 3 score, 4, 5, 6, 7 score, 8 player, 9 player, 10 order.
    const QString text = QStringLiteral("1#$A#$*#$10#$2#$B#$#$5#$山田・太郎#$林#$先鋒#$#%")
        + QStringLiteral("1#$A#$#$123#$2#$B#$*#$#$佐藤#$木下・一・二#$#$#%")
        + QStringLiteral("1#$A#$#$7#%");   // a short row
    std::array<Single, 11> w{};
    // Each width starts at 99, so the checks show every entry is overwritten, and columns with no
    // text drop to 0.
    w.fill(99);
    Detail_ColWidths(d, text, w, measure, 1);
    EXPECT_EQ(w[3], 300);    // "123"
    EXPECT_EQ(w[4], 100);    // "5"
    EXPECT_EQ(w[1], 1000);   // the whole first player
    EXPECT_EQ(w[2], 0);
    EXPECT_EQ(w[5], 1200);   // "木下・一・二"
    EXPECT_EQ(w[10], 400);
    EXPECT_EQ(w[7], 0);
    EXPECT_EQ(w[0], 0);

    d.Waku[1].SepAlign = "0";   // aligned at the separator
    Detail_ColWidths(d, text, w, measure, 1);
    EXPECT_EQ(w[1], 400);   // "山田" / "佐藤"
    EXPECT_EQ(w[2], 400);   // "太郎"
    EXPECT_EQ(w[5], 400);   // "木下"
    EXPECT_EQ(w[6], 600);   // "一・二": the rest keeps its separators
    // An empty text sets every width to 0.
    Detail_ColWidths(d, "", w, measure, 1);
    for (Single v : w) EXPECT_EQ(v, 0);
}
