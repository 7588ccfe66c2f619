// The eight sizing handles around the frame marker, held as shapes in page
// twips (d.View.Handles): placing, showing and hiding them.
#pragma once

#include "model/Document.h"

// Side of one frame handle in page twips.
constexpr Single HandleSize = 100.0f;

// Places handles 1..8 centred on the corners and edge midpoints of target and
// shows them.
void Handle_Set(Document& d, const ShapeRect& target);
// Hides handles 0..8.
void Handle_Hide(Document& d);
