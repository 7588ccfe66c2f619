// The two clipboards of the page that name records by number: the element copy
// buffer (CopyMode/CopyIdx, a text copied for コメント貼付) and the frame
// clipboard (WakuClip, a frame cut or copied for 枠貼付). Every deletion that
// closes a list up or deletes the named record tells them here, so that a
// paste never takes another record than the one the user copied.
#pragma once

#include "model/Delete.h"

// The text list (1..10) that a copied element of kind `mode` lives in
// (TO/TY 3, TP 5, CT 6, CW 7, TM/BT 10); 0 for a group copy or no copy.
int CopyBuffer_List(const QString& mode);
// True while a single element is buffered (not a group copy, not empty).
bool CopyBuffer_HoldsElement(const Document& d);
// Empties a single-element copy; an armed group copy stays.
void CopyBuffer_Empty(Document& d);
// Text list k was closed up (records taken out and the rest renumbered): a
// single-element copy that points into it is emptied.
void CopyBuffer_ListClosedUp(Document& d, int k);
// The same, naming the list by the vector itself (any of the ten text lists).
void CopyBuffer_ListClosedUp(Document& d, const std::vector<TextItem>& list);
// Element idx of text list k was deleted: the buffer is emptied when it holds
// exactly that element.
void CopyBuffer_ElementDeleted(Document& d, int k, int idx);

// The frame clipboard after frames were renumbered: it follows its frame
// through the map, and is emptied when that frame was deleted.
void WakuClip_Follow(Document& d, const WakuMap& map);
// Empties the frame clipboard (a frame deleted by the user, a new document).
void WakuClip_Empty(Document& d);
