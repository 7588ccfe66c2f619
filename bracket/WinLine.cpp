/*
 * Records a match result on the chart and finds lines through d.LineIndex by frame, line kind,
 * round and row. WinLine_Mark flags the row's lines in round q as winner lines and hands the next
 * round's line to the row. Score_Add appends a score text tied to the row's step line in round q.
 */
#include "bracket/WinLine.h"

#include "layout/Fonts.h"
#include "layout/TextAnchor.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"
#include "render/DisplayFlags.h"

namespace {

LineItem* lineAt(Document& d, Long i)
{
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

}   // namespace

void WinLine_Mark(Document& d, int p, int q, int r, int flag)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, p)) return;
    const WakuRec& f = d.Waku[size_t(p)];
    const bool show = ShowDigit_On(f.ShowDigits, 3);
    // WinFlag is always set; the winner style is applied only when display digit 3 of the frame is
    // on.
    auto mark = [&](LineItem& l) {
        l.WinFlag = QStringLiteral("1");
        if (show) l.StyleNo = f.WinLineStyle;
    };
    if (LineItem* a = lineAt(d, d.LineIndex.Get(p, int(LkStep), q, r))) mark(*a);
    // Every shown connector of the round that carries the row: in a match of
    // more than two entrants each segment on the winner's side.
    Index_ForJoinedLines(d, p, q, r, [&](Long i) {
        if (LineItem* b = lineAt(d, i)) mark(*b);
    });
    // The next round's line is the row's step line in round q + 1, or its round line when there is
    // no step line.
    Long ci = d.LineIndex.Get(p, int(LkStep), q + 1, r);
    if (!lineAt(d, ci)) ci = d.LineIndex.Get(p, int(LkRound), q + 1, r);
    if (LineItem* c = lineAt(d, ci)) {
        // The line is first reset to an unmarked normal line for row r, then marked unless flag is
        // 0 on a type 3 frame whose RoundsR is q + 1.
        c->Row = Integer(r);
        c->WinRow = Integer(r);
        c->WinFlag = QStringLiteral("0");
        c->StyleNo = f.NormalLineStyle;
        if (!(flag == 0 && CharIs(f.Type, '3') && f.RoundsR == q + 1)) mark(*c);
    }
    if (LineItem* e = lineAt(d, d.LineIndex.Get(p, int(LkJoinedStep), q + 1, r))) e->WinRow = Integer(r);
}

void Score_Add(Document& d, int p, int q, int r, const QString& score, const QString& winMark)
{
    if (score.isEmpty() && winMark.isEmpty()) return;
    if (!List_Has(d.Waku, d.Counts.WakuCount, p)) return;
    const Long bi = d.LineIndex.Get(p, int(LkStep), q, r);
    // Only a row with a step line in round q gets a score, and that line's pair number goes to the
    // text.
    if (!List_Has(d.LnItem, d.Counts.LineCounts[1], bi)) return;
    const Integer pair = d.LnItem[size_t(bi)].PairNo;
    const WakuRec& f = d.Waku[size_t(p)];
    TextItem* t = List_Append(d.TpItem, d.Counts.KindCounts[5]);
    if (!t) return;
    t->No = d.Counts.KindCounts[5];
    t->Kind = QStringLiteral("TP");
    t->State = ShowDigit_On(f.ShowDigits, 4) ? QStringLiteral("0") : QStringLiteral("1");
    t->Page = f.Page;
    t->Waku = Integer(p);
    t->Side = winMark.isEmpty() ? QStringLiteral(" ") : winMark.left(1);
    t->PairNo = pair;
    t->Row = Integer(r);
    t->Text = score;
    t->Dir = QStringLiteral("H");
    t->Placement = QStringLiteral("0");
    t->FontNo = d.Counts.CatStyle[5];
    t->Round = Integer(q);
    if (d.MeasurePic) {
        const int c = t->FontNo;
        if (c >= 0 && c <= d.Counts.FontCount && size_t(c) < d.FontTable.size())
            Font_Apply(d.FontTable[size_t(c)], *d.MeasurePic, 1);
        t->W = Single(d.MeasurePic->TextWidth(score));
        // Height is measured on a fixed full-width character, so it does not depend on the score.
        t->H = Single(d.MeasurePic->TextHeight(QStringLiteral("Ａ")));
    }
    Text_Anchor(d, *t, p);
}
