// Lookup indexes built from the element lists: name texts and name boxes by
// frame, row and column; bracket lines by frame, kind, round and row; texts by
// frame, row and round; and the entry records of one frame. Each builder
// discards its table and fills a new one.
#pragma once

#include "model/Document.h"

#include <QString>
#include <vector>

// Column codes of d.NameIndex.
enum NameColumn : int { ColNI = 1, ColNN = 2, ColNS = 3, ColNO = 4, ColON = 5 };
// Line-kind codes of d.LineIndex and d.LineIndexWaku.
enum LineIndexKind : int { LkStep = 1, LkJoinedStep = 2, LkRound = 3 };

// Largest entry count (R) and largest rounds-left value (M) over frames 1..WakuCount.
int Index_MaxEntries(const Document& d);
int Index_MaxRoundsL(const Document& d);

// Rebuilds d.NameIndex (frame, row, column 0..5) from NameItem and OnItem.
void Index_NameItems(Document& d);

// Rebuilds d.LineIndex (frame, kind 0..3, round 0..M+2, row 0..R) from LnItem.
void Index_Lines(Document& d);
// LineIndex brought up to date when, since it was last built whole, only the
// lines of frame w changed: frame w's part is cleared and indexed again (the
// whole table is rebuilt when its bounds no longer fit the document). The
// table then holds what Index_Lines would build.
void Index_LinesOfWaku(Document& d, int w);

// Rebuilds d.LineIndexWaku (kind 0..3, round 0..T, row 0..E) for frame w.
void Index_LinesWaku(Document& d, int w);

// Fills table (frame, row 0..R, round 0..M+2) from items 1..count of list;
// kind "" takes every kind code.
void Index_Texts(Document& d, int count, const std::vector<TextItem>& list,
                 Table<Integer, 3>& table, const QString& kind);

// Fills d.WakuEntryList with frame w's entry records at 1..n (no elements when
// n is 0).
void Entries_SelectWaku(Document& d, int w, Integer& n);
