#include "canvas/Track.h"

#include "canvas/NameDrop.h"
#include "model/Kinds.h"
#include "platform/Runtime.h"
#include "render/ViewSize.h"

#include <algorithm>
#include <cmath>

namespace {

// The running value stepped by half a millimetre, kept within the bar's range
// so that scrolling back acts at once; the bar takes it rounded.
bool step(Document& d, ScrollBarState& bar, Single& running, double by)
{
    const double hi = std::max(0, bar.Max);
    running = Single(std::clamp(double(running) + by, 0.0, hi));
    const int v = int(rt::RoundHalfEven(running));
    if (v == bar.Value) return false;
    ScrollBar_SetValue(d, bar, v);
    return bar.Value == v;
}

}   // namespace

bool Page_AutoScroll(Document& d, Single x, Single y)
{
    ViewState& v = d.View;
    const PagePictureState& p = v.用紙;
    CanvasState& c = d.Canvas;
    bool moved = false;
    if (v.VScroll1.Visible && p.ScaleHeight > 0) {
        const double at = p.Top + double(y) * p.Height / p.ScaleHeight;
        const double below = v.ContainerHeight - v.HScroll1.Height - 10 - at;
        if (below < AutoScrollMargin) moved |= step(d, v.VScroll1, c.ScrollPosV, 0.5);
        else if (at < AutoScrollMargin) moved |= step(d, v.VScroll1, c.ScrollPosV, -0.5);
    }
    if (v.HScroll1.Visible && p.ScaleWidth > 0) {
        const double at = p.Left + double(x) * p.Width / p.ScaleWidth;
        const double right = v.ContainerWidth - 10 - at;
        if (right < AutoScrollMargin) moved |= step(d, v.HScroll1, c.ScrollPosH, 0.5);
        else if (at < AutoScrollMargin) moved |= step(d, v.HScroll1, c.ScrollPosH, -0.5);
    }
    return moved;
}

bool 用紙_MouseMove(Document& d, Single x, Single y)
{
    CanvasState& c = d.Canvas;
    if (c.PressButton != 1) return false;
    const QString& mode = c.DragMode;
    if (!mode.startsWith(u'C') && !mode.startsWith(u'M')) return false;
    SelEntry& e = d.CurElem;
    if (x == e.X && y == e.Y) return false;   // no real move

    bool moved = false;
    if (CodeIsOneOf(mode, {"COT", "MOT"})) {
        // The band spans the press point and the pointer, whichever way it goes.
        ShapeRect& g = d.View.Grp;
        g.Left = std::min(e.X, x);
        g.Top = std::min(e.Y, y);
        g.Width = std::fabs(x - e.X);
        g.Height = std::fabs(y - e.Y);
        g.BorderColor = 0xFF0000;
        g.Visible = true;
        c.DragMode = QStringLiteral("MOT");
        moved = true;
    } else if (mode == QLatin1String("MWK")) {
        ShapeRect& m = d.View.WakuMarker;
        m.Left = Single(double(m.Left) + double(x) - double(e.X));
        m.Top = Single(double(m.Top) + double(y) - double(e.Y));
        e.X = x;
        e.Y = y;
        moved = true;
    }
    return Page_AutoScroll(d, x, y) || moved;
}

bool 用紙_DragOver(Document& d, Single x, Single y)
{
    bool moved = false;
    // A name from the player list outlines the name box it would fill.
    if (d.Canvas.DragMode == QLatin1String("ND")) moved = NameGrid_DragOver(d, x, y);
    // A text shows where it would land.
    if (CodeIsOneOf(d.Canvas.DragMode, {"CCW", "CTO", "CTP", "CTD", "CCT", "CBT", "CTM", "CTY", "MTY"})) {
        std::vector<ShapeRect>& u = d.View.Unt;
        if (u.size() < 2) u.resize(2);
        u[0].Visible = false;
        u[1].Width = u[0].Width;
        u[1].Height = u[0].Height;
        u[1].Left = x - d.CurElem.OffsetX;
        u[1].Top = y - d.CurElem.OffsetY;
        u[1].Visible = true;
        moved = true;
    }
    return Page_AutoScroll(d, x, y) || moved;
}
