// The HTML export's page background, the styles a page uses, and the
// writers of pictures, lines and boxes.
#include "output/Html.h"

#include "platform/Runtime.h"

#include <cmath>
#include <utility>

namespace {

// An element is written only when its state is "0" and it lies on the requested page.
bool Live(const QString& state, int elemPage, int page)
{
    return state == QLatin1String("0") && elemPage == page;
}

const LineStyle* LineStyleOf(const Document& d, int s)
{
    // Style numbers start at 1 and must fit both the count and the vector, so a stale number gives
    // null instead of an out-of-range read.
    if (s < 1 || s > d.Counts.LineStyleCount || size_t(s) >= d.LineStyles.size()) return nullptr;
    return &d.LineStyles[size_t(s)];
}

const BoxStyle* BoxStyleOf(const Document& d, int s)
{
    if (s < 1 || s > d.Counts.BoxStyleCount || size_t(s) >= d.BoxStyles.size()) return nullptr;
    return &d.BoxStyles[size_t(s)];
}

QString PictureSource(int i)
{
    return QStringLiteral("img/no") + QString::number(i) + QStringLiteral(".jpg");
}

}   // namespace

HtmlBackground Html_PageBackground(const Document& d, int page)
{
    HtmlBackground bg;
    // Only the first frame on the page counts, and its state is not checked.
    for (int i = 1; i <= d.Counts.WakuCount && size_t(i) < d.Waku.size(); ++i) {
        if (d.Waku[size_t(i)].Page != page) continue;
        bg.Mode = 1;
        bg.Value = Html_Color(d.Waku[size_t(i)].BackColor);
        break;
    }
    // This loop runs second, so a live "W" picture overrides a frame colour: a page with both gets
    // Mode 2 and the picture's path.
    for (int i = 1; i <= d.Counts.PictureCount && size_t(i) < d.PicItem.size(); ++i) {
        const PictureItem& p = d.PicItem[size_t(i)];
        if (!Live(p.State, p.Page, page) || !p.Kind.startsWith(QLatin1Char('W'))) continue;
        bg.Mode = 2;
        bg.Value = PictureSource(i);
        break;
    }
    return bg;
}

HtmlUsedFonts Html_UsedFonts(const Document& d, int page)
{
    const int n = std::max<int>(0, d.Counts.FontCount);
    HtmlUsedFonts u;
    // Size n+1 lets font numbers 1..n index directly; slot 0 is never set because fonts below 1
    // are skipped.
    u.Used.assign(size_t(n) + 1, false);
    u.Kakko.assign(size_t(n) + 1, false);
    // lists[k] pairs with counts[k], the KindCounts slot of that list; TkItem uses slot 4 but
    // comes last.
    const std::vector<TextItem>* lists[] = {
        &d.NameItem, &d.TvItem, &d.ToItem, &d.TpItem, &d.CtItem, &d.CwItem, &d.TgItem, &d.TdItem, &d.TmItem, &d.TkItem};
    const int counts[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 4};
    for (size_t k = 0; k < 10; ++k) {
        const std::vector<TextItem>& list = *lists[k];
        const int count = d.Counts.KindCounts[size_t(counts[k])];
        // Unlike the line and box loops, this one starts at entry 0, which is marked only if it is
        // live and has a font in 1..n.
        for (int i = 0; i <= count && size_t(i) < list.size(); ++i) {
            const TextItem& e = list[size_t(i)];
            if (!Live(e.State, e.Page, page) || e.FontNo < 1 || e.FontNo > n) continue;
            u.Used[size_t(e.FontNo)] = true;
            // An ASCII or full-width parenthesis at either end marks the font, so the page gets
            // its kakko classes.
            if (e.Text.startsWith(QLatin1Char('(')) || e.Text.startsWith(QStringLiteral("（"))
                || e.Text.endsWith(QLatin1Char(')')) || e.Text.endsWith(QStringLiteral("）")))
                u.Kakko[size_t(e.FontNo)] = true;
        }
    }
    return u;
}

std::vector<bool> Html_UsedLineStyles(const Document& d, int page)
{
    const int n = std::max<int>(0, d.Counts.LineStyleCount);
    std::vector<bool> used(size_t(n) + 1, false);
    const std::pair<const std::vector<LineItem>*, int> lists[] = {{&d.LnItem, 1}, {&d.LjItem, 4}, {&d.L5Item, 5}};
    for (const auto& [listp, k] : lists) {
        const std::vector<LineItem>& list = *listp;
        const int count = d.Counts.LineCounts[size_t(k)];
        for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
            const LineItem& l = list[size_t(i)];
            if (Live(l.State, l.Page, page) && l.StyleNo >= 1 && l.StyleNo <= n) used[size_t(l.StyleNo)] = true;
        }
    }
    return used;
}

