/*
 * Builds the lookup tables that other code reads by position instead of scanning the element
 * lists. The table bounds come from the largest entry count (R) and the largest rounds-left value
 * (M) over all frames. Name texts and name boxes go into NameIndex, and shown lines go into
 * LineIndex. A second joining line of the same place goes into JoinedLinesMore, which is kept
 * sorted for binary search. Index_LinesOfWaku redoes one frame's part in place, Index_LinesWaku
 * and Index_LinesWakuAdd fill the per-frame table, and Index_Texts and Entries_SelectWaku serve
 * texts and entry records.
 */
#include "model/Indexes.h"

#include "model/Kinds.h"
#include "model/RowList.h"
#include "model/TableLimits.h"

#include <algorithm>

namespace {
int wakuCount(const Document& d)
{
    // A negative count is treated as 0 so that it can serve as a table bound.
    return std::max<int>(0, d.Counts.WakuCount);
}

int nameColumn(const QString& kind)
{
    // Only the two-letter codes NI, NN, NS and NO map to columns 1..4; any other kind gives 0 and
    // is not indexed.
    if (kind.size() != 2 || kind[0] != u'N') return 0;
    switch (kind[1].unicode()) {
    case u'I': return ColNI;
    case u'N': return ColNN;
    case u'S': return ColNS;
    case u'O': return ColNO;
    default: return 0;
    }
}
}   // namespace

int Index_MaxEntries(const Document& d)
{
    int r = 0;
    // The scan stops at the first frame number the list does not hold.
    for (int f = 1; List_Has(d.Waku, d.Counts.WakuCount, f); ++f) r = std::max<int>(r, d.Waku[size_t(f)].EntryCount);
    return r;
}

int Index_MaxRoundsL(const Document& d)
{
    int m = 0;
    for (int f = 1; List_Has(d.Waku, d.Counts.WakuCount, f); ++f) m = std::max<int>(m, d.Waku[size_t(f)].RoundsL);
    return m;
}

void Index_NameItems(Document& d)
{
    const int R = Index_MaxEntries(d);
    if (!Table_RedimChecked(d.NameIndex, {wakuCount(d), R, 5})) return;
    for (int i = 1; List_Has(d.NameItem, d.Counts.KindCounts[1], i); ++i) {
        const TextItem& t = d.NameItem[size_t(i)];
        // Items with state '2' are skipped, and a later item for the same cell overwrites an
        // earlier one.
        if (CharIs(t.State, '2')) continue;
        const int col = nameColumn(t.Kind);
        if (col) d.NameIndex.Set(Integer(i), t.Waku, t.Row, col);
    }
    for (int i = 1; List_Has(d.OnItem, d.Counts.LineCounts[3], i); ++i) {
        const LineItem& b = d.OnItem[size_t(i)];
        if (CharIs(b.State, '2')) continue;
        // Name boxes come from line list 3 and take column 5.
        d.NameIndex.Set(Integer(i), b.Waku, b.Row, int(ColON));
    }
}

namespace {
// Enters line l into the LineIndex (whose round bound is M + 2).
void indexLine(Document& d, const LineItem& l, int M)
{
    if (!CharIs(l.State, '0')) return;
    if (l.StepCount > M + 1) return;   // beyond the table: the line is not indexed
    // The rows of one line fall in one run of the table (and a second one,
    // by round, for a line that is not a joining line).
    const int top = d.LineIndex.UBound(3);
    if (KindIs(l.Kind, "L2")) {
        Long* joined = d.LineIndex.Run(l.Waku, int(LkJoinedStep), l.StepCount);
        if (!joined) return;
        RowList_ForEach(l.RowList, [&](int s) {
            if (s < 0 || s > top) return;
            // A match of more than two entrants has several joining lines
            // listing one row: the one already indexed moves aside.
            const Long held = joined[s];
            // The key packs frame, step and row, so every displaced line of one place sorts
            // together.
            if (held != 0 && held != l.No) d.JoinedLinesMore.emplace_back(Index_JoinKey(l.Waku, l.StepCount, s), held);
            joined[s] = l.No;
        });
        return;
    }
    Long* step = d.LineIndex.Run(l.Waku, int(LkStep), l.StepCount);
    Long* round = d.LineIndex.Run(l.Waku, int(LkRound), l.Round);
    // Run gives null outside the table; a line is indexed in whichever of the two runs exists.
    if (!step && !round) return;
    RowList_ForEach(l.RowList, [&](int s) {
        if (s < 0 || s > top) return;
        if (step) step[s] = l.No;
        if (round) round[s] = l.No;
    });
}
}   // namespace

