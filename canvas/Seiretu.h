// Enabling of the group commands (align left, right, top, bottom; distribute
// across and down) for the members of the group selection.
#pragma once

#include "model/Document.h"

// Enables the six group commands, then disables the two distribute commands
// when the group has two members or fewer.
void Seiretu_Check(Document& d);
