/*
 * Thin per-kind wrappers pass each text list with its own count to Texts_Reattach. Result details
 * are re-measured, which also anchors them, and winner texts are anchored. Each of these works
 * only within frame w.
 */
#include "layout/TextReposition.h"

#include "layout/Fonts.h"
#include "layout/SlotHitTest.h"
#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Kinds.h"

void Scores_Reposition(Document& d, int w)
{
    Texts_Reattach(d, d.Counts.KindCounts[5], w, d.TpItem);
}
void AdvanceTexts_Reposition(Document& d, int w)
{
    Texts_Reattach(d, d.Counts.KindCounts[4], w, d.TkItem);
}
void Comments_Reposition(Document& d, int w)
{
    Texts_Reattach(d, d.Counts.KindCounts[6], w, d.CtItem);
}
void Words_Reposition(Document& d, int w)
{
    Texts_Reattach(d, d.Counts.KindCounts[7], w, d.CwItem);
}
void MatchTexts_Reposition(Document& d, int w)
{
    Texts_Reattach(d, d.Counts.KindCounts[3], w, d.ToItem);
}
void TimeTexts_Reposition(Document& d, int w)
{
    Texts_Reattach(d, d.Counts.KindCounts[10], w, d.TmItem);
}

void Details_Reposition(Document& d, int w)
{
    for (int i = 1; List_Has(d.TdItem, d.Counts.KindCounts[9], i); ++i) {
        TextItem& t = d.TdItem[size_t(i)];
        // Texts in any state other than "0" keep their size and place.
        if (t.Waku == w && CharIs(t.State, '0')) Detail_Measure(d, t);
    }
}

void WinnerTexts_Reposition(Document& d, int w)
{
    // The font is applied once before the loop; resetting CurFontStyle makes the next text
    // selection apply its own font again.
    const int c = d.Counts.CatStyle[2];
    if (d.MeasurePic && c >= 0 && size_t(c) < d.FontTable.size()) {
        Font_Apply(d.FontTable[size_t(c)], *d.MeasurePic, 1);
        d.CurFontStyle = -1;   // set behind the font cache's back
    }
    for (int i = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], i); ++i) {
        TextItem& t = d.TvItem[size_t(i)];
        if (t.Waku == w && !CharIs(t.State, '2')) Text_Anchor(d, t, w);
    }
}
