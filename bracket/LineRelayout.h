// Relayout of existing bracket lines: after a frame's size, position, type,
// blocks or name boxes changed, its lines follow the new geometry. No line is
// made or removed; kinds, rounds, row lists, styles and winner flags stay.
#pragma once

#include "model/Document.h"

// The lines of frame f that start in round 1.
void Lines_RelayoutFirstRound(Document& d, int f);

// The lines of frame f that start in rounds 2 to its tree levels, and the
// connectors below them.
void Lines_RelayoutTree(Document& d, int f);
