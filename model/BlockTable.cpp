/*
 * Keeps the per-frame block table, its row list and the bracket coordinate table in step as frames
 * are filled, cleared, copied, moved, resized and deleted. Block-table planes are indexed (frame,
 * pair, side), and only pairs and sides from 1 are read or carried over. After most changes the
 * row list is rebuilt so that entry f holds the largest cell of frame f's plane. Coordinate cells
 * are indexed (pair, level, side, frame) and copied from index 0. Both deletions read a comma list
 * of old frame numbers and pack the surviving frames into 1..k in their old order.
 */
#include "model/BlockTable.h"

#include "model/TableLimits.h"

#include <QStringList>
#include <algorithm>

namespace {
// Upper bound of a dimension; a table never dimensioned counts as 0.
template <class T, int N> int ub(const Table<T, N>& t, int dim)
{
    return std::max(0, t.UBound(dim));
}

void ensureRows(std::vector<Integer>& rows, int frames)
{
    // Grows only: a longer list keeps its extra entries, and new entries start at 0. A negative
    // frame count leaves the list untouched.
    if (frames >= 0 && rows.size() < size_t(frames) + 1) rows.resize(size_t(frames) + 1, 0);
}

// Row value of frame f: the largest cell of its plane.
Integer planeMax(const BlockTableT& t, int f)
{
    // Starting from 0 means an empty plane, or one with only negative cells, yields 0. Pair and
    // side index 0 are never looked at.
    Integer m = 0;
    for (int p = 1; p <= ub(t, 1); ++p)
        for (int s = 1; s <= ub(t, 2); ++s) m = std::max(m, t.Get(f, p, s));
    return m;
}

void recomputeRows(const BlockTableT& t, std::vector<Integer>& rows, int lastFrame)
{
    ensureRows(rows, lastFrame);
    // Entry 0 is never written, so it keeps whatever the list held.
    for (int f = 1; f <= lastFrame; ++f) rows[size_t(f)] = planeMax(t, f);
}

// Frame numbers of a comma list; items that are not numbers name no frame.
std::vector<int> frameList(const QString& list)
{
    std::vector<int> out;
    for (const QString& item : list.split(u',')) {
        bool ok = false;
        int v = item.trimmed().toInt(&ok);
        if (ok) out.push_back(v);
    }
    return out;
}

bool listed(const std::vector<int>& l, int f)
{
    return std::find(l.begin(), l.end(), f) != l.end();
}

// Re-dimensions to frames 0..n (pair 0..8, side 0..2), all 0, and puts back the
// planes of frames 1..min(old upper bound, n).
void redimKeeping(BlockTableT& table, int n)
{
    // The copy is taken before Redim because Redim clears every cell. Frame 0's plane is not
    // carried over, since the loop starts at 1.
    const BlockTableT old = table;
    table.Redim({n, 8, 2});
    const int top = std::min(old.UBound(0), n);
    for (int f = 1; f <= top; ++f)
        for (int p = 1; p <= old.UBound(1); ++p)
            for (int s = 1; s <= old.UBound(2); ++s) table.Set(old.Get(f, p, s), f, p, s);
}
}   // namespace

void BlockTable_SetWaku(Document& d, const BlockTableT& work, int first)
{
    if (ub(work, 0) < 1 || ub(d.BlockTable, 0) < 1) return;
    for (int j = 1; j <= ub(work, 0); ++j)
        for (int p = 1; p <= ub(work, 1); ++p)
            for (int s = 1; s <= ub(work, 2); ++s) d.BlockTable.Set(work.Get(j, p, s), first + j - 1, p, s);
    recomputeRows(d.BlockTable, d.BlockRows, ub(d.BlockTable, 0));
}

void BlockTable_ClearWaku(Document&, int f, BlockTableT& table, std::vector<Integer>& rows)
{
    for (int p = 1; p <= ub(table, 1); ++p)
        for (int s = 1; s <= ub(table, 2); ++s) table.Set(0, f, p, s);
    recomputeRows(table, rows, ub(table, 0));
}

void BlockTable_CopyWaku(Document&, int dest, int src, BlockTableT& table, std::vector<Integer>& rows)
{
    // The table becomes exactly 0..dest, so a dest below the current upper bound shrinks it and
    // drops the later planes. The row list restarts at all 0 before the rebuild.
    dest = std::max(dest, 0);
    redimKeeping(table, dest);
    rows.assign(size_t(dest) + 1, 0);
    // Equivalent to dest > src, so the source plane still lies inside the new 0..dest range.
    // Example: with frames 1..5, dest 6 and src 2 keeps planes 1..5 and copies plane 2 into 6;
    // dest 3 and src 5 shrinks the table to 1..3 and copies nothing.
    if (dest >= src && src != dest)
        for (int p = 1; p <= 8; ++p)
            for (int s = 1; s <= 2; ++s) table.Set(table.Get(src, p, s), dest, p, s);
    recomputeRows(table, rows, dest);
}

