#include "render/ViewSize.h"

void View_SetSize(Document& d)
{
    if (d.Counts.Zoom == 0) d.Counts.Zoom = 100;
    d.View.Scale = d.Counts.Zoom / 100.0;
    const PageSetupRec& ps = d.PageSetup;
    const double left = ps.Margins[0], right = ps.Margins[1], top = ps.Margins[2], bottom = ps.Margins[3];
    ShapeRect& s = d.View.Shape1;
    s.Left = Single(left * TwipsPerMm);
    s.Top = Single(top * TwipsPerMm);
    s.Width = Single(double(ps.PaperWidth) - (left + right) * TwipsPerMm);
    s.Height = Single(double(ps.PaperHeight) - (top + bottom) * TwipsPerMm);
}
