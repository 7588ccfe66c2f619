/*
 * Scans the frames from the highest number down, so the last frame on the current page with state
 * "0" holding the point wins; otherwise the current frame is returned.
 */
#include "commands/WakuAtPoint.h"

#include "model/Kinds.h"

Integer Waku_AtPoint(const Document& d, Single x, Single y)
{
    for (int i = d.Counts.WakuCount; i >= 1; --i) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, i)) continue;
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.Page != d.CurPage || !CharIs(w.State, '0')) continue;
        if (w.X <= x && x <= w.X + w.Width && w.Y <= y && y <= w.Y + w.Height) return Integer(i);
    }
    return d.CurWaku;
}
