/*
 * Keeps the normal and winner line styles of the current frame as working copies, reached through
 * FormK_Line by index 1 or 2. The click handlers change only these copies and the control flags.
 * FormK_CmdOK is the step that writes to the document: it interns both styles and hands their
 * indices to the frames of the chosen range and to their bracket lines.
 */
#include "dialogs/FrameLineStyles.h"

#include "model/Scope.h"
#include "model/Styles.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Lines.h"

const QString WinLinesHiddenWarning = QStringLiteral("※現在「勝者ライン」は非表示に設定されています");

namespace {

// Kind list items: their item data.
constexpr int KindData[2] = {0, 2};

void selectKind(FormKState& s, int i, int item)
{
    s.CmbLineKind[size_t(i)] = item;
    // Item 0 gives kind 0 (solid) and any other item gives kind 2 (dotted). The preview style is
    // kind + 1, so 1 or 3, as LinePreview draws it.
    FormK_Line(s, i).Kind = Integer(KindData[item == 0 ? 0 : 1]);
    s.PreviewBorderStyle[size_t(i)] = FormK_Line(s, i).Kind + 1;
}

}   // namespace

LineStyle& FormK_Line(FormKState& s, int i)
{
    return i == 2 ? s.WinStyle : s.NormStyle;
}

void FormK_Load(Document& d, FormKState& s)
{
    const WakuRec blank;
    // Without a valid current frame, a default-constructed record supplies the style indices and
    // digits.
    const WakuRec& w = List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)] : blank;
    s.WinStyle = LineStyle_Of(d, w.WinLineStyle);
    s.NormStyle = LineStyle_Of(d, w.NormalLineStyle);

    const QString digits = rt::Format(w.ShowDigits, QStringLiteral("00000"));
    // A ShowDigits of -1 always counts as shown; otherwise one character of its five-digit form
    // decides.
    const bool shown = w.ShowDigits == -1 || rt::Mid(digits, 3, 1) == QLatin1String("1");
    s.Label1 = shown ? QString() : WinLinesHiddenWarning;

    for (int i = 1; i <= 2; ++i) {
        LineStyle& l = FormK_Line(s, i);
        s.LWidth[size_t(i)] = rt::CStr(l.Width);
        // A dotted line is always 1 pixel wide.
        if (l.Width >= 2) l.Kind = 0;
        s.KindEnabled[size_t(i)] = l.Width < 2;
        selectKind(s, i, l.Kind == 0 ? 0 : 1);
    }
}

void FormK_CmbLineKindClick(FormKState& s, int i, int item)
{
    if (i < 1 || i > 2) return;
    selectKind(s, i, item);
}

void FormK_LWidthClick(FormKState& s, int i, const QString& text)
{
    if (i < 1 || i > 2) return;
    const auto width = rt::TryCInt(text);
    // Text that is not a number leaves the width, kind and lock as they were.
    if (!width) return;
    // For example, width 3 forces item 0 and locks the list, while width 1 unlocks it but keeps
    // the kind chosen.
    if (*width >= 2) {
        selectKind(s, i, 0);
        s.KindEnabled[size_t(i)] = false;
    } else {
        s.KindEnabled[size_t(i)] = true;
    }
    FormK_Line(s, i).Width = *width;
}

bool FormK_CmdColor(FormKState& s, int i)
{
    if (i < 1 || i > 2) return false;
    LineStyle& l = FormK_Line(s, i);
    const auto c = UI().ColorDialog(l.Color);
    if (!c) return false;
    l.Color = *c;
    return true;
}

bool FormK_CmdOK(Document& d, FormKState& s)
{
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, QString());
    // Cancel returns before anything is disabled or changed.
    if (answer == ScopeCancel) return false;

    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    for (int f = first; f <= last; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f)) continue;
        const Integer win = LineStyle_Intern(d, s.WinStyle);
        const Integer norm = LineStyle_Intern(d, s.NormStyle);
        // A full pool gives no index: the frame keeps the styles it has.
        if (win == 0 || norm == 0) continue;
        WakuRec& w = d.Waku[size_t(f)];
        w.WinLineStyle = win;
        w.NormalLineStyle = norm;
        // Scans bracket lines from 1 and stops at the first index not in the list. A line whose
        // WinFlag is "1" takes the winner style; any other line takes the normal one.
        for (int j = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], j); ++j) {
            LineItem& l = d.LnItem[size_t(j)];
            if (l.Waku == f) l.StyleNo = l.WinFlag == QLatin1String("1") ? win : norm;
        }
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    // The snapshot is saved even when every frame in the range was skipped.
    Undo_Save(d, QStringLiteral("線　種変更"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}
