/*
 * Loads the text editor from the double-clicked text element and writes the edited text and
 * direction back. FormI_Load fills the box and records the direction at opening in LoadDir, which
 * FormI_CmdOK later compares against. FormI_CmdOK checks score texts first, then disables the
 * window and backs up the current frame and its metrics. It updates the element in the list that
 * matches HitText's kind, then redraws and saves an undo step before enabling the window again.
 */
#include "results/TextContent.h"

#include "bracket/WinnerText.h"
#include "layout/CategoryFonts.h"
#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Kinds.h"
#include "model/Undo.h"
#include "render/Handles.h"
#include "results/TextChecks.h"

namespace {

// The editor's text as a text element holds it: lines split by line feeds.
QString storedText(const QString& box)
{
    // Carriage returns are dropped and one trailing line feed is removed, so "a\r\nb\n" is stored
    // as "a\nb".
    QString t = box;
    t.remove(QChar(u'\r'));
    if (t.endsWith(QChar(u'\n'))) t.chop(1);
    return t;
}

TextItem* element(std::vector<TextItem>& list, int count, int no)
{
    // Null unless List_Has accepts no for this list and count, so a stale element number changes
    // nothing.
    return List_Has(list, count, no) ? &list[size_t(no)] : nullptr;
}

}   // namespace

void FormI_Load(const Document& d, FormIState& s, RichTextBox& box)
{
    const TextItem& hit = d.Canvas.HitText;
    box.SetText(hit.Text == WinnerPlaceholder ? QString() : hit.Text);
    s.LoadDir = hit.Dir;
    s.Opt = CharIs(hit.Dir, 'V') ? 1 : 2;
}

bool FormI_CmdOK(Document& d, const FormIState& s, const RichTextBox& box)
{
    const TextItem& hit = d.Canvas.HitText;
    const QString text = storedText(box.Text());
    const QString dir = s.Opt == 1 ? QStringLiteral("V") : QStringLiteral("H");
    // Only TP texts are checked, and a refusal returns before the window is disabled or any backup
    // is taken.
    if (KindIs(hit.Kind, "TP") && !Text_Acceptable(text, ScoreSeparators())) return false;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    const int w = d.CurWaku;
    if (List_Has(d.Waku, d.Counts.WakuCount, w)) {
        // The frame and, when present, its metrics entry are copied to the backups before any
        // element changes.
        d.WakuBackup = d.Waku[size_t(w)];
        if (size_t(w) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(w)];
    }
    auto write = [&](std::vector<TextItem>& list, int count) {
        if (TextItem* t = element(list, count, hit.No)) {
            t->Text = text;
            t->Dir = dir;
            Text_Measure(d, *t);
            Text_Anchor(d, *t, w);
        }
    };
    if (KindIs(hit.Kind, "TP")) {
        write(d.TpItem, d.Counts.KindCounts[5]);
    } else if (KindIs(hit.Kind, "TO")) {
        write(d.ToItem, d.Counts.KindCounts[3]);
    } else if (KindIs(hit.Kind, "TV")) {
        const int cur = d.CurElem.ElemNo;
        if (TextItem* t = element(d.TvItem, d.Counts.KindCounts[2], hit.No)) {
            // An emptied winner text goes back to the placeholder. Unlike TP and TO texts, winner
            // texts are neither measured nor anchored here.
            t->Text = text.isEmpty() ? WinnerPlaceholder : text;
            t->Dir = dir;
        }
        // A changed direction is copied to every winner text of the same frame, not only the
        // edited one.
        if (dir != s.LoadDir)
            for (int i = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], i); ++i)
                if (d.TvItem[size_t(i)].Waku == w) d.TvItem[size_t(i)].Dir = dir;
        // The font passed on is that of the winner text numbered CurElem.ElemNo, which need not be
        // the edited one.
        if (const TextItem* t = element(d.TvItem, d.Counts.KindCounts[2], cur))
            Font_ApplyToTexts(d, d.TvItem, d.Counts.KindCounts[2], t->FontNo, 9, QStringLiteral("W"), QString(), w);
    }
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Sel_HideMarks(d);
    Undo_Save(d, QStringLiteral("テキスト変更"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}
