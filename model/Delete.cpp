/*
 * Removes elements, entries, results and whole frames, then rewrites the frame numbers held by the
 * remaining records. Most removals go through List_Compact with a keep test and a callback that
 * gives each survivor its new position as its number. Frame deletion runs in a fixed order: the
 * listed frames' records are removed while their numbers still match the list, the frame arrays
 * are rebuilt, and an old-to-new WakuMap is applied to every record and the clipboards. The block
 * and coordinate tables then drop the same frames. Schedule clearing marks records with state "2"
 * instead of removing them.
 */
#include "model/Delete.h"
#include "model/BlockTable.h"
#include "model/CopyBuffer.h"
#include "model/ListCompact.h"
#include "model/RowList.h"
#include "platform/Runtime.h"

#include <QStringList>

Integer WakuMap_Apply(const WakuMap& map, Integer f)
{
    if (map.empty() || f < 0 || size_t(f) >= map.size()) return f;
    return map[size_t(f)];
}

std::vector<double> WakuList_Numbers(const QString& frames)
{
    std::vector<double> out;
    const QStringList pieces = frames.split(QLatin1Char(','));
    for (const QString& p : pieces) {
        // A frame number in plain digits (the usual list) is read directly.
        if (int v = 0; RowList_PlainNumber(p, v)) out.push_back(double(v));
        else if (const auto n = rt::TryCDbl(p)) out.push_back(*n);
    }
    return out;
}

bool WakuList_Contains(const std::vector<double>& numbers, int frame)
{
    for (double v : numbers)
        if (v == double(frame)) return true;
    return false;
}

namespace {

template <class T> void ByWaku(std::vector<T>& list, Integer& count, const QString& frames)
{
    const auto nums = WakuList_Numbers(frames);
    // Keeps records whose frame is not listed and numbers the survivors by their new position.
    List_Compact(
        list, count, [&](const T& r) { return !WakuList_Contains(nums, r.Waku); },
        [](T& r, int n) { r.No = decltype(r.No)(n); });
}

template <class T> void RemapWaku(std::vector<T>& list, int count, const WakuMap& map)
{
    for (int i = 1; i <= count; ++i) {
        // Absent records and frame numbers outside the map are left alone. A 0 in the map leaves
        // the record's frame unchanged rather than clearing it, so records of deleted frames must
        // already be gone.
        if (!List_Has(list, count, i)) continue;
        Integer f = list[size_t(i)].Waku;
        if (f < 0 || size_t(f) >= map.size()) continue;
        if (map[size_t(f)] != 0) list[size_t(i)].Waku = map[size_t(f)];
    }
}

// The text lists that belong to frames (all but TG, the page numbers) and, with
// TK, the ones that follow a frame wherever it goes.
constexpr int kItemTextLists[] = {1, 2, 3, 5, 6, 7, 9, 10};
// Only this set includes list 4 (TK): Waku_DeleteItems leaves it, but it is renumbered with the
// others.
constexpr int kFollowTextLists[] = {1, 2, 3, 4, 5, 6, 7, 9, 10};

void ClearTextList(Document& d, int k, const QString& frames)
{
    auto* l = d.TextList(k);
    if (!l) return;
    const Integer before = *d.TextCountRef(k);
    Texts_DeleteByWaku(*l, *d.TextCountRef(k), frames);
    // The copy buffer is told only when records were actually removed, so an untouched list keeps
    // its copied text.
    if (*d.TextCountRef(k) != before) CopyBuffer_ListClosedUp(d, k);
}
void ClearLineList(Document& d, int k, const QString& frames)
{
    if (auto* l = d.LineList(k)) Lines_DeleteByWaku(*l, *d.LineCountRef(k), frames);
}

}   // namespace

void Texts_DeleteByWaku(std::vector<TextItem>& list, Integer& count, const QString& frames)
{
    ByWaku(list, count, frames);
}

