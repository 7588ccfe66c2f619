/*
 * Rebuilds one frame's strike-out lines from its walkover scores. The frame's "LJ" lines are
 * deleted first. The score texts are then scanned for the walkover mark, and each marked row gets
 * one black line per name column with a non-empty text, sized from that text's measured width.
 * Each line's state records whether the strike-out tick is set; the tick is read through the
 * window hook when one is installed, else from the current frame.
 */
#include "layout/StrikeLines.h"

#include "layout/Fonts.h"
#include "model/Delete.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Styles.h"

#include <vector>

bool StrikeMenu_Checked(const Document& d)
{
    if (d.Hooks.棄権者の字消_Checked) return d.Hooks.棄権者の字消_Checked();
    return List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) && d.Waku[size_t(d.CurWaku)].StrikeShown != 0;
}

void Waku_PlaceNames(Document& d, int w)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    // Deletion comes before the mark scan, so a frame whose walkover marks were all removed ends
    // with no strike-out lines.
    Lines_DeleteByWaku(d.LjItem, d.Counts.LineCounts[4], QString::number(w));

    // Rows marked with the walkover mark, in list order (twice when marked twice).
    std::vector<int> rows;
    for (int i = 1; List_Has(d.TpItem, d.Counts.KindCounts[5], i); ++i) {
        const TextItem& t = d.TpItem[size_t(i)];
        if (t.Waku == w && t.Text == WalkoverMark) rows.push_back(t.Row);
    }
    if (rows.empty()) return;

    // Strike-outs are black, whatever colour the default strike-out style has.
    LineStyle style = d.StrikeLineStyle;
    if (List_Has(d.LineStyles, d.Counts.LineStyleCount, d.StrikeLineStyle.Index))
        style = d.LineStyles[size_t(d.StrikeLineStyle.Index)];
    style.Color = 0;
    const Integer s = LineStyle_Intern(d, style);

    const WakuRec f = d.Waku[size_t(w)];
    const QString state = StrikeMenu_Checked(d) ? QStringLiteral("0") : QStringLiteral("1");
    for (const int r : rows) {
        for (int c = ColNN; c <= ColNO; ++c) {
            const int cat = d.Counts.CatStyle[size_t(c)];
            // tw is measured in the column's category font; a column whose category lies outside
            // the font table is measured in whatever font the surface last had.
            if (d.MeasurePic && cat >= 0 && size_t(cat) < d.FontTable.size())
                Font_Apply(d.FontTable[size_t(cat)], *d.MeasurePic, 1);
            const int ti = d.NameIndex.Get(w, r, c);
            if (!List_Has(d.NameItem, d.Counts.KindCounts[1], ti)) continue;
            const TextItem N = d.NameItem[size_t(ti)];
            if (N.Text.isEmpty()) continue;
            const double tw = d.MeasurePic ? d.MeasurePic->TextWidth(N.Text) : 0;

            LineItem* l = List_Append(d.LjItem, d.Counts.LineCounts[4]);
            // A failed append ends only this row's columns; the next marked row tries again.
            if (!l) break;
            l->No = d.Counts.LineCounts[4];
            l->Kind = QStringLiteral("LJ");
            l->State = state;
            l->Page = f.Page;
            l->Waku = Integer(w);
            l->Side = N.Side;
            l->Row = Integer(r);
            l->StyleNo = s;
            const double x = N.X, y = N.Y, nw = N.W, nh = N.H;
            if (CharIs(f.Type, '1')) {   // down the middle of the box
                l->X = Single(x + nw / 2);
                l->Y = N.Y;
                l->dX = 0;
                l->dY = N.H;
                continue;
            }
            l->Y = Single(y + nh / 2);
            l->dY = 0;
            const QString& p = N.Placement;
            const bool sideL = CharIs(N.Side, 'L'), sideR = CharIs(N.Side, 'R');
            // Example: x = 1000, nw = 600, tw = 400. Placement "1" gives lx = 1100, "5" gives
            // 1200, "2" on side L also gives 1200, and an unknown code spans 1000 to 1600.
            double lx = x, ldx = tw;
            if (CharIs(p, '0')) lx = x;
            else if (CharIs(p, '1')) lx = x + (nw - tw) / 2;
            else if (CharIs(p, '2')) lx = sideL ? x + nw - tw : x;
            else if (CharIs(p, '4')) lx = sideR ? x + nw - tw : x;
            else if (CharIs(p, '5')) lx = x + nw - tw;
            else ldx = nw;   // spread over the whole box
            l->X = Single(lx);
            l->dX = Single(ldx);
        }
    }
    // The category fonts were set behind the font cache's back.
    d.CurFontStyle = -1;
}
