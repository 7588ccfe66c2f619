/*
 * Draws line items and boxes from the document's style tables onto a surface, plus rounded boxes,
 * bracket shapes and a single styled line. Style lookups are bounded: LineStyle_Of falls back to a
 * shared blank style and BoxStyle_Ptr to null. The surface keeps its fill, line kind and width
 * between calls, so each routine sets them again before every shape it draws.
 */
#include "render/Lines.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
}

const LineStyle& LineStyle_Of(const Document& d, int index)
{
    // Out-of-range indexes share this single default-constructed style.
    static const LineStyle blank;
    if (index < 0 || size_t(index) >= d.LineStyles.size()) return blank;
    return d.LineStyles[size_t(index)];
}

BoxStyle* BoxStyle_Ptr(Document& d, int index)
{
    if (index < 0 || size_t(index) >= d.BoxStyles.size()) return nullptr;
    return &d.BoxStyles[size_t(index)];
}

void Lines_Draw(Document& d, std::vector<LineItem>& list, int count, int page, DrawSurface& surface)
{
    if (count <= 0) return;
    surface.FillStyle = 1;
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        const LineItem& e = list[size_t(i)];
        // Style 0 means the line is not drawn.
        if (e.StyleNo == 0) continue;
        if (!Elem_OnRequest(d, e.State, e.Page, e.Waku, page)) continue;
        if (e.StyleNo < 0 || size_t(e.StyleNo) >= d.LineStyles.size()) continue;
        const LineStyle& s = d.LineStyles[size_t(e.StyleNo)];
        surface.DrawStyle = s.Kind;
        surface.SetDrawWidth(s.Width);
        // On a printer, solid lines are widened: twice the width above 4 twips per pixel, four
        // times otherwise. Kind 2 keeps its width.
        if (surface.IsPrinter() && surface.DrawStyle != 2)
            surface.SetDrawWidth(surface.TwipsPerPixelX() > 4 ? s.Width * 2 : s.Width * 4);
        surface.Line(e.X, e.Y, double(e.X) + e.dX, double(e.Y) + e.dY, s.Color, LineForm::Plain);
    }
}

void Boxes_Draw(Document& d, std::vector<LineItem>& list, int count, int page, DrawSurface& surface)
{
    if (count <= 0) return;
    surface.FillStyle = 0;
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        const LineItem& e = list[size_t(i)];
        if (!Elem_OnRequest(d, e.State, e.Page, e.Waku, page)) continue;
        BoxStyle* b = BoxStyle_Ptr(d, e.StyleNo);
        if (!b) continue;
        // Box type 2 draws rounded corners and erases the square corners in the paper's back
        // colour.
        if (b->BoxType == 2) Box_DrawRound(e.X, e.Y, e.dX, e.dY, surface, *b, d.View.用紙.BackColor);
        else Box_DrawSquare(e.X, e.Y, e.dX, e.dY, surface, *b);
    }
}

void Box_DrawSquare(double x, double y, double w, double h, DrawSurface& surface, BoxStyle& b)
{
    if (b.FillStyle == 0) {
        surface.FillStyle = 0;
        surface.FillColor = b.FillColor;
        surface.Line(x, y, x + w, y + h, b.FillColor, LineForm::FilledBox);
    }
    surface.FillStyle = 1;
    surface.DrawStyle = b.LineKind;
    // A zero border width is set to 1 in the stored style itself, not only for this drawing.
    if (b.BorderWidth == 0) b.BorderWidth = 1;
    surface.SetDrawWidth(surface.IsPrinter() ? b.BorderWidth * 4 : b.BorderWidth);
    surface.ForeColor = b.BorderColor;
    surface.Line(x, y, x + w, y + h, b.BorderColor, LineForm::Box);
}

