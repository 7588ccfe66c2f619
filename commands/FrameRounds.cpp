/*
 * Changes how many rounds a frame's bracket tower spans. An input loop insists on a whole number
 * from 1 to MaxBracketRounds, then a scope question picks the range of frames. Each frame of the
 * current frame's group and level gets the new TreeLevels and is laid out again with an automatic
 * width, keeping its hand-set flag. One redraw and one undo snapshot follow.
 */
#include "commands/FrameRounds.h"

#include "shell/Form1State.h"
#include "layout/Relayout.h"
#include "model/Document.h"
#include "model/Entries.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"

namespace {

const QString FirstPrompt = QStringLiteral("回戦数を変更することによりやぐらの幅を\r\n変更することができます\r\n\r\n"
                                           "1から20までの数字数を入力して下さい");
const QString RefusedPrompt = QStringLiteral("1から20までの数字を入力して下さい");

}   // namespace

void 回戦数_Click(Document& d, Form1State& s)
{
    const int c = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, c)) return;
    const QString current = QString::number(d.Waku[size_t(c)].TreeLevels);
    const bool handSet = size_t(c) < d.WakuMetricsList.size() && d.WakuMetricsList[size_t(c)].PitchFixed != 0;
    const QString title = QStringLiteral("第") + QString::number(c) + QStringLiteral("枠の回戦数");
    QString prompt = FirstPrompt, answer = current;
    int n = 0;
    // Each refused answer is shown again with the shorter prompt: "25" is out of range, and "abc"
    // fails Str_IsInteger, becomes 0 and is refused.
    for (;;) {
        const std::optional<QString> a = UI().InputBox(prompt, title, answer);
        if (!a || a->isEmpty()) return;
        if (*a == current && !handSet) return;
        const int v = Str_IsInteger(*a) ? a->toInt() : 0;
        if (v >= 1 && v <= MaxBracketRounds) {
            n = v;
            break;
        }
        prompt = RefusedPrompt;
        answer = *a;
    }

    Integer scope = 0, first = 0, last = 0;
    Scope_AskGroup(d, scope, first, last, QStringLiteral("回戦数を変更する"));
    if (scope == ScopeCancel) return;
    // The form is disabled only after the scope question, so a cancel there returns with it still
    // enabled.
    s.Enabled = false;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    // The group's frames at the current frame's level; frames of other groups
    // numbered between them keep their rounds.
    const WakuRec cur = d.Waku[size_t(c)];
    for (int f = first; f <= last; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f) || size_t(f) >= d.WakuMetricsList.size()) continue;
        WakuRec& w = d.Waku[size_t(f)];
        // The current frame is always changed; others in first..last are skipped when deleted or
        // of another group or level.
        if (f != c && (w.State == QLatin1String("2") || w.GroupId != cur.GroupId || w.Level != cur.Level)) continue;
        // A type "3" frame whose RoundsL is below the new count has Waku_BoxSlots run with "L1"
        // before its relayout.
        if (w.Type == QLatin1String("3") && w.RoundsL < n) Waku_BoxSlots(d, Integer(f), QStringLiteral("L1"));
        // The backups hold the frame as it was just before its relayout.
        d.WakuBackup = d.Waku[size_t(f)];
        d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        // The tower width follows the new number; a hand-set width keeps its
        // flag for later.
        const Integer kept = d.WakuMetricsList[size_t(f)].PitchFixed;
        d.WakuMetricsList[size_t(f)].PitchFixed = 0;
        d.Waku[size_t(f)].TreeLevels = Integer(n);
        Waku_Relayout(d, f);
        d.WakuMetricsList[size_t(f)].PitchFixed = kept;
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("回戦数変更"));
    s.Enabled = true;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
