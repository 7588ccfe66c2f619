#include "layout/SlotHitTest.h"

#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"

#include <QStringList>

#include <algorithm>

namespace {

const LineItem* lineAt(const Document& d, Long i)
{
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

// True when two different rows of the upper line's row list have lines that
// reach round i - 1 and enclose pos between them (ends included): along X
// for type "1", along Y otherwise. Rows that are empty, not numbers or without
// such a line take no part.
bool pairEncloses(const Document& d, int w, int i, const QString& rowList, double pos, bool alongX)
{
    long long below = 0, above = 0, equal = 0;
    for (const QStringView part : QStringView(rowList).split(u',')) {
        if (part.isEmpty()) continue;
        bool ok = false;
        const int r = part.trimmed().toInt(&ok);
        if (!ok) continue;
        const LineItem* l = lineAt(d, d.LineIndex.Get(w, int(LkStep), i - 1, r));
        if (!l) continue;
        const double v = alongX ? l->X : l->Y;
        if (v <= pos) ++below;
        if (v >= pos) ++above;
        if (v == pos) ++equal;
    }
    // Ordered pairs (a below or on, b above or on) less those where a is b.
    return below * above - equal > 0;
}

// Searches rows first..last, in rising order, for the upper line of round i
// whose member lines enclose pos. Rows of one upper line give one answer, so
// each upper line is looked at once.
bool findInRows(const Document& d, int w, int i, int first, int last, double pos, bool alongX, SlotHit& hit)
{
    std::vector<bool> seen(size_t(std::max<int>(d.Counts.LineCounts[1], 0)) + 1, false);
    for (int j = first; j <= last; ++j) {
        const Long J = d.LineIndex.Get(w, int(LkRound), i, j);
        const LineItem* upper = lineAt(d, J);
        if (!upper || seen[size_t(J)]) continue;
        seen[size_t(J)] = true;
        if (!pairEncloses(d, w, i, upper->RowList, pos, alongX)) continue;
        hit.Line = J;
        hit.Round = Integer(i);
        hit.PairNo = alongX ? Integer(1) : upper->PairNo;
        hit.Side = alongX ? QStringLiteral("L") : upper->Side;
        hit.Row = CsvList_First(upper->RowList).value_or(0);
        return true;
    }
    return false;
}

}   // namespace

SlotHit Slot_HitTest(const Document& d, Single x, Single y)
{
    return Slot_HitTestWaku(d, x, y, d.CurWaku);
}

SlotHit Slot_HitTestWaku(const Document& d, Single x, Single y, int w)
{
    SlotHit hit;
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return hit;
    const WakuRec& f = d.Waku[size_t(w)];
    const int rounds = f.RoundsL;
    const int firstRow = 1;

    if (CharIs(f.Type, '1')) {
        for (int i = 2; i <= rounds + 1; ++i) {
            const double top = d.BracketCoords.Get(1, i, 1, w);
            const double bottom = double(d.BracketCoords.Get(1, i - 1, 1, w)) + double(SlotTolerance);
            if (y < top || y > bottom) continue;
            const int last = firstRow + d.BlockTable.Get(w, 1, 1) - 1;
            if (findInRows(d, w, i, firstRow, last, x, true, hit)) return hit;
        }
        return SlotHit{};
    }

    const int halves = CharIs(f.Type, '3') ? 2 : 1;
    int s = firstRow;
    for (int k = 1; k <= f.BlocksAcross; ++k) {
        for (int h = 1; h <= halves; ++h) {
            const int ch = CharIs(f.Type, '4') ? 2 : h;
            const int rows = d.BlockTable.Get(w, k, h);
            for (int i = 2; i <= rounds + 1; ++i) {
                const double u = d.BracketCoords.Get(k, i - 1, ch, w);
                const double v = d.BracketCoords.Get(k, i, ch, w);
                bool inBand = false;
                if (u < v) inBand = u - double(SlotTolerance) <= x && x <= v;
                else if (u > v) inBand = v <= x && x <= u + double(SlotTolerance);
                if (!inBand) continue;
                if (findInRows(d, w, i, s, s + rows - 1, y, false, hit)) return hit;
            }
            s += rows;
        }
    }
    return SlotHit{};
}

SlotHit Box_HitTest(const Document& d, Single x, Single y)
{
    return Box_HitTestOn(d, x, y, d.CurPage, d.CurWaku);
}

SlotHit Box_HitTestOn(const Document& d, Single x, Single y, int page, int w)
{
    SlotHit hit;
    for (int i = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], i); ++i) {
        const LineItem& b = d.BvItem[size_t(i)];
        if (b.Page != page) continue;
        const double left = double(b.X) - 200, right = double(b.X) + double(b.dX) + 200;
        const double bottomEdge = double(b.Y) + double(b.dY);
        const double top = bottomEdge - 200, bottom = bottomEdge + 400;
        if (x < left || x > right || y < top || y > bottom) continue;
        hit.Line = i;
        hit.PairNo = 1;
        hit.Round = List_Has(d.Waku, d.Counts.WakuCount, w) ? Integer(d.Waku[size_t(w)].RoundsL + 1) : Integer(1);
        hit.Side = QStringLiteral("L");
        hit.Row = CsvList_First(b.RowList).value_or(0);
        return hit;
    }
    return hit;
}

void Text_SnapToSlot(Document& d, TextItem& t, Single x, Single y)
{
    // The text's own frame decides its slot: testing another frame (the
    // current one, perhaps on another page) would tie it to a foreign match.
    const bool own = List_Has(d.Waku, d.Counts.WakuCount, t.Waku);
    const int w = own ? int(t.Waku) : int(d.CurWaku);
    SlotHit hit = Slot_HitTestWaku(d, x, y, w);
    if (hit.Line == 0 && own && CharIs(d.Waku[size_t(w)].Type, '3'))
        hit = Box_HitTestOn(d, x, y, d.Waku[size_t(w)].Page, w);
    if (hit.Line == 0) return;
    t.PairNo = hit.PairNo;
    t.Round = Integer(hit.Round - 1);
    t.Side = hit.Side;
    t.Row = hit.Row;
    Text_Measure(d, t);
    Text_Anchor(d, t, t.Waku);
}

void Texts_Reattach(Document& d, int count, int w, std::vector<TextItem>& list)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    const WakuRec& old = d.WakuBackup;
    for (int i = 1; List_Has(list, count, i); ++i) {
        TextItem& t = list[size_t(i)];
        if (t.Waku != w) continue;
        const WakuRec& f = d.Waku[size_t(w)];
        if (CharIs(t.Relative, '1')) {
            // Without a saved rectangle there is no scale: the text stays.
            if (old.Width == 0 || old.Height == 0) continue;
            t.X = Single((double(t.X) - double(old.X)) * (double(f.Width) / double(old.Width)) + double(f.X));
            t.Y = Single((double(t.Y) - double(old.Y)) * (double(f.Height) / double(old.Height)) + double(f.Y));
        } else if (t.Round != 0 && t.Row != 0) {
            Text_Anchor(d, t, w);
        } else {
            Text_SnapToSlot(d, t, Single(double(t.X) + double(t.W) / 2), t.Y);
        }
    }
}

void Texts_ClearRelative(Document&, int count, int w, std::vector<TextItem>& list)
{
    for (int i = 1; List_Has(list, count, i); ++i)
        if (list[size_t(i)].Waku == w) list[size_t(i)].Relative.clear();
}
