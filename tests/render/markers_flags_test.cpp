// Selection markers and handles, group outlines, display flags and lookups.
#include "RenderFixture.h"
#include "render/DisplayFlags.h"
#include "render/Handles.h"

#include <gtest/gtest.h>

using rfx::RenderDoc;

namespace {
// Builds a ShapeRect from left, top, width and height, leaving its other fields at their defaults.
ShapeRect Rect(Single l, Single t, Single w, Single h)
{
    ShapeRect r;
    r.Left = l;
    r.Top = t;
    r.Width = w;
    r.Height = h;
    return r;
}
}   // namespace

TEST(ShapeSetRect, OutlineIsNeverEmptyAndTagsTheSignOfTheWidth)
{
    struct Case {
        Single x, y, w, h;
        Single L, T, W, H;
        int tag;
    };
    const Case cases[] = {
        {1000, 2000, 0, 300, 1000, 2000, 28.35f, 305.67f, 1},
        {1000, 2000, -400, 0, 600, 2000, 405.67f, 28.35f, -1},
        {0, 0, 100, -50, 0, -50, 105.67f, 55.67f, 1},
    };
    for (const Case& c : cases) {
        ShapeRect s;
        // The outline grows 5.67 beyond the absolute size of each side, and a zero side becomes
        // 28.35; a negative width moves Left by it (1000 − 400 = 600) and sets Tag to -1, while a
        // negative height moves Top to −50 but leaves Tag at 1.
        Shape_SetRect(c.x, c.y, c.w, c.h, s);
        EXPECT_FLOAT_EQ(s.Left, c.L);
        EXPECT_FLOAT_EQ(s.Top, c.T);
        EXPECT_NEAR(s.Width, c.W, 0.001);
        EXPECT_NEAR(s.Height, c.H, 0.001);
        EXPECT_EQ(s.Tag, c.tag);
        EXPECT_TRUE(s.Visible);
    }
}

TEST(Handles, PlacedOnCornersAndEdgesWithTheirPointers)
{
    RenderDoc r;
    // Handles sit 50 up and left of their points: handle 5 at the top-right corner is at 1000 +
    // 3000 − 50 = 3950 and 1000 − 50 = 950, and handle 2 at the bottom middle is at 2500 − 50 and
    // 3000 − 50.
    Handle_Set(r.d, Rect(1000, 1000, 3000, 2000));
    const auto& h = r.d.View.Handles;
    EXPECT_FLOAT_EQ(h[5].Left, 3950);
    EXPECT_FLOAT_EQ(h[5].Top, 950);
    EXPECT_FLOAT_EQ(h[2].Left, 2450);
    EXPECT_FLOAT_EQ(h[2].Top, 2950);
    EXPECT_EQ(h[1].Pointer, 7);
    EXPECT_EQ(h[3].Pointer, 9);
    EXPECT_EQ(h[6].Pointer, 6);
    EXPECT_EQ(h[8].Pointer, 8);
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(h[size_t(n)].Visible);
    // Handles3 use an offset of 35: 1000 + 2000 − 35 = 2965. Handle_Hide hides only the eight
    // handles, and Handle3_Hide the others.
    Handle3_Set(r.d, Rect(1000, 1000, 2000, 1000));
    EXPECT_FLOAT_EQ(r.d.View.Handles3[4].Left, 2965);
    Handle_Hide(r.d);
    EXPECT_FALSE(h[5].Visible);
    EXPECT_TRUE(r.d.View.Handles3[4].Visible);
    Handle3_Hide(r.d);
    EXPECT_FALSE(r.d.View.Handles3[4].Visible);
}

