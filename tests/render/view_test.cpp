// View sizing, page numbers, pictures and search marks.
#include "RenderFixture.h"
#include "render/PageNumbers.h"
#include "render/Pictures.h"
#include "render/Search.h"
#include "render/ViewSize.h"

#include <gtest/gtest.h>

using rfx::RenderDoc;

TEST(ViewSetSize, SizesThePageAtTheZoomWithAPaperTwipsScale)
{
    RenderDoc r;
    // With zoom 0 the call sets zoom to 100. It sizes the page at about 209.95 × 296.93 while the
    // paper scale stays at 11904 × 16836 twips.
    r.d.View.ContainerWidth = 300;
    r.d.View.ContainerHeight = 200;
    r.d.Counts.Zoom = 0;
    View_SetSize(r.d);
    const PagePictureState& p = r.d.View.用紙;
    EXPECT_EQ(r.d.Counts.Zoom, 100);
    EXPECT_NEAR(p.Width, 209.95, 0.01);
    EXPECT_NEAR(p.Height, 296.93, 0.01);
    EXPECT_DOUBLE_EQ(p.ScaleWidth, 11904);
    EXPECT_DOUBLE_EQ(p.ScaleHeight, 16836);
    EXPECT_EQ(p.BackColor, 0xFFFFFF);
    // Shape1 is the paper minus a margin of 850.5 on each side: 11904 - 2 × 850.5 = 10203 and
    // 16836 - 2 × 850.5 = 15135.
    const ShapeRect& s = r.d.View.Shape1;
    EXPECT_NEAR(s.Left, 850.5, 0.01);
    EXPECT_NEAR(s.Top, 850.5, 0.01);
    EXPECT_NEAR(s.Width, 10203, 0.01);
    EXPECT_NEAR(s.Height, 15135, 0.01);
    // The 209.95 width fits the 300 container, so there is no horizontal bar. The 296.93 height
    // exceeds 200, so the vertical bar shows. SmallChange is half of LargeChange.
    EXPECT_FALSE(r.d.View.HScroll1.Visible);
    ASSERT_TRUE(r.d.View.VScroll1.Visible);
    EXPECT_EQ(r.d.View.VScroll1.Max, 147);
    EXPECT_EQ(r.d.View.VScroll1.LargeChange, 74);   // 73.5 to even
    EXPECT_EQ(r.d.View.VScroll1.SmallChange, 37);
    EXPECT_DOUBLE_EQ(r.d.View.VScroll1.Height, 200);

    // At zoom 50 the page halves and fits in 200, which hides the vertical bar. The paper scale
    // does not follow the zoom.
    r.d.Counts.Zoom = 50;
    View_SetSize(r.d);
    EXPECT_NEAR(p.Width, 104.97, 0.01);
    EXPECT_NEAR(p.Height, 148.47, 0.01);
    EXPECT_DOUBLE_EQ(p.ScaleWidth, 11904);
    EXPECT_FALSE(r.d.View.VScroll1.Visible);
}

TEST(ViewSetSize, BackgroundOfTheCurrentFrameAndScrollValueRestore)
{
    RenderDoc r;
    // The page background takes the current frame's colour. The horizontal bar is 100 - 5 = 95
    // wide, and the vertical bar is 100 - 5 - 7 = 88 high, leaving room for the other bar and the
    // status bar.
    const Integer f = fx::AddWaku(r.d, 1);
    r.d.Waku[size_t(f)].BackColor = 0xCCFFFF;
    r.d.CurWaku = f;
    r.d.View.ContainerWidth = 100;
    r.d.View.ContainerHeight = 100;
    r.d.View.VScroll1.Width = 5;
    r.d.View.HScroll1.Height = 5;
    r.d.View.StatusBarHeight = 7;
    View_SetSize(r.d);
    EXPECT_EQ(r.d.View.用紙.BackColor, 0xCCFFFF);
    EXPECT_DOUBLE_EQ(r.d.View.HScroll1.Width, 95);
    EXPECT_DOUBLE_EQ(r.d.View.VScroll1.Height, 88);
    // A scroll value of 40 moves the page picture's Top to -40.
    ScrollBar_SetValue(r.d, r.d.View.VScroll1, 40);
    EXPECT_DOUBLE_EQ(r.d.View.用紙.Top, -40);
    ScrollBar_SetValue(r.d, r.d.View.VScroll1, 100000);   // outside the range: refused
    EXPECT_EQ(r.d.View.VScroll1.Value, 40);
}

TEST(PageNumbers, OneCentredTextPerPageAtTheBottomMarginRule)
{
    RenderDoc r;
    // CatStyle[8] chooses font 2 for page numbers. Each "-n-" is three characters of 90, so 270
    // wide, centred in Shape1 at (10203 - 270) / 2 + 850.5.
    r.d.Counts.PageCount = 3;
    r.d.Counts.PagePrv = 1;
    r.d.Counts.CatStyle[8] = 2;
    r.d.FontTable[2].Size = 9;   // "a" 90 twips wide
    r.d.PageSetup.Margins[3] = 20;
    View_SetSize(r.d);
    ページ座標セット(r.d);
    ASSERT_EQ(r.d.Counts.KindCounts[8], 3);
    for (int p = 1; p <= 3; ++p) {
        const TextItem& t = r.d.TgItem[size_t(p)];
        EXPECT_EQ(t.Text, QStringLiteral("-%1-").arg(p));
        EXPECT_EQ(t.Page, p);
        EXPECT_EQ(t.No, p);
        EXPECT_EQ(t.State, "0");
        EXPECT_EQ(t.FontNo, 2);
        EXPECT_NEAR(t.Y, 16836 - 453.6, 0.01);
        EXPECT_NEAR(t.X, (10203 - 270) / 2.0 + 850.5, 0.01);
        EXPECT_DOUBLE_EQ(t.W, 270);
        EXPECT_DOUBLE_EQ(t.H, 90);
    }
    // With PagePrv 0 the first page number gets state "1". Indices start at 1, so two page numbers
    // leave the list at size 3. A bottom margin of 15 puts Y 380.25 below the bottom of Shape1.
    r.d.PageSetup.Margins[3] = 15;
    r.d.Counts.PagePrv = 0;
    r.d.Counts.PageCount = 2;
    View_SetSize(r.d);
    ページ座標セット(r.d);
    ASSERT_EQ(r.d.Counts.KindCounts[8], 2);
    EXPECT_EQ(r.d.TgItem.size(), 3u);
    EXPECT_EQ(r.d.TgItem[1].State, "1");
    EXPECT_NEAR(r.d.TgItem[1].Y, 850.5 + 15135 + 380.25, 0.01);
}

