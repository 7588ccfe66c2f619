// Copying and pasting the chart's free texts through the element copy buffer
// (d.Canvas.CopyMode/CopyIdx/CopyBuf/CopyTop, model/CopyBuffer.h): a single
// text copied from the text pop-up (its text also goes to the system
// clipboard), a group armed by the group pop-up's copy, and the paste of
// either at the point of the press that opened the page pop-up.
#pragma once

#include "model/Document.h"

#include <optional>

// コピー(&C) of the text pop-up: buffers the text under the pop-up (CurElem;
// kinds TO, TY, TP, CT, CW, TM, BT) with the first selection outline's corner
// as its origin and returns the text for the system clipboard (the hit
// text's). nullopt, with nothing buffered, for another kind.
std::optional<QString> コメントコピー_Click(Document& d);

// ｺﾋﾟｰ(&C) of the group pop-up: arms a group copy with the group outline's
// corner as its origin; the paste copies what is selected when it runs.
void グループコピー_Click(Document& d);

// ｺﾒﾝﾄ貼付 of the page pop-up: pastes the buffered text at the press point,
// or, after a group copy, every selected text (TO, TY, CT, CW, TM, BT) moved by
// the offset from the copy origin to the press point, selects the copies and
// moves the group outline the same way (blue). Records "コメント貼付", also
// when nothing was pasted, then redraws.
void コメント貼付_Click(Document& d);

// Appends to list (counted by count) a copy of its element src at (x, y) on
// the current page, owned by the frame under the point; match numbers,
// schedule texts and words snap to the slot under it, other kinds are only
// measured. The new element's number, 0 when none was added (src outside the
// list, the list full).
Integer Text_PasteCopy(Document& d, std::vector<TextItem>& list, Integer& count, Integer src, Single x, Single y);