TEST(HandleResize, TheHandlesEdgesMoveByThePointersWayFromThePress)
{
    RenderDoc r;
    ShapeRect m = Rect(1000, 1000, 3000, 2000);
    r.d.CurElem.OffsetX = 1000;   // handle 6 (bottom left) pressed on the corner
    r.d.CurElem.OffsetY = 3000;
    r.d.CurElem.X = 800;
    r.d.CurElem.Y = 3200;
    // Dragging the bottom-left handle from (1000, 3000) to (800, 3200) moves the left and bottom
    // edges by the pointer's travel: Left 800, Width 3000 + 200, Height 2000 + 200, Top unchanged.
    Handle_Resize(r.d, m, 6);
    EXPECT_FLOAT_EQ(m.Left, 800);
    EXPECT_FLOAT_EQ(m.Top, 1000);
    EXPECT_FLOAT_EQ(m.Width, 3200);
    EXPECT_FLOAT_EQ(m.Height, 2200);

    // Pressed and let go at one point of a handle: nothing changes.
    for (int n = 1; n <= 8; ++n) {
        ShapeRect same = Rect(1000, 1000, 3000, 2000);
        r.d.CurElem.OffsetX = r.d.CurElem.X = 2480;
        r.d.CurElem.OffsetY = r.d.CurElem.Y = 960;
        Handle_Resize(r.d, same, n);
        EXPECT_FLOAT_EQ(same.Left, 1000) << n;
        EXPECT_FLOAT_EQ(same.Top, 1000) << n;
        EXPECT_FLOAT_EQ(same.Width, 3000) << n;
        EXPECT_FLOAT_EQ(same.Height, 2000) << n;
    }
    // The top handle moved down by 50 from anywhere on it: the bottom stays.
    m = Rect(1000, 1000, 3000, 2000);
    r.d.CurElem.OffsetY = 970;
    r.d.CurElem.Y = 1020;
    Handle_Resize(r.d, m, 1);
    EXPECT_FLOAT_EQ(m.Top, 1050);
    EXPECT_FLOAT_EQ(m.Height, 1950);

    ShapeRect p = Rect(1000, 1000, 2000, 1000);
    r.d.CurElem.OffsetX = 3000;   // picture handle 4
    r.d.CurElem.OffsetY = 1500;
    r.d.CurElem.X = 3500;
    r.d.CurElem.Y = 1500;
    // Handle 4 moved 500 to the right widens 2000 to 2500, and the height follows the ratio: 1000
    // × 2500 / 2000 = 1250.
    Handle_ResizeKeepRatio(r.d, p, 4);
    EXPECT_FLOAT_EQ(p.Width, 2500);
    EXPECT_FLOAT_EQ(p.Height, 1250);
    ShapeRect z = Rect(0, 0, 0, 100);
    // With a width of 0 the ratio is not applied, and the height stays 100.
    Handle_ResizeKeepRatio(r.d, z, 8);
    EXPECT_FLOAT_EQ(z.Height, 100);
}

TEST(SelMarks, HideOperationsAndGroupOutlines)
{
    RenderDoc r;
    Document& d = r.d;
    d.Canvas.DragMode = "MCT";
    d.View.Unt.resize(3);
    for (auto& u : d.View.Unt) u.Visible = true;
    d.SelCount = 2;
    d.View.Grp.Visible = true;
    d.View.Handles3[2].Visible = true;
    // Sel_HideMarks clears the drag mode and hides the selection markers and the Handles3 handles,
    // but leaves the group rectangle to Sel_HideGroup.
    Sel_HideMarks(d);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    EXPECT_FALSE(d.View.Unt[2].Visible);
    EXPECT_FALSE(d.View.Handles3[2].Visible);
    EXPECT_TRUE(d.View.Grp.Visible);
    Sel_HideGroup(d);
    EXPECT_FALSE(d.View.Grp.Visible);

    // A hidden group rectangle: nothing changes.
    d.Canvas.GroupBox = {1, 2, 3, 4};
    Sel_ShowMarks(d);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[1], 2);

    // A free line drawn leftwards, a comment and a winner text.
    LineItem& l = r.Line(5, 1000, 500, -300, 0, 1);
    l.Kind = "L5";
    r.Text(6, "CT", "c", 2000, 3000, 400, 200);
    r.Text(2, "TV", "v", 9000, 9000, 400, 200);
    d.SelList.resize(4);
    d.SelList[1] = SelEntry{"L5", 0, 1, 700, 500, 0, 0, 300, 0, "", 0, 0, 0};
    d.SelList[2] = SelEntry{"CT", 0, 1, 2000, 3000, 0, 0, 400, 200, "", 0, 0, 0};
    d.SelList[3] = SelEntry{"TV", 0, 1, 9000, 9000, 0, 0, 400, 200, "", 0, 0, 0};
    d.SelCount = 3;
    d.View.Grp.Visible = true;
    // Each member gets a marker from its SelList entry, counted from 1: the leftward line at 700
    // with width 300 and height 0 (no minimum size here), and the comment visible, while the TV
    // text stays hidden and out of the group box. GroupBox holds left, right, top and bottom: 700,
    // 2000 + 400 = 2400, 500 and 3000 + 200 = 3200.
    Sel_ShowMarks(d);
    ASSERT_GE(d.View.Unt.size(), 4u);
    EXPECT_FLOAT_EQ(d.View.Unt[1].Left, 700);
    EXPECT_FLOAT_EQ(d.View.Unt[1].Width, 300);
    EXPECT_FLOAT_EQ(d.View.Unt[1].Height, 0);
    EXPECT_TRUE(d.View.Unt[2].Visible);
    EXPECT_FALSE(d.View.Unt[3].Visible);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[0], 700);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[1], 2400);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[2], 500);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[3], 3200);
    EXPECT_TRUE(d.Canvas.LRKintou);

    d.SelCount = 0;
    // With nothing selected, GroupBox[0] is left at 9999999.
    Sel_ShowMarks(d);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[0], 9999999);
    EXPECT_FALSE(d.Canvas.LRKintou);   // two members or fewer: no distributing
}