TEST(PicturesDraw, BackgroundsTileFromTheCornerAndScaleOnceWhenTooLarge)
{
    struct Case {
        Single w, h;
        int tiles;
        Single storedW, storedH;
    };
    // A background tiles from the corner (0, 0) whatever its X. 5952 × 5612 repeats 2 across and 3
    // down. The two oversized cases are stored rescaled: 16836 square, and 11904 × 47616, which
    // keeps the 1:4 ratio.
    const Case cases[] = {
        {11904, 16836, 1, 11904, 16836},
        {5952, 5612, 6, 5952, 5612},       // half the width, a third of the height: 2 × 3
        {11900, 16836, 1, 11900, 16836},   // 4 twips short: still one column
        {20000, 20000, 1, 16836, 16836},
        {5000, 20000, 1, 11904, 47616},
    };
    for (const Case& c : cases) {
        RenderDoc r;
        PictureItem& p = fx::AddPicture(r.d, 0, 1);
        p.Kind = "W ";
        p.X = 500;
        p.W = c.w;
        p.H = c.h;
        p.Slot = 1;
        Pictures_Draw(r.d, 1, r.s);
        auto pics = r.s.Of(DrawOp::Picture);
        ASSERT_EQ(int(pics.size()), c.tiles) << c.w;
        EXPECT_DOUBLE_EQ(pics[0].x1, 0);
        EXPECT_NEAR(r.d.PicItem[1].W, c.storedW, 0.5);
        EXPECT_NEAR(r.d.PicItem[1].H, c.storedH, 0.5);
        if (c.tiles == 6) {
            EXPECT_DOUBLE_EQ(pics[5].x1, 5952);
            EXPECT_DOUBLE_EQ(pics[5].y1, 2 * 5612);
        }
    }
}

TEST(PicturesDraw, BackgroundsBeforePicturesAndOnlyLiveOnesOfThePage)
{
    RenderDoc r;
    // Each picture gets the same box: X 100, Y 200, 300 × 400, with the given kind, page, state
    // and slot.
    auto add = [&](const QString& kind, Integer page, const QString& state, Integer slot) {
        PictureItem& p = fx::AddPicture(r.d, 0, page, state);
        p.Kind = kind;
        p.X = 100;
        p.Y = 200;
        p.W = 300;
        p.H = 400;
        p.Slot = slot;
    };
    add("P ", 1, "0", 1);
    add("W ", 1, "0", 2);
    r.d.PicItem[2].W = 11904;
    r.d.PicItem[2].H = 16836;
    add("P ", 1, "1", 3);
    add("P ", 2, "0", 4);
    add("P ", 1, "0", 0);
    // Only two pictures are drawn: the slot-2 background first, then the slot-1 picture. State
    // "1", page 2 and slot 0 are skipped. The picture's y2 is 200 + 400 = 600.
    Pictures_Draw(r.d, 1, r.s);
    auto pics = r.s.Of(DrawOp::Picture);
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_EQ(pics[0].slot, 2);
    EXPECT_EQ(pics[1].slot, 1);
    EXPECT_DOUBLE_EQ(pics[1].x1, 100);
    EXPECT_DOUBLE_EQ(pics[1].y2, 600);
}

TEST(SearchHighlight, MarksLiveTextsOfThePageThatHoldTheTextInAnyCase)
{
    RenderDoc r;
    r.Text(6, "CT", "xxABCxx", 100, 200, 300, 400);
    r.Text(6, "CT", "ab", 0, 0, 10, 10);   // shorter than the search text
    r.Text(6, "CT", "abc", 0, 0, 10, 10).State = "1";
    r.Text(6, "CT", "abc", 0, 0, 10, 10, 1, 2);   // other page
    r.Text(8, "TG", "-abc-", 0, 0, 10, 10);       // page numbers are not searched
    TextItem& v = r.Text(1, "NN", "ABC", 1000, 0, 200, 600);
    v.Dir = "V";
    TextItem& c = r.Text(6, "CT", "ABC", 5000, 0, 200, 600);
    c.Dir = "V";
    // The search matches "abc" in any case. It skips the too-short text, the state-1 text, the
    // page-2 text and the page numbers, leaving three marks.
    Search_Highlight(r.d, r.s, "abc");
    auto marks = r.s.Of(DrawOp::FilledBox);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].color, 0x00FFFF);
    EXPECT_DOUBLE_EQ(marks[0].x1, 900);   // the name list first: a vertical name centred on X
    EXPECT_DOUBLE_EQ(marks[0].x2, 1100);
    EXPECT_DOUBLE_EQ(marks[1].x1, 100);
    // The comment's mark covers its box: X 100 and y2 = 200 + 400.
    EXPECT_DOUBLE_EQ(marks[1].y2, 600);
    EXPECT_DOUBLE_EQ(marks[2].x1, 5000);   // a vertical comment starts at its X
}
