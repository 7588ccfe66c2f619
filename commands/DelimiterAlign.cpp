/*
 * Switches delimiter alignment of names on or off over a range of frames. The menu item's check
 * chooses the direction, a confirmation comes before the scope question, and each frame in range
 * gets SepAlign "0" (aligned) or "1" (not aligned). Frames not deleted are laid out again. The
 * redraw, snapshot and window enabling come once, after all the frames.
 */
#include "commands/DelimiterAlign.h"

#include "shell/Form1State.h"
#include "layout/Relayout.h"
#include "model/Document.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "platform/Prompts.h"

namespace {

// What alignment on the delimiter d does, with an example.
QString explanation(const QString& d)
{
    // "\r" breaks the lines of the message, and each tab separates an example row from how it
    // looks after alignment.
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("文字中の ") + d + QStringLiteral(" で文字を揃える事ができます") + cr + cr
        + QStringLiteral("例)") + cr + QStringLiteral("　　aaaa・bbbb　 ") + u'\t'
        + QStringLiteral("⇒ 　aaaa ・bbbb   ") + cr + QStringLiteral("    cccccc・ddddd") + u'\t'
        + QStringLiteral("⇒ 　ccccc・ddddd  ");
}

}   // namespace

void 区切り文字で揃える_Click(Document& d, Form1State& s)
{
    const int c = d.CurWaku;
    // With no current frame the command returns before any question.
    if (!List_Has(d.Waku, d.Counts.WakuCount, c)) return;
    // The current frame's delimiter is used only in the texts of the questions; each frame keeps
    // its own delimiter when it is laid out.
    const QString D = d.Waku[size_t(c)].NameSeparator;
    const bool on = !s.区切り文字で揃える.Checked;
    QString label, caption;
    if (on) {
        if (UI().MsgBox(explanation(D), MsgButtons::OKCancel, QStringLiteral("「・」文字揃え")) != MsgResult::OK)
            return;
        label = QStringLiteral("「 ") + D + QStringLiteral(" 」で揃える");
        caption = QStringLiteral("中央文字揃え");
    } else {
        if (UI().MsgBox(QStringLiteral("文字中の ") + D + QStringLiteral(" 揃えを解除しますか？"), MsgButtons::YesNo,
                QStringLiteral("文字揃え解除"))
            != MsgResult::Yes)
            return;
        label = QStringLiteral("「 ") + D + QStringLiteral(" 」揃えを解除する");
        caption = QStringLiteral("文字揃え解除");
    }
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, label);
    if (answer == ScopeCancel) return;
    for (int f = first; f <= last; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f)) continue;
        // The values are inverted: "0" means aligned and "1" not aligned. Deleted frames take the
        // flag too, but they are not laid out.
        d.Waku[size_t(f)].SepAlign = on ? QStringLiteral("0") : QStringLiteral("1");
        if (d.Waku[size_t(f)].State == QLatin1String("2")) continue;   // nothing of it is drawn
        d.WakuBackup = d.Waku[size_t(f)];
        if (size_t(f) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        Waku_Relayout(d, f);
    }
    s.区切り文字で揃える.Checked = on;
    // Unlike the other commands, the window is disabled only after all the relayouts, and only
    // around the redraw and the snapshot.
    s.Enabled = false;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, caption);
    s.Enabled = true;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
