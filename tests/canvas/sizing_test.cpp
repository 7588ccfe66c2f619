// The sizing handles: a frame resized by one of the eight handles round its
// marker and laid out again, a picture scaled with its own proportions, and
// the presses and hovering that start and show them.
#include "../setup/SetupFixture.h"
#include "../model/FrameFixture.h"

#include "canvas/Drop.h"
#include "canvas/Press.h"
#include "canvas/Sizing.h"
#include "model/Select.h"
#include "render/Handles.h"

#include <gtest/gtest.h>

namespace {

class SizingTest : public ::testing::Test {
protected:
    SizingTest()
    {
        WakuRec& w = d.Waku[1];
        w.X = 100;
        w.Y = 200;
        w.Width = 1000;
        w.Height = 2000;
        WakuShape_Show(d, 1);
        d.Hooks.Page_Redraw = [this] { ++redraws; };
    }
    // A frame handle pressed at one point and dropped at another.
    bool resize(int handle, Single px, Single py, Single x, Single y)
    {
        const HandleHit h = Handle_AtPoint(d, px, py);
        EXPECT_EQ(h.Set, 1);
        EXPECT_EQ(h.Index, handle);
        return 四角_MouseDown(d, h.Index, 1, 0, px, py) && 用紙_DragDrop(d, DragSource::四角, x, y);
    }

    SetupDoc t;
    Document& d = t.d;
    int redraws = 0;
};

}   // namespace

TEST_F(SizingTest, AFrameHandleMovesItsEdgesByThePointersWay)
{
    TextItem& c = fx::AddText(d, 6, "CT", 1, 1);
    c.Text = "c";
    c.X = 600;
    c.Y = 1200;
    c.Relative = "1";
    d.Canvas.DragMode = "COT";

    ASSERT_TRUE(resize(4, 1100, 1200, 1600, 1200));
    const WakuRec& w = d.Waku[1];
    EXPECT_FLOAT_EQ(w.X, 100);
    EXPECT_FLOAT_EQ(w.Width, 1500);
    EXPECT_FLOAT_EQ(w.Height, 2000);
    EXPECT_FLOAT_EQ(d.WakuBackup.Width, 1000);   // laid out from the old rectangle
    EXPECT_FLOAT_EQ(c.X, 850);                   // the hand-placed text scaled with it
    EXPECT_FLOAT_EQ(c.Y, 1200);
    EXPECT_EQ(t.LastCaption(), "サイズ変更");
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    EXPECT_FALSE(d.View.Unt[0].Visible);
    EXPECT_FLOAT_EQ(d.View.Handles[4].Left, 1600 - HandleSize / 2);
    EXPECT_EQ(redraws, 1);

    // The top-left corner follows the pointer, the opposite edges stay.
    ASSERT_TRUE(resize(7, 100, 200, 50, 150));
    EXPECT_FLOAT_EQ(w.X, 50);
    EXPECT_FLOAT_EQ(w.Y, 150);
    EXPECT_FLOAT_EQ(w.Width, 1550);
    EXPECT_FLOAT_EQ(w.Height, 2050);
}

TEST_F(SizingTest, AFrameHandleDropThatChangesNothingOrTurnsTheFrameInsideOutDoesNothing)
{
    const int steps = d.Undo.UndoCount;
    // Pressed anywhere on a handle and let go there: no size changes.
    for (int n = 1; n <= 8; ++n) {
        const ShapeRect& h = d.View.Handles[size_t(n)];
        const Single px = h.Left + 10, py = h.Top + 80;
        EXPECT_FALSE(resize(n, px, py, px, py)) << n;
    }
    // Past the opposite edge.
    EXPECT_FALSE(resize(4, 1100, 1200, 50, 1200));
    EXPECT_FALSE(resize(1, 600, 200, 600, 2300));
    const WakuRec& w = d.Waku[1];
    EXPECT_FLOAT_EQ(w.X, 100);
    EXPECT_FLOAT_EQ(w.Y, 200);
    EXPECT_FLOAT_EQ(w.Width, 1000);
    EXPECT_FLOAT_EQ(w.Height, 2000);
    EXPECT_FLOAT_EQ(d.View.WakuMarker.Width, 1000);
    EXPECT_FLOAT_EQ(d.View.WakuMarker.Height, 2000);
    EXPECT_FLOAT_EQ(d.View.Handles[4].Left, 1100 - HandleSize / 2);
    EXPECT_EQ(d.Undo.UndoCount, steps);
    EXPECT_EQ(redraws, 0);
}