TEST(DisplayFlags, DigitsShowAndHideTheResultElementsOfTheFrames)
{
    struct Case {
        Integer v;
        const char* tp;
        const char* tk;
        const char* td;
        const char* tv;
        const char* lj;
        bool winStyle;
    };
    // The cases fit ShowDigits read digit by digit from the right: the ones digit sets TD and TV,
    // the tens TP, the hundreds TK and LJ, and the thousands the winner line style, with a digit 1
    // giving state "0" and a 0 giving "1"; −1 gives every state "0" with the winner styles, and 0
    // gives every state "1".
    const Case cases[] = {
        {10, "0", "1", "1", "0", "1", false},
        {1101, "1", "0", "0", "0", "0", true},
        {1, "1", "1", "0", "0", "1", false},
        {-1, "0", "0", "0", "0", "0", true},
        {0, "1", "1", "1", "1", "1", false},
    };
    for (const Case& c : cases) {
        RenderDoc r;
        Document& d = r.d;
        const Integer f = fx::AddWaku(d, 1);
        const Integer other = fx::AddWaku(d, 1);
        WakuRec& w = d.Waku[size_t(f)];
        w.ShowDigits = c.v;
        w.WinLineStyle = 7;
        w.NormalLineStyle = 3;
        w.WinBoxStyle = 5;
        w.NameBoxStyle = 4;
        w.BestBoxStyle = 6;
        d.Waku[size_t(other)].ShowDigits = c.v;
        fx::AddText(d, 5, "TP", f, 1);
        fx::AddText(d, 5, "TP", f, 1, 0, "2");
        fx::AddText(d, 5, "TP", other, 1, 0, "1");
        fx::AddText(d, 4, "TK", f, 1);
        fx::AddText(d, 9, "TD", f, 1);
        fx::AddText(d, 2, "TV", f, 1);
        fx::AddLine(d, 4, "LJ", f, 1);
        LineItem& first = fx::AddLine(d, 1, "L1", f, 1);
        first.Round = 1;
        first.WinFlag = "1";
        first.StyleNo = 9;
        LineItem& loser = fx::AddLine(d, 1, "L1", f, 1);
        loser.Round = 1;
        loser.WinFlag = "0";
        loser.StyleNo = 9;
        LineItem& upper = fx::AddLine(d, 1, "L3", f, 1);
        upper.Round = 2;
        upper.StyleNo = 9;
        fx::AddLine(d, 2, "BV", f, 1);
        fx::AddLine(d, 3, "ON", f, 1);
        auto& K = d.Counts.KindCounts;
        auto& L = d.Counts.LineCounts;
        Texts_ApplyShow(d, d.TpItem, K[5], f, f);
        Texts_ApplyShow(d, d.TkItem, K[4], f, f);
        Texts_ApplyShow(d, d.TdItem, K[9], f, f);
        Texts_ApplyShow(d, d.TvItem, K[2], f, f);
        LjItems_ApplyShow(d, d.LjItem, L[4], f, f);
        WinLines_ApplyStyle(d, d.LnItem, L[1], f, f);
        Boxes_ApplyStyle(d, d.BvItem, L[2], f, f);
        NameBoxes_ApplyStyle(d, d.OnItem, L[3], f, f);
        EXPECT_EQ(d.TpItem[1].State, c.tp) << c.v;
        EXPECT_EQ(d.TpItem[2].State, "2");
        EXPECT_EQ(d.TpItem[3].State, "1");   // frame outside the range untouched
        EXPECT_EQ(d.TkItem[1].State, c.tk) << c.v;
        EXPECT_EQ(d.TdItem[1].State, c.td) << c.v;
        EXPECT_EQ(d.TvItem[1].State, c.tv) << c.v;
        EXPECT_EQ(d.LjItem[1].State, c.lj) << c.v;
        // The first-round line with WinFlag "1" takes WinLineStyle 7 when the thousands digit is 1
        // or the value is −1, otherwise NormalLineStyle 3.
        EXPECT_EQ(d.LnItem[1].StyleNo, c.winStyle ? 7 : 3) << c.v;
        EXPECT_EQ(d.LnItem[2].StyleNo, 9);   // first-round line that carries no winner
        EXPECT_EQ(d.LnItem[3].StyleNo, 9);   // upper line without a winner row
        // Only −1 switches the boxes, BV boxes to WinBoxStyle 5 and ON boxes to BestBoxStyle 6;
        // every other value, 1101 included, gives NameBoxStyle 4.
        EXPECT_EQ(d.BvItem[1].StyleNo, c.v == -1 ? 5 : 4);
        EXPECT_EQ(d.OnItem[1].StyleNo, c.v == -1 ? 6 : 4);
    }
}

