/*
 * Keeps the selection markers in d.View as rectangles in page twips and draws them onto a surface.
 * Handle_Set and Handle3_Set place the two handle sets around a target. On a drop, Handle_Resize
 * or Handle_ResizeKeepRatio turns the move from the press point in CurElem into a new target
 * rectangle. Sel_ShowMarks rebuilds one outline per group member, widens the group bounds and then
 * calls Seiretu_Check. View_DrawMarks only reads the state these functions leave.
 */
#include "render/Handles.h"

#include "bracket/SelBounds.h"
#include "render/Seiretu.h"

#include <cmath>

namespace {

// Sizing pointer number for each handle n; the two handles of each opposite pair share one value,
// and entry 0 is unused.
constexpr int PointerOf[9] = {0, 7, 7, 9, 9, 6, 6, 8, 8};

void PlaceHandles(std::array<ShapeRect, 9>& handles, const ShapeRect& target, Single s)
{
    const Single L = target.Left, T = target.Top, W = target.Width, H = target.Height;
    // Positions of the top-left corners of handles 1..8, so that each handle is centred on its
    // point. Example: L = 1000, T = 2000, W = 400, H = 200, s = 100 puts handle 1 at (1150, 1950),
    // centred on the top midpoint (1200, 2000).
    const Single pos[9][2] = {
        {0, 0},
        {L + (W - s) / 2, T - s / 2},
        {L + (W - s) / 2, T + H - s / 2},
        {L - s / 2, T + (H - s) / 2},
        {L + W - s / 2, T + (H - s) / 2},
        {L + W - s / 2, T - s / 2},
        {L - s / 2, T + H - s / 2},
        {L - s / 2, T - s / 2},
        {L + W - s / 2, T + H - s / 2},
    };
    // Handle 0 gets only a size; it is never positioned or shown.
    handles[0].Width = s;
    handles[0].Height = s;
    for (int n = 1; n <= 8; ++n) {
        ShapeRect& h = handles[size_t(n)];
        h.Pointer = PointerOf[n];
        h.Left = pos[n][0];
        h.Top = pos[n][1];
        h.Width = s;
        h.Height = s;
        h.Visible = true;
    }
}

void HideOutlines(Document& d)
{
    const int n = d.SelCount;
    // Hides outlines 0 through SelCount inclusive, limited by the vector's size.
    for (int i = 0; i <= n && size_t(i) < d.View.Unt.size(); ++i) d.View.Unt[size_t(i)].Visible = false;
}

}   // namespace

void Handle_Set(Document& d, const ShapeRect& target)
{
    PlaceHandles(d.View.Handles, target, HandleSize);
}

void Handle3_Set(Document& d, const ShapeRect& target)
{
    PlaceHandles(d.View.Handles3, target, Handle3Size);
}

void Handle_Hide(Document& d)
{
    for (ShapeRect& h : d.View.Handles) h.Visible = false;
}

void Handle3_Hide(Document& d)
{
    for (ShapeRect& h : d.View.Handles3) h.Visible = false;
}

void Shape_SetRect(Single x, Single y, Single w, Single h, ShapeRect& target)
{
    const Single xw = x + w, yh = y + h;
    // Left and top are the smaller coordinates. Example: x = 500, w = -200 gives Left 300, Width
    // 205.67 and Tag -1.
    target.Left = xw > x ? x : xw;
    target.Top = yh > y ? y : yh;
    // 5.67 twips is 0.1 mm and 28.35 twips is 0.5 mm.
    target.Width = w != 0 ? std::fabs(w) + 5.67f : 28.35f;
    target.Height = h != 0 ? std::fabs(h) + 5.67f : 28.35f;
    target.Tag = w < 0 ? -1 : 1;
    target.Visible = true;
}

void Sel_HideMarks(Document& d)
{
    HideOutlines(d);
    Handle3_Hide(d);
    d.Canvas.DragMode.clear();
}