TEST_F(SizingTest, APictureKeepsItsOwnProportionsAndEveryDropIsRecorded)
{
    PictureItem& p = fx::AddPicture(d, 1, 1);
    p.X = 3000;
    p.Y = 3000;
    p.W = 1000;
    p.H = 500;
    CanvasMenus m;
    ASSERT_EQ(用紙_MouseDown(d, m, 1, 0, 3500, 3200).Drag, DragSource::Unt);
    ASSERT_TRUE(d.View.Handles3[8].Visible);
    auto drop = [&](int handle, Single px, Single py, Single x, Single y) {
        const HandleHit h = Handle_AtPoint(d, px, py);
        EXPECT_EQ(h.Set, 3);
        EXPECT_EQ(h.Index, handle);
        return 四角3_MouseDown(d, h.Index, 1, 0, px, py) && 用紙_DragDrop(d, DragSource::四角3, x, y);
    };

    ASSERT_TRUE(drop(8, 4000, 3500, 4000, 3600));
    EXPECT_FLOAT_EQ(p.X, 3000);
    EXPECT_FLOAT_EQ(p.Y, 3000);
    EXPECT_FLOAT_EQ(p.W, 1200);
    EXPECT_FLOAT_EQ(p.H, 600);
    EXPECT_EQ(t.LastCaption(), "画像サイズ変更");
    EXPECT_FLOAT_EQ(d.View.Unt[0].Width, 1200 + 5.67f);   // the outline over it
    EXPECT_FLOAT_EQ(d.View.Handles3[8].Left, 3000 + 1205.67f - Handle3Size / 2);

    // A click on a handle changes no size, and is still recorded.
    const int steps = d.Undo.UndoCount;
    ASSERT_TRUE(drop(8, 4200, 3600, 4200, 3600));
    EXPECT_FLOAT_EQ(p.W, 1200);
    EXPECT_FLOAT_EQ(p.H, 600);
    EXPECT_EQ(d.Undo.UndoCount, steps + 1);
    // Many resizes later the proportions are still the picture's own.
    auto centre = [&](int n) {
        const ShapeRect& h = d.View.Handles3[size_t(n)];
        return std::pair{h.Left + h.Width / 2, h.Top + h.Height / 2};
    };
    for (int i = 0; i < 5; ++i) {
        const auto [x, y] = centre(4);
        drop(4, x, y, x + 100, y);
    }
    EXPECT_FLOAT_EQ(p.W / p.H, 2);
    EXPECT_FLOAT_EQ(p.W, 1700);
    // The top-left handle dragged in by (100, 50) moves that corner.
    ASSERT_TRUE(drop(7, 3000, 3000, 3100, 3050));
    EXPECT_FLOAT_EQ(p.X, 3100);
    EXPECT_FLOAT_EQ(p.Y, 3050);
    EXPECT_FLOAT_EQ(p.H, 850 - 50);
    // Dragged past the opposite edge: nothing.
    const PictureItem before = p;
    const auto [bx, by] = centre(2);
    EXPECT_FALSE(drop(2, bx, by, bx, p.Y - 100));
    EXPECT_FLOAT_EQ(p.H, before.H);
    EXPECT_FLOAT_EQ(p.W, before.W);
}

TEST_F(SizingTest, HandlePressesAndHovering)
{
    // Frame handles: the left button alone.
    const std::pair<int, int> refused[] = {{1, 1}, {1, 2}, {1, 4}, {2, 0}};   // button, shift
    for (const auto& c : refused)
        EXPECT_FALSE(四角_MouseDown(d, 4, c.first, c.second, 1100, 1200)) << c.first << c.second;
    EXPECT_FALSE(四角_MouseDown(d, 0, 1, 0, 1100, 1200));
    EXPECT_TRUE(四角_MouseDown(d, 4, 1, 0, 1100, 1200));
    EXPECT_EQ(d.Canvas.HandleNo, 4);
    EXPECT_FLOAT_EQ(d.CurElem.OffsetX, 1100);
    // Picture handles: the left button whatever is held.
    EXPECT_TRUE(四角3_MouseDown(d, 2, 1, 5, 10, 20));
    EXPECT_EQ(d.Canvas.Handle3No, 2);
    EXPECT_FALSE(四角3_MouseDown(d, 2, 2, 0, 10, 20));
    EXPECT_FALSE(四角3_MouseDown(d, 9, 1, 0, 10, 20));

    // Hovering puts the handles back round their shape; item 0 does nothing.
    d.View.WakuMarker.Left = 500;
    四角_MouseMove(d, 0);
    EXPECT_FLOAT_EQ(d.View.Handles[3].Left, 100 - HandleSize / 2);
    四角_MouseMove(d, 3);
    EXPECT_FLOAT_EQ(d.View.Handles[3].Left, 500 - HandleSize / 2);
    EXPECT_EQ(d.View.Handles[3].Pointer, 9);
    EXPECT_EQ(d.View.Handles[5].Pointer, 6);
    Shape_SetRect(2000, 2000, 100, 100, d.View.Unt[0]);
    四角3_MouseMove(d, 8);
    EXPECT_TRUE(d.View.Handles3[8].Visible);
    EXPECT_FLOAT_EQ(d.View.Handles3[7].Left, 2000 - Handle3Size / 2);
    // A hidden handle is not under the pointer.
    Handle_Hide(d);
    EXPECT_EQ(Handle_AtPoint(d, 500, 200).Set, 0);
}
