// Dragging on the page: the press that starts a drag, the ghost of a dragged
// text, the frame marker following the pointer, scrolling near the edges of
// the view, and the drops that move texts, boxes, lines and pictures.
#include "CanvasFixture.h"
#include "TwoRowFrame.h"
#include "../support/ScriptedUi.h"

#include "bracket/BracketLines.h"
#include "bracket/LineCommands.h"
#include "canvas/Drop.h"
#include "canvas/Press.h"
#include "canvas/Track.h"
#include "commands/WakuAtPoint.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "render/Handles.h"

class DragTest : public CanvasTest {
protected:
    DragTest()
    {
        d.Hooks.Page_Redraw = [this] { ++redraws; };
        // Frame 3 at (2500, 3500), 1000 × 1000, over nothing else.
        fx::AddWaku(d, 1, 4);
        d.Waku[3].X = 2500;
        d.Waku[3].Y = 3500;
        d.Waku[3].Width = 1000;
        d.Waku[3].Height = 1000;
    }
    ~DragTest() override { Undo_Close(d); }

    PressResult press(int button, int shift, Single x, Single y)
    {
        return 用紙_MouseDown(d, menus, button, shift, x, y);
    }
    int undoSteps() const { return d.Undo.UndoCount; }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }

    CanvasMenus menus;
    int redraws = 0;
};

TEST_F(DragTest, ACommentFollowsThePointerAsAGhostAndTakesTheFrameUnderItsCorner)
{
    TextItem& t = text(6, "CT", 1, 1000, 2000, 600, 300);
    t.Text = "表彰式";
    ASSERT_EQ(press(1, 0, 1100, 2100).Drag, DragSource::Unt);
    EXPECT_EQ(d.Canvas.DragMode, "CCT");

    用紙_DragOver(d, 3000, 4000);
    ASSERT_GE(d.View.Unt.size(), 2u);
    EXPECT_FALSE(d.View.Unt[0].Visible);
    const ShapeRect& ghost = d.View.Unt[1];
    EXPECT_TRUE(ghost.Visible);
    EXPECT_FLOAT_EQ(ghost.Left, 2900);
    EXPECT_FLOAT_EQ(ghost.Top, 3900);
    EXPECT_FLOAT_EQ(ghost.Width, d.View.Unt[0].Width);
    EXPECT_FLOAT_EQ(ghost.Height, d.View.Unt[0].Height);
    EXPECT_EQ(redraws, 0);   // the drag-over draws no page

    EXPECT_TRUE(用紙_DragDrop(d, DragSource::Unt, 3000, 4000));
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 2900);
    EXPECT_FLOAT_EQ(d.CtItem[1].Y, 3900);
    EXPECT_EQ(d.CtItem[1].Relative, "1");
    EXPECT_EQ(d.CtItem[1].Waku, Waku_AtPoint(d, 2900, 3900));
    EXPECT_EQ(d.CtItem[1].Waku, 3);
    EXPECT_EQ(d.CtItem[1].Page, 1);
    EXPECT_FALSE(d.View.Unt[1].Visible);
    EXPECT_FALSE(d.View.Unt[0].Visible);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(lastCaption(), "移動");
    EXPECT_EQ(d.Canvas.DragMode, "CCT");                           // a double-click or Delete may still follow
    EXPECT_EQ(enabled, (QList<bool>{false, true, false, true}));   // hit test, then the move
}

TEST_F(DragTest, ADropAtThePressPointIsNoMoveAndOneTwipAwayIs)
{
    text(6, "CT", 1, 1000, 2000, 600, 300).Text = "a";
    for (DragSource source : {DragSource::Unt, DragSource::用紙}) {
        press(1, 0, 1100, 2100);
        EXPECT_FALSE(用紙_DragDrop(d, source, 1100, 2100)) << int(source);
    }
    d.SelCount = 1;
    d.SelList.resize(2);
    d.View.Grp = {.Left = 900, .Top = 1900, .Width = 800, .Height = 500, .Visible = true};
    d.View.GrpTag = "GC";
    press(1, 0, 1100, 2100);
    EXPECT_FALSE(用紙_DragDrop(d, DragSource::Grp, 1100, 2100));
    EXPECT_FLOAT_EQ(d.View.Grp.Left, 900);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(undoSteps(), 0);
    EXPECT_EQ(d.Modified, 0);

    Sel_Clear(d);
    press(1, 0, 1100, 2100);
    EXPECT_TRUE(用紙_DragDrop(d, DragSource::Unt, 1101, 2100));
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 1001);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_FALSE(用紙_DragDrop(d, DragSource::WordList, 3000, 3000));   // a source the page takes nothing from
}

