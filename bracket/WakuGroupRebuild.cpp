/*
 * Rebuilds a frame group's block frames and moves their elements to the new frames.
 * WakuGroup_Rebuild first opens frame positions when the group grows, then rewrites frames sp..ee
 * from the work record and the block table. It next maps each old (frame, row) holding a name to
 * its new (frame, row) and passes that map to the helpers that move each element list. It closes
 * surplus positions last. Waku_ShiftAfter does the opening and closing and renumbers the frames
 * after the group.
 */
#include "bracket/WakuGroupRebuild.h"

#include "bracket/WakuGroup.h"
#include "model/Delete.h"
#include "model/Entries.h"
#include "model/Indexes.h"
#include "model/Pages.h"
#include "model/Utils.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>

namespace {

// Old (frame, row) -> new (frame, row).
using RowMapT = std::map<std::pair<int, int>, std::pair<int, int>>;

const std::pair<int, int>* lookup(const RowMapT& map, int f, int r)
{
    auto it = map.find({f, r});
    return it == map.end() ? nullptr : &it->second;
}

Integer pageOf(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f) ? d.Waku[size_t(f)].Page : Integer(0);
}

// Moves the texts of one list: the frame, page and (unless keepRow) the row
// field chosen by rowOf.
template <class Cond, class RowRef>
void moveTexts(Document& d, std::vector<TextItem>& list, Integer count, int sp, int ep, const RowMapT& map, Cond cond,
    RowRef rowRef, bool keepRow)
{
    // Only live texts of frames sp..ep whose row is in the map move, and their page follows the
    // new frame.
    for (int i = 1; i <= count; ++i) {
        if (!List_Has(list, count, i)) continue;
        TextItem& t = list[size_t(i)];
        if (t.Waku < sp || t.Waku > ep || !cond(t)) continue;
        Integer& row = rowRef(t);
        const auto* e = lookup(map, t.Waku, row);
        if (!e) continue;
        t.Waku = Integer(e->first);
        if (!keepRow) row = Integer(e->second);
        t.Page = pageOf(d, e->first);
    }
}

void moveBoxes(Document& d, std::vector<LineItem>& list, Integer count, int sp, int ep, const RowMapT& map,
    bool keepRow, bool byFirstRow)
{
    for (int i = 1; i <= count; ++i) {
        if (!List_Has(list, count, i)) continue;
        LineItem& l = list[size_t(i)];
        if (l.Waku < sp || l.Waku > ep) continue;
        // byFirstRow makes FirstRow the lookup row instead of Row.
        Integer& row = byFirstRow ? l.FirstRow : l.Row;
        const auto* e = lookup(map, l.Waku, row);
        if (!e) continue;
        l.Waku = Integer(e->first);
        if (!keepRow) row = Integer(e->second);
        l.Page = pageOf(d, e->first);
    }
}

// A bracket line keeps its old frame for all four lookups: its first row, its
// row, its winner row and its row list.
void moveBracketLines(Document& d, int sp, int ep, const RowMapT& map)
{
    const Integer n = d.Counts.LineCounts[1];
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.LnItem, n, i)) continue;
        LineItem& l = d.LnItem[size_t(i)];
        // f keeps the old frame, because the first lookup below may already change l.Waku.
        const int f = l.Waku;
        if (f < sp || f > ep || l.State == QLatin1String("2")) continue;
        const auto first = CsvList_First(l.RowList);
        if (first) {
            if (const auto* e = lookup(map, f, *first)) {
                l.FirstRow = Integer(e->second);
                l.Waku = Integer(e->first);
                // Built upper lines and connectors hold row 0: the page goes
                // with the frame, or they would stay behind on the old page.
                l.Page = pageOf(d, e->first);
            }
        }
        if (const auto* e = lookup(map, f, l.Row)) {
            l.Row = Integer(e->second);
            l.Page = pageOf(d, e->first);
        }
        if (const auto* e = lookup(map, f, l.WinRow)) l.WinRow = Integer(e->second);
        QString rows;
        // Each listed row is mapped and unmapped rows are dropped: "3,4," with (f, 3) mapped to
        // row 1 and (f, 4) to row 2 becomes "1,2,"; the empty part after the last comma fails
        // toInt.
        for (const QString& part : l.RowList.split(QLatin1Char(','))) {
            bool ok = false;
            const int r = part.toInt(&ok);
            if (!ok) continue;
            if (const auto* e = lookup(map, f, r)) rows += QString::number(e->second) + QLatin1Char(',');
        }
        l.RowList = rows;
    }
}

// A result detail's text holds rows of its old frame in the first two
// sub-fields of every "#%"-ended segment.
QString detailText(const QString& text, int f, const RowMapT& map)
{
    QString out;
    for (const QString& seg : text.split(QStringLiteral("#%"))) {
        if (seg.isEmpty()) continue;
        // "3#$4#$x#%" with row 3 mapped to 1 and row 4 unmapped becomes "1#$#$x#%"; sub-fields
        // past the second stay as they are.
        QStringList parts = seg.split(QStringLiteral("#$"));
        for (int k = 0; k < 2 && k < parts.size(); ++k) {
            bool ok = false;
            const int r = parts[k].toInt(&ok);
            const auto* e = ok ? lookup(map, f, r) : nullptr;
            parts[k] = e ? QString::number(e->second) : QString();
        }
        out += parts.join(QStringLiteral("#$")) + QStringLiteral("#%");
    }
    return out;
}

}   // namespace

