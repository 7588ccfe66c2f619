/*
 * Copies one frame's records onto the current frame. A shared template appends a copy of each
 * record whose Waku is the source, moves the copy to CurWaku and hands it to an adjuster for that
 * kind of record. Texts and lines get the new number, the dx/dy shift and the current page;
 * entries get only the new number; results keep every field except Waku.
 */
#include "model/WakuCopy.h"

namespace {

// Appends a copy of every record of frame src (as the list stood at the call)
// and lets `adjust` finish each copy.
template <class T, class Adjust>
void CopyFrameRecords(Document& d, std::vector<T>& list, Integer src, Integer& count, Adjust adjust)
{
    // The loop runs only up to the count at the start, so it never reaches its own appended
    // copies, even when src is the current frame.
    const int m = count;
    for (int i = 1; i <= m; ++i) {
        if (!List_Has(list, m, i) || list[size_t(i)].Waku != src) continue;
        const T copy = list[size_t(i)];
        T* rec = List_Append(list, count);
        if (!rec) return;
        *rec = copy;
        rec->Waku = d.CurWaku;
        adjust(*rec, count);
    }
}

}   // namespace

void Waku_CopyTexts(Document& d, std::vector<TextItem>& list, Integer src, Integer& count, Single dx, Single dy)
{
    CopyFrameRecords(d, list, src, count, [&](TextItem& t, Integer n) {
        t.No = n;
        t.X = t.X + dx;
        t.Y = t.Y + dy;
        t.Page = d.CurPage;
    });
}

void Waku_CopyLines(Document& d, std::vector<LineItem>& list, Integer src, Integer& count, Single dx, Single dy)
{
    CopyFrameRecords(d, list, src, count, [&](LineItem& l, Integer n) {
        l.No = n;
        l.X = l.X + dx;
        l.Y = l.Y + dy;
        l.Page = d.CurPage;
    });
}

void Waku_CopyEntries(Document& d, std::vector<EntryRec>& list, Integer src, Integer& count)
{
    CopyFrameRecords(d, list, src, count, [](EntryRec& e, Integer n) { e.No = n; });
}

void Waku_CopyKekka(Document& d, std::vector<KekkaRec>& list, Integer src, Integer& count)
{
    CopyFrameRecords(d, list, src, count, [](KekkaRec&, Integer) {});
}
