// Lines, boxes and bracket pieces: the line and box element lists drawn in
// their styles, square and rounded boxes, and the rounded parenthesis pieces.
#pragma once

#include "render/Render.h"

// The live elements of one line list, each as one straight line in its style;
// a style index of 0 draws nothing. Solid lines widen on the printer.
void Lines_Draw(Document& d, std::vector<LineItem>& list, int count, int page, DrawSurface& surface);
// The live elements of one box list, each square or rounded as its box style says.
void Boxes_Draw(Document& d, std::vector<LineItem>& list, int count, int page, DrawSurface& surface);

// One box at (x, y) of w × h in style b. A border width of 0 is written as 1
// into the style record by the square box.
void Box_DrawSquare(double x, double y, double w, double h, DrawSurface& surface, BoxStyle& b);
// bg is the page picture's background colour, which erases the corners.
void Box_DrawRound(double x, double y, double w, double h, DrawSurface& surface, const BoxStyle& b, int32_t bg);

// One bracket piece of kind 1 (arch below the box), 2 (cup in the box),
// 3 (left parenthesis) or 4 (right parenthesis); other kinds draw nothing.
void Bracket_Draw(int kind, double x, double y, double w, double h, DrawSurface& surface, int32_t color);

// Draws one line element straight onto the page picture in its style (fill not
// 0: as a box outline filled with the picture's fill colour).
void LineStyle_Apply(Document& d, DrawSurface& pagePicture, const LineItem& line, int fill);

// The style records, or a blank record for an index out of range.
const LineStyle& LineStyle_Of(const Document& d, int index);
BoxStyle* BoxStyle_Ptr(Document& d, int index);
