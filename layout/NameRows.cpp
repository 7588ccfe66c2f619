/*
 * Places the four name texts and the box of every entry row of frame p, after Waku_Layout has run.
 * Each row reads its texts and box from NameIndex and sizes them from the frame's metrics: column
 * widths and heights, name-area size A by B, and gap NameGap. Frames of type "1" set rows side by
 * side, one PitchX apart, on a shared top edge from BracketCoords. Other frames stack rows one
 * PitchY apart beside the bracket edge of each text's pair and side.
 */
#include "layout/NameRows.h"

#include "layout/WakuLayout.h"
#include "model/Utils.h"
#include "platform/Runtime.h"

#include <cmath>

namespace {

// Null marks a row whose column has no text within the list's count; every placement below skips
// it.
TextItem* textAt(Document& d, int i)
{
    return List_Has(d.NameItem, d.Counts.KindCounts[1], i) ? &d.NameItem[size_t(i)] : nullptr;
}

LineItem* boxAt(Document& d, int i)
{
    return List_Has(d.OnItem, d.Counts.LineCounts[3], i) ? &d.OnItem[size_t(i)] : nullptr;
}

void setX(TextItem* t, double x, double w)
{
    t->X = Single(x);
    t->W = Single(w);
}

void setY(TextItem* t, double y, double h)
{
    t->Y = Single(y);
    t->H = Single(h);
}

void setBox(LineItem* b, double x, double y, double dx, double dy)
{
    b->X = Single(x);
    b->Y = Single(y);
    b->dX = Single(dx);
    b->dY = Single(dy);
}

}   // namespace

