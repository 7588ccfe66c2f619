// The press, double-click and release of the page picture: the gesture
// state they leave, the drags they would start and the menus they open.
#include "CanvasFixture.h"

#include "canvas/Press.h"

namespace {

struct Kinds {
    int list;
    bool isLine;
    const char* kind;
};

}   // namespace

class PressTest : public CanvasTest {
protected:
    PressResult press(int button, int shift, Single x, Single y)
    {
        return 用紙_MouseDown(d, menus, button, shift, x, y);
    }
    CanvasMenus menus;
};

TEST_F(PressTest, ALeftPressSelectsTheElementAndStartsTheDragOfItsKind)
{
    d.Waku[1].TreeLevels = 3;
    const struct {
        Kinds k;
        int shift;
        Integer steps;
        const char* mode;
        DragSource drag;
    } cases[] = {
        {{3, true, "ON"}, 0, 0, "CON", DragSource::None},
        {{3, true, "ON"}, 4, 0, "CON", DragSource::用紙},
        {{3, true, "ON"}, 5, 0, "CON", DragSource::None},   // Alt with Shift
        {{3, false, "TY"}, 4, 0, "MTY", DragSource::Unt},
        {{3, false, "TY"}, 0, 0, "CTY", DragSource::Unt},
        {{6, false, "CT"}, 0, 0, "CCT", DragSource::Unt},
        {{1, true, "L1"}, 0, 3, "CL1", DragSource::Unt},   // reaches the top of the tree
        {{1, true, "L1"}, 0, 2, "CL1", DragSource::None},
        {{1, true, "L2"}, 0, 3, "CL2", DragSource::None},
        {{5, true, "BL"}, 0, 0, "CBL", DragSource::None},
        {{5, true, "L5"}, 0, 0, "CL5", DragSource::Unt},
        {{4, false, "TK"}, 0, 0, "CTK", DragSource::None},
    };
    for (const auto& c : cases) {
        d.Counts.KindCounts.fill(0);
        d.Counts.LineCounts.fill(0);
        if (c.k.isLine) line(c.k.list, c.k.kind, 1, 300, 500, 400, 100).StepCount = c.steps;
        else text(c.k.list, c.k.kind, 1, 300, 500, 400, 100);
        const PressResult r = press(1, c.shift, 350, 550);
        EXPECT_EQ(d.Canvas.DragMode, c.mode) << c.k.kind << " shift " << c.shift;
        EXPECT_EQ(r.Drag, c.drag) << c.k.kind << " shift " << c.shift;
        EXPECT_EQ(d.Canvas.PressButton, 1);
        // Another button selects the same way and starts nothing.
        const PressResult right = press(2, c.shift, 350, 550);
        EXPECT_EQ(right.Drag, DragSource::None);
        EXPECT_EQ(right.Popup, CanvasMenu::None);
        EXPECT_EQ(d.Canvas.DragMode.mid(1), QString::fromLatin1(c.k.kind));
    }
}

TEST_F(PressTest, APressWithAGroupActsInsideTheGroupRectangleAndOtherwiseOnlyEndsTheGroup)
{
    text(6, "CT", 1, 3000, 3000, 400, 100);   // outside the group
    d.SelCount = 1;
    d.SelList.resize(2);
    d.View.Grp = {.Left = 1000, .Top = 1000, .Width = 500, .Height = 400, .Visible = true};
    const struct {
        const char* tag;
        int button;
        Single x, y;
        DragSource drag;
    } inside[] = {
        {"GC", 1, 1000, 1000, DragSource::Grp},   // the border counts as inside
        {"GP", 1, 1500, 1400, DragSource::Grp},
        {"GO", 2, 1200, 1200, DragSource::None},
        {"GL", 1, 1200, 1200, DragSource::None},
        {"GW", 1, 1200, 1200, DragSource::None},
    };
    for (const auto& c : inside) {
        d.View.GrpTag = c.tag;
        const PressResult r = press(c.button, 0, c.x, c.y);
        EXPECT_EQ(d.Canvas.DragMode, QStringLiteral("C") + c.tag);
        EXPECT_EQ(r.Drag, c.drag) << c.tag;
        EXPECT_FLOAT_EQ(d.CurElem.OffsetX, c.x - 1000);
        EXPECT_EQ(d.SelCount, 1);
    }

    // An armed group copy: the page menu at a right press outside, the group kept.
    d.Canvas.CopyMode = "GC";
    PressResult r = press(2, 0, 3100, 3050);
    EXPECT_EQ(r.Popup, CanvasMenu::用紙編集);
    EXPECT_TRUE(menus.コメント貼付.Visible);
    EXPECT_EQ(d.SelCount, 1);
    EXPECT_FLOAT_EQ(d.CurElem.X, 3100);

    // A left press outside ends the group without selecting the comment.
    r = press(1, 0, 3100, 3050);
    EXPECT_EQ(d.SelCount, 0);
    EXPECT_FALSE(d.View.Grp.Visible);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    EXPECT_EQ(r.Drag, DragSource::None);
    press(1, 0, 3100, 3050);
    EXPECT_EQ(d.Canvas.DragMode, "CCT");
}

