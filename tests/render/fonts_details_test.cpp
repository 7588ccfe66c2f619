// The font cache and the result-detail columns.
#include "RenderFixture.h"
#include "render/Details.h"
#include "render/Render.h"
#include "render/Texts.h"

#include <gtest/gtest.h>

using rfx::RenderDoc;

// Within one Texts_Draw call the two texts in font 2 cost a single font set; the second call still
// sets the font again although CurFontStyle is already 2, so FontSets reaches 2.
TEST(FontSelect, SetsAFontOnceForTextsInARowAndAgainForTheNextList)
{
    RenderDoc r;
    r.Text(6, "CT", "A", 0, 0, 100, 100, 2);
    r.Text(6, "CT", "B", 0, 0, 100, 100, 2);
    Texts_Draw(r.d, r.d.CtItem, 2, 1, r.s, nullptr, "1");
    EXPECT_EQ(r.s.FontSets, 1);
    EXPECT_EQ(r.d.CurFontStyle, 2);
    Texts_Draw(r.d, r.d.CtItem, 2, 1, r.s, nullptr, "1");
    EXPECT_EQ(r.s.FontSets, 2);
}

TEST(FontSelect, ReplacesAnUnknownFontByFontOneAndDrawsSizeZeroAsNinePointsTimesTheZoom)
{
    RenderDoc r;
    r.d.Counts.Zoom = 200;
    r.d.FontTable[1].Size = 0;
    TextItem& t = r.Text(6, "CT", "A", 0, 0, 100, 100, 7);
    // Font 7 has no entry and is replaced by font 1, whose size 0 is drawn as 9 points, scaled by
    // the 2.0 passed here to 18 on r.s.
    Font_Select(r.d, r.s, t, 2.0);
    EXPECT_EQ(t.FontNo, 1);
    EXPECT_EQ(r.d.CurFontStyle, 1);
    EXPECT_DOUBLE_EQ(r.s.Font().Size, 18);
    EXPECT_DOUBLE_EQ(r.pic.Font().Size, 9);   // the measuring surface takes the unscaled size
}

TEST(FontSelect, RecreatesAFontEntryWithoutAName)
{
    RenderDoc r;
    r.d.FontTable[2].Name.clear();
    TextItem& t = r.Text(6, "CT", "A", 0, 0, 100, 100, 2);
    // The emptied name of font 2 is filled in again, and the surface takes that same name.
    Font_Select(r.d, r.s, t, 1.0);
    EXPECT_FALSE(r.d.FontTable[2].Name.isEmpty());
    EXPECT_EQ(r.s.Font().Name, r.d.FontTable[2].Name);
}

TEST(PageCollectWaku, ListsFramesByTheirFirstNameTextOnThePage)
{
    RenderDoc r;
    fx::AddText(r.d, 1, "NN", 3, 1, 0, "2");   // state is not looked at
    fx::AddText(r.d, 1, "NN", 1, 2);
    fx::AddText(r.d, 1, "NI", 1, 1);
    fx::AddText(r.d, 1, "NN", 3, 1);
    // Frames come in the order of their first kind-1 text on the page, NN or NI alike, each once:
    // 3 from the first text, then 1 from the NI text, while the second frame-3 text adds nothing;
    // page 2 holds only frame 1.
    EXPECT_EQ(Page_CollectWaku(r.d, 1), (std::vector<Integer>{3, 1}));
    EXPECT_EQ(Page_CollectWaku(r.d, 2), (std::vector<Integer>{1}));
    EXPECT_TRUE(Page_CollectWaku(r.d, 3).empty());
}

TEST(DetailColWidths, TakesTheWidestCellOfEachColumn)
{
    RenderDoc r;
    const Integer f = fx::AddWaku(r.d, 1);
    r.d.Waku[size_t(f)].SepAlign = "0";
    r.d.Waku[size_t(f)].NameSeparator = "・";
    r.s.SetFont(FontSpec{0, "x", 10});
    // cells: 0 no, 1 name, 2 mark, 3 score, 4, 5, 6, 7 score, 8 player, 9 player, 10 order
    const QString text = "1#$A#$*#$12#$2#$B#$#$3#$山田・太郎#$川#$先鋒#$#%"
                         "1#$A#$#$5#$2#$B#$*#$100#$林#$川口・花・子#$#$#%";
    DetailWidths w{};
    // With SepAlign "0" a name is split at its first "・" into two columns and the rest stays
    // whole, so 花・子 measures 600; at this font the widths come out as 100 per half-width and 200
    // per full-width character.
    Detail_ColWidths(r.d, text, w, r.s, f);
    EXPECT_DOUBLE_EQ(w[1], 400);    // 山田
    EXPECT_DOUBLE_EQ(w[2], 400);    // 太郎
    EXPECT_DOUBLE_EQ(w[3], 200);    // "12"
    EXPECT_DOUBLE_EQ(w[4], 300);    // "100"
    EXPECT_DOUBLE_EQ(w[5], 400);    // 川口
    EXPECT_DOUBLE_EQ(w[6], 600);    // 花・子
    EXPECT_DOUBLE_EQ(w[10], 400);   // 先鋒
    EXPECT_DOUBLE_EQ(w[7] + w[8] + w[9], 0);
    r.d.Waku[size_t(f)].SepAlign = "1";
    // With SepAlign "1" the whole five-character name fills column 1 (5 × 200 = 1000) and column 2
    // drops back to 0, so the call does not keep maxima left in w by the first call.
    Detail_ColWidths(r.d, text, w, r.s, f);
    EXPECT_DOUBLE_EQ(w[1], 1000);
    EXPECT_DOUBLE_EQ(w[2], 0);
}
