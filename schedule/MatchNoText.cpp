/*
 * Builds TO match-number texts and sets category fonts on the measuring surface. A text's width is
 * measured on the surface, so MatchNo_ApplyFont must be called before MatchNo_AddText.
 */
#include "schedule/MatchNoText.h"

#include "layout/Fonts.h"
#include "layout/TextAnchor.h"

TextItem* MatchNo_AddText(Document& d, const MatchNoText& m, MeasureSurface& surface, Single height)
{
    const bool frame = List_Has(d.Waku, d.Counts.WakuCount, m.Frame);
    TextItem* t = List_Append(d.ToItem, d.Counts.KindCounts[3]);
    if (!t) return nullptr;
    // No equals the new count, which is the text's own 1-based index.
    t->No = d.Counts.KindCounts[3];
    t->Kind = QStringLiteral("TO");
    // A page of -1 means the frame's page, and 0 when the frame is not in the list.
    t->Page = m.Page >= 0 ? m.Page : frame ? d.Waku[size_t(m.Frame)].Page : Integer(0);
    t->Waku = Integer(m.Frame);
    // The state is "0" (shown) while the frame's MatchNoShown is nonzero, and "1" otherwise or
    // when the frame is not in the list.
    t->State = frame && d.Waku[size_t(m.Frame)].MatchNoShown != 0 ? QStringLiteral("0") : QStringLiteral("1");
    t->Side = m.Side;
    t->PairNo = m.PairNo;
    t->Row = m.Row;
    t->Text = m.Text;
    t->W = Single(surface.TextWidth(m.Text));
    t->H = height;
    t->Dir = QStringLiteral("H");
    t->Placement = QStringLiteral("2");
    t->FontNo = d.Counts.CatStyle[6];
    t->Round = m.Round;
    t->Link = m.Link;
    Text_Anchor(d, *t, m.Frame);
    return t;
}

void CategoryFont_Apply(const Document& d, MeasureSurface& surface, int category)
{
    if (category < 0 || category > 14) return;
    const int i = d.Counts.CatStyle[size_t(category)];
    // A style index outside FontTable leaves the font on the surface unchanged.
    if (i >= 0 && size_t(i) < d.FontTable.size()) Font_Apply(d.FontTable[size_t(i)], surface, 1.0f);
}

Single MatchNo_ApplyFont(Document& d, MeasureSurface& surface)
{
    CategoryFont_Apply(d, surface, 6);
    return Single(surface.TextHeight(QStringLiteral("Ａ")));
}
