/*
 * Rewrites the No column texts from a typed label. No振直し confirms hidden Nos, proposes the current
 * row's No, and asks for a label and a scope. It then renumbers from `row` in the current frame
 * and, when the scope is Yes, the later frames at the same level. Each frame is relaid out, then
 * the pass redraws, refreshes an open result window and saves an undo snapshot.
 */
#include "schedule/NoRenumber.h"

#include "layout/Relayout.h"
#include "model/Indexes.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

NumberLabel No_SplitLabel(const QString& answer)
{
    NumberLabel out;
    auto fit = [](const QString& digits) { return rt::TryCInt(digits).value_or(1); };
    // A plain integer is taken whole. For example, "12" gives Start 12 and no prefix.
    if (Str_IsInteger(answer)) {
        out.Start = fit(answer);
        return out;
    }
    int p = 0;
    for (int i = int(answer.size()); i >= 1; --i) {
        const QChar c = answer[i - 1];
        // Only half-width digits end the prefix. "B07" gives B and 7, while "A１２" becomes all
        // prefix with Start 1.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            p = i;
            break;
        }
    }
    if (p == 0) {
        out.Start = fit(answer);
    } else {
        out.Prefix = answer.left(p);
        if (p < answer.size()) out.Start = fit(answer.mid(p));
    }
    return out;
}

bool No振直し(Document& d, Form1State& main, Integer row)
{
    const int cur = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, cur)) return false;
    if (d.Waku[size_t(cur)].NumbersShown == 0
        && UI().MsgBox(QStringLiteral("Noは非表示になっていますが、表示しますか？"), MsgButtons::YesNo)
            != MsgResult::Yes)
        return false;
    Index_NameItems(d);
    auto noText = [&](int f, int r) -> TextItem* {
        // Finds the No column text of row `r` in frame `f` through NameIndex, which
        // Index_NameItems has just rebuilt.
        const int i = d.NameIndex.Get(f, r, int(ColNI));
        return List_Has(d.NameItem, d.Counts.KindCounts[1], i) ? &d.NameItem[size_t(i)] : nullptr;
    };
    const TextItem* proposed = noText(cur, row);
    const QString proposal = proposed ? proposed->Text : QString();
    const auto answer = UI().InputBox(QStringLiteral("選択したNoから後ろ全てを振り直すことができます\n   例)　A1　　"),
        QStringLiteral("No振り直し"), proposal);
    if (!answer || answer->isEmpty()) return false;
    Integer scope = 0, first = 0, last = 0;
    Scope_AskWaku(d, scope, first, last, QStringLiteral("Ｎｏの振り直し"));
    if (scope == ScopeCancel) return false;
    // Frames before the current one are never renumbered.
    last = scope == ScopeYes ? d.Counts.WakuCount : Integer(cur);

    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    // The current frame is marked as showing Nos before any text changes, which matches the Yes
    // answer given above.
    d.Waku[size_t(cur)].NumbersShown = -1;
    main.Noを表示.Checked = true;
    main.外側.Enabled = main.罫線側.Enabled = true;
    const NumberLabel label = No_SplitLabel(*answer);
    Integer number = label.Start;
    const Integer level = d.Waku[size_t(cur)].Level;
    for (int f = cur; f <= last; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f) || d.Waku[size_t(f)].Level != level) continue;
        // Only the first frame starts at `row`. Later frames start at row 1.
        for (int r = f == cur ? row : 1; r <= d.Waku[size_t(f)].EntryCount; ++r) {
            if (TextItem* t = noText(f, r)) {
                t->Text = label.Prefix + QString::number(number);
                t->State = QStringLiteral("0");
            }
            // The number advances even for a row without a No text, so numbers stay tied to row
            // positions. It stops rising at 32767.
            if (number < 32767) ++number;
        }
        // The frame record and its metrics are copied to the backups just before that frame is
        // relaid out.
        d.WakuBackup = d.Waku[size_t(f)];
        if (size_t(f) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        Waku_Relayout(d, f);
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    // An open result entry window shows the new Nos.
    if (d.View.FormOpen[8] == 1) {
        // CurWaku is switched to PrevWaku only for the unload, then restored before the window is
        // shown again.
        const Integer keep = d.CurWaku;
        d.CurWaku = d.PrevWaku;
        ShellHooks::Call(d.Hooks.Form8_Unload);
        d.CurWaku = keep;
        ShellHooks::Call(d.Hooks.Form8_Show);
    }
    Undo_Save(d, QStringLiteral("No振り直し"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}
