/*
 * Deletes bracket lines of the current frame by setting their State to "2". The lines stacked
 * above a deleted line through its row are cleared via LineIndex cells, and the index is rebuilt
 * afterwards with Index_Lines. A joining line (L2) first turns the line it joined back into L1.
 * Every command runs between Command_Enable and Command_Finish, which records the undo name.
 */
#include "commands/LineDeletions.h"

#include "bracket/WinnerText.h"
#include "commands/DeleteSteps.h"
#include "layout/Fonts.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"
#include "render/Handles.h"

#include <algorithm>

namespace {

// The State value that marks a record deleted, the same one the other commands skip.
const QString Deleted = QStringLiteral("2");

// Marks deleted the line the index holds at (current frame, kind, round, row);
// an empty cell deletes nothing.
void deleteIndexed(Document& d, int kind, int round, int row)
{
    // An index cell that names no record inside LnItem deletes nothing.
    const Long i = d.LineIndex.Get(d.CurWaku, kind, round, row);
    if (List_Has(d.LnItem, d.Counts.LineCounts[1], int(i))) d.LnItem[size_t(i)].State = Deleted;
}

// The line a joining line joined at its round through its first row becomes
// an open line again.
void reopenJoined(Document& d, int round, int row)
{
    const Long i = d.LineIndex.Get(d.CurWaku, int(LkStep), round, row);
    if (List_Has(d.LnItem, d.Counts.LineCounts[1], int(i))) d.LnItem[size_t(i)].Kind = QStringLiteral("L1");
}

Integer roundsLeft(const Document& d)
{
    // 0 when the current frame is missing, so the upward sweeps do not run.
    return List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)].RoundsL : Integer(0);
}

// Every winner text of the current frame linked to row.
void deleteWinnerTexts(Document& d, Integer row)
{
    for (int i = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], i); ++i) {
        TextItem& t = d.TvItem[size_t(i)];
        if (t.Waku == d.CurWaku && t.Link == row) t.State = Deleted;
    }
}

}   // namespace

void 罫線削除_Click(Document& d)
{
    // A copy of the hit line, so later changes to the record do not alter the sweep's row and
    // round.
    const LineItem h = d.Canvas.HitLine;
    Command_Enable(d, nullptr, false);
    // Free and schedule-table lines live in L5Item and take no part in the index, so they go
    // alone.
    if (KindIs(h.Kind, "L5") || KindIs(h.Kind, "BL")) {
        if (List_Has(d.L5Item, d.Counts.LineCounts[5], int(h.No))) d.L5Item[size_t(h.No)].State = Deleted;
    } else if (List_Has(d.LnItem, d.Counts.LineCounts[1], int(h.No))) {
        d.LnItem[size_t(h.No)].State = Deleted;
        const int f = h.FirstRow, r = h.StepCount;
        const bool joining = KindIs(h.Kind, "L2");
        if (joining) reopenJoined(d, r, f);
        // For a line at round 2 in a frame of 4 rounds: a plain line clears the step lines of
        // rounds 3..4 and the joined steps of rounds 2..4. A joining line clears both kinds at
        // rounds 3..5.
        for (int q = r; q <= roundsLeft(d); ++q) {
            if (joining) {
                deleteIndexed(d, int(LkStep), q + 1, f);
                deleteIndexed(d, int(LkJoinedStep), q + 1, f);
            } else {
                if (q != r) deleteIndexed(d, int(LkStep), q, f);
                deleteIndexed(d, int(LkJoinedStep), q, f);
            }
        }
        // The index is rebuilt from the remaining line states.
        Index_Lines(d);
    }
    Sel_HideMarks(d);
    Command_Finish(d, nullptr, QStringLiteral("罫線削除"));
}

void グループ削除_Click(Document& d)
{
    Command_Enable(d, nullptr, false);
    std::vector<Integer> rows;
    // The sweep for every collected row starts at the highest round among the selected lines.
    int highest = 0;
    for (int k = 1; List_Has(d.SelList, d.SelCount, k); ++k) {
        const SelEntry& e = d.SelList[size_t(k)];
        if (KindIs(e.Kind, "BV")) {
            WinnerBox_DeleteWithText(d, e.ElemNo);
        } else if (KindIs(e.Kind, "L1") || KindIs(e.Kind, "L2") || KindIs(e.Kind, "L3")) {
            if (!List_Has(d.LnItem, d.Counts.LineCounts[1], e.ElemNo)) continue;
            LineItem& l = d.LnItem[size_t(e.ElemNo)];
            l.State = Deleted;
            rows.push_back(l.FirstRow);
            highest = std::max<int>(highest, l.StepCount);
            if (KindIs(l.Kind, "L2")) reopenJoined(d, l.StepCount, l.FirstRow);
        }
    }
    // Unlike the single delete, this sweep also clears LkRound cells.
    if (!rows.empty())
        for (int q = highest; q <= roundsLeft(d); ++q)
            for (Integer row : rows)
                for (int kind : {int(LkStep), int(LkJoinedStep), int(LkRound)}) deleteIndexed(d, kind, q, row);
    Index_Lines(d);
    Sel_HideMarks(d);
    d.SelCount = 0;
    // The selection is reset to its single unused entry at position 0.
    d.SelList.assign(1, SelEntry{});
    Sel_HideGroup(d);
    Command_Finish(d, nullptr, QStringLiteral("罫線削除"));
}

void 優勝者表示_Click(Document& d)
{
    // The stored record is used when the hit line's number is in LnItem, otherwise the hit copy.
    const LineItem h = List_Has(d.LnItem, d.Counts.LineCounts[1], int(d.Canvas.HitLine.No))
        ? d.LnItem[size_t(d.Canvas.HitLine.No)]
        : d.Canvas.HitLine;
    Command_Enable(d, nullptr, false);
    for (int i = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], i); ++i) {
        LineItem& box = d.BvItem[size_t(i)];
        // Live boxes of this frame whose rows all appear in the line's row list are replaced, each
        // together with the winner texts linked to its first row.
        if (box.Waku != d.CurWaku || box.State == Deleted || !CsvList_ContainsAll(h.RowList, box.RowList)) continue;
        box.State = Deleted;
        deleteWinnerTexts(d, box.FirstRow);
    }
    const int cat = d.Counts.CatStyle[9];
    // The CatStyle[9] font is applied to the measuring picture before the new box is set. This is
    // skipped when there is no picture or the index is outside FontTable.
    if (d.MeasurePic && cat >= 0 && size_t(cat) < d.FontTable.size())
        Font_Apply(d.FontTable[size_t(cat)], *d.MeasurePic, 1);
    WinnerBox_Set(d, h, h.RowList, d.WinBoxArg, d.CurWaku, QString());
    if (List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) d.Waku[size_t(d.CurWaku)].TreeLevels = h.StepCount;
    Command_Finish(d, nullptr, QStringLiteral("優勝者表示"));
}