void Sel_HideGroup(Document& d)
{
    HideOutlines(d);
    d.View.Grp.Visible = false;
    d.Canvas.DragMode.clear();
}

void Handle_Resize(Document& d, ShapeRect& t, int n)
{
    // The edges of the handle follow the pointer's way from the press point.
    const Single dX = d.CurElem.X - d.CurElem.OffsetX, dY = d.CurElem.Y - d.CurElem.OffsetY;
    auto top = [&] {
        t.Top += dY;
        t.Height -= dY;
    };
    auto bottom = [&] { t.Height += dY; };
    auto left = [&] {
        t.Left += dX;
        t.Width -= dX;
    };
    auto right = [&] { t.Width += dX; };
    // Example: handle 5 (top-right) with dX = 30 and dY = -20 moves the top up 20, adds 20 to the
    // height and adds 30 to the width.
    switch (n) {
    case 1: top(); break;
    case 2: bottom(); break;
    case 3: left(); break;
    case 4: right(); break;
    case 5:
        top();
        right();
        break;
    case 6:
        bottom();
        left();
        break;
    case 7:
        top();
        left();
        break;
    default:
        bottom();
        right();
        break;
    }
}

void Handle_ResizeKeepRatio(Document& d, ShapeRect& t, int n)
{
    // The ratio below divides by the height and later by the ratio, so a zero width or height
    // returns unchanged.
    if (t.Width == 0 || t.Height == 0) return;
    const Single dX = d.CurElem.X - d.CurElem.OffsetX, dY = d.CurElem.Y - d.CurElem.OffsetY;
    const Single W = t.Width, H = t.Height;
    // The ratio is taken before any change, so it stays fixed through every branch.
    const Single r = W / H;
    switch (n) {
    // Handles 1, 2, 5, 6, 7 and 8 drive the height and derive the width from it; handle 5 ignores
    // dX. Example: W = 400, H = 200 (r = 2), handle 2 with dY = 50 gives H = 250 and W = 500.
    case 1:
    case 5:
        t.Top += dY;
        t.Height = H - dY;
        t.Width = r * t.Height;
        break;
    case 2:
        t.Height = H + dY;
        t.Width = r * t.Height;
        break;
    // Side handles 3 and 4 drive the width and derive the height from it.
    case 3:
        t.Left += dX;
        t.Width = W - dX;
        t.Height = t.Width / r;
        break;
    case 4:
        t.Width = W + dX;
        t.Height = t.Width / r;
        break;
    case 6:
        t.Height = H + dY;
        t.Left += dX;
        t.Width = r * t.Height;
        break;
    case 7:
        t.Top += dY;
        t.Height = H - dY;
        t.Left += dX;
        t.Width = r * t.Height;
        break;
    default:
        t.Height = H + dY;
        t.Width = r * t.Height;
        break;
    }
}