void Lines_DeleteByWaku(std::vector<LineItem>& list, Integer& count, const QString& frames)
{
    ByWaku(list, count, frames);
}

void Pictures_DeleteByWaku(std::vector<PictureItem>& list, Integer& count, const QString& frames)
{
    ByWaku(list, count, frames);
}

void Entries_DeleteByWaku(Document& d, const QString& frames)
{
    ByWaku(d.EntryList, d.Counts.EntryCount, frames);
}

void Kekka_DeleteByWaku(Document& d, const QString& frames)
{
    const auto nums = WakuList_Numbers(frames);
    List_Compact(
        d.KekkaList, d.Counts.KekkaCount, [&](const KekkaRec& r) { return !WakuList_Contains(nums, r.Waku); },
        [](KekkaRec&, int) {});
}

void Texts_DeleteOnPage(std::vector<TextItem>& list, Integer& count, Integer page)
{
    // The kept records keep their pages: the page removal that follows a page
    // deletion renumbers every page at once, so comments stay with the frames
    // they were drawn with.
    List_Compact(
        list, count, [&](const TextItem& r) { return r.Page != page; }, [](TextItem& r, int n) { r.No = Integer(n); });
}

void Texts_DeleteByMatch(Integer frame, Integer round, std::vector<TextItem>& list, Integer& count)
{
    List_Compact(
        list, count, [&](const TextItem& r) { return !(r.Waku == frame && r.Round == round); },
        [](TextItem& r, int n) { r.No = Integer(n); });
}

void Kekka_Delete(Document& d, Integer frame, Integer round)
{
    List_Compact(
        d.KekkaList, d.Counts.KekkaCount, [&](const KekkaRec& r) { return !(r.Waku == frame && r.Round == round); },
        [](KekkaRec&, int) {});
}

void Items_DeleteByKind(Document& d, const QString& kinds, const QString& frames)
{
    const QStringList pieces = kinds.split(QLatin1Char(','));
    for (const QString& k : pieces) {
        if (k.size() == 1) {
            const QChar g = k.at(0);
            if (g == u'N') {
                ClearTextList(d, 1, frames);
            } else if (g == u'T') {
                for (int t : {2, 3, 5, 9, 10}) ClearTextList(d, t, frames);
            } else if (g == u'C') {
                ClearTextList(d, 6, frames);
                ClearTextList(d, 7, frames);
            } else if (g == u'L') {
                for (int l : {1, 4, 5}) ClearLineList(d, l, frames);
            } else if (g == u'B') {
                ClearLineList(d, 2, frames);
            } else if (g == u'O') {
                ClearLineList(d, 3, frames);
            }
            continue;
        }
        if (k == "NI" || k == "NN" || k == "NS" || k == "NO") ClearTextList(d, 1, frames);
        else if (k == "TV") ClearTextList(d, 2, frames);
        else if (k == "TO" || k == "TY") ClearTextList(d, 3, frames);
        else if (k == "TP") ClearTextList(d, 5, frames);
        else if (k == "CT") ClearTextList(d, 6, frames);
        else if (k == "CW") ClearTextList(d, 7, frames);
        else if (k == "TD") ClearTextList(d, 9, frames);
        else if (k == "TM" || k == "BT") ClearTextList(d, 10, frames);
        else if (k == "L1" || k == "L2" || k == "L3") ClearLineList(d, 1, frames);
        else if (k == "BV") ClearLineList(d, 2, frames);
        else if (k == "ON") ClearLineList(d, 3, frames);
        else if (k == "LJ") ClearLineList(d, 4, frames);
        else if (k == "L5") ClearLineList(d, 5, frames);
    }
}

void Waku_DeleteItems(Document& d, const QString& frames, bool keepResults)
{
    // An empty frame list deletes nothing.
    if (frames.isEmpty()) return;
    for (int k : kItemTextLists) ClearTextList(d, k, frames);
    for (int k = 1; k <= 5; ++k) ClearLineList(d, k, frames);
    Entries_DeleteByWaku(d, frames);
    if (!keepResults) Kekka_DeleteByWaku(d, frames);
    if (d.Counts.PictureCount > 0) Pictures_DeleteByWaku(d.PicItem, d.Counts.PictureCount, frames);
}

