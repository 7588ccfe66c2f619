// View sizing and scrolling: the page picture takes the paper at the current
// zoom with a paper-twips user scale, its background and margin rectangle,
// and the scroll bars of its container fit it.
#pragma once

#include "model/Document.h"
#include "platform/Surface.h"

// Sizes the page picture (d.View.用紙) and the margin rectangle Shape1, then
// View_SetScroll. Returns 0.
Single View_SetSize(Document& d);
// Puts the page picture at the container's corner and decides which scroll
// bars show, with their ranges and steps (whole millimetres).
void View_SetScroll(Document& d);
// Gives a surface the page picture's outer size, paper-twips scale and background.
void View_ApplyTo(const Document& d, DrawSurface& surface);
// Sets a scroll bar's value and raises its change handler; a value outside
// the bar's range is refused and changes nothing.
void ScrollBar_SetValue(Document& d, ScrollBarState& bar, int value);