void Waku_NameRows(Document& d, int p)
{
    Waku_Layout(d, p);
    if (p < 1 || p > d.Counts.WakuCount || size_t(p) >= d.Waku.size() || size_t(p) >= d.WakuMetricsList.size()) return;
    const WakuRec f = d.Waku[size_t(p)];
    const WakuMetrics mt = d.WakuMetricsList[size_t(p)];
    // TextLineHeight is the margin the box keeps on every side of the names.
    const double m = TextLineHeight;
    const double S = f.NameGap, A = mt.NameWidth, B = mt.NameHeight;
    const double wNo = mt.ColWidth[1], wName = mt.ColWidth[2], wAff = mt.ColWidth[3], wOther = mt.ColWidth[4];
    const double hNo = mt.ColHeight[1], hName = mt.ColHeight[2], hAff = mt.ColHeight[3], hOther = mt.ColHeight[4];
    const bool shown = f.NumbersShown != 0;
    // Each gap term is 0 when its column measures 0 (sNo when numbers are hidden), so an empty
    // column adds no spacing.
    const double sNo = shown ? S : 0.0;
    const double kName = wName != 0 ? wName + S : 0.0;
    const double kAff = wAff != 0 ? wAff + S : 0.0;
    const double kOther = hOther != 0 ? hOther + S : 0.0;
    const double gAff = wAff != 0 ? S : 0.0;
    const double gOther = wOther != 0 ? S : 0.0;

    // Slots 1..4 of NameIndex(p, r, ·) are the column texts and slot 5 is the box.
    auto rowItems = [&](int r, TextItem*(&t)[5], LineItem*& box) {
        for (int k = 1; k <= 4; ++k) t[k] = textAt(d, d.NameIndex.Get(p, r, k));
        box = boxAt(d, d.NameIndex.Get(p, r, 5));
    };
    auto extent = [&](TextItem* t) { return t ? double(Text_LinesExtent(d, *t, p)) : 0.0; };

    if (f.Type == QLatin1String("1")) {
        const double base = rt::RoundHalfEven(double(d.BracketCoords.Get(1, 0, 1, p)));
        // cx is the centre of the current row's pitch: X plus half a pitch, then one PitchX more
        // per row.
        double cx = double(f.X) + double(mt.PitchX) / 2;
        const bool horizontal = f.NameDir == QLatin1String("2");
        for (int r = 1; r <= f.EntryCount; ++r) {
            TextItem* t[5] = {};
            LineItem* box = nullptr;
            rowItems(r, t, box);
            double E = 0;
            // E is the row's largest line extent. Horizontal rows use it as their common height,
            // vertical rows as their common width.
            for (int k = 1; k <= 4; ++k) E = std::max(E, extent(t[k]));

            if (horizontal) {
                const double c = cx - A / 2;
                const double kNo = shown ? wNo + S : 0.0;
                // With NoPosition "0" the columns run left to right from the area's left edge c,
                // each after the previous width plus S. For example, cx 100, A 60, wNo 10, S 2
                // with numbers shown gives c 70 and the name at 82. Otherwise the number is
                // right-aligned to the area's right edge and the name starts at c.
                const bool first = f.NoPosition == QLatin1String("0");
                const double xs[5] = {0, first ? c : cx + A / 2 - wNo, first ? c + kNo : c,
                    first ? c + kNo + kName : c + kName, first ? c + kNo + kName + kAff : c + kName + kAff};
                const double ws[5] = {0, wNo, wName, wAff, wOther};
                for (int k = 1; k <= 4; ++k) {
                    if (!t[k]) continue;
                    setX(t[k], xs[k], ws[k]);
                    setY(t[k], base, E);
                }
                if (box) setBox(box, c - m, base - m, A + 2 * m, E + 2 * m);
            } else {
                const double kNo = shown ? hNo + S : 0.0;
                // With NoPosition "1" the number is at the top with the name below it, and
                // affiliation and other are packed against the bottom edge base + B. Otherwise the
                // name is on top with the affiliation under it, and number and other sit at the
                // bottom.
                const bool top = f.NoPosition == QLatin1String("1");
                const double ys[5] = {0, top ? base : base + B - hNo, top ? base + kNo : base,
                    top ? base + B - kOther - hAff : base + hName + S,
                    top ? base + B - hOther : base + B - kNo - hOther};
                const double hs[5] = {0, hNo, hName, hAff, hOther};
                for (int k = 1; k <= 4; ++k) {
                    if (!t[k]) continue;
                    setX(t[k], k == 1 ? cx - E / 2 : cx, E);
                    setY(t[k], ys[k], hs[k]);
                }
                if (box) setBox(box, cx - E / 2 - m, base - m, E + 2 * m, B + 2 * m);
            }
            // The number text gets placement "3" and is hidden (state "1") when the frame shows no
            // numbers.
            if (t[1]) {
                t[1]->Placement = QStringLiteral("3");
                t[1]->State = shown ? QStringLiteral("0") : QStringLiteral("1");
            }
            cx += mt.PitchX;
        }
        return;
    }

    // Lists: each side of each block runs down from the top of the frame.
    const bool outside = f.NoPosition == QLatin1String("0");
    QString side;
    bool sideKnown = false;
    double rowY = 0;
    // The pair's bracket edge uses index 1 for side "L" and 2 for any other side.
    auto edge = [&](int pair, const QString& s) {
        return double(d.BracketCoords.Get(pair, 0, s == QLatin1String("L") ? 1 : 2, p));
    };
    for (int r = 1; r <= f.EntryCount; ++r) {
        TextItem* t[5] = {};
        LineItem* box = nullptr;
        rowItems(r, t, box);
        const QString nnSide = t[2] ? t[2]->Side : QString();
        // Rows restart at the frame's top whenever the name text's side differs from the last
        // row's. A row without a name text has an empty side, so it also restarts after a sided
        // row.
        if (!sideKnown || nnSide != side) {
            rowY = double(ListYOffset) + double(f.Y) + double(mt.PitchY) / 2;
            side = nnSide;
            sideKnown = true;
        }
        double E = 0;
        for (int k = 1; k <= 4; ++k) {
            if (!t[k]) continue;
            const double e = extent(t[k]);
            E = std::max(E, e);
            // Each text is centred on rowY, with its own extent as its height.
            setY(t[k], rowY - e / 2, e);
        }
        for (int k = 1; k <= 4; ++k) {
            if (!t[k]) continue;
            const double x0 = edge(t[k]->PairNo, t[k]->Side);
            double x = 0, w = 0;
            // Left-side texts run rightward from the edge x0, and right-side texts run leftward,
            // with x0 - A as the area's left edge. For example, left and outside with x0 100, wNo
            // 10, sNo 2, wName 30, S 2 gives number 100, name 112 and affiliation 144.
            if (t[k]->Side == QLatin1String("L")) {
                switch (k) {
                case 1:
                    x = outside ? x0 : x0 + A - wNo;
                    w = wNo;
                    break;
                case 2:
                    x = outside ? x0 + wNo + sNo : x0;
                    w = wName;
                    break;
                case 3:
                    x = outside ? x0 + wNo + sNo + wName + S : x0 + wName + S;
                    w = wAff;
                    break;
                default:
                    x = outside ? x0 + wNo + sNo + wName + S + wAff + gAff : x0 + A - wNo - wOther - gOther;
                    w = wOther;
                }
            } else {
                switch (k) {
                case 1:
                    x = outside ? x0 - wNo : x0 - A;
                    w = wNo;
                    break;
                case 2:
                    x = outside ? x0 - A : x0 - A + wNo + sNo;
                    w = wName;
                    break;
                case 3:
                    x = outside ? x0 - A + wName + S : x0 - wOther - gAff - wAff;
                    w = wAff;
                    break;
                default: x = outside ? x0 - wNo - sNo - wOther : x0 - wOther; w = wOther;
                }
            }
            setX(t[k], x, w);
        }
        if (box) {
            const double x0 = edge(box->PairNo, box->Side);
            // The box is A plus margins wide, vertically centred on rowY with the row's largest
            // extent E.
            const double x = box->Side == QLatin1String("L") ? x0 - m : x0 - A - m;
            setBox(box, x, rowY - E / 2 - m, A + 2 * m, E + 2 * m);
        }
        rowY += mt.PitchY;
    }
}