TEST_F(DragTest, ATextBelongsToTheLastFrameUnderItsCornerOrKeepsTheCurrentOne)
{
    // Frame 2 (200, 400)-(1200, 2400) lies over frame 1 (100, 200)-(1100, 2200).
    EXPECT_EQ(Waku_AtPoint(d, 500, 500), 2);
    EXPECT_EQ(Waku_AtPoint(d, 150, 250), 1);
    EXPECT_EQ(Waku_AtPoint(d, 1200, 2400), 2);   // edges included
    d.Waku[2].State = "1";
    EXPECT_EQ(Waku_AtPoint(d, 500, 500), 1);   // hidden frames are passed over
    d.Waku[2].State = "0";
    d.CurWaku = 3;
    EXPECT_EQ(Waku_AtPoint(d, 9000, 9000), 3);   // no frame: the current one

    const struct {
        Single toX, toY;
        Integer owner;
    } cases[] = {
        {600, 600, 2},     // where frames 1 and 2 overlap
        {8000, 8000, 1},   // outside every frame: the frame made current by the press
        {150, 250, 1},     // into its own frame: still placed by hand
    };
    for (const auto& c : cases) {
        d.Counts.KindCounts.fill(0);
        text(7, "CW", 1, 5000, 5000, 200, 100).Text = "w";
        d.CurWaku = 2;
        press(1, 0, 5000, 5000);
        ASSERT_EQ(d.CurWaku, 1);
        用紙_DragDrop(d, DragSource::Unt, c.toX, c.toY);
        EXPECT_EQ(d.CwItem[1].Waku, c.owner) << c.toX;
        EXPECT_EQ(d.CwItem[1].Relative, "1");
        EXPECT_FLOAT_EQ(d.CwItem[1].X, c.toX);
    }
}

TEST_F(DragTest, FreeLinesBoxesAndPicturesMoveWholeAndKeepTheirShape)
{
    line(5, "L5", 1, 3000, 3000, -400, 300);   // drawn leftwards
    LineItem& box = line(2, "BV", 1, 6000, 3000, 800, 400);
    box.FirstRow = 7;
    TextItem& tv = text(2, "TV", 1, 0, 0, 10, 10);
    tv.Link = 7;
    tv.Text = "優勝";
    PictureItem& p = fx::AddPicture(d, 1, 1);
    p.X = 8000;
    p.Y = 8000;
    p.W = 500;
    p.H = 400;

    press(1, 0, 2800, 3100);
    ASSERT_EQ(d.Canvas.DragMode, "CL5");
    用紙_DragDrop(d, DragSource::Unt, 2900, 3300);
    const LineItem& l5 = d.L5Item[1];
    EXPECT_FLOAT_EQ(l5.X, 3100);
    EXPECT_FLOAT_EQ(l5.Y, 3200);
    EXPECT_FLOAT_EQ(l5.dX, -400);
    EXPECT_FLOAT_EQ(l5.dY, 300);

    press(1, 0, 6100, 3100);
    ASSERT_EQ(d.Canvas.DragMode, "CBV");
    用紙_DragDrop(d, DragSource::Unt, 6600, 3300);
    EXPECT_FLOAT_EQ(d.BvItem[1].X, 6500);
    EXPECT_FLOAT_EQ(d.BvItem[1].Y, 3200);
    EXPECT_FLOAT_EQ(d.BvItem[1].dX, 800);
    // The winner text went into the box with it.
    EXPECT_GT(d.TvItem[1].X, 6500);
    EXPECT_LT(d.TvItem[1].X + d.TvItem[1].W, 7300);
    EXPECT_GT(d.TvItem[1].Y, 3200);

    press(1, 0, 8100, 8100);
    ASSERT_EQ(d.Canvas.DragMode, "CP ");
    用紙_DragDrop(d, DragSource::Unt, 8300, 7900);
    EXPECT_FLOAT_EQ(d.PicItem[1].X, 8200);
    EXPECT_FLOAT_EQ(d.PicItem[1].Y, 7800);
    EXPECT_FLOAT_EQ(d.PicItem[1].W, 500);
    EXPECT_TRUE(d.View.Handles3[8].Visible);   // the handles round the moved picture
    EXPECT_FLOAT_EQ(d.View.Handles3[7].Left, 8200 - 35);
    EXPECT_EQ(undoSteps(), 3);
}

