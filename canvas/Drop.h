// The drops on the page picture: every drag that ends over the page, told
// apart by the kind of control it started from, becomes an edit of the
// document (an element or a group moved, a frame or a picture resized, a
// name or words placed), drawn and recorded as one undo step.
#pragma once

#include "model/Document.h"
#include "platform/DragSource.h"

class PlayerList;
struct WordPalette;

// What the windows a drag came from hand to its drop: the player list (for
// NameGrid) and the word palette's choice (for CmdDrag); a drop whose window
// is missing does nothing.
struct DropData {
    PlayerList* List = nullptr;
    const WordPalette* Words = nullptr;
};

// A drag from source ends at (x, y): CmdDrag, NameGrid, 用紙, 四角, 四角3, Unt
// and Grp each make their edit; any other source does nothing. A drop of
// 用紙, Unt or Grp exactly at the press point changes nothing. True when the
// document changed (and an undo step was recorded).
bool 用紙_DragDrop(Document& d, DragSource source, Single x, Single y, const DropData& data = {});

// The end of an element move: the element numbered by CurElem, of CurElem's
// kind (BV, CT, CW, TD, TO, TY, TP, TM, BT, "P " or L5), takes the outline's
// place; the outline is hidden. Other kinds store nothing.
void Item_StorePosFromOutline(Document& d, ShapeRect& outline);
// The end of a move of a bracket line reaching the top of its tree: the line
// numbered by CurElem takes value as its position across the tree (Y, or X
// in a frame of type "1", whose tree grows upwards); the outline is hidden.
void Line_StoreYFromOutline(Document& d, ShapeRect& outline, Single value);
// Moves the texts (TO, TY, TP, CT, CW, TM, BT) and pictures of the group
// selection by CurElem's grab offset, their selection entries with them.
void Group_OffsetItems(Document& d);
// Adds CurElem's grab offset to text n of a text list.
void TextItem_Offset(Document& d, std::vector<TextItem>& list, int count, Integer n);
