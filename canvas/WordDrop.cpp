/*
 * Builds one text from the words chosen in the palette, creates a word text from it at a drop, and
 * exchanges schedule texts on an Alt drop. WordPalette_Text feeds Word_DropAt, which puts the new
 * CW item on a match slot found by hit-testing, or else at the drop point. It then draws the item
 * and records one undo step, with the form disabled throughout.
 */
#include "canvas/WordDrop.h"

#include "canvas/HitTest.h"
#include "layout/SlotHitTest.h"
#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Kinds.h"
#include "model/Undo.h"
#include "platform/Runtime.h"

QString WordPalette_Text(const WordPalette& p)
{
    // NoLf "0" joins words with a line feed and any other value with a blank, so selected "A" and
    // "B" give "A\nB" or "A B".
    const QChar joint = p.NoLf == QLatin1String("0") ? QChar(10) : QChar(u' ');
    QString text;
    bool first = true;
    for (size_t c = 0; c < p.Words.size(); ++c) {
        const QStringList& words = p.Words[c];
        for (qsizetype i = 0; i < words.size(); ++i) {
            // A selection list shorter than its column counts the missing items as unselected.
            const bool selected = size_t(i) < p.Selected[c].size() && p.Selected[c][size_t(i)];
            if (!selected || words[i].isEmpty()) continue;
            if (!first) text += joint;
            text += words[i];
            first = false;
        }
    }
    return text;
}

bool Word_DropAt(Document& d, const WordPalette& words, Single x, Single y)
{
    const QString text = WordPalette_Text(words);
    if (text.isEmpty()) return false;
    const int f = d.CurWaku;
    const bool frame = List_Has(d.Waku, d.Counts.WakuCount, f);
    SlotHit hit = Slot_HitTest(d, x, y);
    // Only a frame of type '3' falls back to the box hit test when no slot was hit.
    if (hit.Line == 0 && frame && CharIs(d.Waku[size_t(f)].Type, '3')) hit = Box_HitTest(d, x, y);

    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    TextItem* t = List_Append(d.CwItem, d.Counts.KindCounts[7]);
    // When no item could be appended, the form is enabled again before returning false.
    if (!t) {
        ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
        return false;
    }
    t->No = d.Counts.KindCounts[7];
    t->Kind = QStringLiteral("CW");
    t->Dir = QStringLiteral("H");
    t->State = QStringLiteral("0");
    if (words.Option >= 0 && words.Option <= 5) t->Placement = QString::number(words.Option);
    t->Text = text;
    t->Waku = Integer(f);
    // Without a current frame the word stands on the page shown.
    t->Page = frame ? d.Waku[size_t(f)].Page : d.CurPage;
    t->FontNo = d.Counts.CatStyle[7];
    d.CurFontStyle = -1;
    if (hit.Line != 0) {
        t->PairNo = hit.PairNo;
        t->Round = Integer(hit.Round - 1);
        t->Side = hit.Side;
        t->Row = hit.Row;
        t->Link = hit.Row;
        Text_Measure(d, *t);
        Text_Anchor(d, *t, f);
    } else {
        Text_Measure(d, *t);
        t->X = x;
        t->Y = y;
    }
    d.CurFontStyle = -1;
    ShellHooks::Call(d.Hooks.Text_Draw, *t);
    Undo_Save(d, QStringLiteral("試合場所・時間の入力"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}

bool Schedule_SwapOnDrop(Document& d, Single x, Single y)
{
    // The source number is read before the hit test, because the hit test leaves the target's
    // number in CurElem.ElemNo.
    const int s = d.CurElem.ElemNo;
    const int count = d.Counts.KindCounts[3];
    if (!Texts_HitTest(d, d.ToItem, count, x, y, QStringLiteral("TY"))) return false;
    const int t = d.CurElem.ElemNo;
    if (!List_Has(d.ToItem, count, s) || !List_Has(d.ToItem, count, t)) return false;
    TextItem& from = d.ToItem[size_t(s)];
    TextItem& to = d.ToItem[size_t(t)];
    if (rt::IsBlank(to.Text)) to.Text = from.Text;
    else Str_Swap(from.Text, to.Text);
    return true;
}
