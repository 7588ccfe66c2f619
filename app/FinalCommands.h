// Page pop-up commands that insert a group's final-match frame (決勝戦挿入) and
// its placement-match frames (決定戦挿入).
#pragma once

struct Document;

// Inserts (or moves) the final frame of the group of the block frame found on
// the current page at the last mouse press; asks first when the group already
// has one. Returns false when nothing was done.
bool 決勝戦挿入_Click(Document& d);
// Inserts the placement frame of level index (3, 5, 7, 12) for the block frame
// found on the current page; records the snapshot even when none is found.
void 決定戦_Click(Document& d, int index);