void Waku_ShiftAfter(Document& d, int ep, int ee, int mode)
{
    const int n = d.Counts.WakuCount;
    // Mode 0, or an ep outside 0..WakuCount, leaves everything as it is.
    if (mode == 0 || ep < 0 || ep > n) return;
    if (mode == 1) {
        const int delta = ee - ep;
        if (delta <= 0 || n + delta > MaxListCount) return;
        const int m = n + delta;
        d.Counts.WakuCount = Integer(m);
        List_Resize(d.Waku, Integer(m));
        List_Resize(d.WakuSchedule, Integer(m));
        List_Resize(d.WakuMetricsList, Integer(m));
        List_Resize(d.WakuColumnsList, Integer(m));
        BlockTable_Resize(d, m, d.BlockTable, d.BlockRows);
        Coords_Resize(d, m);
        // Frames on the page of frame ep or later move delta pages on with
        // their elements, while they still carry their old numbers.
        const Integer fromPage = d.Waku[size_t(ep)].Page;
        for (int i = n; i > ep; --i)
            if (d.Waku[size_t(i)].Page >= fromPage)
                Waku_SetPage(d, Integer(i), Integer(d.Waku[size_t(i)].Page + delta));
        WakuMap map(size_t(n) + 1, 0);
        // Copying from the highest frame down reads each source before any copy lands on it: with
        // n = 10, ep = 5 and ee = 7, frames 10..6 go to 12..8 and leave 6 and 7 blank.
        for (int i = n; i > ep; --i) {
            const int j = i + delta;
            d.Waku[size_t(j)] = d.Waku[size_t(i)];
            d.Waku[size_t(j)].No = Integer(j);
            d.WakuSchedule[size_t(j)] = d.WakuSchedule[size_t(i)];
            d.WakuMetricsList[size_t(j)] = d.WakuMetricsList[size_t(i)];
            d.WakuColumnsList[size_t(j)] = d.WakuColumnsList[size_t(i)];
            BlockTable_MoveWaku(d, j, i, d.BlockTable, d.BlockRows);
            Coords_Copy(d, j, i);
            map[size_t(i)] = Integer(j);
        }
        for (int i = ep + 1; i <= ep + delta; ++i) {
            d.Waku[size_t(i)] = WakuRec{};
            d.Waku[size_t(i)].No = Integer(i);
            d.WakuSchedule[size_t(i)] = ScheduleRec{};
            d.WakuMetricsList[size_t(i)] = WakuMetrics{};
            d.WakuColumnsList[size_t(i)] = WakuColumns{};
        }
        // map holds the new number of each moved frame, indexed by its old number.
        Waku_RemapIds(d, map);
        d.Counts.PageCount = Integer(std::min(d.Counts.PageCount + delta, int(MaxListCount)));
        if (d.CurWaku > ep) d.CurWaku = Integer(d.CurWaku + delta);
        return;
    }
    if (ee >= ep) return;
    QStringList gone;
    // Frames ee + 1..ep go in one Waku_Delete call, whose map also renumbers the current frame.
    for (int i = ee + 1; i <= ep; ++i) gone << QString::number(i);
    const WakuMap map = Waku_Delete(d, gone.join(QLatin1Char(',')));
    d.CurWaku = WakuMap_Apply(map, d.CurWaku);
}

