/*
 * Draws a page's element lists in one fixed stacking order for three targets: the on-screen page
 * picture, an off-screen picture of the current frame, and the printer. Page_Redraw first rebuilds
 * the page numbers so they match the current page count. Pages_Print chooses the pages through
 * Print_SelectPages and repeats the page loop once for each copy.
 */
#include "render/Redraw.h"

#include "model/Select.h"
#include "platform/Runtime.h"
#include "render/Details.h"
#include "render/Handles.h"
#include "render/Lines.h"
#include "render/PageNumbers.h"
#include "render/Pictures.h"
#include "render/Search.h"
#include "render/Texts.h"
#include "render/ViewSize.h"
#include "render/Waku.h"

void Page_DrawElements(
    Document& d, DrawSurface& s, int page, int pictPage, const QString& mode, bool winnersPlain, const QString& search)
{
    auto& K = d.Counts.KindCounts;
    auto& L = d.Counts.LineCounts;
    // Everything under the lines and results is the page's base layer, which
    // the page picture keeps from one redraw to the next while it stays the same.
    s.BeginBaseLayer();
    Pictures_Draw(d, pictPage, s);
    if (!search.isEmpty()) Search_Highlight(d, s, search);
    Boxes_Draw(d, d.OnItem, L[3], page, s);
    // Frames are collected from the name-list texts of the requested page, or of the current page
    // when the request is -1.
    Waku_Draw(d, s, Page_CollectWaku(d, page == -1 ? d.CurPage : page), nullptr, mode);
    Texts_DrawPlain(d, d.TgItem, K[8], page, s, nullptr, mode);
    Texts_DrawPlain(d, d.TpItem, K[5], page, s, nullptr, mode);
    Texts_DrawPlain(d, d.TmItem, K[10], page, s, nullptr, mode);
    Texts_Draw(d, d.ToItem, K[3], page, s, nullptr, mode);
    Texts_Draw(d, d.CtItem, K[6], page, s, nullptr, mode);
    Texts_Draw(d, d.CwItem, K[7], page, s, nullptr, mode);
    AdvanceTexts_Draw(d, d.TkItem, K[4], page, s, nullptr, mode);
    // Everything drawn after the base layer is closed lies over it.
    s.EndBaseLayer();
    Lines_Draw(d, d.LnItem, L[1], page, s);
    Lines_Draw(d, d.LjItem, L[4], page, s);
    Lines_Draw(d, d.L5Item, L[5], page, s);
    Boxes_Draw(d, d.BvItem, L[2], page, s);
    if (winnersPlain) Texts_DrawPlain(d, d.TvItem, K[2], page, s, nullptr, mode);
    else Texts_Draw(d, d.TvItem, K[2], page, s, nullptr, mode);
    Details_Draw(d, d.TdItem, K[9], page, s, nullptr, mode);
}

void Page_Redraw(Document& d, DrawSurface& surface, const QString& search)
{
    // Read before the view is cleared and resized and put back at the end, so a redraw leaves the
    // vertical scroll position where it was.
    const int vValue = d.View.VScroll1.Value;
    surface.Cls();
    View_SetSize(d);
    View_ApplyTo(d, surface);
    const int page = d.CurPage;
    surface.FontTransparent = true;
    ページ座標セット(d);
    Page_DrawElements(d, surface, page, page, QStringLiteral("1"), false, search);
    WakuShape_Move(d, d.CurWaku);
    if (d.View.WakuMarker.Visible) Handle_Set(d, d.View.WakuMarker);
    if (d.View.VScroll1.Visible) ScrollBar_SetValue(d, d.View.VScroll1, vValue);
    ShellHooks::Call(d.Hooks.StatusBar_Set, QStringLiteral("1"));
}

void Page_RenderToPicture(Document& d, DrawSurface& target)
{
    target.Cls();
    // Without a valid current frame the target is left cleared.
    if (d.CurWaku < 1 || size_t(d.CurWaku) >= d.Waku.size()) return;
    const WakuRec F = d.Waku[size_t(d.CurWaku)];
    const double z = Zoom_Scale(d);
    target.SetOuterSize(F.Width * z, F.Height * z);   // F / 56.7 × zoom millimetres
    target.SetScale(F.X, F.Y, F.Width, F.Height);
    target.SetBackColor(d.View.用紙.BackColor);
    // Page -1 draws the current frame's elements whatever their page; the winner texts are drawn
    // as single pieces.
    Page_DrawElements(d, target, -1, 0, QStringLiteral("1"), true);
}

std::vector<bool> Print_SelectPages(const Document& d)
{
    const int pages = d.Counts.PageCount;
    std::vector<bool> sel(size_t(std::max(0, pages)) + 1, false);
    if (d.PrintRangeOpt == 1) {
        for (int p = 1; p <= pages; ++p) sel[size_t(p)] = true;
        return sel;
    }
    // Each comma-separated piece is one page or a range: "2-4" selects 2 to 4, "-3" and "3-" each
    // select page 3 alone, "0-2" is clipped to 1-2, and a piece that does not read as numbers is
    // skipped.
    for (const QString& pieceRaw : d.PrintPages.split(QLatin1Char(','))) {
        if (pieceRaw.isEmpty()) continue;
        const QStringList parts = pieceRaw.split(QLatin1Char('-'));
        QString a = parts.front(), b = parts.back();
        if (a.isEmpty()) a = b;
        if (b.isEmpty()) b = a;
        const auto from = rt::TryCDbl(a), to = rt::TryCDbl(b);
        if (!from || !to) continue;
        const double lo = std::max(1.0, *from), hi = std::min(double(pages), *to);
        // Starting at the ceiling keeps a fractional bound inside the range: "2.5" gives lo 3 and
        // hi 2.5, which selects nothing.
        for (double p = std::ceil(lo); p <= hi; p += 1) sel[size_t(p)] = true;
    }
    return sel;
}

int Pages_Print(Document& d, DrawSurface& printer)
{
    const std::vector<bool> sel = Print_SelectPages(d);
    bool any = false;
    for (size_t p = 1; p < sel.size(); ++p) any = any || sel[p];
    if (!any || d.PrintCopies < 1) return 0;
    const int oldMode = printer.ColorMode();
    // The job's settings go to the printer before the job starts.
    printer.SetColorMode(d.PrintColorOpt);
    // The printer makes one copy and the copy loop below repeats the whole page set, so the copies
    // come out collated.
    printer.SetCopies(1);
    if (!printer.BeginDoc()) {
        printer.SetColorMode(oldMode);
        return PrintNotStarted;
    }
    printer.SetScale(0, 0, d.PageSetup.PaperWidth, double(d.PageSetup.PaperHeight) + 10);
    printer.FontTransparent = true;
    printer.CurrentX = 0;
    printer.CurrentY = 0;
    printer.Print(QString());
    int printed = 0;
    for (int copy = 1; copy <= d.PrintCopies; ++copy) {
        for (int p = 1; p < int(sel.size()); ++p) {
            if (!sel[size_t(p)]) continue;
            // A new sheet is started before every page except the first, counting across all
            // copies.
            if (printed > 0) printer.NewPage();
            Page_DrawElements(d, printer, p, p, QStringLiteral("2"), false);
            ++printed;
        }
    }
    printer.Print(QString());
    printer.EndDoc();
    printer.SetColorMode(oldMode);
    return printed;
}