TEST_F(DragTest, StoringFromTheOutlineMovesNothingForKindsWithoutAPlace)
{
    text(4, "TK", 1, 500, 500, 100, 100);
    text(2, "TV", 1, 500, 500, 100, 100);
    line(3, "ON", 1, 500, 500, 100, 100);
    line(1, "L1", 1, 500, 500, 100, 0);
    ShapeRect outline{.Left = 4000, .Top = 4000, .Width = 100, .Height = 100, .Visible = true};
    for (const char* k : {"TK", "TV", "ON", "L1"}) {
        d.CurElem.Kind = k;
        d.CurElem.ElemNo = 1;
        outline.Visible = true;
        Item_StorePosFromOutline(d, outline);
        EXPECT_FALSE(outline.Visible) << k;
    }
    EXPECT_FLOAT_EQ(d.TkItem[1].X, 500);
    EXPECT_FLOAT_EQ(d.TvItem[1].X, 500);
    EXPECT_FLOAT_EQ(d.OnItem[1].X, 500);
    EXPECT_FLOAT_EQ(d.LnItem[1].X, 500);
    // Element number 0: nothing at all.
    d.CurElem.Kind = "TK";
    d.CurElem.ElemNo = 0;
    outline.Visible = true;
    Item_StorePosFromOutline(d, outline);
    EXPECT_TRUE(outline.Visible);
}

TEST_F(DragTest, ATopLineTakesItsPlaceAcrossTheTree)
{
    // Across a tree growing upwards (type "1") that is X; else Y.
    for (const char* type : {"1", "2"}) {
        d.Counts.LineCounts.fill(0);
        line(1, "L1", 1, 500, 900, 0, -400);
        d.Waku[1].Type = type;
        d.CurElem.Kind = "L1";
        d.CurElem.ElemNo = 1;
        ShapeRect outline{.Left = 777, .Top = 888, .Visible = true};
        Line_StoreYFromOutline(d, outline, 777);
        const bool upwards = QLatin1String(type) == QLatin1String("1");
        EXPECT_FLOAT_EQ(d.LnItem[1].X, upwards ? 777 : 500) << type;
        EXPECT_FLOAT_EQ(d.LnItem[1].Y, upwards ? 900 : 777) << type;
        EXPECT_FALSE(outline.Visible);
    }
}

TEST_F(DragTest, TheFrameMarkerMovesTheFrameWithItsElements)
{
    WakuShape_Show(d, 1);
    text(6, "CT", 1, 500, 700, 100, 100).Text = "c";
    line(1, "L1", 1, 300, 900, 400, 0);
    ASSERT_EQ(press(1, 0, 600, 220).Drag, DragSource::None);   // 20 below frame 1's top edge
    ASSERT_EQ(d.Canvas.DragMode, "MWK");
    EXPECT_TRUE(用紙_MouseMove(d, 700, 320));
    EXPECT_TRUE(用紙_MouseMove(d, 900, 370));
    EXPECT_FLOAT_EQ(d.View.WakuMarker.Left, 400);
    EXPECT_FLOAT_EQ(d.View.WakuMarker.Top, 350);
    EXPECT_FLOAT_EQ(d.View.Handles[7].Left, 100 - HandleSize / 2);   // handles wait for the release
    EXPECT_EQ(redraws, 0);

    EXPECT_EQ(用紙_MouseUp(d, menus, 900, 370).Action, ReleaseAction::FrameMoveEnd);
    EXPECT_FLOAT_EQ(d.Waku[1].X, 400);
    EXPECT_FLOAT_EQ(d.Waku[1].Y, 350);
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 800);
    EXPECT_FLOAT_EQ(d.CtItem[1].Y, 850);
    EXPECT_FLOAT_EQ(d.LnItem[1].Y, 1050);
    EXPECT_FLOAT_EQ(d.View.Handles[7].Left, 400 - HandleSize / 2);
    EXPECT_EQ(lastCaption(), "表示枠移動");
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());

    // Pressed and let go without moving: nothing is recorded.
    press(1, 0, 400 + 1000, 1000);
    ASSERT_EQ(d.Canvas.DragMode, "MWK");
    用紙_MouseUp(d, menus, 400 + 1000, 1000);
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_EQ(redraws, 1);

    // A right press on the edge starts no frame move.
    press(2, 0, 400 + 1000, 1000);
    EXPECT_NE(d.Canvas.DragMode, "MWK");
    用紙_MouseMove(d, 900, 1500);
    EXPECT_FLOAT_EQ(d.View.WakuMarker.Left, 400);
}