void WakuGroup_Rebuild(Document& d, const WakuRec& work, const BlockTableT& table, int sp, int ep, int ee)
{
    if (sp < 1 || ee < sp || !List_Has(d.Waku, d.Counts.WakuCount, sp)) return;
    // Opening positions before any frame is written keeps the frames after ep from being
    // overwritten by the new ones.
    if (ep != 0 && ep < ee) Waku_ShiftAfter(d, ep, ee, 1);
    if (ee > d.Counts.WakuCount) return;   // the frame list could not grow

    // These are the old frames' entry counts, saved before the loop below overwrites them; the
    // vector is sized so both sp and ep can index it.
    std::vector<Integer> oldCounts(size_t(std::max(ep, sp)) + 1, 0);
    for (int f = sp; f <= ep; ++f) oldCounts[size_t(f)] = d.Waku[size_t(f)].EntryCount;

    Integer group = d.Waku[size_t(sp)].GroupId;
    // A group without an id takes one more than WakuGroup_Max.
    if (group == 0) group = Integer(WakuGroup_Max(d) + 1);
    Integer page = d.Waku[size_t(sp)].Page;
    const ShapeRect& area = d.View.Shape1;
    for (int i = sp, j = 1; i <= ee; ++i, ++j) {
        WakuRec w = work;
        // Frames after the first take the rectangle of View.Shape1.
        if (i > sp) {
            w.Y = area.Top;
            w.X = area.Left;
            w.Height = area.Height;
            w.Width = area.Width;
        }
        w.No = Integer(i);
        // Frame i - 1 was written in the previous pass, so entry numbers run on: counts 16 and 12
        // give first entries 1, 17 and 29.
        w.FirstEntry =
            i == sp ? Integer(1) : Integer(d.Waku[size_t(i - 1)].FirstEntry + d.Waku[size_t(i - 1)].EntryCount);
        w.Page = page;
        w.GroupId = group;
        int sum = 0;
        for (int a = 1; a <= table.UBound(1); ++a)
            for (int b = 1; b <= table.UBound(2); ++b) sum += table.Get(j, a, b);
        w.EntryCount = Integer(sum);
        d.Waku[size_t(i)] = w;
        if (d.Counts.PageCount < page) d.Counts.PageCount = page;
        ++page;
    }
    // Remapping follows only when the frame count changes and there were old frames.
    if (ep == ee || ep < sp) return;

    // Pour the old frames' numbered rows, in frame and row order, into the new frames.
    const int total = WakuGroup_EntryCount(d, sp, d.Waku[size_t(sp)].Level);
    RowMapT map;
    int k = sp, p = 0;
    // Old rows are poured in frame and row order. A row without a name index neither advances p
    // nor gets a place, so its elements are not moved. With three old frames of two named rows
    // each and new counts 4 and 2, the first four rows fill frame sp and the last two fill rows 1
    // and 2 of frame sp + 1.
    for (int f = sp; f <= ep; ++f)
        for (int r = 1; r <= oldCounts[size_t(f)] && r <= total; ++r) {
            if (d.NameIndex.Get(f, r, ColNI) == 0) continue;
            ++p;
            if (k <= ee && p > d.Waku[size_t(k)].EntryCount) {
                p = 1;
                ++k;
            }
            // Once the new frames are full, every later old frame stops at its first named row.
            if (k > ee) break;
            map[{f, r}] = {k, p};
        }

    // all admits every text in range, and placed admits only texts with both a row and a frame;
    // row selects Row as the lookup field.
    auto all = [](const TextItem&) { return true; };
    auto placed = [](const TextItem& t) { return t.Row != 0 && t.Waku != 0; };
    auto row = [](TextItem& t) -> Integer& { return t.Row; };
    moveTexts(d, d.NameItem, d.Counts.KindCounts[1], sp, ep, map, all, row, false);
    moveBoxes(d, d.OnItem, d.Counts.LineCounts[3], sp, ep, map, false, false);
    moveBracketLines(d, sp, ep, map);
    moveTexts(d, d.TpItem, d.Counts.KindCounts[5], sp, ep, map, all, row, false);
    for (int i = 1; i <= d.Counts.KekkaCount; ++i) {
        if (!List_Has(d.KekkaList, d.Counts.KekkaCount, i)) continue;
        KekkaRec& r = d.KekkaList[size_t(i)];
        if (r.Waku < sp || r.Waku > ep) continue;
        // A result is looked up with its No as the row.
        if (const auto* e = lookup(map, r.Waku, r.No)) {
            r.Waku = Integer(e->first);
            r.No = Integer(e->second);
        }
    }
    moveBoxes(d, d.LjItem, d.Counts.LineCounts[4], sp, ep, map, false, false);
    // CT texts change frame and page but keep their row number.
    moveTexts(d, d.CtItem, d.Counts.KindCounts[6], sp, ep, map, all, row, true);
    moveTexts(d, d.CwItem, d.Counts.KindCounts[7], sp, ep, map, placed, row, false);
    {
        const Integer n = d.Counts.KindCounts[9];
        for (int i = 1; i <= n; ++i) {
            if (!List_Has(d.TdItem, n, i)) continue;
            TextItem& t = d.TdItem[size_t(i)];
            const int f = t.Waku;
            // Details without a row stay where they are; the rows inside the text are mapped
            // against the old frame f.
            if (f < sp || f > ep || t.Row == 0) continue;
            const auto* e = lookup(map, f, t.Row);
            if (!e) continue;
            t.Waku = Integer(e->first);
            t.Row = Integer(e->second);
            t.Page = pageOf(d, e->first);
            t.Text = detailText(t.Text, f, map);
        }
    }
    // Winner texts are looked up by Link, the row they name.
    moveTexts(
        d, d.TvItem, d.Counts.KindCounts[2], sp, ep, map, [](const TextItem& t) { return t.Waku != 0; },
        [](TextItem& t) -> Integer& { return t.Link; }, false);
    // Winner boxes are looked up by FirstRow.
    moveBoxes(d, d.BvItem, d.Counts.LineCounts[2], sp, ep, map, false, true);
    moveTexts(d, d.ToItem, d.Counts.KindCounts[3], sp, ep, map, placed, row, false);
    moveBoxes(d, d.L5Item, d.Counts.LineCounts[5], sp, ep, map, true, false);
    moveTexts(d, d.TmItem, d.Counts.KindCounts[10], sp, ep, map, placed, row, false);

    // Closing comes last, so Waku_Delete takes from frames ee + 1..ep only what no mapped row
    // moved out.
    if (ee < ep) Waku_ShiftAfter(d, ep, ee, -1);
}
