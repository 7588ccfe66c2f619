/*
 * Answers queries over the frames that share frame k's group id. Each query resolves the group
 * first, treating a k outside the frame list as group 0, then scans the frame list and skips
 * frames whose State is 2.
 */
#include "bracket/WakuGroup.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace {

Integer groupOf(const Document& d, int k)
{
    if (k < 1 || k > d.Counts.WakuCount || size_t(k) >= d.Waku.size()) return 0;
    return d.Waku[size_t(k)].GroupId;
}

bool levelMatches(int level, int key)
{
    // LevelPlacement matches any level above 1; any other key matches only its own level.
    return key == LevelPlacement ? level > 1 : level == key;
}

}   // namespace

Integer WakuGroup_PageSpan(const Document& d, int k)
{
    const Integer g = groupOf(d, k);
    int lo = 9999, hi = 0;
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.State == "2" || w.Level != 0 || w.GroupId != g || w.EntryCount == 0) continue;
        hi = std::max(hi, int(w.Page));
        lo = std::min(lo, int(w.Page));
    }
    // Live frames on pages 3 and 5 give a span of 5 - 3 + 1 = 3.
    return lo == 9999 ? 0 : Integer(hi - lo + 1);
}

Integer WakuGroup_EntryCount(const Document& d, int k, int key)
{
    const Integer g = groupOf(d, k);
    int sum = 0;
    for (int i = 1; i <= d.Counts.WakuCount && size_t(i) < d.Waku.size(); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.State == QLatin1String("2") || w.GroupId != g || !levelMatches(w.Level, key)) continue;
        sum += w.EntryCount;
    }
    // The sum is clamped to -32768..32767 before it is returned.
    return Integer(std::clamp(sum, -32768, 32767));
}

Integer WakuGroup_Find(const Document& d, int k, int key)
{
    const Integer g = groupOf(d, k);
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (rt::Val(w.State) == 2 || w.GroupId != g || w.EntryCount <= 0) continue;
        if (levelMatches(w.Level, key)) return Integer(i);
    }
    return 0;
}
