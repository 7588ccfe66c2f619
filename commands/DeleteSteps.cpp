/*
 * Holds the steps the deletion commands share. Command_Enable and Command_Finish bracket each
 * change and accept a null Form1State for pop-up commands, which have no window state to flip.
 * Also here are the comma list of a frame range, the name-box state rule, and resets of name and
 * winner boxes over a range that skip deleted boxes and boxes whose frame number has no record.
 */
#include "commands/DeleteSteps.h"

#include "shell/Form1State.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "platform/Runtime.h"

#include <QStringList>

void Command_Enable(Document& d, Form1State* s, bool on)
{
    // The window hook is called even when s is null, so pop-up commands still block the window.
    if (s) s->Enabled = on;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

void Command_Finish(Document& d, Form1State* s, const QString& caption)
{
    // The window is enabled again only after the redraw, the cleared coordinate text and hint, and
    // the undo snapshot.
    ShellHooks::Call(d.Hooks.Page_Redraw);
    if (s) s->座標Text.clear();
    ShellHooks::Call(d.Hooks.Hint_Set, QString());
    Undo_Save(d, caption);
    Command_Enable(d, s, true);
}

QString WakuRange_List(Integer p, Integer q)
{
    QStringList out;
    // For example, p=3 and q=5 give "3,4,5"; p greater than q gives an empty string.
    for (int f = p; f <= q; ++f) out << QString::number(f);
    return out.join(QLatin1Char(','));
}

namespace {

// A box line not deleted whose frame, one of p..q, stands.
bool boxInFrames(const Document& d, const LineItem& b, Integer p, Integer q)
{
    // The range is inclusive at both ends; a box in state "2" is never reset.
    if (b.Waku < p || b.Waku > q || b.State == QLatin1String("2")) return false;
    return List_Has(d.Waku, d.Counts.WakuCount, b.Waku);
}

}   // namespace

QString NameBox_State(const Document& d, Integer f, Integer row)
{
    // A frame number with no record always gives "0" (shown).
    if (!List_Has(d.Waku, d.Counts.WakuCount, f)) return QStringLiteral("0");
    const int n = d.NameIndex.Get(f, row, int(ColNN));
    const bool named = List_Has(d.NameItem, d.Counts.KindCounts[1], n) && !rt::IsBlank(d.NameItem[size_t(n)].Text);
    // For example, NameBoxHidden "1" and a name "山田" give "1"; a name of blanks only, or any other
    // NameBoxHidden value, gives "0".
    return rt::Val(d.Waku[size_t(f)].NameBoxHidden) == 1 && named ? QStringLiteral("1") : QStringLiteral("0");
}

void NameBoxes_Reset(Document& d, Integer p, Integer q)
{
    for (int i = 1; List_Has(d.OnItem, d.Counts.LineCounts[3], i); ++i) {
        LineItem& b = d.OnItem[size_t(i)];
        if (!boxInFrames(d, b, p, q)) continue;
        // The style comes from the box's own frame, not from the current frame.
        b.StyleNo = d.Waku[size_t(b.Waku)].NameBoxStyle;
        b.State = NameBox_State(d, b.Waku, b.Row);
    }
}

void WinnerBoxes_ResetStyle(Document& d, Integer p, Integer q)
{
    for (int i = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], i); ++i) {
        LineItem& b = d.BvItem[size_t(i)];
        if (!boxInFrames(d, b, p, q)) continue;
        b.StyleNo = d.Waku[size_t(b.Waku)].NameBoxStyle;
    }
}

void WinnerBox_DeleteWithText(Document& d, int box)
{
    if (!List_Has(d.BvItem, d.Counts.LineCounts[2], box)) return;
    LineItem& b = d.BvItem[size_t(box)];
    // The box is marked deleted even when no winner text matches.
    b.State = QStringLiteral("2");
    for (int i = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], i); ++i) {
        TextItem& t = d.TvItem[size_t(i)];
        // The text is matched against the current frame, not the box's frame, and only the first
        // live text linked to the box's first row is deleted.
        if (t.Waku != d.CurWaku || t.Link != b.FirstRow || t.State == QLatin1String("2")) continue;
        t.State = QStringLiteral("2");
        return;
    }
}
