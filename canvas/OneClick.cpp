#include "canvas/OneClick.h"

#include "bracket/LineCommands.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"

#include <algorithm>

namespace {

const WakuRec* currentWaku(const Document& d)
{
    return List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? &d.Waku[size_t(d.CurWaku)] : nullptr;
}

// The round a line reaches, from the bracket-line list.
int reachOf(const Document& d, Long n)
{
    return List_Has(d.LnItem, d.Counts.LineCounts[1], n) ? d.LnItem[size_t(n)].StepCount : 0;
}

}   // namespace

Long Line_FindExtendable(const Document& d, int row)
{
    const WakuRec* F = currentWaku(d);
    if (!F) return -1;
    const int f = d.CurWaku, R = F->RoundsL;
    const Table<Long, 4>& ix = d.LineIndex;
    // Already at the top, or beyond it (lines drawn before the frame lost rounds).
    for (int i = std::max(R, 0); i <= ix.UBound(2); ++i)
        if (ix.Get(f, int(LkStep), i, row) != 0) return -1;
    for (int i = R; i >= 1; --i) {
        if (ix.Get(f, int(LkJoinedStep), i, row) != 0) return -1;   // joined to its pair
        const Long L = ix.Get(f, int(LkStep), i, row);
        if (L == 0) continue;
        const int first = List_Has(d.LnItem, d.Counts.LineCounts[1], L) ? d.LnItem[size_t(L)].FirstRow : 0;
        for (int t = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], t); ++t) {
            const TextItem& tv = d.TvItem[size_t(t)];
            if (!CharIs(tv.State, '2') && tv.Waku == f && tv.Link == first) return -1;   // the winner's row
        }
        return L;
    }
    // Lines past the rounds the index holds are not in it: such a line of the
    // row is at the top too, and the row gets no second first-round line.
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku == f && CharIs(l.State, '0') && (KindIs(l.Kind, "L1") || KindIs(l.Kind, "L3")) && l.StepCount >= R
            && CsvList_Contains(l.RowList, row))
            return -1;
    }
    return 0;
}

bool OneClick_Release(Document& d, const QString& code)
{
    const WakuRec* F = currentWaku(d);
    if (!F) return false;
    const int R = F->RoundsL;
    int row = 0;
    if (code == QLatin1String("ON")) {
        row = d.CurElem.Row;
    } else {
        const int n = d.CurElem.ElemNo;
        if (!List_Has(d.LnItem, d.Counts.LineCounts[1], n)) return false;
        row = CsvList_First(d.LnItem[size_t(n)].RowList).value_or(0);
    }
    const Long r = Line_FindExtendable(d, row);
    if (r == -1) return false;
    if (r == 0) {
        // A click on a line that the index does not know has nothing to lengthen.
        if (code != QLatin1String("ON")) return false;
        const int from = d.CurElem.Round;
        const int steps = std::min<int>(d.LineStepCount, R - from);
        if (steps < 1) return false;
        Line_AddStart(d, from, steps);
    } else {
        const int steps = std::min<int>(d.LineStepCount, R - reachOf(d, r));
        if (steps < 1) return false;
        Line_Extend(d, r, steps);
    }
    d.Canvas.DragMode.clear();
    return true;
}
