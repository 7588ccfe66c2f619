/*
 * For each selected line, looks up the line one step later at the same frame and first row.
 * Returns true as soon as that line is also in the selection.
 */
#include "schedule/NextRoundLine.h"

#include "model/Indexes.h"

bool Sel_HasNextRoundLine(const Document& d)
{
    auto isLine = [](const SelEntry& e) { return e.Kind.startsWith(QLatin1Char('L')); };
    for (int i = 1; List_Has(d.SelList, d.SelCount, i); ++i) {
        const SelEntry& e = d.SelList[size_t(i)];
        if (!isLine(e) || !List_Has(d.LnItem, d.Counts.LineCounts[1], e.ElemNo)) continue;
        const LineItem& l = d.LnItem[size_t(e.ElemNo)];
        const Long next = d.LineIndex.Get(l.Waku, int(LkStep), l.StepCount + 1, l.FirstRow);
        // A lookup result of 0 means there is no next-step line.
        if (next == 0) continue;
        for (int j = 1; List_Has(d.SelList, d.SelCount, j); ++j) {
            const SelEntry& o = d.SelList[size_t(j)];
            if (isLine(o) && o.ElemNo == next) return true;
        }
    }
    return false;
}
