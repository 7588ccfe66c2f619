/*
 * Two toggle commands flip a display flag between 0 (off) and -1 (on), set the menu check, rewrite
 * the TK texts, redraw the page and record an undo step captioned with the new state.
 */
#include "commands/AdvanceTextOptions.h"

#include "shell/Form1State.h"
#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Document.h"
#include "model/Undo.h"
#include "render/DisplayFlags.h"

void チーム名にカッコをつける_Click(Document& d, Form1State& s)
{
    const bool on = d.Counts.KTKakko == 0;
    s.チーム名にカッコをつける.Checked = on;
    d.Counts.KTKakko = on ? -1 : 0;
    const QString caption =
        on ? QStringLiteral("チーム名にカッコをつける") : QStringLiteral("勝上りチームのカッコをけす");
    for (int i = 1; List_Has(d.TkItem, d.Counts.KindCounts[4], i); ++i) {
        TextItem& t = d.TkItem[size_t(i)];
        QString text = t.Text;
        // Half-width and full-width parentheses are stripped first, so toggling never stacks them:
        // turning off gives "A" from "(A)", and turning on gives "(A)" again.
        for (QChar c : {QChar(u'('), QChar(u')'), QChar(0xFF08), QChar(0xFF09)}) text.remove(c);
        t.Text = on ? QStringLiteral("(") + text + QStringLiteral(")") : text;
        Text_Measure(d, t);
        Text_Anchor(d, t, t.Waku);
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, caption);
}

void シードの場合表示する_Click(Document& d, Form1State& s)
{
    const bool on = d.Counts.KTSheed == 0;
    s.シードの場合表示する.Checked = on;
    d.Counts.KTSheed = on ? -1 : 0;
    const QString caption = on ? QStringLiteral("シードの場合表示する") : QStringLiteral("シードは表示しない");
    // The current frame's winner-line digit decides for the texts of every frame.
    const Integer digits =
        List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)].ShowDigits : Integer(0);
    // Texts with Link 1 get State "1" only when the flag is turned on and digit 3 of the current
    // frame is on; otherwise they get "2".
    const QString state = on && ShowDigit_On(digits, 3) ? QStringLiteral("1") : QStringLiteral("2");
    for (int i = 1; List_Has(d.TkItem, d.Counts.KindCounts[4], i); ++i)
        if (d.TkItem[size_t(i)].Link == 1) d.TkItem[size_t(i)].State = state;
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, caption);
}
