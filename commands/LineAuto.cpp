/*
 * Runs the automatic line build. After the scope question, Waku_BuildLines builds frames p..q.
 * Keisen_Check then compares each block column's winner box with the rows the block table gives,
 * and only a full match updates the final-match frame. The current page is put back after the
 * build and again after that update. The undo snapshot is taken only when the build succeeded.
 */
#include "commands/LineAuto.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "bracket/BracketLines.h"
#include "bracket/FinalWaku.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "platform/Prompts.h"

const QString LineAutoOkHint = QStringLiteral("罫線はうまくつながったようです");
const QString LineAutoNgHint = QStringLiteral("罫線未連結の場合は「やり直し」を押し、手書きの罫線を再確認して下さい");

bool Keisen_Check(const Document& d, int p, int q)
{
    int columns = 0, matched = 0;
    for (int w = p; w <= q; ++w) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, w)) continue;
        const WakuRec& f = d.Waku[size_t(w)];
        // rowsSoFar and nextRow are not reset per column, so rows are numbered across the whole
        // frame. For example, blocks of 2 and 3 rows in column 1 give "1,2,3,4,5," and column 2
        // starts at row 6.
        int rowsSoFar = 0, nextRow = 1;
        for (int c = 1; c <= f.BlocksAcross; ++c) {
            ++columns;
            const int first = rowsSoFar + 1;
            QString list;
            for (int r = 1; r <= f.BlocksDown; ++r) {
                rowsSoFar += d.BlockTable.Get(w, c, r);
                // Each row is followed by a comma, trailing one included, because the text must
                // equal the box's RowList exactly.
                for (int row = nextRow; row <= rowsSoFar; ++row) list += QString::number(row) + u',';
                nextRow = rowsSoFar + 1;
            }
            for (int i = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], i); ++i) {
                const LineItem& b = d.BvItem[size_t(i)];
                // Only the first box of this frame that starts at the column's first row is
                // compared. A column without such a box stays unmatched, so the result is false.
                if (b.Waku != w || b.FirstRow != first) continue;
                if (b.RowList != list) return false;
                ++matched;
                break;
            }
        }
    }
    // matched > 0 makes an empty range, or frames without columns, count as a failure.
    return matched > 0 && matched == columns;
}

void Cmd罫線_Click(Document& d, Form1State& s)
{
    Integer answer = 0, p = 0, q = 0;
    Scope_AskWaku(d, answer, p, q, QStringLiteral("罫線を自動でつなぐ場合"));
    if (answer == ScopeCancel) return;
    s.Enabled = false;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    const Integer page = d.CurPage;
    const bool built = Waku_BuildLines(d, p, q);
    d.CurPage = page;
    // A failed build also makes ok false, so the navigator shows the "not joined" hint.
    if (!built) UI().MsgBox(LinesFullMessage);
    const bool ok = built && Keisen_Check(d, p, q);
    // Complete blocks: the final-match frame of frame p's group follows them.
    if (ok) {
        FinalWaku_Update(d, p);
        d.CurPage = page;
    }
    if (d.Sv.Navi == 1) s.座標Text = ok ? LineAutoOkHint : LineAutoNgHint;
    ShellHooks::Call(d.Hooks.Page_Redraw);
    CmbPageListSet(s, d.Counts.PageCount, d.CurPage);
    CmbMoveEnabledSet(d, s, d.CurPage);
    if (built) Undo_Save(d, QStringLiteral("罫線自動描画"));
    s.Enabled = true;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
