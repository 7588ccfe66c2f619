// Selection markers over the page picture, held as shapes in page twips: the
// eight sizing handles of the frame marker (d.View.Handles, 四角) and of a
// picture outline (d.View.Handles3, 四角3), the element outlines Unt, and the
// new rectangle a dropped handle gives.
#pragma once

#include "model/Document.h"
#include "platform/Surface.h"

// Sides of one frame handle and of one picture handle, in page twips.
constexpr Single HandleSize = 100.0f;
constexpr Single Handle3Size = 70.0f;

// Places handles 1..8 centred on the corners and edge midpoints of target
// (1 top, 2 bottom, 3 left, 4 right, 5 top-right, 6 bottom-left, 7 top-left,
// 8 bottom-right), gives each its sizing pointer and shows them.
void Handle_Set(Document& d, const ShapeRect& target);
void Handle3_Set(Document& d, const ShapeRect& target);
// Hides handles 0..8.
void Handle_Hide(Document& d);
void Handle3_Hide(Document& d);

// Lays the outline target over the rectangle from (x, y) with extent (w, h)
// (negative extents allowed), 0.1 mm larger (0.5 mm for a zero extent), Tag
// the sign of w, and shows it.
void Shape_SetRect(Single x, Single y, Single w, Single h, ShapeRect& target);

// Hide the element outlines Unt 0..SelCount and the picture handles / the
// group rectangle, and clear the canvas's drag mode.
void Sel_HideMarks(Document& d);
void Sel_HideGroup(Document& d);

// Applies the drop of handle n (CurElem: press point in OffsetX/OffsetY, drop
// point in X/Y) to the target's rectangle: the edges of the handle move by the
// pointer's way; any n outside 1..7 acts as 8.
void Handle_Resize(Document& d, ShapeRect& target, int n);
// The same for a picture outline, keeping its width-to-height ratio.
void Handle_ResizeKeepRatio(Document& d, ShapeRect& target, int n);

// Lays one outline Unt(i) over each member i of the group selection, measures
// the group bounds again and updates the group commands. Nothing happens while
// the group rectangle is hidden.
void Sel_ShowMarks(Document& d);

// Draws what lies over the page picture from d.View onto a surface: the
// margin rectangle (when shown), the group rectangle, the element outlines,
// the frame marker, the drag image and the visible handles of both kinds.
void View_DrawMarks(const Document& d, DrawSurface& surface);
