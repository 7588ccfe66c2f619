#include "canvas/Press.h"

#include "bracket/LineCommands.h"
#include "canvas/AltDrag.h"
#include "canvas/Band.h"
#include "canvas/Drop.h"
#include "canvas/HitTest.h"
#include "canvas/MarkerMove.h"
#include "canvas/OneClick.h"
#include "canvas/PageMenu.h"
#include "model/Kinds.h"
#include "model/Select.h"
#include "render/Handles.h"

namespace {

// The drag a left press on an element starts, by its kind.
DragSource dragOf(Document& d, int shift)
{
    const QString& k = d.CurElem.Kind;
    if (k == QLatin1String("ON")) return shift == 4 ? DragSource::用紙 : DragSource::None;
    if (k == QLatin1String("TY")) {
        if (shift == 4) d.Canvas.DragMode = QStringLiteral("MTY");   // Alt: two schedules exchanged
        return DragSource::Unt;
    }
    if (CodeIsOneOf(k, {"CT", "BT", "TM", "CW", "TO", "TP", "BV", "P ", "TD", "L5"})) return DragSource::Unt;
    if (CodeIsOneOf(k, {"L1", "L3"})) {
        // Only a line that reaches the top of its frame's tree is moved.
        const bool top =
            List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) && d.CurElem.Round == d.Waku[size_t(d.CurWaku)].TreeLevels;
        return top ? DragSource::Unt : DragSource::None;
    }
    return DragSource::None;   // L2, BL, TK
}

// A rubber band may start from here: an empty, hidden group rectangle.
void bandAt(Document& d, Single x, Single y)
{
    ShapeRect& g = d.View.Grp;
    g.Left = x;
    g.Top = y;
    g.Width = 0;
    g.Height = 0;
    g.Visible = false;
    d.Canvas.DragMode = QStringLiteral("COT");
}

}   // namespace

PressResult 用紙_MouseDown(Document& d, CanvasMenus& m, int button, int shift, Single x, Single y)
{
    PressResult r;
    CanvasState& c = d.Canvas;
    shift = AltDrag_Shift(d, button, shift);
    c.ScrollPosV = Single(d.View.VScroll1.Value);
    c.ScrollPosH = Single(d.View.HScroll1.Value);
    c.PressButton = Integer(button);
    d.CurElem.X = 0;
    d.CurElem.Y = 0;

    if (d.SelCount != 0) {
        const ShapeRect& g = d.View.Grp;
        if (g.Visible && g.Left <= x && x <= g.Left + g.Width && g.Top <= y && y <= g.Top + g.Height) {
            d.CurElem.Kind = d.View.GrpTag.left(2);
            d.CurElem.OffsetX = x - g.Left;
            d.CurElem.OffsetY = y - g.Top;
            d.CurElem.X = x;
            d.CurElem.Y = y;
            c.DragMode = QStringLiteral("C") + d.CurElem.Kind;
            if (button == 1 && CodeIsOneOf(d.CurElem.Kind, {"GC", "GO", "GP"})) r.Drag = DragSource::Grp;
            return r;
        }
        if (c.CopyMode == QLatin1String("GC") && button == 2) {
            // An armed group copy is pasted from the page menu: the group stays.
            d.CurElem.X = x;
            d.CurElem.Y = y;
            PageMenu_Set(d, m);
            r.Popup = CanvasMenu::用紙編集;
            return r;
        }
        // Any other press only removes the group; the next one selects.
        Sel_Clear(d);
        return r;
    }

    Sel_HideMarks(d);
    const bool edge = d.View.WakuMarker.Visible && Waku_EdgeHitTest(d, x, y);
    if (edge && button == 1) {
        c.DragMode = QStringLiteral("MWK");
        return r;
    }
    if (Element_HitTest(d, x, y)) {
        c.DragMode = QStringLiteral("C") + d.CurElem.Kind;
        if (button == 1) r.Drag = dragOf(d, shift);
        return r;
    }
    if (Waku_HitTest(d, x, y)) {
        WakuShape_Show(d, d.CurWaku);
        d.CurElem.X = x;
        d.CurElem.Y = y;
        Sel_Clear(d);
        bandAt(d, x, y);
        r.ButtonsChanged = true;
        return r;
    }
    d.CurElem.X = x;
    d.CurElem.Y = y;
    if (button == 1) {
        Sel_Clear(d);
        bandAt(d, x, y);
        return r;
    }
    PageMenu_Set(d, m);
    DecisionMenu_Set(d, d.CurPage, m);
    r.Popup = CanvasMenu::用紙編集;
    return r;
}

void 用紙_DblClick(Document& d)
{
    CanvasState& c = d.Canvas;
    if (c.PressButton != 1) return;
    const QString code = c.DragMode.mid(1, 2);
    if (CodeIsOneOf(code, {"GL", "GB", "ON", "CT", "CW", "TP", "TO", "TY", "BV", "TD", "L5", "TM", "BT"}))
        c.DragMode = QStringLiteral("D") + d.CurElem.Kind;
}

ReleaseResult 用紙_MouseUp(Document& d, CanvasMenus& m, Single x, Single y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    CanvasState& c = d.Canvas;
    ReleaseResult r;
    const QString first = c.DragMode.left(1);
    r.Code = c.DragMode.mid(1, 2);

    if (first == QLatin1String("D")) {
        // Closing a line group and the winner box on a two-sided top clear
        // the state themselves when they act; otherwise it stays.
        if (r.Code == QLatin1String("GL")) {
            Line_Close(d);
            return r;
        }
        if (r.Code == QLatin1String("GB")) {
            WinnerBox_Create(d);
            return r;
        }
        // The editor reads the state; it is cleared once the editor returned.
        r.Action = ReleaseAction::Editor;
        return r;
    } else if (first == QLatin1String("M")) {
        if (r.Code == QLatin1String("OT")) {
            r.Action = ReleaseAction::BandEnd;
            const bool group = Band_Select(d, m);
            d.View.Grp.Visible = group;
            if (group) d.View.Grp.BorderColor = 0xFF0000;
        } else if (r.Code == QLatin1String("WK")) {
            r.Action = ReleaseAction::FrameMoveEnd;
            Waku_MoveToMarker(d);
        }
    } else if (first == QLatin1String("C") && c.PressButton == 1) {
        if (CodeIsOneOf(r.Code, {"ON", "L1"})) {
            // A row's line drawn or lengthened; with nothing to do the box or
            // line stays selected for a double-click or the Delete key.
            r.Action = ReleaseAction::OneClickLine;
            if (!OneClick_Release(d, r.Code)) return r;
        }
        // A double-click or the Delete key may still act on these.
        if (CodeIsOneOf(r.Code, {"BV", "CT", "CW", "TP", "TO", "TY", "GL", "GB", "TD", "TM", "BT"})) return r;
    } else if (first == QLatin1String("C")) {
        r.Action = ReleaseAction::Menu;
        r.Popup = ContextMenu_Prepare(d, m, r.Code);
        return r;   // the state is cleared once the menu has closed
    }
    c.DragMode.clear();
    return r;
}

void Release_Done(Document& d)
{
    d.Canvas.DragMode.clear();
}
