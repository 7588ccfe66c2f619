/*
 * Draws a page's pictures in two passes, so every background tile lies under every placed picture.
 * First each live "W" element is tiled across the paper from its top-left corner. Then each live
 * "P" element is painted once at its own position. Images are taken from the view's picture slots
 * by slot number.
 */
#include "render/Pictures.h"

#include "platform/Runtime.h"

namespace {
const QByteArray& SlotImage(const Document& d, int slot)
{
    static const QByteArray none;
    if (slot < 1 || size_t(slot) >= d.View.Pic.size()) return none;
    return d.View.Pic[size_t(slot)].Image;
}
}   // namespace

void Pictures_Draw(Document& d, int page, DrawSurface& surface)
{
    const double PW = d.PageSetup.PaperWidth, PH = d.PageSetup.PaperHeight;
    const int n = d.Counts.PictureCount;
    for (int i = 1; i <= n && size_t(i) < d.PicItem.size(); ++i) {
        PictureItem& e = d.PicItem[size_t(i)];
        if (e.State != QLatin1String("0") || e.Page != page || !e.Kind.startsWith(QLatin1Char('W'))) continue;
        if (e.W <= 0 || e.H <= 0) continue;   // no size: nothing to tile
        if (PW < e.W || PH < e.H) {
            const double sx = PW / e.W, sy = PH / e.H;
            const double s = sx > sy ? sx : sy;
            e.W = Single(e.W * s);
            e.H = Single(e.H * s);
        }
        // Adding 0.999 before taking the integer part counts a partial tile as a whole one: paper
        // 10000 wide and a tile 4000 wide give 3.499, so 3 tiles across.
        const int nx = int(rt::Int(PW / e.W + 0.999));
        const int ny = int(rt::Int(PH / e.H + 0.999));
        if (e.Slot == 0) continue;
        for (int r = 0; r < ny; ++r)
            for (int c = 0; c < nx; ++c)
                surface.PaintPicture(e.Slot, SlotImage(d, e.Slot), c * double(e.W), r * double(e.H), e.W, e.H);
    }
    for (int i = 1; i <= n && size_t(i) < d.PicItem.size(); ++i) {
        const PictureItem& e = d.PicItem[size_t(i)];
        if (e.State != QLatin1String("0") || e.Page != page || !e.Kind.startsWith(QLatin1Char('P'))) continue;
        if (e.Slot == 0) continue;
        surface.PaintPicture(e.Slot, SlotImage(d, e.Slot), e.X, e.Y, e.W, e.H);
    }
}
