/*
 * Creates a bracket's entry records, cuts them into blocks and writes them into the document's
 * entry list. Entries_Create builds the records in seed order with their bye step counts.
 * Entries_Distribute counts entries into table cells (page, pair, side), closing a block when its
 * step total reaches the capacity. Entries_Store drops the affected frames' records and appends
 * new ones from BlockTable's cell counts. BlockTable_Build clears the frames' elements and then
 * runs these steps, calling BlockTable_SetWaku between them. The frame-list queries return
 * comma-joined frame numbers.
 */
#include "model/Entries.h"
#include "bracket/SeedOrder.h"
#include "model/BracketMath.h"
#include "model/Delete.h"

#include <QStringList>

bool Entries_Create(int n, std::vector<EntryRec>& list, Integer& base, Integer& byes, const WakuRec& frame)
{
    if (n > MaxBracketEntries) return false;
    std::vector<Integer> order;
    Sheed_Order(n, order, frame.Priority);
    Integer first = 0;
    Bracket_Size(n, base, first, byes);
    // The list is reset to n + 1 zero records; a negative n leaves only element 0, and rows that
    // order never names stay zero.
    list.assign(size_t(n < 0 ? 0 : n) + 1, EntryRec{});
    for (int i = 1; i <= n; ++i) {
        if (size_t(i) >= order.size()) continue;
        // order[i] gives the row of the i-th place in seed order; the first `byes` places get two
        // line steps, the rest one.
        const int r = order[size_t(i)];
        if (r < 1 || r > n) continue;
        EntryRec& e = list[size_t(r)];
        e.No = Integer(r);
        e.Waku = frame.No;
        e.Row = Integer(r);
        e.LineSteps = i <= byes ? 2 : 1;
    }
    return true;
}

bool Entries_Distribute(const WakuRec& frame, BlockTableT& table, std::vector<EntryRec>& list, int mode)
{
    // Checked before anything is replaced: in mode 1, a caller list that already has records keeps
    // them and their step counts.
    const bool hadRecords = list.size() > 1;
    std::vector<EntryRec> fresh;
    Integer base = 0, byes = 0;
    if (!Entries_Create(frame.EntryCount, fresh, base, byes, frame)) return false;
    if (mode == 2 || !hadRecords) list = std::move(fresh);

    const int blocks = int(frame.BlocksAcross) * int(frame.BlocksDown) * int(frame.Pages);
    // Capacity is counted in line steps per block, doubled when there are byes because a bye entry
    // counts 2. Example: base 32 over 2 × 2 blocks on one page with byes gives (32 / 4) × 2 = 16.
    // With no blocks the capacity is 0, so every entry closes a block.
    const int capacity = blocks == 0 ? 0 : (base / blocks) * (byes == 0 ? 1 : 2);
    table.Redim({frame.Pages, 8, 2});

    int page = 1, pair = 1, side = 1, row = 0, filled = 0;
    for (int m = 1; m <= frame.EntryCount; ++m) {
        ++row;
        const bool has = size_t(m) < list.size();
        if (has) filled += list[size_t(m)].LineSteps;
        // The cell counts the entry even when the list holds no record for it.
        table.Set(Integer(table.Get(page, pair, side) + 1), page, pair, side);
        if (has) {
            EntryRec& e = list[size_t(m)];
            e.Waku = Integer(page);
            e.No = Integer(m);
            e.Row = Integer(row);
        }
        // Blocks advance down the sides first, then across the pairs, then to the next page; row
        // restarts only with a new page, so rows number entries along the whole page.
        if (filled >= capacity) {
            ++side;
            if (side > frame.BlocksDown) {
                ++pair;
                side = 1;
            }
            if (pair > frame.BlocksAcross) {
                ++page;
                pair = 1;
                row = 0;
            }
            filled = 0;
        }
    }
    return true;
}

void Entries_Append(std::vector<EntryRec>& dest, const std::vector<EntryRec>& src)
{
    if (src.size() <= 1) return;
    // Element 0 is created when dest is empty, and src's element 0 is skipped, keeping the 1-based
    // layout.
    if (dest.empty()) dest.resize(1);
    dest.insert(dest.end(), src.begin() + 1, src.end());
}

void Entries_Store(Document& d, const std::vector<EntryRec>& list, int first, int oldLast, int newLast)
{
    // With no frame rows in BlockTable, nothing is stored.
    if (d.BlockTable.UBound(0) < 1) return;
    // Records are dropped up to the larger last frame, so when a group shrinks from frames 3..5 to
    // 3..4, frame 5's records go too.
    const int top = std::max(oldLast, newLast);
    std::vector<EntryRec> old;
    old.swap(d.EntryList);
    const int oldCount = d.Counts.EntryCount;
    d.EntryList.resize(1);
    Integer k = 0;
    for (int i = 1; i <= oldCount; ++i) {
        if (!List_Has(old, oldCount, i)) continue;
        const EntryRec& e = old[size_t(i)];
        if (e.Waku >= first && e.Waku <= top) continue;
        // Kept records are copied whole; List_Append returns null at the 32767 limit, and the
        // record is then lost.
        if (EntryRec* kept = List_Append(d.EntryList, k)) *kept = e;
    }
    int j = 0;
    for (int f = first; f <= newLast; ++f) {
        int row = 0;
        for (int pair = 1; pair <= 8; ++pair) {
            for (int side = 1; side <= 2; ++side) {
                const int cells = d.BlockTable.Get(f, pair, side);
                for (int c = 0; c < cells; ++c) {
                    EntryRec* e = List_Append(d.EntryList, k);
                    // The break leaves only the cell loop; the following cells each try again and
                    // fail the same way.
                    if (!e) break;
                    ++j;
                    ++row;
                    e->No = k;
                    e->Waku = Integer(f);
                    e->Row = Integer(row);
                    // j runs on across all new frames, so list's step counts are taken in order;
                    // entries past its end get 0.
                    e->LineSteps = size_t(j) < list.size() ? list[size_t(j)].LineSteps : Integer(0);
                }
            }
        }
    }
    d.Counts.EntryCount = k;
}

void BlockTable_Build(Document& d, const WakuRec& frame, int first, int oldLast, int newLast,
    std::vector<EntryRec>& list, BlockTableT& table, bool keepResults)
{
    const QString frames = WakuList_WithEntries(d, first, oldLast);
    Waku_DeleteItems(d, frames, keepResults);
    if (!Entries_Distribute(frame, table, list, 2)) return;
    BlockTable_SetWaku(d, table, first);
    Entries_Store(d, list, first, oldLast, newLast);
}

QString WakuList_WithEntries(const Document& d, int p, int q)
{
    QStringList out;
    const int n = d.Counts.WakuCount;
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.Waku, n, i)) continue;
        const WakuRec& w = d.Waku[size_t(i)];
        // Frames of any state count, deleted ones included.
        if (w.No >= p && w.No <= q && w.EntryCount != 0) out << QString::number(w.No);
    }
    return out.join(QLatin1Char(','));
}

QString WakuGroup_List(const Document& d, Integer g)
{
    QStringList out;
    const int n = d.Counts.WakuCount;
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.Waku, n, i)) continue;
        const WakuRec& w = d.Waku[size_t(i)];
        // Frames with state "2" are left out.
        if (w.GroupId == g && w.State != "2") out << QString::number(w.No);
    }
    return out.join(QLatin1Char(','));
}

Integer WakuGroup_Max(const Document& d)
{
    Integer m = 0;
    const int n = d.Counts.WakuCount;
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.Waku, n, i)) continue;
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.State != "2" && w.GroupId > m) m = w.GroupId;
    }
    return m;
}
