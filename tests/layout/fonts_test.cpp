/*
 * Checks the document's font table and how a record reaches a measuring surface. The table is
 * rebuilt to 21 default entries, one entry is reset, equal records are interned, and a record's
 * size is scaled onto a surface. RecordingSurface keeps each font set on it in order, so a test
 * can count SetFont calls and inspect each one.
 */
#include "layout/Fonts.h"
#include "model/Styles.h"
#include <gtest/gtest.h>
#include <vector>

namespace {
// Remembers every font set on it.
class RecordingSurface : public MeasureSurface {
public:
    void SetFont(const FontSpec& f) override { fonts.push_back(f); }
    // Returns the most recent font, so at least one SetFont must come first.
    const FontSpec& Font() const override { return fonts.back(); }
    double TextWidth(const QString&) override { return 0; }
    double TextHeight(const QString&) override { return 0; }
    std::vector<FontSpec> fonts;
};
}   // namespace

// The table starts oversized, with changed values and a changed category style, to show
// Font_TableInit discards all of it. FontCount becomes the highest index, 20, and each category
// style points at the entry with its own number.
TEST(Fonts, TableInitGivesTwentyOneDefaultEntries)
{
    Document d;
    d.FontTable.resize(40);
    d.FontTable[3].Name = "old";
    d.FontTable[3].LineSpacing = 5;
    d.Counts.FontCount = 39;
    d.Counts.CatStyle[4] = 17;
    Font_TableInit(d);
    EXPECT_EQ(d.Counts.FontCount, 20);
    ASSERT_EQ(d.FontTable.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        const FontRec& f = d.FontTable[size_t(i)];
        EXPECT_EQ(f.Name, DefaultFontName) << i;
        EXPECT_EQ(f.Size, DefaultFontSize) << i;
        EXPECT_EQ(f.Color, DefaultFontColor) << i;
        EXPECT_EQ(f.CharSpacing, 10) << i;
        EXPECT_EQ(f.LineSpacing, 0) << i;   // the previous table is discarded
        // Entry 0 alone gets a non-zero item gap.
        EXPECT_FLOAT_EQ(f.ItemGap, i == 0 ? 56.7f : 0.0f) << i;
        EXPECT_EQ(d.Counts.CatStyle[size_t(i)], i) << i;
    }
}

// Font_Default resets an entry but keeps its line spacing. Indexes 21 and -1 lie outside 0..20 and
// are ignored without growing the table.
TEST(Fonts, DefaultKeepsLineSpacingAndIgnoresMissingEntry)
{
    Document d;
    Font_TableInit(d);
    d.FontTable[5].LineSpacing = 30;
    d.FontTable[5].Bold = -1;
    d.FontTable[5].ItemGap = 99;
    Font_Default(d, 5);
    EXPECT_EQ(d.FontTable[5].LineSpacing, 30);
    EXPECT_EQ(d.FontTable[5].Bold, 0);
    EXPECT_EQ(d.FontTable[5].ItemGap, 0);
    Font_Default(d, 21);
    Font_Default(d, -1);
    EXPECT_EQ(d.FontTable.size(), 21u);
}

TEST(Fonts, InterningNeverLandsOnEntryZero)
{
    Document d;
    Font_TableInit(d);
    // Entry 1 equals the default font, so the default interns to 1, never 0.
    EXPECT_EQ(Font_Intern(d, d.FontTable[0]), 21);   // differs from entry 1 by its item gap
    EXPECT_EQ(Font_Intern(d, d.FontTable[1]), 1);
}

// The size is left as constructed, and the surface gets 18, nine points scaled by 2. Flags stored
// as -1 arrive as true. With size 12 and scale 1, 12 arrives unchanged.
TEST(Fonts, ApplySubstitutesNinePointsAndScales)
{
    RecordingSurface s;
    FontRec f;
    f.Name = "ＭＳ ゴシック";
    f.Color = 0x0000FF;
    f.Bold = -1;
    f.Strike = -1;
    Font_Apply(f, s, 2);
    ASSERT_EQ(s.fonts.size(), 1u);
    EXPECT_EQ(s.fonts[0].Size, 18);
    EXPECT_EQ(s.fonts[0].Name, f.Name);
    EXPECT_EQ(s.fonts[0].Color, 0x0000FF);
    EXPECT_TRUE(s.fonts[0].Bold);
    EXPECT_TRUE(s.fonts[0].Strike);
    EXPECT_FALSE(s.fonts[0].Italic);
    EXPECT_FALSE(s.fonts[0].Underline);
    f.Size = 12;
    f.Italic = -1;
    Font_Apply(f, s, 1);
    EXPECT_EQ(s.fonts[1].Size, 12);
    EXPECT_TRUE(s.fonts[1].Italic);
}

// A stored size of 0 reaches the surface as 0, while entry 2's default size scaled by 1.5 gives
// 15. FontNo 21 and -1 set no font, so only two calls are recorded.
TEST(Fonts, TextApplyFontPassesSizeZeroOnAndSkipsBadIndex)
{
    Document d;
    Font_TableInit(d);
    d.FontTable[3].Size = 0;
    d.FontTable[3].Underline = -1;
    RecordingSurface s;
    TextItem t;
    t.FontNo = 3;
    Text_ApplyFont(d, t, s, 1);
    ASSERT_EQ(s.fonts.size(), 1u);
    EXPECT_EQ(s.fonts[0].Size, 0);
    EXPECT_TRUE(s.fonts[0].Underline);
    t.FontNo = 2;
    Text_ApplyFont(d, t, s, 1.5f);
    EXPECT_EQ(s.fonts[1].Size, 15);
    for (Integer bad : {Integer(21), Integer(-1)}) {
        t.FontNo = bad;
        Text_ApplyFont(d, t, s, 1);
    }
    EXPECT_EQ(s.fonts.size(), 2u);
}
