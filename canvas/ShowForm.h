// What the main window does before it shows a dialog or tool window through
// its launcher: the drag state emptied and the group markers removed.
#pragma once

#include "model/Document.h"

// Removes every selection marker but the first, which stays as the drag outline.
void Unt_Unload(Document& d);
// The launcher's first steps: no drag in progress, no group markers.
void ShowForm_Prepare(Document& d);
