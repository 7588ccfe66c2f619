// Names dropped on the bracket's name boxes: a row of the player list
// dropped onto a box fills it (or exchanges players with it), and a name box
// dragged with Alt onto another exchanges the two rows of one frame or copies
// the row into another frame. Positions are page twips.
#pragma once

#include "model/Document.h"

class PlayerList;

// The list's current row dropped at (x, y): onto an empty name box the row
// moves into it and leaves the list; onto a named box (blanks count as a
// name) the two exchange name, affiliation, その他 and, where the row has
// them, team members, the list row staying. The frame is laid out again,
// drawn, "名前ドロップ". False (nothing changed) beside every name box.
bool NameGrid_DropOnBox(Document& d, PlayerList& list, Single x, Single y);
// After every list drop, box found or not: the list's own undo ring starts
// afresh and its status line is refreshed.
void NameGrid_DropFollowUp(PlayerList& list);

// The name box pressed last (CurElem, in the current frame) dropped at
// (x, y) onto another box: within a frame the players change places (numbers
// and seeds stay with their rows); into another frame the row is copied,
// asking "上書きしますか？" before a name is overwritten. Each box follows
// its own frame's name-box option; "名前ドロップ". False when nothing changed
// (no box there, or the question answered Cancel).
bool Name_MoveToBox(Document& d, Single x, Single y);

// "ND", a name dragged from the player list over (x, y): the outline jumps
// onto the name box under the pointer, whose frame becomes current.
bool NameGrid_DragOver(Document& d, Single x, Single y);