std::vector<bool> Html_UsedBoxStyles(const Document& d, int page)
{
    const int n = std::max<int>(0, d.Counts.BoxStyleCount);
    std::vector<bool> used(size_t(n) + 1, false);
    const std::pair<const std::vector<LineItem>*, int> lists[] = {{&d.BvItem, 2}, {&d.OnItem, 3}};
    for (const auto& [listp, k] : lists) {
        const std::vector<LineItem>& list = *listp;
        const int count = d.Counts.LineCounts[size_t(k)];
        for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
            const LineItem& b = list[size_t(i)];
            if (!Live(b.State, b.Page, page)) continue;
            const BoxStyle* s = BoxStyleOf(d, b.StyleNo);
            // Only type 2 (curved-corner) styles are marked, because square boxes are styled
            // inline by SquareBox and need no class.
            if (s && s->BoxType == 2) used[size_t(b.StyleNo)] = true;
        }
    }
    return used;
}

void Html_Pictures(const Document& d, int page, QStringList& out)
{
    // Html_TppX and Html_TppY give twips per pixel on each axis; every coordinate below is divided
    // by them and floored.
    const double tpx = Html_TppX(d), tpy = Html_TppY(d);
    for (int i = 1; i <= d.Counts.PictureCount && size_t(i) < d.PicItem.size(); ++i) {
        const PictureItem& p = d.PicItem[size_t(i)];
        if (!Live(p.State, p.Page, page) || !p.Kind.startsWith(QLatin1Char('P'))) continue;
        out << QStringLiteral("   <div style=\"top:") + Html_Num(std::floor(p.Y / tpy)) + QStringLiteral("; left:")
                + Html_Num(std::floor(p.X / tpx)) + QStringLiteral("; position:absolute;\"><img src=")
                + PictureSource(i) + QStringLiteral(" width=") + Html_Num(std::floor(p.W / tpx))
                + QStringLiteral(" height=") + Html_Num(std::floor(p.H / tpy)) + QStringLiteral(" border=\"0\"></div>");
    }
}

void Html_Lines(const Document& d, const std::vector<LineItem>& list, int count, int page, QStringList& out)
{
    const double tpx = Html_TppX(d), tpy = Html_TppY(d);
    // The div around each hr is raised by half this offset, 6.5 px.
    constexpr double RuleOffset = 13;
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        const LineItem& l = list[size_t(i)];
        // Style 0 means the line has no style, so it is skipped before the style lookup.
        if (!Live(l.State, l.Page, page) || l.StyleNo == 0) continue;
        const LineStyle* s = LineStyleOf(d, l.StyleNo);
        if (!s) continue;
        const double w = s->Width;
        const QString colour = Html_Color(s->Color);
        const QString dash = s->Kind == 2 ? QStringLiteral("dotted") : QStringLiteral("solid");
        const double X = l.X, Y = l.Y, dX = l.dX, dY = l.dY;
        double top = 0, length = 0, left = 0, ruleWidth = 0;
        // A line with dX of 0 is vertical. With negative dY it starts at Y+dY, so top is the upper
        // end. For example, Y=3000, dY=-1500, tpy=15 and w=2 give top = floor(100+1) = 101 and
        // length = floor(100+1) = 101.
        if (dX == 0) {
            if (dY < 0) {
                top = std::floor((Y + dY) / tpy + w / 2);
                length = std::floor(std::fabs(dY) / tpy + w / 2);
            } else {
                top = std::floor(Y / tpy);
                length = std::floor(dY / tpy + w / 2);
            }
            left = std::floor(X / tpx - w / 2);
            ruleWidth = w;
        } else {
            // Any other line is laid out as horizontal: it spans |dX| plus the full pen width,
            // starting from its left end whichever way dX points.
            ruleWidth = std::floor(std::fabs(dX) / tpx + w);
            length = w;
            left = dX < 0 ? std::floor((X + dX) / tpx - w / 2) : std::floor(X / tpx - w / 2);
            top = std::floor(Y / tpy) - w / 2;
        }
        // A line with dY of 0 becomes an hr with inline size, colour and dash. Any other line
        // becomes a div of class ln<style>, drawn by that class's right border.
        if (dY == 0) {
            out << QStringLiteral("   <div style=\"top:") + Html_Num(top - RuleOffset / 2) + QStringLiteral("; left:")
                    + Html_Num(left) + QStringLiteral("; position:absolute;\"><hr noshade width=\"")
                    + Html_Num(ruleWidth) + QStringLiteral("\" size=\"") + Html_Num(w) + QStringLiteral("\" color=\"")
                    + colour + QStringLiteral("\" style=\"border-style:") + dash + QStringLiteral(";\"></div>");
        } else {
            out << QStringLiteral("   <div class=\"ln") + QString::number(l.StyleNo)
                    + QStringLiteral("\" style=\"height:") + Html_Num(length) + QStringLiteral("; top:") + Html_Num(top)
                    + QStringLiteral("; left:") + Html_Num(left) + QStringLiteral(";\"></div>");
        }
    }
}

