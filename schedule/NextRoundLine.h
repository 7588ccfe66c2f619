// Whether the group selection holds a bracket line together with the line
// that carries it into the next round: the test before the match-number
// items of the group pop-up menus are offered.
#pragma once

#include "model/Document.h"

bool Sel_HasNextRoundLine(const Document& d);
