/*
 * Loads the current frame's seven spacings into the FormW state as millimetre texts, and on OK
 * writes the edited ones to every frame of a chosen scope. Load keeps a copy of the texts. Cancel
 * and OK both compare against that copy, so only fields whose text differs are written. Each
 * written spacing triggers either a relayout or a repositioning of only the texts that depend on
 * it. The window is disabled while the frames change, and one undo step is saved at the end.
 */
#include "setup/Offsets.h"

#include "layout/Relayout.h"
#include "layout/SlotHitTest.h"
#include "layout/TextReposition.h"
#include "model/ScheduleGap.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

void FormW_Load(Document& d, OffsetsState& s)
{
    const int k = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, k)) return;
    const WakuRec& w = d.Waku[size_t(k)];
    s.Caption = QStringLiteral("第%1枠の位置調整").arg(k);
    // The block gap field can be edited only for a frame of type "3" with more than one block
    // across.
    s.GapEnabled = w.Type == QLatin1String("3") && w.BlocksAcross > 1;
    auto mm = [](Single t) { return rt::Format(double(t) / Twip1mm, QStringLiteral("##0.0")); };
    s.Text[0] = mm(w.NameGap);
    s.Text[1] = rt::CStr(float(w.BlockGap / Twip1mm));
    s.Text[2] = mm(w.TangoGap);
    s.Text[3] = mm(w.ShiaiGap);
    s.Text[4] = mm(w.TokutenGap);
    s.Text[5] = mm(w.SyozokuGap);
    s.Text[6] = mm(Waku_ScheduleGap(w));
    s.Saved = s.Text;
}

void FormW_CmdCancel(OffsetsState& s)
{
    s.Text = s.Saved;
}

bool FormW_CmdOK(Document& d, OffsetsState& s)
{
    for (int i = 0; i < OffsetFields; ++i) {
        const QString& t = s.Text[size_t(i)];
        if (!rt::IsNumeric(t)) {
            UI().MsgBox(QStringLiteral("数字を入力してください"), MsgButtons::OK);
            s.Focus = i;
            return false;
        }
        // A negative spacing is refused, however small.
        const double v = rt::Val(t);
        if (v < 0 || !rt::TryCInt(v)) {
            UI().MsgBox(QStringLiteral("0より大きい数を入力してください"), MsgButtons::OK);
            s.Focus = i;
            return false;
        }
    }
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, QString());
    if (answer == ScopeCancel) return false;

    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    // A field counts as changed by its text, not its value: a loaded "3.0" retyped as "3" is
    // written again.
    auto changed = [&](int i) { return s.Text[size_t(i)] != s.Saved[size_t(i)]; };
    auto twips = [&](int i) { return Single(rt::Val(s.Text[size_t(i)]) * Twip1mm); };
    // Each changed value goes to every frame in the scope, whatever that frame held before.
    for (int k = first; k <= last; ++k) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, k)) continue;
        WakuRec& w = d.Waku[size_t(k)];
        bool layout = false;
        if (changed(0)) {
            w.NameGap = twips(0);
            layout = true;
        }
        if (changed(1)) {
            w.BlockGap = twips(1);
            layout = true;
        }
        if (changed(5)) {
            w.SyozokuGap = twips(5);
            layout = true;
        }
        // The backups take the frame after the name, block and affiliation gaps are set and before
        // its relayout. When the frame has no metrics entry, the previous metrics backup stays.
        d.WakuBackup = w;
        if (size_t(k) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(k)];
        if (layout) Waku_Relayout(d, k);
        // For words here, and for scores and the match-number texts below, the texts are cleared
        // while the old gap is still in the record, then the gap is written, then the texts are
        // placed again.
        if (changed(2)) {
            Texts_ClearRelative(d, d.Counts.KindCounts[7], k, d.CwItem);
            d.Waku[size_t(k)].TangoGap = twips(2);
            Words_Reposition(d, k);
        }
        // Match numbers and schedule texts share ToItem, so they are cleared and repositioned once
        // even when both gaps change.
        if (changed(3) || changed(6)) Texts_ClearRelative(d, d.Counts.KindCounts[3], k, d.ToItem);
        if (changed(3)) d.Waku[size_t(k)].ShiaiGap = twips(3);
        if (changed(6)) Waku_SetScheduleGap(d.Waku[size_t(k)], twips(6));
        if (changed(3) || changed(6)) MatchTexts_Reposition(d, k);
        if (changed(3)) {
            Texts_ClearRelative(d, d.Counts.KindCounts[9], k, d.TdItem);
            Details_Reposition(d, k);
        }
        if (changed(4)) {
            Texts_ClearRelative(d, d.Counts.KindCounts[5], k, d.TpItem);
            d.Waku[size_t(k)].TokutenGap = twips(4);
            Scores_Reposition(d, k);
        }
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("位置調整"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}
