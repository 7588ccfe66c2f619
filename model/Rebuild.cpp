/*
 * Recomputes every derived table after a document is loaded. It rebuilds the line and name indexes
 * first, then the entry and result records, which read them, then fills the winner rows and the
 * block table. Next it lays out every frame and restores the page, frame and printer. Entries and
 * results come from their stored lists when the file holds them, or else from the bracket's texts
 * and lines.
 */
#include "model/Rebuild.h"
#include "model/CopyBuffer.h"

#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/RowList.h"
#include "model/Printer.h"
#include "model/Select.h"
#include "model/TableLimits.h"
#include "layout/WakuLayout.h"

#include <algorithm>
#include <array>

namespace {

// Sizes a (row, round, frame) table as the result and score indexes use it.
void sizeRowRoundFrame(const Document& d, Table<Integer, 3>& t)
{
    // The round dimension gets two spare slots beyond the left rounds. The result of
    // Table_RedimChecked is not looked at here.
    Table_RedimChecked(t, {Index_MaxEntries(d), Index_MaxRoundsL(d) + 2, std::max<int>(d.Counts.WakuCount, 0)});
}

const LineItem* line(const Document& d, Long i)
{
    // The result is null for index 0 and for any index outside line list 1, so lookups chained
    // through the line index need no separate check.
    return List_Has(d.LnItem, d.Counts.LineCounts[1], int(i)) ? &d.LnItem[size_t(i)] : nullptr;
}

// The decimal text of n; the small numbers (seeds) are made once and shared.
QString numberText(int n)
{
    static const std::array<QString, 256> small = [] {
        std::array<QString, 256> a;
        for (int i = 0; i < 256; ++i) a[size_t(i)] = QString::number(i);
        return a;
    }();
    return n >= 0 && n < 256 ? small[size_t(n)] : QString::number(n);
}

}   // namespace

void Index_Scores(const Document& d, Table<Integer, 3>& table)
{
    sizeRowRoundFrame(d, table);
    // Deleted score texts are not indexed. A later text with the same row, round and frame
    // replaces an earlier one in the table.
    for (int j = 1; List_Has(d.TpItem, d.Counts.KindCounts[5], j); ++j) {
        const TextItem& t = d.TpItem[size_t(j)];
        if (!CharIs(t.State, '2')) table.Set(Integer(j), t.Row, t.Round, t.Waku);
    }
}

void Index_Kekka(const Document& d, Table<Integer, 3>& table)
{
    sizeRowRoundFrame(d, table);
    for (int j = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, j); ++j) {
        const KekkaRec& k = d.KekkaList[size_t(j)];
        // Results carry no state, so every record is indexed, keyed by its No (the entry row),
        // round and frame.
        table.Set(Integer(j), k.No, k.Round, k.Waku);
    }
}

void EntryList_Rebuild(Document& d)
{
    DocCountsRec& c = d.Counts;
    // Slot 0 is reset to a fresh record whichever branch runs next.
    d.EntryList.assign(1, EntryRec{});
    if (c.EntryCount != 0) {
        const int n = std::max<int>(c.EntryCount, 0);
        d.EntryList.resize(size_t(n) + 1);
        for (int k = 1; k <= n; ++k) {
            // When EntryCount exceeds the legacy records, the remaining entries keep default
            // fields while the count stays as loaded.
            if (size_t(k) >= d.LegacyEntry.size()) break;
            const LegacyEntryRec& l = d.LegacyEntry[size_t(k)];
            EntryRec& e = d.EntryList[size_t(k)];
            e.No = l.No;
            e.Waku = l.Waku;
            e.Row = l.Row;
            e.Other = l.Other;
            e.Seed = l.Seed;
            e.LineSteps = l.LineSteps;
        }
    } else {
        Integer n = 0;
        // At most one entry per name text: the list grows in place.
        d.EntryList.reserve(size_t(std::clamp<int>(c.KindCounts[1], 0, MaxListCount)) + 1);
        for (int i = 1; List_Has(d.NameItem, c.KindCounts[1], i); ++i) {
            const TextItem& t = d.NameItem[size_t(i)];
            if (CharIs(t.State, '2') || !KindIs(t.Kind, "NI")) continue;
            // Entries are numbered 1..n in NameItem order, using the count that List_Append leaves
            // in n. A null result ends the loop, keeping the entries added so far.
            EntryRec* e = List_Append(d.EntryList, n);
            if (!e) break;
            e->No = n;
            e->Waku = t.Waku;
            e->Row = t.Row;
        }
        c.EntryCount = n;
    }
    // With no name texts, the legacy seed and line-step values stay as loaded.
    if (c.KindCounts[1] == 0) return;
    for (int j = 1; List_Has(d.EntryList, c.EntryCount, j); ++j) {
        EntryRec& e = d.EntryList[size_t(j)];
        // The entry's name texts, column by column, from its row of the name index.
        const Integer* cols = d.NameIndex.Run(e.Waku, e.Row);
        auto text = [&](int col) -> const TextItem* {
            // A missing run, or a column past the index's second bound, gives 0, which List_Has
            // rejects.
            const int t = cols && col <= d.NameIndex.UBound(2) ? cols[col] : 0;
            return List_Has(d.NameItem, c.KindCounts[1], t) ? &d.NameItem[size_t(t)] : nullptr;
        };
        if (const TextItem* ni = text(ColNI)) e.Seed = numberText(ni->Round);
        if (const LineItem* l = line(d, d.LineIndex.Get(e.Waku, int(LkRound), 1, e.Row)))
            e.LineSteps = Integer(l->StepCount - l->Round + 1);
        if (const TextItem* t = text(ColNN)) e.Name = t->Text;
        if (const TextItem* t = text(ColNS)) e.Syozoku = t->Text;
        if (const TextItem* t = text(ColNO)) e.Other = t->Text;
    }
}

