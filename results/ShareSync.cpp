/*
 * Keeps each document's share state: the match keys changed by commits, the detail lines as last
 * shared, and the lines taken from the shared files. NoteCommit compares a round's records before
 * and after a commit, and DetailChanges compares the current detail lines with the shared base.
 * DetailsRead, Took and Written update that state after reads and writes of the shared files.
 */
#include "results/ShareSync.h"

#include "results/ResultFiles.h"

ShareSyncState& ShareSync(Document& d)
{
    if (!d.ShareSync) d.ShareSync = std::make_shared<ShareSyncState>();
    return *d.ShareSync;
}

void ShareSync_Reset(Document& d)
{
    // The state is replaced with a new object. Its base is the current details, so right after
    // opening nothing counts as changed.
    auto fresh = std::make_shared<ShareSyncState>();
    fresh->DetailBase = ShareSync_DetailLines(d);
    fresh->DetailBaseKnown = true;
    d.ShareSync = std::move(fresh);
}

RoundRecords ShareSync_Round(const Document& d, int f, int r)
{
    RoundRecords out;
    // The count is bounded by both KekkaCount and the list's last index (entry 0 is unused), so a
    // count larger than the list is never read past.
    const int n = std::min<int>(d.Counts.KekkaCount, int(d.KekkaList.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        // A record with neither a mark nor a score holds no result and is skipped.
        if (k.Waku != f || k.Round != r || (k.WinMark.isEmpty() && k.Score.isEmpty())) continue;
        out[k.PairNo] << ResultFile_Line(k);
    }
    // Sorting makes equal rounds compare equal whatever order their records have in KekkaList.
    for (auto& [pair, lines] : out) lines.sort();
    return out;
}

void ShareSync_NoteCommit(
    Document& d, int f, int r, const RoundRecords& before, const std::vector<QString>& matchEntrants)
{
    const RoundRecords after = ShareSync_Round(d, f, r);
    ShareKeys& pending = ShareSync(d).Pending;
    for (const auto& [pair, lines] : after) {
        const auto it = before.find(pair);
        if (it == before.end() || it->second != lines) pending.insert(ShareKey(f, r, pair));
    }
    // A pair that lost all its records is pending only if it is a valid index with a non-empty
    // entry in matchEntrants.
    for (const auto& [pair, lines] : before)
        if (!after.count(pair) && pair >= 0 && size_t(pair) < matchEntrants.size()
            && !matchEntrants[size_t(pair)].isEmpty())
            pending.insert(ShareKey(f, r, pair));
}

DetailLines ShareSync_DetailLines(const Document& d)
{
    return DetailFile_Lines(d);
}

ShareKeys ShareSync_DetailChanges(Document& d, const DetailLines& now)
{
    const ShareSyncState& s = ShareSync(d);
    ShareKeys changed;
    for (const auto& [key, lines] : now) {
        // Until the base is known, every detail counts as changed here.
        if (!s.DetailBaseKnown) {
            changed.insert(key);
            continue;
        }
        const auto it = s.DetailBase.find(key);
        if (it == s.DetailBase.end() || it->second != lines) changed.insert(key);
    }
    if (s.DetailBaseKnown)
        for (const auto& [key, lines] : s.DetailBase)
            if (!now.count(key)) changed.insert(key);
    return changed;
}

void ShareSync_DetailsRead(Document& d, const ShareKeys& changed, const DetailLines* now)
{
    ShareSyncState& s = ShareSync(d);
    // A changed detail keeps its last shared line (none before anything was
    // shared, so that it stays changed); every other one is as read.
    DetailLines base = now ? *now : ShareSync_DetailLines(d);
    // A changed key keeps its old base line. A changed key missing from the old base gets no line,
    // so the next comparison still finds it changed.
    for (auto it = base.begin(); it != base.end();) it = changed.count(it->first) ? base.erase(it) : std::next(it);
    for (const quint64 key : changed) {
        const auto old = s.DetailBase.find(key);
        if (old != s.DetailBase.end()) base[key] = old->second;
    }
    s.DetailBase = std::move(base);
    s.DetailBaseKnown = true;
}

void ShareSync_Took(Document& d, const std::vector<quint64>& matches, const std::vector<quint64>& details)
{
    ShareSyncState& s = ShareSync(d);
    const auto took = [&](const std::vector<quint64>& keys, ShareLines& taken, auto linesOf) {
        if (keys.empty()) return;
        const ShareKeys set(keys.begin(), keys.end());
        const ShareLines now = linesOf(set);
        for (const quint64 key : set) {
            const auto it = now.find(key);
            // A key with no current line is recorded as an empty text.
            taken[key] = it == now.end() ? QString() : it->second;
        }
    };
    took(matches, s.TakenResults, [&](const ShareKeys& keys) { return ResultFile_MatchLines(d, &keys); });
    took(details, s.TakenDetails, [&](const ShareKeys& keys) { return DetailFile_Lines(d, &keys); });
}

void ShareSync_Written(Document& d, const DetailLines* now)
{
    ShareSyncState& s = ShareSync(d);
    // After a write, no change made here remains pending.
    s.Pending.clear();
    s.DetailBase = now ? *now : ShareSync_DetailLines(d);
    s.DetailBaseKnown = true;
}
