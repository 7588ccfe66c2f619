// Commands of the page picture's pop-up menus that the main window runs
// itself rather than through a window of their own.
#pragma once

#include "model/Document.h"

// The text pop-up's フォント(&F): the font command of the pressed element's
// text category for the current frame, with the window disabled meanwhile;
// the page is redrawn when a font was chosen, and the selection marks go
// either way. False when the dialog was cancelled.
bool テキストフォント_Click(Document& d);