namespace {

QString SquareBox(const Document& d, const LineItem& b, const BoxStyle& s, int page)
{
    const double tpx = Html_TppX(d), tpy = Html_TppY(d);
    QString widths;
    if (s.BorderWidth == 0) {
        widths = QStringLiteral("0 0 0 0");
    } else {
        // Twips become millimetres at 56.7 per mm with one decimal, so 57 twips gives 1.0 mm. A
        // nonzero width that rounds to "0.0" is raised to 0.1 mm so the border still shows.
        QString v = rt::Format(double(s.BorderWidth) / 56.7, QStringLiteral("##0.0"));
        if (v == QLatin1String("0.0")) v = QStringLiteral("0.1");
        widths = QStringList(4, v + QStringLiteral("mm")).join(QLatin1Char(' '));
    }
    QString background;
    // Fill style 1 copies the page background, colour or image, so the box looks see-through; a
    // background of Mode 0 adds no property. Any other fill style uses the box's own fill colour.
    if (s.FillStyle == 1) {
        const HtmlBackground bg = Html_PageBackground(d, page);
        if (bg.Mode == 1) background = QStringLiteral("background-color:") + bg.Value + QStringLiteral("; ");
        else if (bg.Mode == 2)
            background = QStringLiteral("background-image : url(") + bg.Value + QStringLiteral("); ");
    } else {
        background = QStringLiteral("background-color:") + Html_Color(s.FillColor) + QStringLiteral("; ");
    }
    const QString colours = QStringList(4, Html_Color(s.BorderColor)).join(QLatin1Char(' '));
    return QStringLiteral("   <div style=\"font-size:1px; width:") + Html_Num(std::floor(b.dX / tpx))
        + QStringLiteral("; height:") + Html_Num(std::floor(b.dY / tpy)) + QStringLiteral("; top:")
        + Html_Num(std::floor(b.Y / tpy)) + QStringLiteral("; left:") + Html_Num(std::floor(b.X / tpx))
        + QStringLiteral("; position:absolute; ") + background
        + QStringLiteral("border-style:solid solid solid solid; border-color:") + colours
        + QStringLiteral("; border-width:") + widths + QStringLiteral("\" ></div>");
}

QString RoundBox(const Document& d, const LineItem& b, int s)
{
    const double tpx = Html_TppX(d), tpy = Html_TppY(d);
    // The outer div is 5 px shorter than the box, and the middle square 2 px shorter again,
    // leaving room for the span strips at top and bottom.
    const double height = std::floor(b.dY / tpy - 5);
    const QString S = QString::number(s);
    const QString crlf = QStringLiteral("\r\n");
    // The print holds its own CR LFs between lines, because the whole box becomes one print.
    QString t = QStringLiteral("   <div style=\"font-size:1px; width:") + Html_Num(std::floor(b.dX / tpx))
        + QStringLiteral("; height:") + Html_Num(height) + QStringLiteral("; top:") + Html_Num(std::floor(b.Y / tpy))
        + QStringLiteral("; left:") + Html_Num(std::floor(b.X / tpx)) + QStringLiteral("; position:absolute;\">")
        + crlf;
    auto span = [&](int k) {
        return QStringLiteral("       <span class=\"r") + S + QLatin1Char('_') + QString::number(k)
            + QStringLiteral("\"></span>") + crlf;
    };
    t += QStringLiteral("     <div class=\"rtop") + S + QStringLiteral("\">") + crlf;
    // Spans r_1..r_5 go top down and r_5..r_1 bottom up, mirroring each other. The margins in
    // BoxClasses shrink from 5 px at r_1 to 1 px at r_5, which draws the rounded corners.
    for (int k = 1; k <= 5; ++k) t += span(k);
    t += QStringLiteral("     </div>") + crlf;
    t += QStringLiteral("     <div class=\"square") + S + QStringLiteral("\"  style=\"font-size:1px; width:")
        + Html_Num(std::floor(b.dX / tpx)) + QStringLiteral("; height:") + Html_Num(height - 2)
        + QStringLiteral(";\"></div>") + crlf;
    t += QStringLiteral("     <div class=\"rbottom") + S + QStringLiteral("\">") + crlf;
    for (int k = 5; k >= 1; --k) t += span(k);
    t += QStringLiteral("     </div>") + crlf;
    t += QStringLiteral("   </div>") + crlf;
    return t;
}

}   // namespace

void Html_Boxes(const Document& d, const std::vector<LineItem>& list, int count, int page, QStringList& out)
{
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        const LineItem& b = list[size_t(i)];
        if (!Live(b.State, b.Page, page) || b.StyleNo == 0) continue;
        const BoxStyle* s = BoxStyleOf(d, b.StyleNo);
        if (!s) continue;
        // Box type 1 is drawn square; every other type is drawn with the rounded markup, whose
        // classes are numbered by the box's style.
        out << (s->BoxType == 1 ? SquareBox(d, b, *s, page) : RoundBox(d, b, b.StyleNo));
    }
}