void KekkaList_Rebuild(Document& d)
{
    DocCountsRec& c = d.Counts;
    // A results list that came with the load is kept; results are rebuilt only when there are
    // none.
    if (c.KekkaCount != 0) return;
    d.KekkaList.assign(1, KekkaRec{});
    Table<Integer, 3> scores;
    Index_Scores(d, scores);
    // The flags are indexed by line position, so a line reached from several rows or rounds yields
    // one result.
    std::vector<bool> seen(size_t(std::max<int>(c.LineCounts[1], 0)) + 1, false);
    // At most one result per line: the list grows in place.
    d.KekkaList.reserve(seen.size());
    Integer n = 0;
    // The marks as the results list holds them, shared by every result.
    static const QString winMark = QStringLiteral("*"), noMark = QString::fromUtf8("");
    for (int w = 1; List_Has(d.Waku, c.WakuCount, w); ++w) {
        const WakuRec& wk = d.Waku[size_t(w)];
        // Only frames whose state is "0" (shown) produce results.
        if (!CharIs(wk.State, '0')) continue;
        for (int r = 1; r <= wk.RoundsL; ++r) {
            // The round's lines by row, read from their runs of the line index.
            const Long* steps = d.LineIndex.Run(w, int(LkStep), r);
            const Long* joins = d.LineIndex.Run(w, int(LkJoinedStep), r);
            const int top = d.LineIndex.UBound(3);
            for (int s = 1; s <= wk.EntryCount; ++s) {
                const Long i1 = steps && s <= top ? steps[s] : 0;
                const LineItem* l1 = line(d, i1);
                if (!l1 || seen[size_t(i1)]) continue;
                seen[size_t(i1)] = true;
                KekkaRec* k = List_Append(d.KekkaList, n);
                if (!k) break;
                k->Waku = l1->Waku;
                // The result's round is the line's last step, and its No is the line's row.
                k->Round = l1->StepCount;
                k->No = l1->Row;
                // In the frame's TreeLevels round, the line's own flag decides the mark. In other
                // rounds, the line joined at that step decides. With no joined line, the mark
                // stays empty.
                if (r == wk.TreeLevels) {
                    k->WinMark = CharIs(l1->WinFlag, '1') ? winMark : noMark;
                } else if (const LineItem* l2 = line(d, joins && s <= top ? joins[s] : 0)) {
                    k->WinMark = CharIs(l2->WinFlag, '1') ? winMark : noMark;
                }
                // The score comes from the index built above. A missing score leaves Score empty.
                int t = scores.Get(l1->Row, l1->StepCount, l1->Waku);
                if (List_Has(d.TpItem, c.KindCounts[5], t)) k->Score = d.TpItem[size_t(t)].Text;
            }
        }
    }
    c.KekkaCount = n;
}

