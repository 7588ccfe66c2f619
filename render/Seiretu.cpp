/*
 * Compares each pair of selected members once. A pair lying close in a column or in a row clears
 * the matching flags, and they stay cleared for the rest of the call.
 */
#include "render/Seiretu.h"

#include <algorithm>
#include <cmath>

void Seiretu_Check(Document& d)
{
    CanvasState& c = d.Canvas;
    c.LeftOrder = c.RightOrder = c.TopOrder = c.UnderOrder = c.LRKintou = c.UDKintou = true;
    const double column = d.MeasurePic ? d.MeasurePic->TextWidth(QStringLiteral("AB")) : 0;
    const double row = d.MeasurePic ? d.MeasurePic->TextHeight(QStringLiteral("A")) : 0;
    const int n = std::min<int>(d.SelCount, int(d.SelList.size()) - 1);
    for (int i = 1; i < n; ++i) {
        const SelEntry& a = d.SelList[size_t(i)];
        for (int j = i + 1; j <= n; ++j) {
            const SelEntry& b = d.SelList[size_t(j)];
            const double ar = double(a.X) + a.W, br = double(b.X) + b.W;
            const double ab = double(a.Y) + a.H, bb = double(b.Y) + b.H;
            // A pair counts as one column only when both edges are near: with "AB" 400 wide, lefts
            // of 1000 and 1300 with rights of 2000 and 2350 do.
            if (std::fabs(double(b.X) - a.X) < column && std::fabs(br - ar) < column)
                c.TopOrder = c.UnderOrder = c.LRKintou = false;
            if (std::fabs(double(b.Y) - a.Y) < row && std::fabs(ab - bb) < row)
                c.LeftOrder = c.RightOrder = c.UDKintou = false;
        }
    }
    if (d.SelCount < 3) c.LRKintou = c.UDKintou = false;
}