TEST(DisplayFlags, CommentsFollowTheirOwnSwitch)
{
    RenderDoc r;
    const Integer f = fx::AddWaku(r.d, 1);
    r.d.Waku[size_t(f)].ShowDigits = -1;
    r.d.Waku[size_t(f)].CommentsShown = 0;
    fx::AddText(r.d, 6, "CT", f, 1);
    // CommentsShown 0 sets the comment's state to "1", although ShowDigits −1 sets the result
    // elements to "0".
    Texts_ApplyShow(r.d, r.d.CtItem, 1, 1, 1);
    EXPECT_EQ(r.d.CtItem[1].State, "1");
}

TEST(Lookups, PageBackgroundsPicturesAndTheWinnerTextOfABox)
{
    RenderDoc r;
    Document& d = r.d;
    const Integer f = fx::AddWaku(d, 1);
    d.Waku[size_t(f)].BackColor = 0xFFFFFF;
    // A frame on the page counts as a "W" picture when its BackColor is not white; a white frame
    // alone does not.
    EXPECT_FALSE(Page_HasPicture(d, 1, "W"));
    d.Waku[size_t(f)].BackColor = 0xCCFFFF;
    EXPECT_TRUE(Page_HasPicture(d, 1, "W"));
    d.Waku[size_t(f)].BackColor = 0xFFFFFF;
    fx::AddPicture(d, 0, 1, "2").Kind = "W ";
    EXPECT_TRUE(Page_HasPicture(d, 1, "W"));   // deleted pictures count until purged
    EXPECT_FALSE(Page_HasPicture(d, 1, "P"));
    fx::AddPicture(d, 0, 1, "2");
    EXPECT_TRUE(Page_HasPicture(d, 1, "P"));
    EXPECT_FALSE(Page_HasPicture(d, 1, "X"));

    LineItem box;
    box.Waku = f;
    box.FirstRow = 3;
    // The box is matched to TV texts of its frame whose Link equals its FirstRow, 3; there are
    // none yet, so no index comes back.
    EXPECT_FALSE(Box_FindText(d, box).has_value());
    fx::AddText(d, 2, "TV", f, 1, 0, "2").Link = 3;
    fx::AddText(d, 2, "TV", f, 1).Link = 3;
    fx::AddText(d, 2, "TV", f, 1).Link = 3;
    ASSERT_TRUE(Box_FindText(d, box).has_value());
    // The deleted text (state "2") is passed over, and the first live match, index 2, is returned
    // rather than the later one at 3.
    EXPECT_EQ(*Box_FindText(d, box), 2);
}
