// Enabling of the group commands (align left, right, top, bottom; distribute
// across and down) for the members of the group selection.
#pragma once

#include "model/Document.h"

// Enables the six group commands, then disables those that would put two
// members on top of each other: members in one column (left and right edges
// each closer than the width of "AB") disable top and bottom alignment and
// the spacing across; members in one row (tops and bottoms each closer than
// the height of "A") disable left and right alignment and the spacing down.
// Both spacings are disabled for fewer than three members. The tolerances
// are measured on d.MeasurePic in its current font, in page twips.
void Seiretu_Check(Document& d);