WakuMap Waku_Delete(Document& d, const QString& frames)
{
    if (frames.isEmpty()) return {};
    // Elements go first, while their frame numbers still match the list; after the renumbering
    // below, the list would name other frames.
    Waku_DeleteItems(d, frames, false);
    // Advancing-team texts go with their frame as well.
    ClearTextList(d, 4, frames);

    const auto nums = WakuList_Numbers(frames);
    const int oldCount = d.Counts.WakuCount;
    std::vector<WakuRec> oldWaku;
    std::vector<WakuMetrics> oldMetrics;
    std::vector<ScheduleRec> oldSchedule;
    std::vector<WakuColumns> oldColumns;
    // Swapping leaves the old arrays intact to read from and the document arrays empty. resize(1)
    // adds a default slot 0, so frame n sits at index n again.
    oldWaku.swap(d.Waku);
    oldMetrics.swap(d.WakuMetricsList);
    oldSchedule.swap(d.WakuSchedule);
    oldColumns.swap(d.WakuColumnsList);
    d.Waku.resize(1);
    d.WakuMetricsList.resize(1);
    d.WakuSchedule.resize(1);
    d.WakuColumnsList.resize(1);

    // Every old number starts mapped to 0 (deleted), and survivors get their new position.
    // Example: frames 1..4 with "2" deleted give the map 0,1,0,2,3.
    WakuMap map(size_t(oldCount < 0 ? 0 : oldCount) + 1, 0);
    int n = 0;
    for (int i = 1; i <= oldCount; ++i) {
        if (!List_Has(oldWaku, oldCount, i)) continue;
        WakuRec& w = oldWaku[size_t(i)];
        if (WakuList_Contains(nums, w.No)) continue;
        ++n;
        // The map is keyed by the frame's own number, while the parallel arrays are read at its
        // list position i.
        if (w.No >= 0 && size_t(w.No) < map.size()) map[size_t(w.No)] = Integer(n);
        w.No = Integer(n);
        d.Waku.push_back(std::move(w));
        // Missing parallel entries are replaced by defaults, so the four arrays stay the same
        // length.
        d.WakuMetricsList.push_back(size_t(i) < oldMetrics.size() ? oldMetrics[size_t(i)] : WakuMetrics{});
        d.WakuSchedule.push_back(size_t(i) < oldSchedule.size() ? oldSchedule[size_t(i)] : ScheduleRec{});
        d.WakuColumnsList.push_back(size_t(i) < oldColumns.size() ? oldColumns[size_t(i)] : WakuColumns{});
    }
    const bool removed = n != oldCount;
    d.Counts.WakuCount = Integer(n);

    Waku_RemapIds(d, map);
    // The frame clipboard follows its frame; a copied text is forgotten as
    // soon as frames go, since the lists it was numbered in have moved.
    WakuClip_Follow(d, map);
    if (removed) CopyBuffer_Empty(d);
    // The tables are pruned with the same old-number list, so their planes line up with the
    // renumbered frames.
    BlockTable_DeleteWakus(d, frames, d.BlockTable, d.BlockRows);
    Coords_DeleteWakus(d, frames);
    ShellHooks::Call(d.Hooks.初期フォーム設定);
    return map;
}

void Texts_RemapWaku(std::vector<TextItem>& list, Integer count, const WakuMap& map)
{
    RemapWaku(list, count, map);
}
void Lines_RemapWaku(std::vector<LineItem>& list, Integer count, const WakuMap& map)
{
    RemapWaku(list, count, map);
}
void Pictures_RemapWaku(std::vector<PictureItem>& list, Integer count, const WakuMap& map)
{
    RemapWaku(list, count, map);
}
void Entries_RemapWaku(Document& d, const WakuMap& map)
{
    RemapWaku(d.EntryList, d.Counts.EntryCount, map);
}
void Kekka_RemapWaku(Document& d, const WakuMap& map)
{
    RemapWaku(d.KekkaList, d.Counts.KekkaCount, map);
}

