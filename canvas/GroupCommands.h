// The commands of the element-group pop-up グループ編集: the group deleted
// as a whole, one font for all its texts, the group copy armed for
// ｺﾒﾝﾄ貼付, the members lined up on one edge of the group box and spread
// with equal gaps. Each works on the group selection (SelList 1..SelCount).
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"

// 削除(&D): deletes every member (frame 1 is emptied in place, other frames
// go and the rest are renumbered; texts, pictures and free lines get state
// "2"), dissolves the group, redraws and records "グループ削除". True when
// the frames changed (the window then refreshes its command buttons).
bool GroupDelete_Click(Document& d);

// ﾌｫﾝﾄ(&F): the font dialog, preset from the first member when it is a
// text (else it shows dialog, what it showed last), gives every text member
// the chosen font; X and Y stay, the group stays selected. Every confirmed
// dialog redraws and records "フォント変更", also when no member is a text or
// none changed. False (nothing done) when cancelled.
bool GroupFont_Click(Document& d, FontSpec& dialog);

// ｺﾋﾟｰ(&C) is グループコピー_Click of commands/TextCopyPaste.h, beside the paste.

// 整列: every member to the group box's left, right, top or bottom edge.
// Undo "左端揃え", "右端揃え", "上端揃え", "下端揃え".
void LeftOrder_Click(Document& d);
void RightOrder_Click(Document& d);
void TopOrder_Click(Document& d);
void UnderOrder_Click(Document& d);
// 間隔: the members, ordered by their recorded X (Y), spread so that the gaps
// between neighbours are equal, the first and last staying; three members or
// more, else nothing. Undo "左右均等配置", "上下均等配置". True when done.
bool LRKintou_Click(Document& d);
bool UDKintou_Click(Document& d);
