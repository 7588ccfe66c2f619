// Lookup indexes built from the element lists: name texts and name boxes by
// frame, row and column; bracket lines by frame, kind, round and row; texts by
// frame, row and round; and the entry records of one frame. Each builder
// discards its table and fills a new one.
#pragma once

#include "model/Document.h"

#include <QString>
#include <algorithm>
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

// Rebuilds d.LineIndex (frame, kind 0..3, round 0..M+2, row 0..R) from LnItem,
// and d.JoinedLinesMore with the joining lines kind 2 has no place for.
void Index_Lines(Document& d);
// LineIndex brought up to date when, since it was last built whole, only the
// lines of frame w changed: frame w's part is cleared and indexed again (the
// whole table is rebuilt when its bounds no longer fit the document). The
// table then holds what Index_Lines would build. `firstLine`: no line of frame
// w comes before it in d.LnItem.
void Index_LinesOfWaku(Document& d, int w, int firstLine = 1);

// The key of a (frame, round, row) place in d.JoinedLinesMore.
inline int64_t Index_JoinKey(int f, int q, int s)
{
    return (int64_t(f) << 32) | (int64_t(q & 0xFFFF) << 16) | int64_t(s & 0xFFFF);
}

// Calls fn(line number) for every shown joining line (L2) of frame f that
// reaches round q and lists row s, as Index_Lines left them: the one kind 2
// of d.LineIndex holds, then the others in list order.
template <class F> void Index_ForJoinedLines(const Document& d, int f, int q, int s, F fn)
{
    if (const Long l = d.LineIndex.Get(f, 2, q, s)) fn(l);
    if (d.JoinedLinesMore.empty() || q < 0 || s < 0) return;
    const int64_t key = Index_JoinKey(f, q, s);
    auto it = std::lower_bound(d.JoinedLinesMore.begin(), d.JoinedLinesMore.end(), std::pair<int64_t, Long>{key, 0});
    for (; it != d.JoinedLinesMore.end() && it->first == key; ++it) fn(it->second);
}

// Rebuilds d.LineIndexWaku (kind 0..3, round 0..T, row 0..E) for frame w.
// `firstLine`: no line of frame w comes before it in d.LnItem (a caller that
// knows where the frame's lines begin saves scanning the others).
void Index_LinesWaku(Document& d, int w, int firstLine = 1);
// Enters lines from..count of frame w into d.LineIndexWaku as Index_LinesWaku
// does, keeping what it holds: after lines were only appended to the list
// (and none of the indexed ones changed state, kind class, rows, round or
// step), the table then holds what Index_LinesWaku would build.
void Index_LinesWakuAdd(Document& d, int w, int from);

// Fills table (frame, row 0..R, round 0..M+2) from items 1..count of list;
// kind "" takes every kind code.
void Index_Texts(
    Document& d, int count, const std::vector<TextItem>& list, Table<Integer, 3>& table, const QString& kind);

// Fills d.WakuEntryList with frame w's entry records at 1..n (no elements when
// n is 0).
void Entries_SelectWaku(Document& d, int w, Integer& n);
