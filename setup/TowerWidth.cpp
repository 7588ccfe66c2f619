/*
 * Shows and sets a frame's round pitch in millimetres: the Y pitch for vertical frames of type
 * "1", otherwise the X pitch. Load records the pitch and its text. OK converts a changed text to
 * twips and checks it against the current frame's size. It then applies the width to every frame
 * of an asked group scope and marks the pitch fixed. Returning to automatic clears that mark and
 * lays the frame out again.
 */
#include "setup/TowerWidth.h"

#include "layout/Relayout.h"
#include "layout/WakuLayout.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Handles.h"

namespace {

bool vertical(const WakuRec& w)
{
    return w.Type == QLatin1String("1");
}

Single pitchOf(const Document& d, int k)
{
    // A frame with no metrics entry reads as pitch 0.
    if (size_t(k) >= d.WakuMetricsList.size()) return 0;
    const WakuMetrics& m = d.WakuMetricsList[size_t(k)];
    return vertical(d.Waku[size_t(k)]) ? m.PitchY : m.PitchX;
}

QString shown(Single twips)
{
    return rt::Format(double(float(twips / Twip1mm + 0.05f)), QStringLiteral("##0.0"));
}

}   // namespace

void FormE_Load(Document& d, TowerWidthState& s)
{
    // Without a current frame, the state keeps its previous values.
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    s.Loaded = pitchOf(d, d.CurWaku);
    s.Text = shown(s.Loaded);
    s.Saved = s.Text;
}

bool FormE_CmdOK(Document& d, TowerWidthState& s)
{
    const int k0 = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, k0)) return false;
    if (!rt::IsNumeric(s.Text)) {
        UI().MsgBox(QStringLiteral("数字を入力して下さい"), MsgButtons::OK);
        s.Text = s.Saved;
        return false;
    }
    // The width shown at load stands for the width at load itself: OK without
    // an edit changes no frame.
    const Single w = s.Text == s.Saved ? s.Loaded : Single(rt::Val(s.Text) * Twip1mm);
    const WakuRec& cur = d.Waku[size_t(k0)];
    // Only the current frame bounds the width, although the width is applied to every frame in the
    // scope. A zero or negative width gets the number prompt instead of the too-large one.
    if (w <= 0 || (vertical(cur) && w > cur.Height) || (!vertical(cur) && w > cur.Width)) {
        UI().MsgBox(
            w <= 0 ? QStringLiteral("数字を入力して下さい") : QStringLiteral("値が大きすぎるようです"), MsgButtons::OK);
        s.Text = s.Saved;
        return false;
    }
    Integer answer = 0, first = 0, last = 0;
    Scope_AskGroup(d, answer, first, last, QStringLiteral("やぐら幅を変更する"));
    if (answer == ScopeCancel) return false;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    d.WakuBackup = d.Waku[size_t(k0)];
    d.MetricsBackup = d.WakuMetricsList[size_t(k0)];
    for (int k = first; k <= last; ++k) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, k) || size_t(k) >= d.WakuMetricsList.size()) continue;
        WakuMetrics& m = d.WakuMetricsList[size_t(k)];
        if (vertical(d.Waku[size_t(k)])) m.PitchY = w;
        else m.PitchX = w;
        // An OK without an edit lays the frames out again without marking their pitch fixed.
        if (w != s.Loaded) m.PitchFixed = 1;
        Waku_Relayout(d, k);
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("やぐら幅変更"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    Sel_ShowMarks(d);
    return true;
}

void FormE_自動に戻す(Document& d, TowerWidthState& s)
{
    const int k = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, k) || size_t(k) >= d.WakuMetricsList.size()) return;
    d.WakuMetricsList[size_t(k)].PitchFixed = 0;
    Waku_Layout(d, k);
    s.Text = shown(pitchOf(d, k));
    s.Saved = s.Text;
}