TEST_F(PressTest, TheFrameMarkerEdgeAndEmptySpotsGiveFrameMovesBandsAndThePageMenu)
{
    // Frame 2 (200, 400)-(1200, 2400) lies over frame 1 (100, 200)-(1100, 2200).
    WakuShape_Show(d, 1);
    EXPECT_EQ(press(1, 0, 1200 + 50, 1000).Drag, DragSource::None);
    EXPECT_EQ(d.Canvas.DragMode, "MWK");
    EXPECT_EQ(d.CurWaku, 2);

    // A right press on an edge only makes the frame current and goes on.
    const PressResult edge = press(2, 0, 105, 1000);
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_EQ(d.Canvas.DragMode, "COT");
    EXPECT_TRUE(edge.ButtonsChanged);

    // Inside a frame, any button: a band may start from the press point.
    press(2, 0, 600, 1000);
    EXPECT_EQ(d.Canvas.DragMode, "COT");
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_FLOAT_EQ(d.View.Grp.Left, 600);
    EXPECT_FLOAT_EQ(d.View.Grp.Width, 0);
    EXPECT_FALSE(d.View.Grp.Visible);
    EXPECT_TRUE(d.View.WakuMarker.Visible);

    // Outside every frame: the left button arms a band and keeps the frame,
    // another button opens the page menu at once.
    PressResult r = press(1, 0, 5000, 5000);
    EXPECT_EQ(d.Canvas.DragMode, "COT");
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_EQ(r.Popup, CanvasMenu::None);
    r = press(2, 0, 5000, 5000);
    EXPECT_EQ(r.Popup, CanvasMenu::用紙編集);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    EXPECT_FLOAT_EQ(d.CurElem.X, 5000);
    EXPECT_EQ(用紙_MouseUp(d, menus, 5000, 5000).Action, ReleaseAction::None);   // the release shows none
}

TEST_F(PressTest, ADoubleClickArmsTheEditorOnlyAfterALeftPress)
{
    text(6, "CT", 1, 300, 500, 400, 100);
    text(4, "TK", 1, 300, 900, 400, 100);
    text(3, "TY", 1, 300, 1300, 400, 100);
    const struct {
        int button, shift;
        Single y;
        const char* after;
    } cases[] = {
        {1, 0, 550, "DCT"},
        {2, 0, 550, "CCT"},
        {1, 0, 950, "CTK"},
        {1, 4, 1350, "DTY"},
    };
    for (const auto& c : cases) {
        press(c.button, c.shift, 350, c.y);
        用紙_DblClick(d);
        EXPECT_EQ(d.Canvas.DragMode, c.after);
    }
}

TEST_F(PressTest, TheReleaseKeepsAnEditableSelectionAndOpensTheMenuOfTheRightButton)
{
    text(6, "CT", 1, 300, 500, 400, 100).Text = "コメント";
    text(4, "TK", 1, 300, 900, 400, 100);

    press(1, 0, 350, 550);
    EXPECT_EQ(用紙_MouseUp(d, menus, 350, 550).Action, ReleaseAction::None);
    EXPECT_EQ(d.Canvas.DragMode, "CCT");   // a double-click or Delete may follow

    press(1, 0, 600, 1500);   // an empty spot of a frame
    用紙_MouseUp(d, menus, 600, 1500);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());

    const struct {
        Single y;
        CanvasMenu menu;
    } cases[] = {
        {550, CanvasMenu::テキストコメント編集},
        {950, CanvasMenu::用紙編集},    // advancing teams have no menu of their own
        {1500, CanvasMenu::用紙編集},   // an empty spot inside a frame
    };
    for (const auto& c : cases) {
        press(2, 0, 350, c.y);
        const ReleaseResult r = 用紙_MouseUp(d, menus, 350, c.y);
        EXPECT_EQ(r.Action, ReleaseAction::Menu);
        EXPECT_EQ(r.Popup, c.menu) << c.y;
        EXPECT_FALSE(d.Canvas.DragMode.isEmpty());   // until the menu has closed
        Release_Done(d);
        EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    }
}
