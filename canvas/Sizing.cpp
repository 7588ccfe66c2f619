/*
 * Turns presses on the two handle sets into resize drags and applies them at the drop. A press
 * stores the handle number (HandleNo or Handle3No) and keeps the press point in CurElem's offsets.
 * The drop passes that number to the resize helpers, then writes the resulting rectangle into the
 * current frame or the pressed picture. Each applied drop disables the form, redraws the page,
 * records an undo step and enables the form again.
 */
#include "canvas/Sizing.h"

#include "layout/Relayout.h"
#include "model/Select.h"
#include "model/Undo.h"
#include "render/Handles.h"

namespace {

// Scans handles 1..8 and returns the first shown one that contains the point, edges included; slot
// 0 is never tested, and 0 means no hit.
int handleAt(const std::array<ShapeRect, 9>& set, Single x, Single y)
{
    for (int n = 1; n <= 8; ++n) {
        const ShapeRect& h = set[size_t(n)];
        if (h.Visible && h.Left <= x && x <= h.Left + h.Width && h.Top <= y && y <= h.Top + h.Height) return n;
    }
    return 0;
}

void enableForm(Document& d, bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

// Unt(0) is created when the list is empty, so callers always get a rectangle to write into.
ShapeRect& outline(Document& d)
{
    if (d.View.Unt.empty()) d.View.Unt.resize(1);
    return d.View.Unt[0];
}

// The drag's start: the press point, which the drop measures the pointer's
// way from.
void grab(Document& d, Single x, Single y)
{
    d.CurElem.OffsetX = x;
    d.CurElem.OffsetY = y;
}

}   // namespace

HandleHit Handle_AtPoint(const Document& d, Single x, Single y)
{
    // The picture set is tested first, so where the two sets overlap the picture handle wins.
    if (const int n = handleAt(d.View.Handles3, x, y)) return {3, n};
    if (const int n = handleAt(d.View.Handles, x, y)) return {1, n};
    return {};
}

bool 四角_MouseDown(Document& d, int index, int button, int shift, Single x, Single y)
{
    // Any held key, another button or an index outside 1..8 starts no drag.
    if (index < 1 || index > 8 || shift != 0 || button != 1) return false;
    d.Canvas.HandleNo = Integer(index);
    grab(d, x, y);
    return true;
}

bool 四角3_MouseDown(Document& d, int index, int button, int shift, Single x, Single y)
{
    Q_UNUSED(shift);
    if (index < 1 || index > 8 || button != 1) return false;
    d.Canvas.Handle3No = Integer(index);
    grab(d, x, y);
    return true;
}

void 四角_MouseMove(Document& d, int index)
{
    if (index >= 1 && index <= 8) Handle_Set(d, d.View.WakuMarker);
}

void 四角3_MouseMove(Document& d, int index)
{
    if (index >= 1 && index <= 8) Handle3_Set(d, outline(d));
}

bool Waku_ResizeDrop(Document& d, Single x, Single y)
{
    const int f = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, f)) return false;
    d.CurElem.X = x;
    d.CurElem.Y = y;
    // The frame is copied before the marker changes, and the unchanged check below compares
    // against this copy; metrics are backed up only when the list reaches this frame.
    d.WakuBackup = d.Waku[size_t(f)];
    if (size_t(f) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(f)];
    ShapeRect& m = d.View.WakuMarker;
    Handle_Resize(d, m, d.Canvas.HandleNo);
    const WakuRec& old = d.WakuBackup;
    if (m.Width <= 0 || m.Height <= 0) {
        // Dragged past the opposite edge: the frame keeps its rectangle.
        WakuShape_Move(d, f);
        Handle_Set(d, m);
        return false;
    }
    Handle_Set(d, m);
    // A marker equal to the saved rectangle means nothing changed, so there is no relayout and no
    // undo step.
    if (m.Width == old.Width && m.Height == old.Height && m.Top == old.Y && m.Left == old.X) return false;
    enableForm(d, false);
    WakuRec& w = d.Waku[size_t(f)];
    w.X = m.Left;
    w.Y = m.Top;
    w.Width = m.Width;
    w.Height = m.Height;
    Waku_Relayout(d, f);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("サイズ変更"));
    enableForm(d, true);
    return true;
}

bool Picture_ResizeDrop(Document& d, Single x, Single y)
{
    const int n = d.CurElem.ElemNo;
    if (!List_Has(d.PicItem, d.Counts.PictureCount, n)) return false;
    d.CurElem.X = x;
    d.CurElem.Y = y;
    PictureItem& p = d.PicItem[size_t(n)];
    // The picture's own rectangle, not its outline (which is a little larger),
    // so that neither its size nor its proportions creep.
    ShapeRect r;
    r.Left = p.X;
    r.Top = p.Y;
    r.Width = p.W;
    r.Height = p.H;
    // Handle3No picks the dragged handle, and the rectangle keeps its width-to-height ratio.
    Handle_ResizeKeepRatio(d, r, d.Canvas.Handle3No);
    ShapeRect& u = outline(d);
    if (r.Width <= 0 || r.Height <= 0) {
        Handle3_Set(d, u);
        return false;
    }
    Shape_SetRect(r.Left, r.Top, r.Width, r.Height, u);
    Handle3_Set(d, u);
    enableForm(d, false);
    p.X = r.Left;
    p.Y = r.Top;
    p.W = r.Width;
    p.H = r.Height;
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("画像サイズ変更"));
    enableForm(d, true);
    return true;
}
