/*
 * Sizes the page picture from the paper size and the zoom, sets its user scale, background and
 * margin rectangle, and then fits the scroll bars to it. View_SetSize always ends by calling
 * View_SetScroll, so the bars always match the size it has just set. View_ApplyTo copies the
 * picture state onto a drawing surface. ScrollBar_SetValue sends a value change to the handler of
 * whichever bar it was given.
 */
#include "render/ViewSize.h"

#include "render/Scroll.h"
#include "platform/Runtime.h"

namespace {
int Whole(double v)
{
    return int(rt::RoundHalfEven(v));
}
}   // namespace

Single View_SetSize(Document& d)
{
    // A zero zoom is written back as 100, so the scale below is never zero.
    if (d.Counts.Zoom == 0) d.Counts.Zoom = 100;
    const double z = d.Counts.Zoom / 100.0;
    PagePictureState& p = d.View.用紙;
    const double pw = d.PageSetup.PaperWidth, ph = d.PageSetup.PaperHeight;
    // Paper twips divided by Twip1mm gives millimetres, which are then zoomed. For example, 210 mm
    // of paper at zoom 150 gives a Width of 315.
    p.Height = ph / Twip1mm * z;
    p.Width = pw / Twip1mm * z;
    p.Top = 0;
    p.Left = 0;
    p.Visible = true;
    p.ScaleTop = 0;
    p.ScaleLeft = 0;
    // The user scale is the paper in twips whatever the zoom, so drawing code always works in
    // paper twips.
    p.ScaleHeight = ph;
    p.ScaleWidth = pw;
    // The background is white when CurWaku is outside 1..WakuCount or past the end of the Waku
    // vector; otherwise it is that frame's BackColor.
    if (d.CurWaku < 1 || d.CurWaku > d.Counts.WakuCount || size_t(d.CurWaku) >= d.Waku.size()) p.BackColor = 0xFFFFFF;
    else p.BackColor = d.Waku[size_t(d.CurWaku)].BackColor;
    d.View.Scale = z;
    const auto& m = d.PageSetup.Margins;   // left, right, top, bottom (mm)
    ShapeRect& s = d.View.Shape1;
    // Margins are in millimetres (left, right, top, bottom) and become paper twips. The
    // rectangle's width is the scale width less the left and right margins.
    s.Left = Single(m[0] * double(Twip1mm));
    s.Top = Single(m[2] * double(Twip1mm));
    s.Width = Single(p.ScaleWidth - (double(m[0]) + m[1]) * Twip1mm);
    s.Height = Single(p.ScaleHeight - (double(m[2]) + m[3]) * Twip1mm);
    View_SetScroll(d);
    return 0;
}

void View_SetScroll(Document& d)
{
    ViewState& v = d.View;
    v.用紙.Left = 0;
    v.用紙.Top = 0;
    // Both bars are reset to Min, with steps of 1, and hidden before the code decides again which
    // of them show.
    for (ScrollBarState* b : {&v.HScroll1, &v.VScroll1}) {
        b->Value = b->Min;
        b->LargeChange = 1;
        b->SmallChange = 1;
        b->Visible = false;
    }
    if (v.ContainerWidth < v.用紙.Width) v.HScroll1.Visible = true;
    if (v.ContainerHeight < v.用紙.Height) v.VScroll1.Visible = true;
    // When both bars show, each is shortened by the other's thickness, and the vertical bar also
    // by the status bar.
    if (v.HScroll1.Visible && v.VScroll1.Visible) {
        v.HScroll1.Width = v.ContainerWidth - v.VScroll1.Width;
        v.VScroll1.Height = v.ContainerHeight - v.HScroll1.Height - v.StatusBarHeight;
    } else if (v.HScroll1.Visible) {
        v.HScroll1.Width = v.ContainerWidth;
    } else if (v.VScroll1.Visible) {
        v.VScroll1.Height = v.ContainerHeight;
    }
    if (v.HScroll1.Visible) {
        // Max is the overhang plus 30 (or 50 for the vertical bar), with a large step of half of
        // Max and a small step of a quarter. For example, a 300-wide picture in a 250-wide
        // container gives Max 80, LargeChange 40 and SmallChange 20.
        v.HScroll1.Max = Whole(v.用紙.Width - v.ContainerWidth + 30);
        v.HScroll1.LargeChange = Whole(v.HScroll1.Max / 2.0);
        v.HScroll1.SmallChange = Whole(v.HScroll1.Max / 4.0);
    }
    if (v.VScroll1.Visible) {
        v.VScroll1.Max = Whole(v.用紙.Height - v.ContainerHeight + 50);
        v.VScroll1.LargeChange = Whole(v.VScroll1.Max / 2.0);
        v.VScroll1.SmallChange = Whole(v.VScroll1.Max / 4.0);
    }
}

void View_ApplyTo(const Document& d, DrawSurface& surface)
{
    const PagePictureState& p = d.View.用紙;
    // Width and Height are zoomed millimetres, so multiplying by Twip1mm gives the zoomed size in
    // twips.
    surface.SetOuterSize(p.Width * Twip1mm, p.Height * Twip1mm);
    surface.SetScale(p.ScaleLeft, p.ScaleTop, p.ScaleWidth, p.ScaleHeight);
    surface.SetBackColor(p.BackColor);
}

void ScrollBar_SetValue(Document& d, ScrollBarState& bar, int value)
{
    if (value < bar.Min || value > bar.Max) return;
    bar.Value = value;
    // The handler is chosen by the identity of the bar object. Any other bar just keeps the stored
    // value.
    if (&bar == &d.View.VScroll1) VScroll1_Change(d);
    else if (&bar == &d.View.HScroll1) HScroll1_Change(d);
}
