// Name rows: re-positions every name text and name box of a frame from the
// frame's current geometry and the real line count of each text.
#pragma once

#include "model/Document.h"

// Lays frame p out, then places the texts and box of each of its rows.
void Waku_NameRows(Document& d, int p);
