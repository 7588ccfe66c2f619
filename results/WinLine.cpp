/*
 * Marks a result's winning path on the bracket lines and adds score texts. WinLine_Mark flags the
 * step and joined-step lines of row r at round q, plus every shown L2 connector of that round
 * whose row list holds r. It then moves the next round's line onto row r, restyles it, and gives
 * the next joined-step line the winner row. Score_Add appends a TP text for row r at round q,
 * taking PairNo from that round's step line, measures it when a measuring picture exists, and
 * anchors it.
 */
#include "results/WinLine.h"

#include "layout/Fonts.h"
#include "layout/TextAnchor.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"
#include "render/DisplayFlags.h"

namespace {

LineItem* lineAt(Document& d, Long i)
{
    // Null unless List_Has accepts i, so an index lookup that finds no line is simply skipped.
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

} // namespace

void WinLine_Mark(Document& d, int p, int q, int r, int flag)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, p)) return;
    const WakuRec& f = d.Waku[size_t(p)];
    const bool show = ShowDigit_On(f.ShowDigits, 3);
    auto mark = [&](LineItem& l) {
        // The win flag is always set, but the frame's win-line style is applied only when
        // ShowDigit_On holds for position 3 of ShowDigits.
        l.WinFlag = "1";
        if (show) l.StyleNo = f.WinLineStyle;
    };
    if (LineItem* a = lineAt(d, d.LineIndex.Get(p, int(LkStep), q, r))) mark(*a);
    if (LineItem* b = lineAt(d, d.LineIndex.Get(p, int(LkJoinedStep), q, r))) mark(*b);
    // Every shown connector of the round that carries the row, also where the
    // index holds none for it (connectors drawn by hand).
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        LineItem& c = d.LnItem[size_t(i)];
        if (c.Waku == p && CharIs(c.State, '0') && KindIs(c.Kind, "L2") && c.StepCount == q
            && CsvList_Contains(c.RowList, r))
            mark(c);
    }
    Long ci = d.LineIndex.Get(p, int(LkStep), q + 1, r);
    // The next round's line is looked up as a step line first and as a round line only when that
    // finds none.
    if (!lineAt(d, ci)) ci = d.LineIndex.Get(p, int(LkRound), q + 1, r);
    if (LineItem* c = lineAt(d, ci)) {
        c->Row = Integer(r);
        c->WinRow = Integer(r);
        // It is reset to unflagged and normal style, then marked again in every case except flag 0
        // on a type 3 frame whose RoundsR equals q + 1.
        c->WinFlag = "0";
        c->StyleNo = f.NormalLineStyle;
        if (!(flag == 0 && CharIs(f.Type, '3') && f.RoundsR == q + 1)) mark(*c);
    }
    // The next round's joined-step line only takes the winner row, with no flag or style change.
    if (LineItem* e = lineAt(d, d.LineIndex.Get(p, int(LkJoinedStep), q + 1, r))) e->WinRow = Integer(r);
}

void Score_Add(Document& d, int p, int q, int r, const QString& score, const QString& winMark)
{
    // Nothing is added when both score and mark are empty, or when no step line exists for row r
    // at round q.
    if (score.isEmpty() && winMark.isEmpty()) return;
    if (!List_Has(d.Waku, d.Counts.WakuCount, p)) return;
    const Long bi = d.LineIndex.Get(p, int(LkStep), q, r);
    if (!List_Has(d.LnItem, d.Counts.LineCounts[1], bi)) return;
    const Integer pair = d.LnItem[size_t(bi)].PairNo;
    const WakuRec& f = d.Waku[size_t(p)];
    TextItem* t = List_Append(d.TpItem, d.Counts.KindCounts[5]);
    if (!t) return;
    t->No = d.Counts.KindCounts[5];
    t->Kind = "TP";
    t->State = ShowDigit_On(f.ShowDigits, 4) ? "0" : "1";
    t->Page = f.Page;
    t->Waku = Integer(p);
    // Only the first character of winMark is kept, and an empty mark becomes a single space.
    t->Side = winMark.isEmpty() ? QStringLiteral(" ") : winMark.left(1);
    t->PairNo = pair;
    t->Row = Integer(r);
    t->Text = score;
    t->Dir = "H";
    t->Placement = "0";
    t->FontNo = d.Counts.CatStyle[5];
    t->Round = Integer(q);
    if (d.MeasurePic) {
        const int c = t->FontNo;
        // The table font is applied only for a number within 0..FontCount that also lies inside
        // FontTable. Otherwise the picture's current font measures the text.
        if (c >= 0 && c <= d.Counts.FontCount && size_t(c) < d.FontTable.size())
            Font_Apply(d.FontTable[size_t(c)], *d.MeasurePic, 1);
        t->W = Single(d.MeasurePic->TextWidth(score));
        // The height is measured on one fixed character rather than on the score, so it does not
        // vary with the score's characters.
        t->H = Single(d.MeasurePic->TextHeight(QStringLiteral("Ａ")));
    }
    Text_Anchor(d, *t, p);
}
