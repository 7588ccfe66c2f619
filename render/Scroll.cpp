/*
 * Scrolling moves the page picture by minus the bar's value; these handlers make no redraw.
 */
#include "render/Scroll.h"

void VScroll1_Change(Document& d)
{
    d.View.用紙.Top = -d.View.VScroll1.Value;
    if (d.View.Shape2.size() > 2) d.View.Shape2[2].Top = Single(-d.View.VScroll1.Value);
}

void HScroll1_Change(Document& d)
{
    d.View.用紙.Left = -d.View.HScroll1.Value;
}
