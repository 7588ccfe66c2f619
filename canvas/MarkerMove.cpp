#include "canvas/MarkerMove.h"

#include "layout/Relayout.h"
#include "model/Undo.h"
#include "render/Handles.h"

// Moves the current frame to the frame marker. The difference between the marker's top-left corner
// and the frame's X, Y shifts the frame's elements through Waku_MoveItems, and then the frame
// takes the marker's corner.
bool Waku_MoveToMarker(Document& d)
{
    const int f = d.CurWaku;
    const ShapeRect& m = d.View.WakuMarker;
    // The handles go round the marker even when the frame is missing or has not moved.
    Handle_Set(d, m);
    if (!List_Has(d.Waku, d.Counts.WakuCount, f)) return false;
    WakuRec& w = d.Waku[size_t(f)];
    const Single dx = Single(m.Left - w.X), dy = Single(m.Top - w.Y);
    if (dx == 0 && dy == 0) return false;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    Waku_MoveItems(d, f, dx, dy);
    w.X = m.Left;
    w.Y = m.Top;
    ShellHooks::Call(d.Hooks.Page_Redraw);
    d.Canvas.DragMode.clear();
    Undo_Save(d, QStringLiteral("表示枠移動"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}
