/*
 * Rebuilds the page-number list from nothing at each call. It sets the measuring picture to the
 * page-number font and works out one baseline for every page. It then appends one "-p-" text per
 * page, centred across Shape1 and numbered by the running count.
 */
#include "render/PageNumbers.h"

#include "layout/Fonts.h"

void ページ座標セット(Document& d)
{
    const int cat = d.Counts.CatStyle[8];
    MeasureSurface* m = d.MeasurePic;
    if (m && cat >= 0 && size_t(cat) < d.FontTable.size()) Font_Apply(d.FontTable[size_t(cat)], *m, 1);
    const double h = m ? m->TextWidth(QStringLiteral("a")) : 0;
    const double bottom = d.PageSetup.Margins[3];
    const ShapeRect& s1 = d.View.Shape1;
    double y;
    // A bottom margin above 15 puts the numbers at a fixed distance above the page picture's
    // bottom; otherwise a text of height h is centred in the bottom margin, converted to twips,
    // below Shape1.
    if (bottom > 15) y = d.View.用紙.ScaleTop + d.View.用紙.ScaleHeight - 453.6;
    else y = double(s1.Top) + s1.Height + (bottom * double(Twip1mm) - h) / 2;
    Integer& count = d.Counts.KindCounts[8];
    count = 0;
    List_Resize(d.TgItem, 0);
    for (int p = 1; p <= d.Counts.PageCount; ++p) {
        TextItem* t = List_Append(d.TgItem, count);
        if (!t) break;
        t->No = count;
        t->Kind = QStringLiteral("TG");
        t->Page = Integer(p);
        t->Waku = 0;
        t->State = d.Counts.PagePrv != 0 ? QStringLiteral("0") : QStringLiteral("1");
        t->Text = QStringLiteral("-") + QString::number(p) + QStringLiteral("-");
        t->FontNo = Integer(cat);
        const double tw = m ? m->TextWidth(t->Text) : 0;
        t->X = Single((s1.Width - tw) / 2 + s1.Left);
        t->Y = Single(y);
        t->W = Single(tw);
        t->H = Single(h);
        t->Dir = QStringLiteral("H");
        t->Placement = QStringLiteral("1");
    }
}
