#include "model/Purge.h"
#include "model/CopyBuffer.h"

#include "model/Kinds.h"
#include "model/ListCompact.h"

namespace {

// Closes the list up over its deleted records; a list without any stays as it is.
template <class T> void PurgeList(std::vector<T>& list, Integer& count)
{
    // A number already right is not stored again, so a list without deleted
    // records is only read.
    List_Compact(
        list, count, [](const T& r) { return !CharIs(r.State, '2'); },
        [](T& r, int n) {
            if (r.No != n) r.No = decltype(r.No)(n);
        });
}

}   // namespace

void Items_PurgeDeleted(Document& d)
{
    for (int k : {1, 2, 3, 5, 6, 7, 9}) Texts_Purge(d, *d.TextList(k), *d.TextCountRef(k));
    for (int k : {1, 2, 4}) Lines_Purge(*d.LineList(k), *d.LineCountRef(k));
    Pictures_Purge(d);
}

void Texts_Purge(Document& d, std::vector<TextItem>& list, Integer& count)
{
    if (count == 0) return;
    // The match-number list carries the schedule texts, whatever kind comes
    // first: their slots close up with them.
    if (&list == &d.ToItem) ScheduleTable_Purge(d, list, count);
    const Integer before = count;
    PurgeList(list, count);
    if (count != before) CopyBuffer_ListClosedUp(d, list);
}

void Lines_Purge(std::vector<LineItem>& list, Integer& count)
{
    if (count == 0) return;
    PurgeList(list, count);
}

void Pictures_Purge(Document& d)
{
    PurgeList(d.PicItem, d.Counts.PictureCount);
}

namespace {
// True when purging the schedule table would give it back as it is: the live
// texts that hold a slot hold 1, 2, … in list order, every slot of the table
// is held, and no deleted text holds one.
bool ScheduleTable_Unchanged(const Document& d, const std::vector<TextItem>& list, Integer count)
{
    const std::vector<ScheduleSlot>& table = d.ScheduleTable;
    Integer k = 0;
    for (int j = 1; List_Has(list, count, j); ++j) {
        const TextItem& t = list[size_t(j)];
        if (t.ScheduleNo == 0) continue;
        if (t.ScheduleNo != k + 1 || CharIs(t.State, '2')) return false;
        ++k;
    }
    return k == d.Counts.ScheduleCount && table.size() == size_t(k) + 1 && table[0].TimeNo == ScheduleSlot{}.TimeNo
        && table[0].PlaceNo == ScheduleSlot{}.PlaceNo;
}
}   // namespace

void ScheduleTable_Purge(Document& d, std::vector<TextItem>& list, Integer count)
{
    if (ScheduleTable_Unchanged(d, list, count)) return;
    std::vector<ScheduleSlot> old;
    old.swap(d.ScheduleTable);
    const int oldCount = d.Counts.ScheduleCount;
    d.ScheduleTable.resize(1);
    Integer k = 0;
    for (int j = 1; j <= count; ++j) {
        if (!List_Has(list, count, j)) continue;
        TextItem& t = list[size_t(j)];
        const Integer s = t.ScheduleNo;
        if (s == 0) continue;
        if (t.State == "2") {
            t.ScheduleNo = 0;
            continue;
        }
        ScheduleSlot* slot = List_Append(d.ScheduleTable, k);
        if (!slot) break;
        // A slot the table in memory does not hold (it is not stored in the
        // file) stays "no slot".
        if (List_Has(old, oldCount, s)) *slot = old[size_t(s)];
        t.ScheduleNo = k;
    }
    d.Counts.ScheduleCount = k;
}