void Index_Lines(Document& d)
{
    const int R = Index_MaxEntries(d);
    const int M = Index_MaxRoundsL(d);
    // Cleared before the redim, so that a refused redim leaves no stale joined entries behind.
    d.JoinedLinesMore.clear();
    if (!Table_RedimChecked(d.LineIndex, {wakuCount(d), 3, M + 2, R})) return;
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) indexLine(d, d.LnItem[size_t(i)], M);
    // Sorted so that Index_ForJoinedLines can binary-search by key.
    std::sort(d.JoinedLinesMore.begin(), d.JoinedLinesMore.end());
}

void Index_LinesOfWaku(Document& d, int w, int firstLine)
{
    const int R = Index_MaxEntries(d);
    const int M = Index_MaxRoundsL(d);
    const Table<Long, 4>::Bounds bounds{wakuCount(d), 3, M + 2, R};
    // An empty table or changed bounds (a new frame count, R or M) forces a full rebuild instead
    // of a partial update.
    if (d.LineIndex.Empty() || d.LineIndex.UBounds() != bounds) {
        Index_Lines(d);
        return;
    }
    if (w < 0 || w > bounds[0]) return;   // no part of the table: none of its lines is indexed
    // Zeroes every kind (0..3), round (0..M+2) and row (0..R) slot of frame w.
    for (int k = 0; k <= 3; ++k)
        for (int r = 0; r <= M + 2; ++r)
            if (Long* run = d.LineIndex.Run(w, k, r)) std::fill(run, run + R + 1, Long(0));
    // The frame's joining lines set aside go with its part of the table.
    std::erase_if(d.JoinedLinesMore, [w](const std::pair<int64_t, Long>& e) { return (e.first >> 32) == w; });
    for (int i = std::max(firstLine, 1); List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i)
        if (d.LnItem[size_t(i)].Waku == w) indexLine(d, d.LnItem[size_t(i)], M);
    // Re-sorted because the reindexed joining lines were appended at the end.
    std::sort(d.JoinedLinesMore.begin(), d.JoinedLinesMore.end());
}

void Index_LinesWaku(Document& d, int w, int firstLine)
{
    // A frame the list does not hold leaves bounds of round 1 and row 0. Otherwise, RoundsL 3 and
    // RoundsR 5 give T = 6, that is rounds 0..6.
    int T = 1, E = 0;
    if (List_Has(d.Waku, d.Counts.WakuCount, w)) {
        const WakuRec& f = d.Waku[size_t(w)];
        T = 1 + std::max<int>(f.RoundsL, f.RoundsR);
        E = f.EntryCount;
    }
    if (!Table_RedimChecked(d.LineIndexWaku, {3, T, E})) return;
    Index_LinesWakuAdd(d, w, firstLine);
}

void Index_LinesWakuAdd(Document& d, int w, int from)
{
    // The row bound is taken from the table as Index_LinesWaku sized it.
    const int E = d.LineIndexWaku.UBound(2);
    for (int i = std::max(from, 1); List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku != w || !CharIs(l.State, '0')) continue;
        Long* step = nullptr;
        Long* round = nullptr;
        // L1 and L3 lines fill both the step and the round runs, L2 lines fill only the
        // joined-step run, and other kinds are skipped.
        if (KindIs(l.Kind, "L1") || KindIs(l.Kind, "L3")) {
            step = d.LineIndexWaku.Run(int(LkStep), l.StepCount);
            round = d.LineIndexWaku.Run(int(LkRound), l.Round);
        } else if (KindIs(l.Kind, "L2")) {
            step = d.LineIndexWaku.Run(int(LkJoinedStep), l.StepCount);
        }
        if (!step && !round) continue;
        RowList_ForEach(l.RowList, [&](int s) {
            if (s < 0 || s > E) return;
            // Stores the list position i, where Index_Lines stores the line's No field.
            if (step) step[s] = Long(i);
            if (round) round[s] = Long(i);
        });
    }
}

void Index_Texts(
    Document& d, int count, const std::vector<TextItem>& list, Table<Integer, 3>& table, const QString& kind)
{
    const int R = Index_MaxEntries(d);
    const int M = Index_MaxRoundsL(d);
    // State is not checked here: each item of the list is entered, whatever its state.
    if (!Table_RedimChecked(table, {wakuCount(d), R, M + 2})) return;
    for (int j = 1; List_Has(list, count, j); ++j) {
        const TextItem& t = list[size_t(j)];
        if (kind.isEmpty() || t.Kind == kind) table.Set(Integer(j), t.Waku, t.Row, t.Round);
    }
}

void Entries_SelectWaku(Document& d, int w, Integer& n)
{
    // Element 0 is added only before the first match, so a frame without entries leaves
    // WakuEntryList empty.
    n = 0;
    d.WakuEntryList.clear();
    for (int i = 1; List_Has(d.EntryList, d.Counts.EntryCount, i); ++i) {
        if (d.EntryList[size_t(i)].Waku != w) continue;
        ++n;
        if (d.WakuEntryList.empty()) d.WakuEntryList.emplace_back();
        d.WakuEntryList.push_back(d.EntryList[size_t(i)]);
    }
}
