// The bounds of a group selection, widened entry by entry.
#pragma once

#include "model/Document.h"

// Widens d.Canvas.GroupBox (min X, max X, min Y, max Y) by the entry's own
// rectangle (X, Y, W, H as recorded in the entry; negative extents as they are).
void Sel_WidenBounds(Document& d, const SelEntry& e);
