// Name-area metrics of a frame: the widths and heights of its four name
// columns, the size of one entry's name area and of the reference character
// "織", and the separator-cut part widths of each column.
#pragma once

#include "model/Document.h"

#include <array>
#include <vector>

// Recomputes the column extents, name-area size and reference character of
// frame p's metrics and the whole of its column table; pitches, winner size and
// PitchFixed are left as they are.
void Waku_NameMetrics(Document& d, int p);
// The same with the frame's live name texts (state "0") already gathered, in
// list order.
void Waku_NameMetrics(Document& d, int p, const std::vector<int>& liveNames);

// Measures one name column (kind "NI", "NN", "NS" or "NO", column k 1..4) of
// frame p on surface: fills parts and ColWidth(k), ColHeight(k).
void Waku_ColumnExtent(Document& d, MeasureSurface& surface, const QString& kind, int k, const QString& sample,
    std::array<Single, 3>& parts, int p);

// The number-font size 1..10 at which the frame's entry-count digits fit one
// reference character (maxW wide, maxH high).
Integer Waku_FitNoFont(Document& d, Single maxW, Single maxH, int p);

// WakuEntryList := frame p's entry records sorted by row.
void Waku_BlockSizes(Document& d, int p);

// Sorts list[1..n] by row in place; equal rows keep their places.
void Entries_SortByRow(std::vector<EntryRec>& list, int n);

// The number of lines of a text split at line feeds; 0 for "".
Integer Text_LineCount(const QString& text);
