/*
 * Finds the block frame that the final and placement items belong to. Each 決定戦 item is then set
 * from the number of entries in that frame's group and from the levels the group already holds.
 */
#include "canvas/DecisionMenu.h"

#include "bracket/WakuGroup.h"
#include <algorithm>

bool Page_FindBlockWaku(const Document& d, int p, int& k)
{
    // Searches pages p, p-1 and p-2, never going below page 1. The page loop is the outer one, so
    // a match on a nearer page wins.
    const int low = p - 2 > 0 ? p - 2 : 1;
    // With a current frame, frames numbered above it are not searched; without one, every frame
    // is.
    const int start = d.CurWaku > 0 ? std::min<int>(d.CurWaku, d.Counts.WakuCount) : d.Counts.WakuCount;
    for (int q = p; q >= low; --q) {
        for (int i = start; i >= 1; --i) {
            if (!List_Has(d.Waku, d.Counts.WakuCount, i)) continue;
            const WakuRec& w = d.Waku[size_t(i)];
            if (w.State == QLatin1String("0") && w.Page == q && w.Level == 0 && w.EntryCount > 1) {
                k = i;
                return true;
            }
        }
    }
    return false;
}

void DecisionMenu_Set(const Document& d, int page, DecisionMenuState& m)
{
    int k = 0;
    m.Visible = Page_FindBlockWaku(d, page, k);
    if (!m.Visible) {
        // With no block frame, every item is hidden, disabled and unchecked.
        for (auto& it : m.Items) it.Visible = it.Enabled = it.Checked = false;
        return;
    }
    const Integer s = WakuGroup_EntryCount(d, k, 0);
    const WakuRec& K = d.Waku[size_t(k)];
    // Entries needed per level: 3 needs 4, 5 and 7 need 8, and 12 needs 16. Example: a group of 8
    // enables 3, 5 and 7 but not 12.
    constexpr std::array<int, 4> need{4, 8, 8, 16};
    for (size_t j = 0; j < DecisionLevels.size(); ++j) {
        DecisionItemState& it = m.Items[j];
        it.Visible = true;
        it.Enabled = s >= need[j] && K.State != QLatin1String("2") && K.Level == 0;
        it.Checked = false;
        for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
            const WakuRec& w = d.Waku[size_t(i)];
            // Checked when any frame of the same group that is not in state "2" has this level and
            // at least one entry.
            if (w.State != QLatin1String("2") && w.GroupId == K.GroupId && w.Level == DecisionLevels[j]
                && w.EntryCount > 0)
                it.Checked = true;
        }
    }
}
