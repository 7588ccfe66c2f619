// The zoom items of the View menu at which the page picture would pass 7500
// screen pixels are disabled each time the menu opens.
#pragma once

struct Document;
struct Form1State;

// The largest page picture, in screen pixels either way, a zoom may give.
constexpr double ZoomPixelLimit = 7500;

// Runs as the View menu opens: hides the selection markers and sets the
// enabled state of every zoom item from the page picture's size at the
// checked zoom and the screen's twips per pixel. Without a checked zoom item
// nothing changes.
void 表示_Click(Document& d, Form1State& s, double twipsPerPixelX, double twipsPerPixelY);
