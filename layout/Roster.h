// The roster buffer (one row per entry of a frame group) and the generation
// of a frame's name texts and name boxes from it, by frame type.
#pragma once

#include "model/Document.h"

// Re-dimensions the six roster arrays to rows 0..n, all empty.
void Roster_Redim(Document& d, int n);
// Fits the buffer to the entry count of frame's group at frame's level,
// keeping the rows that still fit.
void Roster_Resize(Document& d, int frame);
// Rebuilds the buffer from the name texts and name boxes of frames p..q
// (an empty number text gets its entry number, in the document too).
void Roster_FromWaku(Document& d, int p, int q);
// Generates the name texts and boxes of frames p..q from the buffer: numbers
// the empty rows, lays each frame out, removes its old name items, places the
// new ones by frame type and rebuilds the name index. x is not read.
void Roster_ToWaku(Document& d, int p, int x, int q);

// Placement of rows first..last of frame w (entry = first entry + row - 1).
// Lists: x0 is the list's outer edge, y0 the centre of the first row.
void Roster_PlaceLeft(Document& d, int first, int last, Single x0, Single y0, int w, int pair);
void Roster_PlaceRight(Document& d, int first, int last, Single x0, Single y0, int w, int pair);
// Rows of a type "1" frame: x0 the centre line of the first slot, y0 the top
// edge of the name area.
void Roster_PlaceVertical(Document& d, int first, int last, Single x0, Single y0, int w, int pair);
void Roster_PlaceHorizontal(Document& d, int first, int last, Single x0, Single y0, int w, int pair);
