/*
 * Deletes or empties one kind of element in frames chosen by Scope_AskWaku: names, ruled lines,
 * results, comments and words. Range carries the inclusive frame numbers p..q and the same range
 * as the text list that Items_DeleteByKind takes. Each command asks, disables the form, changes
 * the lists and finishes with its undo label. Waku_ClearResults does the results step without
 * questions.
 */
#include "commands/KindDeletions.h"

#include "shell/Form1State.h"
#include "commands/DeleteSteps.h"
#include "layout/Relayout.h"
#include "model/CopyBuffer.h"
#include "model/Delete.h"
#include "model/Indexes.h"
#include "model/Scope.h"
#include "render/Handles.h"

namespace {

struct Range {
    // Inclusive frame bounds; list holds the same range in the form from WakuRange_List.
    Integer p = 0, q = 0;
    QString list;
};

// Asks for the frames; false on Cancel.
bool askRange(Document& d, const QString& verb, Range& r)
{
    Integer answer = 0;
    Scope_AskWaku(d, answer, r.p, r.q, verb);
    if (answer == ScopeCancel) return false;
    r.list = WakuRange_List(r.p, r.q);
    return true;
}

bool inRange(const Range& r, Integer f)
{
    return f >= r.p && f <= r.q;
}

// Empties the texts of `kinds` in list k of the chosen frames.
void clearTexts(Document& d, int k, const Range& r, std::initializer_list<const char*> kinds)
{
    std::vector<TextItem>& list = *d.TextList(k);
    const int n = *d.TextCountRef(k);
    for (int i = 1; List_Has(list, n, i); ++i) {
        TextItem& t = list[size_t(i)];
        if (!inRange(r, t.Waku)) continue;
        for (const char* kind : kinds)
            if (t.Kind == QLatin1String(kind)) {
                t.Text.clear();
                break;
            }
    }
}

// Removes the texts of one list and tells what it did to a copied text:
// true when a buffered element of that list was forgotten.
bool removeCopyable(Document& d, const char* kind, const Range& r)
{
    // Taken before the deletion, since afterwards the buffer no longer shows whether it held this
    // list.
    const bool held =
        CopyBuffer_HoldsElement(d) && CopyBuffer_List(d.Canvas.CopyMode) == CopyBuffer_List(QLatin1String(kind));
    Items_DeleteByKind(d, QLatin1String(kind), r.list);
    // True only when the buffer held an element of this list before and holds none after.
    return held && !CopyBuffer_HoldsElement(d);
}

}   // namespace

void 枠内名前削除_Click(Document& d, Form1State& s)
{
    Range r;
    if (!askRange(d, QStringLiteral("名前を削除する"), r)) return;
    Command_Enable(d, &s, false);
    clearTexts(d, 1, r, {"NN", "NS", "NO"});
    NameBoxes_Reset(d, r.p, r.q);
    clearTexts(d, 2, r, {"TV"});
    WinnerBoxes_ResetStyle(d, r.p, r.q);
    Items_DeleteByKind(d, QStringLiteral("LJ"), r.list);
    const Integer page = d.CurPage;
    // Each live frame is laid out with CurPage set to its own page; the page in use is restored
    // afterwards.
    for (int f = r.p; f <= r.q; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f) || d.Waku[size_t(f)].State == QLatin1String("2")) continue;
        d.CurPage = d.Waku[size_t(f)].Page;
        d.WakuBackup = d.Waku[size_t(f)];
        if (size_t(f) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        Waku_Relayout(d, f);
    }
    d.CurPage = page;
    Sel_HideMarks(d);
    Command_Finish(d, &s, QStringLiteral("名前削除"));
}

void 枠内罫線削除_Click(Document& d, Form1State& s)
{
    Range r;
    if (!askRange(d, QStringLiteral("罫線を削除する"), r)) return;
    Command_Enable(d, &s, false);
    Items_DeleteByKind(d, QStringLiteral("L1,BV,TV"), r.list);
    Index_Lines(d);
    Sel_HideMarks(d);
    Command_Finish(d, &s, QStringLiteral("枠内罫線削除"));
}

void Waku_ClearResults(Document& d, Integer p, Integer q)
{
    const Range r{p, q, WakuRange_List(p, q)};
    // Deletes the result texts TP, TV and TD, the advancing names of list 4 and the frames' result
    // records.
    Items_DeleteByKind(d, QStringLiteral("TP,TV,TD"), r.list);
    Texts_DeleteByWaku(d.TkItem, d.Counts.KindCounts[4], r.list);
    Kekka_DeleteByWaku(d, r.list);
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        LineItem& l = d.LnItem[size_t(i)];
        // Lines of frames outside the range, or of no existing frame, keep their style.
        if (!inRange(r, l.Waku) || !List_Has(d.Waku, d.Counts.WakuCount, l.Waku)) continue;
        l.StyleNo = d.Waku[size_t(l.Waku)].NormalLineStyle;
        l.WinFlag = QStringLiteral("0");
        // Winning lines go back to the frame's normal style; WinRow keeps Row only in round 1:
        // round 1, row 3 gives 3, round 2 gives 0.
        l.WinRow = l.Round == 1 ? l.Row : Integer(0);
    }
    NameBoxes_Reset(d, r.p, r.q);
    WinnerBoxes_ResetStyle(d, r.p, r.q);
    Items_DeleteByKind(d, QStringLiteral("LJ"), r.list);
}

void 枠内結果削除_Click(Document& d, Form1State& s)
{
    Range r;
    if (!askRange(d, QString(), r)) return;
    Command_Enable(d, &s, false);
    // The result window goes first: its closing question may commit its
    // grid, and that must happen before the results are cleared, not after.
    const bool resultWindow = d.View.FormOpen[8] == 1;
    if (resultWindow) {
        const Integer current = d.CurWaku;
        // The window closes with PrevWaku as the current frame when it exists; CurWaku is restored
        // afterwards and the window is shown again after the clearing.
        if (List_Has(d.Waku, d.Counts.WakuCount, d.PrevWaku)) d.CurWaku = d.PrevWaku;
        ShellHooks::Call(d.Hooks.Form8_Unload);
        d.CurWaku = current;
    }
    Waku_ClearResults(d, r.p, r.q);
    if (resultWindow) ShellHooks::Call(d.Hooks.Form8_Show);
    Command_Finish(d, &s, QStringLiteral("枠内結果削除"));
}

void 枠内コメント削除_Click(Document& d, Form1State& s)
{
    Range r;
    if (!askRange(d, QString(), r)) return;
    Command_Enable(d, &s, false);
    const bool forgotten = removeCopyable(d, "CT", r);
    // With the copied comment gone, the comment paste item is hidden.
    if (forgotten) s.Menus.コメント貼付.Visible = false;
    Command_Finish(d, &s, QStringLiteral("コメント削除"));
}

void 枠内単語削除_Click(Document& d, Form1State& s)
{
    Range r;
    if (!askRange(d, QStringLiteral("試合場所・時間を削除する"), r)) return;
    Command_Enable(d, &s, false);
    const bool forgotten = removeCopyable(d, "CW", r);
    // With the copied word gone, the same paste item is disabled.
    if (forgotten) s.Menus.コメント貼付.Enabled = false;
    Command_Finish(d, &s, QStringLiteral("単語削除"));
}
