/*
 * Adds single elements to the current frame from the page pop-up: a time-stamp text and free
 * vertical or horizontal lines. Each insert returns at once without a current frame. Otherwise it
 * disables the form, appends to the element's list, fills the new item with newInFrame and the
 * click point held in d.CurElem, then calls finish, which redraws, saves the undo snapshot under
 * the command's label and enables the form again.
 */
#include "commands/ElementInsert.h"

#include "layout/TextMeasure.h"
#include "model/Styles.h"
#include "model/Undo.h"

namespace {

bool hasCurrentFrame(const Document& d)
{
    return List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku);
}

void enable(Document& d, bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

void finish(Document& d, const QString& caption)
{
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, caption);
    enable(d, true);
}

// A new element of the current frame f, shown: its number the list's new
// count, everything else left to the caller.
template <class Item> void newInFrame(Item& it, Integer no, const QString& kind, const WakuRec& f)
{
    it = Item{};
    it.No = no;
    it.Kind = kind;
    it.State = QStringLiteral("0");
    it.Page = f.Page;
    it.Waku = f.No;
}

// The free-line style in black: its kind and width kept, its index interned.
Integer blackFreeLineStyle(Document& d)
{
    // Starts from the document's free-line style, but when its Index names an entry of
    // d.LineStyles (1 up to size − 1) that stored entry supplies the values; Color and Index are
    // zeroed before LineStyle_Intern, whose result becomes the line's StyleNo.
    LineStyle s = d.L5LineStyle;
    const Integer i = d.L5LineStyle.Index;
    if (i >= 1 && size_t(i) < d.LineStyles.size()) s = d.LineStyles[size_t(i)];
    s.Color = 0;
    s.Index = 0;
    return LineStyle_Intern(d, s);
}

void insertLine(Document& d, bool vertical)
{
    if (!hasCurrentFrame(d)) return;
    enable(d, false);
    const WakuRec& f = d.Waku[size_t(d.CurWaku)];
    const Integer style = blackFreeLineStyle(d);
    // When List_Append returns null no line is added, yet the redraw, snapshot and re-enable in
    // finish still run.
    if (LineItem* l = List_Append(d.L5Item, d.Counts.LineCounts[5])) {
        newInFrame(*l, d.Counts.LineCounts[5], QStringLiteral("L5"), f);
        l->StyleNo = style;
        if (vertical) {
            l->X = d.CurElem.X;
            // The length Height − 226.8 is twice the top inset, so the line stops 113.4 above the
            // bottom: a frame at Y 1000, height 3000 gives Y 1113.4 and dY 2773.2, ending at
            // 3886.6.
            l->Y = Single(double(f.Y) + 113.4);
            l->dX = 0;
            l->dY = Single(double(f.Height) - 226.8);
        } else {
            l->X = Single(double(f.X) + 28.35);
            l->Y = d.CurElem.Y;
            l->dX = Single(double(f.Width) - 56.7);
            l->dY = 0;
        }
    }
    finish(d, vertical ? QStringLiteral("縦線挿入") : QStringLiteral("横線挿入"));
}

}   // namespace

QString CurrentTime_Text(const QDateTime& now)
{
    const QDate day = now.date();
    const QTime t = now.time();
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(day.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(day.month())
        .arg(day.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second());
}

void 現在時刻挿入_Click(Document& d, const QDateTime& now)
{
    if (!hasCurrentFrame(d)) return;
    enable(d, false);
    const WakuRec& f = d.Waku[size_t(d.CurWaku)];
    if (TextItem* t = List_Append(d.TmItem, d.Counts.KindCounts[10])) {
        newInFrame(*t, d.Counts.KindCounts[10], QStringLiteral("TM"), f);
        t->X = d.CurElem.X;
        t->Y = d.CurElem.Y;
        t->Text = CurrentTime_Text(now);
        t->Dir = QStringLiteral("H");
        t->Placement = QStringLiteral("3");
        t->FontNo = d.Counts.CatStyle[8];
        Text_Measure(d, *t);
    }
    finish(d, QStringLiteral("現在時刻挿入"));
}

void 縦線挿入_Click(Document& d)
{
    insertLine(d, true);
}

void 横線挿入_Click(Document& d)
{
    insertLine(d, false);
}
