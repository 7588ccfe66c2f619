// Re-layout of a frame after any change: every element of the frame is
// recomputed, anchored again, scaled from the frame's old rectangle or
// snapped to the slot under it; and moving every element of a frame by an
// offset when the frame is dragged without resizing.
#pragma once

#include "model/Document.h"

// Lays every element of frame w out again, in a fixed order: name index, name
// rows, bracket lines, scores, advancing names, strike-outs, winner texts,
// comments, words, result details, match numbers and schedule texts, free and
// schedule lines, time and date texts; then hides the selection marks. The
// caller copies the frame into d.WakuBackup (and its metrics into
// d.MetricsBackup) before changing it.
void Waku_Relayout(Document& d, int w);
// Waku_Relayout without building the name index first, for a caller that
// lays several frames out in a row after one Index_NameItems. Laying a frame
// out moves, measures and shows or hides its names and boxes but adds,
// deletes or renumbers none and changes no frame's entry count, so the index
// built before the first frame still holds for the next.
void Waku_RelayoutIndexed(Document& d, int w);
// Waku_Relayout of frame w after a change that kept its rectangle (names
// typed or moved): its present record and metrics are the backup.
void Waku_RelayoutInPlace(Document& d, int w);

// The frame's bracket lines from its name boxes and round coordinates.
void Waku_RelayoutLines(Document& d, int w);

// Free lines of frame w scaled from the old rectangle; schedule lines placed
// again just beyond their round's line.
void FreeLines_Relayout(Document& d, int w);

// Offset of a schedule line from its round's line, in twips.
constexpr Single ScheduleLineOffset = 34.02f;

// Adds (dx, dy) to the position of every element of frame w in the name,
// winner, match-number, score, comment, word, detail and time lists and in
// every line list. Advancing names, page numbers and pictures stay.
void Waku_MoveItems(Document& d, int w, Single dx, Single dy);
void TextList_Move(std::vector<TextItem>& list, Integer count, int w, Single dx, Single dy);
void LineList_Move(std::vector<LineItem>& list, Integer count, int w, Single dx, Single dy);