void Waku_RemapIds(Document& d, const WakuMap& map)
{
    // Text list 4 is included, so advancing-team texts follow their frame. Pictures are touched
    // only when any exist.
    for (int k : kFollowTextLists) Texts_RemapWaku(*d.TextList(k), *d.TextCountRef(k), map);
    for (int k = 1; k <= 5; ++k) Lines_RemapWaku(*d.LineList(k), *d.LineCountRef(k), map);
    if (d.Counts.PictureCount > 0) Pictures_RemapWaku(d.PicItem, d.Counts.PictureCount, map);
    Entries_RemapWaku(d, map);
    Kekka_RemapWaku(d, map);
}

void Waku_Reset(Document& d, Integer w)
{
    // A number that names no frame is ignored. The frame returns to one block, no rounds, first
    // entry 1 and the type in d.Sv.Tnmtype.
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    WakuRec& f = d.Waku[size_t(w)];
    f.EntryCount = 0;
    f.Type = d.Sv.Tnmtype;
    f.BlocksAcross = 1;
    f.RoundsL = 0;
    f.RoundsR = 0;
    f.FirstEntry = 1;
    f.Priority = "0";
}

void Waku_ClearEntryCount(Document& d, const QString& frames)
{
    for (double v : WakuList_Numbers(frames)) {
        // Only whole numbers name a frame, so 2.5 is skipped.
        if (v != double(int(v))) continue;
        if (List_Has(d.Waku, d.Counts.WakuCount, int(v))) d.Waku[size_t(v)].EntryCount = 0;
    }
}

bool Waku_HasComments(const Document& d, Integer first, Integer last)
{
    const int n = d.Counts.KindCounts[6];
    for (int i = 1; i <= n; ++i) {
        // State "2" marks a deleted record, as Schedule_DeleteItems sets it, so such comments are
        // not counted. The frame range is inclusive.
        if (!List_Has(d.CtItem, n, i)) continue;
        const TextItem& t = d.CtItem[size_t(i)];
        if (t.State != "2" && t.Waku >= first && t.Waku <= last) return true;
    }
    return false;
}

QString Page_WakuList(const Document& d, Integer page)
{
    QStringList out;
    const int n = d.Counts.WakuCount;
    // Frames are listed by position in ascending order, in the comma form WakuList_Numbers reads
    // back. A page with no frames gives an empty string.
    for (int i = 1; i <= n; ++i)
        if (List_Has(d.Waku, n, i) && d.Waku[size_t(i)].Page == page) out << QString::number(i);
    return out.join(QLatin1Char(','));
}

void Schedule_DeleteItems(Document& d, Integer first, Integer last)
{
    // textList: the text list a copied element of the kind is buffered from
    // (0 for lines, which are never copied).
    auto mark = [&](auto& list, int count, const char* kind, int textList) {
        for (int i = 1; i <= count; ++i) {
            if (!List_Has(list, count, i)) continue;
            auto& r = list[size_t(i)];
            if (r.Kind == QLatin1String(kind) && r.Waku >= first && r.Waku <= last) {
                // Marking instead of compacting keeps every index valid, so the copy buffer needs
                // emptying only when it holds this exact element.
                r.State = "2";
                if (textList) CopyBuffer_ElementDeleted(d, textList, i);
            }
        }
    };
    mark(d.ToItem, d.Counts.KindCounts[3], "TY", 3);
    mark(d.TmItem, d.Counts.KindCounts[10], "BT", 10);
    mark(d.L5Item, d.Counts.LineCounts[5], "BL", 0);
}
