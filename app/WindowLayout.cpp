/*
 * Places the page container and both scroll bars in d.View from the window's size, and steps the
 * vertical scroll bar for the mouse wheel.
 */
#include "app/WindowLayout.h"

#include "model/Document.h"
#include "render/ViewSize.h"

bool Form_Resize(Document& d, const WindowMetrics& m)
{
    if (m.OuterWidth <= 200 || m.OuterHeight <= 500) return false;
    ViewState& v = d.View;
    v.VScroll1.Width = 5;
    v.HScroll1.Height = 5;
    v.StatusBarHeight = 5;
    v.ContainerWidth = m.ScaleWidth - 1;
    // The container leaves room below for the status bar and a further 5. For example, ScaleHeight
    // 200 gives 200 - 5 - 5 = 190, so the vertical bar is 189 high.
    v.ContainerHeight = m.ScaleHeight - v.StatusBarHeight - 5;
    v.VScroll1.Left = v.ContainerWidth - v.VScroll1.Width;
    v.VScroll1.Top = 0;
    v.VScroll1.Height = v.ContainerHeight - 1;
    v.HScroll1.Left = 0;
    v.HScroll1.Top = v.ContainerHeight - v.HScroll1.Height - 0.5;
    v.HScroll1.Width = v.ContainerWidth - v.VScroll1.Width;
    View_SetScroll(d);
    return true;
}

void vbWheelMinus(Document& d, Form1State& s)
{
    ScrollBarState& b = d.View.VScroll1;
    // The bound keeps Value + 5 at or below 32767.
    if (b.Value <= 32762) ScrollBar_SetValue(d, b, b.Value + 5);
    ++s.RepaintCount;
}

void vbWheelPlus(Document& d, Form1State& s)
{
    ScrollBarState& b = d.View.VScroll1;
    // The bound keeps Value - 5 at or above -32768.
    if (b.Value >= -32763) ScrollBar_SetValue(d, b, b.Value - 5);
    ++s.RepaintCount;
}

void vbMButtonUp() {}

void Wheel_Event(Document& d, Form1State& s, int delta)
{
    if (s.WheelBusy) return;
    s.WheelBusy = true;
    if (delta < 0) vbWheelMinus(d, s);
    else vbWheelPlus(d, s);
    s.WheelBusy = false;
}
