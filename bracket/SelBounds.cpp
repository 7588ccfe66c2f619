/*
 * Grows the group selection box to take in one entry's rectangle.
 */
#include "bracket/SelBounds.h"

void Sel_WidenBounds(Document& d, const SelEntry& e)
{
    auto& g = d.Canvas.GroupBox;
    if (e.X < g[0]) g[0] = e.X;
    if (e.X + e.W > g[1]) g[1] = e.X + e.W;
    if (e.Y < g[2]) g[2] = e.Y;
    if (e.Y + e.H > g[3]) g[3] = e.Y + e.H;
}