TEST_F(DragTest, ATopLineDraggedDownJoinsTheLinesBelowThere)
{
    TwoRowFrame t;
    const int f = t.f;
    Document& b = t.d;
    b.SelList = {SelEntry{}, SelEntry{}, SelEntry{}};
    Sel_FromLine(b, b.LnItem[1], b.SelList[1]);
    Sel_FromLine(b, b.LnItem[2], b.SelList[2]);
    b.SelCount = 2;
    b.Canvas.HitLine = b.LnItem[1];
    Line_Close(b);   // the top line of rows 1 and 2 at Y 750, X 500..900
    const Long top = b.LineIndex.Get(f, int(LkStep), 2, 1);
    ASSERT_NE(top, 0);
    ASSERT_FLOAT_EQ(b.LnItem[size_t(top)].Y, 750);

    CanvasMenus m;
    ASSERT_EQ(用紙_MouseDown(b, m, 1, 0, 700, 750).Drag, DragSource::Unt);
    ASSERT_EQ(b.Canvas.DragMode, "CL1");
    EXPECT_TRUE(用紙_DragDrop(b, DragSource::Unt, 700, 850));
    const Long moved = b.LineIndex.Get(f, int(LkStep), 2, 1);
    ASSERT_NE(moved, 0);
    EXPECT_FLOAT_EQ(b.LnItem[size_t(moved)].Y, 850);
    // The first-round rows now meet there.
    int meeting = 0;
    for (int i = 1; i <= b.Counts.LineCounts[1]; ++i) {
        const LineItem& l = b.LnItem[size_t(i)];
        if (l.State == "0" && l.Kind == "L2" && l.Y + l.dY == 850) ++meeting;
    }
    EXPECT_EQ(meeting, 2);
    EXPECT_EQ(b.Undo.UndoCaption[size_t(b.Undo.UndoCount)], "移動");

    // Dropped below both rows: both connectors still meet the line there.
    用紙_MouseDown(b, m, 1, 0, 700, 850);
    ASSERT_EQ(b.Canvas.DragMode, "CL1");
    EXPECT_TRUE(用紙_DragDrop(b, DragSource::Unt, 700, 1100));
    meeting = 0;
    for (int i = 1; i <= b.Counts.LineCounts[1]; ++i) {
        const LineItem& l = b.LnItem[size_t(i)];
        if (l.State == "0" && l.Kind == "L2") {
            EXPECT_FLOAT_EQ(l.Y + l.dY, 1100) << i;
            ++meeting;
        }
    }
    EXPECT_EQ(meeting, 2);
    const Long below = b.LineIndex.Get(f, int(LkStep), 2, 1);
    ASSERT_NE(below, 0);
    EXPECT_FLOAT_EQ(b.LnItem[size_t(below)].Y, 1100);

    // With the line list full the user is told, and the line still moves.
    用紙_MouseDown(b, m, 1, 0, 700, 1100);
    ASSERT_EQ(b.Canvas.DragMode, "CL1");
    b.LnItem.resize(size_t(MaxListCount));
    b.Counts.LineCounts[1] = MaxListCount - 1;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("上限", MsgResult::OK);
        EXPECT_TRUE(用紙_DragDrop(b, DragSource::Unt, 700, 880));
    }
    EXPECT_FLOAT_EQ(b.LnItem[size_t(below)].Y, 880);
    Undo_Close(b);
}

