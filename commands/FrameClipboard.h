// Whole frames from the page menu: cut, copy and paste of a frame with all it
// owns (names, lines, texts, results, tables, pictures), deleting the current
// frame, inserting an empty one at the clicked point, and deleting frames by
// scope. The frame clipboard names its frame and follows it when frames are
// renumbered (model/CopyBuffer.h).
#pragma once

#include <QString>

struct Document;
struct Form1State;

// Shown when the lists or the frame table cannot take the pasted frame whole.
extern const QString WakuPasteFullMessage;

// The current frame goes to the frame clipboard, to be moved (cut) or
// duplicated (copy) by the next paste. Nothing else changes.
void 枠切取_Click(Document& d);
void 枠コピー_Click(Document& d);
// A new frame at the point of the right click (CurElem) on the current page,
// a copy of the clipboard's frame with all its elements shifted by the move
// (advancing names and page numbers left out, pictures kept in place); a copy
// becomes a one-page block of a new group, a cut keeps its group and deletes
// the source. The first live frame of the page becomes current and the
// clipboard empties. "枠貼付".
void 枠貼付_Click(Document& d, Form1State& s);
// Deletes the current frame with all it owns; frame 1 is emptied and reset in
// place instead, and a page left without a frame gets a new one. "枠削除".
void 枠削除_Click(Document& d, Form1State& s);
// Removes the empty frames of the current page (comments included) and puts a
// 2500 × 2500 twip frame of a new group at the clicked point. "枠挿入".
void 枠挿入_Click(Document& d, Form1State& s);
// Deletes every frame or the current one ("削除する"); with none left a new
// frame stands on page 1. The page count keeps every page that still holds a
// live element. "枠ごと削除".
void 枠ごと削除(Document& d, Form1State& s);