void Sel_ShowMarks(Document& d)
{
    if (!d.View.Grp.Visible) return;
    // The group box is reset before the members are measured again through Sel_WidenBounds.
    d.Canvas.GroupBox = {9999999.0f, 0.0f, 9999999.0f, 0.0f};
    const int n = d.SelCount;
    for (int i = 1; i <= n && size_t(i) < d.SelList.size(); ++i) {
        // The outline vector grows so that member i has an entry; a new entry starts hidden.
        if (d.View.Unt.size() <= size_t(i)) d.View.Unt.resize(size_t(i) + 1);   // load member i, hidden
        const SelEntry& s = d.SelList[size_t(i)];
        const int e = s.ElemNo;
        Single X = 0, Y = 0, W = 0, H = 0;
        bool found = false;
        auto text = [&](const std::vector<TextItem>& list, int k) {
            // List_Has bounds the element index by the count for kind index k before the list is
            // read.
            if (!List_Has(list, d.Counts.KindCounts[size_t(k)], e)) return;
            const TextItem& t = list[size_t(e)];
            X = t.X;
            Y = t.Y;
            W = t.W;
            H = t.H;
            found = true;
        };
        const QString& k = s.Kind;
        // Each selection kind code maps to its own list and count; "P " includes the trailing
        // space.
        if (k == QLatin1String("GW")) {
            if (List_Has(d.Waku, d.Counts.WakuCount, e)) {
                const WakuRec& w = d.Waku[size_t(e)];
                X = w.X;
                Y = w.Y;
                W = w.Width;
                H = w.Height;
                found = true;
            }
        } else if (k == QLatin1String("CW")) text(d.CwItem, 7);
        else if (k == QLatin1String("CT")) text(d.CtItem, 6);
        else if (k == QLatin1String("TM") || k == QLatin1String("BT")) text(d.TmItem, 10);
        else if (k == QLatin1String("TP")) text(d.TpItem, 5);
        else if (k == QLatin1String("TO") || k == QLatin1String("TY")) text(d.ToItem, 3);
        else if (k == QLatin1String("P ")) {
            if (List_Has(d.PicItem, d.Counts.PictureCount, e)) {
                const PictureItem& p = d.PicItem[size_t(e)];
                X = p.X;
                Y = p.Y;
                W = p.W;
                H = p.H;
                found = true;
            }
        } else if (k == QLatin1String("L5")) {
            if (List_Has(d.L5Item, d.Counts.LineCounts[5], e)) {
                const LineItem& l = d.L5Item[size_t(e)];
                X = l.X;
                Y = l.Y;
                // Line items carry their extent as dX/dY, which may be negative.
                W = l.dX;
                H = l.dY;
                found = true;
            }
        }
        // A member that is not found is skipped, so its outline keeps whatever state it had.
        if (!found) continue;
        ShapeRect& u = d.View.Unt[size_t(i)];
        // Negative extents are turned into a left/top corner and positive sizes.
        u.Left = W < 0 ? X + W : X;
        u.Top = H < 0 ? Y + H : Y;
        u.Width = std::fabs(W);
        u.Height = std::fabs(H);
        u.Visible = true;
        Sel_WidenBounds(d, d.SelList[size_t(i)]);
    }
    // Runs once, after every member has been measured.
    Seiretu_Check(d);
}

void View_DrawMarks(const Document& d, DrawSurface& s)
{
    constexpr int32_t Blue = 0xFF0000, LightBlue = 0xFF6868, Highlight = 0xD77800, Grey = 0xC0C0C0;
    auto outline = [&](const ShapeRect& r, int32_t color, int style) {
        if (!r.Visible) return;
        s.DrawStyle = style;
        s.SetDrawWidth(1);
        s.FillStyle = 1;
        s.Line(r.Left, r.Top, double(r.Left) + r.Width, double(r.Top) + r.Height, color, LineForm::Box);
    };
    // The margin rectangle is drawn from a copy whose visibility is forced on, so its stored flag
    // is ignored.
    if (d.Counts.YohakuPrv != 0) {
        ShapeRect m = d.View.Shape1;
        m.Visible = true;
        outline(m, Grey, 0);
    }
    outline(d.View.Grp, Blue, 2);
    for (const ShapeRect& u : d.View.Unt) outline(u, Highlight, 0);
    outline(d.View.WakuMarker, Blue, 2);
    outline(d.View.DragImage, 0x808080, 2);
    // Only handles 1..8 of each set are drawn; handle 0 never is.
    for (int n = 1; n <= 8; ++n) {
        const ShapeRect& h = d.View.Handles[size_t(n)];
        if (h.Visible)
            s.Line(h.Left, h.Top, double(h.Left) + h.Width, double(h.Top) + h.Height, Blue, LineForm::FilledBox);
        const ShapeRect& h3 = d.View.Handles3[size_t(n)];
        if (h3.Visible)
            s.Line(h3.Left, h3.Top, double(h3.Left) + h3.Width, double(h3.Top) + h3.Height, LightBlue,
                LineForm::FilledBox);
    }
}