TEST_F(DragTest, AutoScrollStepsHalfAMillimetreNearTheEdgesWithinTheBarsRange)
{
    ViewState& v = d.View;
    v.用紙 = {.Left = 0, .Top = -10, .Width = 210, .Height = 297, .ScaleWidth = 11904, .ScaleHeight = 16836};
    v.ContainerWidth = 150;
    v.ContainerHeight = 120;
    v.HScroll1 = {.Visible = true, .Value = 0, .Max = 90, .Height = 5};
    v.VScroll1 = {.Visible = true, .Value = 10, .Max = 11};
    text(6, "CT", 1, 1000, 2000, 600, 300).Text = "c";
    press(1, 0, 1100, 2100);
    EXPECT_FLOAT_EQ(d.Canvas.ScrollPosV, 10);
    const Single perMm = 16836.0f / 297;   // page twips per display millimetre

    // The bottom zone: 27.01 mm above the view's height less the bar.
    const Single bottom = Single((120 - 5 - 27.01 + 10 + 0.5) * perMm);
    EXPECT_FALSE(Page_AutoScroll(d, 3000, bottom));
    EXPECT_EQ(v.VScroll1.Value, 10);
    EXPECT_TRUE(Page_AutoScroll(d, 3000, bottom));
    EXPECT_EQ(v.VScroll1.Value, 11);
    EXPECT_DOUBLE_EQ(v.用紙.Top, -11);
    // At the bar's end the running value stops too, so going back acts at once.
    for (int i = 0; i < 6; ++i) Page_AutoScroll(d, 3000, bottom + 100);
    EXPECT_FLOAT_EQ(d.Canvas.ScrollPosV, 11);
    const Single top = Single((11 + 17.0) * perMm);   // 17 mm below the view's top
    Page_AutoScroll(d, 3000, top);
    Page_AutoScroll(d, 3000, top);
    EXPECT_EQ(v.VScroll1.Value, 10);
    // Outside the zones nothing moves; the right zone steps the other bar.
    const Single middle = Single((11 + 60.0) * perMm);
    EXPECT_FALSE(Page_AutoScroll(d, 3000, middle));
    const Single right = Single((150 - 27.01 + 0.5) * perMm);
    Page_AutoScroll(d, right, middle);
    Page_AutoScroll(d, right, middle);
    EXPECT_EQ(v.HScroll1.Value, 1);
    // The left zone never takes a bar below 0.
    v.HScroll1.Value = 0;
    d.Canvas.ScrollPosH = 0;
    EXPECT_FALSE(Page_AutoScroll(d, Single(10 * perMm), middle));
    EXPECT_FLOAT_EQ(d.Canvas.ScrollPosH, 0);

    // A move with no button after the left click still scrolls; after a right
    // press nothing does.
    v.VScroll1.Value = 5;
    press(1, 0, 1100, 2100);
    用紙_MouseUp(d, menus, 1100, 2100);
    ASSERT_EQ(d.Canvas.DragMode, "CCT");
    用紙_MouseMove(d, 3000, bottom);
    用紙_MouseMove(d, 3000, bottom + 1);
    EXPECT_EQ(v.VScroll1.Value, 6);
    press(2, 0, 1100, 2100);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(用紙_MouseMove(d, 3000, bottom + Single(i)));
    EXPECT_EQ(v.VScroll1.Value, 6);
}

TEST_F(DragTest, WithAltDragCheckedAPlainLeftPressCountsAsAlt)
{
    text(3, "TY", 1, 300, 500, 400, 100).Text = "A";
    line(3, "ON", 1, 300, 1300, 400, 100);
    for (const bool alt : {true, false}) {
        d.View.AltDrag = alt;
        EXPECT_EQ(press(1, 0, 350, 550).Drag, DragSource::Unt);
        EXPECT_EQ(d.Canvas.DragMode, alt ? "MTY" : "CTY");
        EXPECT_EQ(press(1, 0, 350, 1350).Drag, alt ? DragSource::用紙 : DragSource::None);
        EXPECT_EQ(d.Canvas.DragMode, "CON");
        // Other buttons and keys count as they are.
        EXPECT_EQ(press(1, 1, 350, 1350).Drag, DragSource::None);
        EXPECT_EQ(press(2, 0, 350, 550).Drag, DragSource::None);
        EXPECT_EQ(d.Canvas.DragMode, "CTY");
    }
}

TEST_F(DragTest, ALinePressNamesTheLineByItsPlaceInTheList)
{
    line(1, "L1", 1, 300, 500, 400, 0).No = 70000 - 65536 * 2;   // a number of no use
    LineItem& far = line(1, "L1", 1, 300, 900, 400, 0);
    far.No = 100000;
    press(1, 0, 350, 500);
    EXPECT_EQ(d.CurElem.ElemNo, 1);
    press(1, 0, 350, 900);
    EXPECT_EQ(d.CurElem.ElemNo, 2);
}
