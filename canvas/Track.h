// Following the pointer between a press on the page and its end: the rubber
// band, the frame marker moved by its edge, the ghost of a dragged text and
// the scrolling of the view when the pointer nears its edges. Positions are
// page twips; nothing here draws the page again.
#pragma once

#include "model/Document.h"

// How near an edge of the view the pointer scrolls it, in display millimetres.
constexpr double AutoScrollMargin = 17.01;

// The pointer moved over the page (buttons held or not). Acts only after a
// left press whose gesture is still under way ("C…" or "M…"): the band spans
// the press point and the pointer ("MOT"), the frame marker follows the
// pointer ("MWK"), and the view may scroll. True when a marker or the view
// moved.
bool 用紙_MouseMove(Document& d, Single x, Single y);

// A drag passes over (x, y): a dragged text shows its ghost Unt(1) where it
// would land, a name from the player list ("ND") outlines the name box under
// the pointer, and the view may scroll. True when a
// marker or the view moved.
bool 用紙_DragOver(Document& d, Single x, Single y);

// One scrolling step for a pointer at (x, y): near the bottom (right) edge of
// the view the running value ScrollPosV (ScrollPosH) grows by 0.5, near the
// top (left) edge it shrinks by 0.5; it stays within the bar's range and the
// bar takes it rounded half to even. True when a bar's value changed.
bool Page_AutoScroll(Document& d, Single x, Single y);