void Box_DrawRound(double x, double y, double w, double h, DrawSurface& surface, const BoxStyle& b, int32_t bg)
{
    if (w == 0 || h == 0) return;
    const int32_t fill = b.FillColor;
    const int32_t border = b.BorderColor;
    // The corner radius is a fifth of the shorter side. Example: w = 1000, h = 500 gives r = 100.
    const double r = 0.2 * std::min(w, h);
    // Half the pen width, used to extend the corner patches and straight edges so they meet the
    // arcs.
    const double e = surface.DrawWidth() / 2.0;
    if (b.FillStyle == 0) {
        surface.FillStyle = 0;
        surface.FillColor = fill;
        surface.Line(x, y, x + w, y + h, fill, LineForm::FilledBox);
        // The fill's square corners are painted in the background colour, then refilled with
        // quarter circles, which leaves rounded corners.
        surface.FillColor = bg;
        surface.Line(x - e, y - e, x + r - e, y + r - e, bg, LineForm::FilledBox);
        surface.Line(x - e, y + h - r + e, x + r - e, y + h + e, bg, LineForm::FilledBox);
        surface.Line(x + w - r + e, y + h - r + e, x + w + e, y + h + e, bg, LineForm::FilledBox);
        surface.Line(x + w - r + e, y - e, x + w + e, y + r - e, bg, LineForm::FilledBox);
        surface.FillColor = fill;
        surface.Circle(x + r, y + r, r, fill);
        surface.Circle(x + r, y + h - r, r, fill);
        surface.Circle(x + w - r, y + h - r, r, fill);
        surface.Circle(x + w - r, y + r, r, fill);
    }
    surface.DrawStyle = b.LineKind;
    surface.SetDrawWidth(surface.IsPrinter() && b.LineKind == 0 ? b.BorderWidth * 4 : b.BorderWidth);
    surface.FillStyle = 1;
    // The four arcs run from the top-left corner counter-clockwise, with angles in radians.
    surface.Arc(x + r, y + r, r, border, Pi / 2, Pi);
    surface.Arc(x + r, y + h - r, r, border, Pi, 3 * Pi / 2);
    surface.Arc(x + w - r, y + h - r, r, border, 3 * Pi / 2, 0);
    surface.Arc(x + w - r, y + r, r, border, 0, Pi / 2);
    surface.Line(x + r - e, y, x + w - r + e, y, border);
    surface.Line(x + r - e, y + h, x + w - r + e, y + h, border);
    surface.Line(x, y + r - e, x, y + h - r + e, border);
    surface.Line(x + w, y + r - e, x + w, y + h - r + e, border);
}

void Bracket_Draw(int kind, double x, double y, double w, double h, DrawSurface& surface, int32_t color)
{
    if (w == 0 || h == 0) return;
    if (kind < 1 || kind > 4) return;
    // Brackets use half the shorter side as radius; kinds outside 1..4 draw nothing.
    const double r = 0.5 * std::min(w, h);
    surface.DrawStyle = 0;
    surface.SetDrawWidth(surface.IsPrinter() ? 2 : 1);
    surface.FillStyle = 1;
    switch (kind) {
    // Kinds 1 and 2 are horizontal pieces along the bottom edge; kinds 3 and 4 are vertical pieces
    // on the left and right edges.
    case 1:
        surface.Arc(x + r, y + h + r, r, color, Pi / 2, Pi);
        surface.Line(x + r, y + h, x + w - r, y + h, color);
        surface.Arc(x + w - r, y + h + r, r, color, 0, Pi / 2);
        break;
    case 2:
        surface.Arc(x + r, y + r, r, color, Pi, 3 * Pi / 2);
        surface.Line(x + r, y + h, x + w - r, y + h, color);
        surface.Arc(x + w - r, y + h - r, r, color, 3 * Pi / 2, 0);
        break;
    case 3:
        surface.Arc(x + r, y + r, r, color, Pi / 2, Pi);
        surface.Line(x, y + r, x, y + h - r, color);
        surface.Arc(x + r, y + h - r, r, color, Pi, 3 * Pi / 2);
        break;
    case 4:
        surface.Arc(x + w - r, y + h - r, r, color, 3 * Pi / 2, 0);
        surface.Line(x + w, y + r, x + w, y + h - r, color);
        surface.Arc(x + w - r, y + r, r, color, 0, Pi / 2);
        break;
    }
}

void LineStyle_Apply(Document& d, DrawSurface& pagePicture, const LineItem& line, int fill)
{
    const LineStyle& s = LineStyle_Of(d, line.StyleNo);
    pagePicture.SetDrawWidth(s.Width);
    pagePicture.DrawStyle = s.Kind;
    pagePicture.SetDrawWidth(s.Width);
    const double x2 = double(line.X) + line.dX, y2 = double(line.Y) + line.dY;
    // A nonzero fill draws the rectangle spanned by the line as a filled box; otherwise a plain
    // line is drawn.
    if (fill != 0) {
        pagePicture.FillStyle = 0;
        pagePicture.Line(line.X, line.Y, x2, y2, s.Color, LineForm::Box);
    } else {
        pagePicture.FillStyle = 1;
        pagePicture.Line(line.X, line.Y, x2, y2, s.Color, LineForm::Plain);
    }
}