void BlockTable_Resize(Document&, int n, BlockTableT& table, std::vector<Integer>& rows)
{
    n = std::max(n, 0);
    redimKeeping(table, n);
    // Rows are left at 0 here rather than rebuilt from the kept planes.
    rows.assign(size_t(n) + 1, 0);
}

void BlockTable_MoveWaku(Document&, int dest, int src, BlockTableT& table, std::vector<Integer>& rows)
{
    if (ub(table, 0) < 1) return;
    if (dest != src) {   // a plane moved onto itself stays as it is
        for (int p = 1; p <= ub(table, 1); ++p)
            for (int s = 1; s <= ub(table, 2); ++s) {
                // Each source cell is written to dest before it is zeroed; clearing it first would
                // copy 0.
                table.Set(table.Get(src, p, s), dest, p, s);
                table.Set(0, src, p, s);
            }
    }
    recomputeRows(table, rows, ub(table, 0));
}

void BlockTable_DeleteWakus(Document&, const QString& list, BlockTableT& table, std::vector<Integer>& rows)
{
    const BlockTableT old = table;
    const int n = ub(old, 0);
    const std::vector<int> drop = frameList(list);
    int k = 0;
    for (int f = 1; f <= n; ++f)
        if (!listed(drop, f)) ++k;
    // Example: four frames and the list "2,4" give k = 2, so frame 1 stays 1 and frame 3 becomes
    // 2. Listing every frame leaves only frame index 0.
    table.Redim({k, 8, 2});
    rows.assign(size_t(k) + 1, 0);
    int i = 0;
    for (int f = 1; f <= n; ++f) {
        if (listed(drop, f)) continue;
        ++i;
        for (int p = 1; p <= old.UBound(1); ++p)
            for (int s = 1; s <= old.UBound(2); ++s) {
                const Integer v = old.Get(f, p, s);
                table.Set(v, i, p, s);
                // The row value is built during the copy and counts only cells inside the new
                // 8-by-2 plane, so it matches what planeMax gives on the new table.
                if (p <= 8 && s <= 2) rows[size_t(i)] = std::max(rows[size_t(i)], v);
            }
    }
}

void Coords_Resize(Document& d, int n)
{
    n = std::max(n, 0);
    int P = 0, L = 0;
    for (int f = 1; f <= n; ++f) {
        // Frame numbers with no frame record are skipped, so the pair and level sizes come only
        // from existing frames; with none, both are 0.
        if (!List_Has(d.Waku, d.Counts.WakuCount, f)) continue;
        P = std::max<int>(P, d.Waku[size_t(f)].BlocksAcross);
        L = std::max<int>(L, d.Waku[size_t(f)].RoundsL);
    }
    // The level dimension is four above the largest rounds-left count. The true argument keeps the
    // cells that fit.
    Table_RedimChecked(d.BracketCoords, {P, L + 4, 2, n}, true);
}

void Coords_Copy(Document& d, int dest, int src)
{
    Table<Single, 4>& t = d.BracketCoords;
    const int frames = ub(t, 3);
    // A table with no pair dimension, or a frame outside 1..the frame upper bound, makes the copy
    // do nothing.
    if (ub(t, 0) == 0 || src < 1 || dest < 1 || src > frames || dest > frames) return;
    if (src == dest) return;
    for (int p = 0; p <= t.UBound(0); ++p)
        for (int l = 0; l <= t.UBound(1); ++l)
            for (int s = 0; s <= t.UBound(2); ++s) t.Set(t.Get(p, l, s, src), p, l, s, dest);
}

void Coords_CopyWaku(Document& d, int dest, int src)
{
    // Resizing first gives every existing frame a slot, so a newly added dest passes the bound
    // check in Coords_Copy.
    Coords_Resize(d, d.Counts.WakuCount);
    Coords_Copy(d, dest, src);
}

void Coords_DeleteWakus(Document& d, const QString& list)
{
    Table<Single, 4>& t = d.BracketCoords;
    if (t.Empty()) return;
    const Table<Single, 4> old = t;
    const int n = old.UBound(3);
    const std::vector<int> drop = frameList(list);
    int k = 0;
    for (int f = 1; f <= n; ++f)
        if (!listed(drop, f)) ++k;
    // A refused redimension returns before any cell is copied. Frame 0 of the new table is not
    // filled from the old one.
    if (!Table_RedimChecked(t, {old.UBound(0), old.UBound(1), old.UBound(2), k})) return;
    int i = 0;
    for (int f = 1; f <= n; ++f) {
        if (listed(drop, f)) continue;
        ++i;
        for (int p = 0; p <= old.UBound(0); ++p)
            for (int l = 0; l <= old.UBound(1); ++l)
                for (int s = 0; s <= old.UBound(2); ++s) t.Set(old.Get(p, l, s, f), p, l, s, i);
    }
}