void WinLines_FillWinnerRow(Document& d)
{
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        LineItem& l = d.LnItem[size_t(i)];
        if (!CharIs(l.State, '0') || !KindIs(l.Kind, "L2") || !CharIs(l.WinFlag, '1') || l.WinRow != 0) continue;
        // Every piece of the row list but the last (a piece that is no
        // number reads as row 0).
        const QStringView rows = l.RowList;
        const qsizetype lastComma = rows.lastIndexOf(u',');
        // A row list with no comma is skipped. Example: for "3,4," the last comma is at 3, so rows
        // 3 and 4 are tried, and the first won step line gives the winner row.
        if (lastComma < 0) continue;
        bool found = false;
        RowList_ForEachPiece(rows.first(lastComma), [&](QStringView piece) {
            if (found) return;
            int row = 0;
            // A piece that RowList_Value rejects falls back to toInt, which gives 0 for anything
            // that is not a number.
            if (!RowList_Value(piece, row)) row = piece.toInt();
            const LineItem* s = line(d, d.LineIndex.Get(l.Waku, int(LkStep), l.StepCount, row));
            if (s && CharIs(s->WinFlag, '1')) {
                l.WinRow = s->WinRow;
                found = true;
            }
        });
    }
}

void BlockTable_Rebuild(Document& d)
{
    const int wc = std::max<int>(d.Counts.WakuCount, 0);
    // The block rows are zeroed with one slot per frame plus slot 0, even when the redim below
    // fails.
    d.BlockRows.assign(size_t(wc) + 1, 0);
    if (!Table_RedimChecked(d.BlockTable, {wc, 8, 2})) return;
    for (int i = 1; List_Has(d.OnItem, d.Counts.LineCounts[3], i); ++i) {
        const LineItem& b = d.OnItem[size_t(i)];
        if (CharIs(b.State, '2') || b.Waku < 0 || b.Waku > wc) continue;
        int side = 1;
        // Only boxes in type "3" frames can take side 2, and only when their Side is not "L".
        // Every other box counts on side 1.
        if (List_Has(d.Waku, wc, b.Waku) && CharIs(d.Waku[size_t(b.Waku)].Type, '3'))
            side = CharIs(b.Side, 'L') ? 1 : 2;
        if (!d.BlockTable.InRange(b.Waku, b.PairNo, side)) continue;
        Integer& cell = d.BlockTable(b.Waku, b.PairNo, side);
        // Each cell counts the boxes of one frame, pair and side, and BlockRows keeps the largest
        // count in the frame. Example: pair 1 with 3 left boxes and 4 right boxes gives BlockRows
        // 4.
        ++cell;
        if (cell > d.BlockRows[size_t(b.Waku)]) d.BlockRows[size_t(b.Waku)] = cell;
    }
}

void Doc_RebuildAfterLoad(Document& d)
{
    // A new document (a file opened, an undo or redo step) holds other
    // frames: a frame cut or copied before cannot be pasted from it.
    WakuClip_Empty(d);
    // The indexes must be built first, because the entry, result and winner-row rebuilds all read
    // NameIndex or LineIndex.
    Index_Lines(d);
    Index_NameItems(d);
    EntryList_Rebuild(d);
    KekkaList_Rebuild(d);
    WinLines_FillWinnerRow(d);
    BlockTable_Rebuild(d);
    // Metrics are reset to defaults so that each frame's layout starts fresh.
    d.WakuMetricsList.assign(size_t(std::max<int>(d.Counts.WakuCount, 0)) + 1, WakuMetrics{});
    Waku_LayoutEvery(d);
    // A page the restored document no longer has falls back to its last page.
    d.CurPage = d.PrevPage;
    // Example: with PageCount 3 and PrevPage 5, the page becomes 3; with PageCount 0, it becomes
    // 1.
    if (d.CurPage > std::max<int>(d.Counts.PageCount, 1)) d.CurPage = Integer(std::max<int>(d.Counts.PageCount, 1));
    if (d.CurPage < 1) d.CurPage = 1;
    d.CurWaku = Waku_SelectFirst(d, d.CurPage);
    ShellHooks::Call(d.Hooks.初期フォーム設定);
    // The printer is chosen from the loaded page setup after the form hook has run.
    Printer_SelectByName(d, d.PageSetup);
    // The hook gets the selected frame's number and runs only when some frame was selected.
    if (d.CurWaku > 0) ShellHooks::Call(d.Hooks.試合進行と順番EnabledSet, int(d.CurWaku));
}
