#include "bracket/WakuGroup.h"

Integer WakuGroup_PageSpan(const Document& d, int k)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, k)) return 0;
    const Integer g = d.Waku[size_t(k)].GroupId;
    int lo = 9999, hi = 0;
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.State == "2" || w.Level != 0 || w.GroupId != g || w.EntryCount == 0) continue;
        hi = std::max(hi, int(w.Page));
        lo = std::min(lo, int(w.Page));
    }
    return lo == 9999 ? 0 : Integer(hi - lo + 1);
}
