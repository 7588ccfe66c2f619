// The HTML page writer: head, style sheet of the styles the page uses, and
// every element of the page in the fixed order.
#include "output/Html.h"

#include "model/Utils.h"
#include "render/Details.h"
#include "render/Texts.h"
#include "render/Waku.h"
#include "platform/Codec932.h"

namespace {

// The surface the renderer writes HTML through: it draws nothing and measures
// on the document's measuring surface, where the renderer selects each font
// at its own size.
class HtmlMeasureSurface : public DrawSurface {
public:
    // With no measuring surface every text measures 0 wide and 0 high. All drawing calls do
    // nothing, because only the prints appended to the list matter here.
    explicit HtmlMeasureSurface(MeasureSurface* m) : m_(m) {}
    double TextWidth(const QString& s) override { return m_ ? m_->TextWidth(s) : 0; }
    double TextHeight(const QString& s) override { return m_ ? m_->TextHeight(s) : 0; }
    void Cls() override {}
    void Line(double, double, double, double, int32_t, LineForm) override {}
    void Circle(double, double, double, int32_t, double) override {}
    void Arc(double, double, double, int32_t, double, double) override {}
    void Print(const QString&) override {}
    void PaintPicture(int, const QByteArray&, double, double, double, double) override {}

private:
    MeasureSurface* m_;
};

// A font name as a style-sheet value: characters that could end the
// declaration, the rule or the style element are left out.
QString FontFamily(const QString& name)
{
    QString out;
    for (QChar c : name) {
        // Control characters and the listed punctuation are dropped, so a name "A;B" becomes "AB".
        if (c.unicode() < 0x20 || QStringLiteral("<>{};\"'\\").contains(c)) continue;
        out += c;
    }
    return out;
}

void FontClasses(const Document& d, const HtmlUsedFonts& used, QStringList& head)
{
    // A class tx<n> is written for each font marked as used. Both the flags and FontTable bound
    // the loop, so a font missing from the table is skipped.
    for (size_t i = 1; i < used.Used.size() && i < d.FontTable.size(); ++i) {
        if (!used.Used[i]) continue;
        const FontRec& f = d.FontTable[i];
        head << QStringLiteral("      .tx") + QString::number(i) + QStringLiteral(" {");
        head << QStringLiteral("        position:absolute;");
        head << QStringLiteral("        font-size:") + Html_Num(Html_FontPx(f.Size)) + QStringLiteral("px;");
        head << QStringLiteral("        color:") + Html_Color(f.Color) + QStringLiteral(";");
        head << QStringLiteral("        font-family:") + FontFamily(f.Name) + QStringLiteral(";");
        // Any nonzero Bold value counts as bold.
        if (f.Bold != 0) head << QStringLiteral("        font-weight:bold;");
        head << QStringLiteral("      }");
    }
}

void LineClasses(const Document& d, const std::vector<bool>& used, QStringList& head)
{
    for (size_t i = 1; i < used.size() && i < d.LineStyles.size(); ++i) {
        if (!used[i]) continue;
        const LineStyle& s = d.LineStyles[i];
        head << QStringLiteral("      .ln") + QString::number(i) + QStringLiteral(" {");
        head << QStringLiteral("        position : absolute;");
        head << QStringLiteral("        font-size:0.1mm;");
        head << QStringLiteral("        margin : 0;");
        // The ln class draws a vertical line as the right border of an absolutely placed div. Kind
        // 2 is dotted and anything else solid, the same rule Html_Lines uses for its hr.
        head << QStringLiteral("        border-right : ") + QString::number(s.Width) + QStringLiteral("px ")
                + (s.Kind == 2 ? QStringLiteral("dotted") : QStringLiteral("solid")) + QLatin1Char(' ')
                + Html_Color(s.Color) + QLatin1Char(';');
        head << QStringLiteral("      }");
    }
}

void BoxClasses(const Document& d, const std::vector<bool>& used, const HtmlBackground& bg, QStringList& head)
{
    for (size_t i = 1; i < used.size() && i < d.BoxStyles.size(); ++i) {
        if (!used[i]) continue;
        const BoxStyle& s = d.BoxStyles[i];
        const QString n = QString::number(i);
        // A nonzero fill style takes the page background value as it is, so with a Mode 0
        // background the fill is empty.
        const QString fill = s.FillStyle != 0 ? bg.Value : Html_Color(s.FillColor);
        const QString border = Html_Color(s.BorderColor);
        // Top and bottom borders take the fill colour and left and right take the border colour,
        // so only the sides show on the middle square.
        const QString sides = fill + QLatin1Char(' ') + border + QLatin1Char(' ') + fill + QLatin1Char(' ') + border;
        head << QStringLiteral("       .square") + n + QStringLiteral("{");
        head << QStringLiteral("         background-color:") + fill + QLatin1Char(';');
        head << QStringLiteral("         border-style:solid;");
        head << QStringLiteral("         border-color:") + sides + QLatin1Char(';');
        head << QStringLiteral("         border-width:") + QString::number(s.BorderWidth) + QLatin1Char(';');
        head << QStringLiteral("       }");
        head << QStringLiteral("       .rtop") + n + QStringLiteral(", .rbottom") + n + QStringLiteral("{");
        // The corner strips take the page background, so the cut-away corners blend into the page.
        head << QStringLiteral("         background:") + bg.Value + QLatin1Char(';');
        head << QStringLiteral("       }");
        head << QStringLiteral("       .rtop") + n + QStringLiteral(" span,.rbottom") + n + QStringLiteral(" span{");
        head << QStringLiteral("         display:block;");
        head << QStringLiteral("         height:1px;");
        head << QStringLiteral("         overflow:hidden;");
        head << QStringLiteral("       }");
        // r_1 is the outermost strip: a 1 px border line inset 5 px on each side. r_2..r_5 are
        // filled strips with 1 px side borders, inset 4, 3, 2 and 1 px.
        head << QStringLiteral("       .r") + n + QStringLiteral("_1{margin: 0px 5px;border-style:solid; border-color:")
                + border + QStringLiteral("; border-width:1px;}");
        for (int k = 2; k <= 5; ++k)
            head << QStringLiteral("       .r") + n + QLatin1Char('_') + QString::number(k)
                    + QStringLiteral("{margin: 0px ") + QString::number(6 - k) + QStringLiteral("px;background-color:")
                    + fill + QStringLiteral(";border-style:solid; border-color:") + sides
                    + QStringLiteral("; border-width:0px 1px 0px 1px;}");
    }
}

void KakkoClasses(const Document& d, const HtmlUsedFonts& used, QStringList& head)
{
    for (size_t i = 1; i < used.Kakko.size() && i < d.FontTable.size(); ++i) {
        if (!used.Kakko[i]) continue;
        const QString n = QString::number(i);
        const QString colour = Html_Color(d.FontTable[i].Color);
        // Each marked font gets two classes in its colour: kakko1_ is 1 px wide, and kakko2_ is
        // also 1 px high. Html_Bracket sets the length of kakko2_ inline.
        for (int k = 1; k <= 2; ++k) {
            head << QStringLiteral("       .kakko") + QString::number(k) + QLatin1Char('_') + n + QStringLiteral(" {");
            head << QStringLiteral("           position:absolute;");
            head << QStringLiteral("           font-size:0.1mm;");
            head << QStringLiteral("           background-color:") + colour + QLatin1Char(';');
            head << QStringLiteral("           width:1px;");
            if (k == 2) head << QStringLiteral("           height:1px;");
            head << QStringLiteral("       }");
        }
    }
}

// Mode 1 gives a colour style, Mode 2 gives the background attribute with the image path, and Mode
// 0 gives a bare body.
QString BodyTag(const HtmlBackground& bg)
{
    if (bg.Mode == 1) return QStringLiteral("  <body style=\"background-color:") + bg.Value + QStringLiteral(";\">");
    if (bg.Mode == 2) return QStringLiteral("  <body background=\"") + bg.Value + QStringLiteral("\">");
    return QStringLiteral("  <body>");
}

}   // namespace

QString Html_Title(const Document& d)
{
    // FilePath[1] holds the document's file. The name is cut at the first ".tmt", matched
    // case-sensitively: "cup.tmt" gives "cup".
    const QString path = d.Sv.FilePath[1];
    if (path.isEmpty()) return QString();
    QString name = Path_FileName(path);
    const qsizetype at = name.indexOf(QLatin1String(".tmt"));
    if (at >= 0) name.truncate(at);
    return name;
}

void Html_WritePage(Document& d, int page, QStringList& out)
{
    // Both are computed once: bg serves the box classes and the body tag, and fonts serves the tx
    // and kakko classes.
    const HtmlBackground bg = Html_PageBackground(d, page);
    const HtmlUsedFonts fonts = Html_UsedFonts(d, page);

    QStringList head;
    head << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    head << QStringLiteral("<html>");
    head << QStringLiteral("  <head>");
    head << QStringLiteral("    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">");
    head << QStringLiteral("    <meta http-equiv=\"Content-style-Type\" content=\"text/css\">");
    head << QStringLiteral("    <title>") + Html_Escape(Html_Title(d)) + QStringLiteral("</title>");
    head << QStringLiteral("    <style type=\"text/css\">");
    head << QStringLiteral("      <!--");
    FontClasses(d, fonts, head);
    LineClasses(d, Html_UsedLineStyles(d, page), head);
    BoxClasses(d, Html_UsedBoxStyles(d, page), bg, head);
    KakkoClasses(d, fonts, head);
    head << QStringLiteral("      -->");
    head << QStringLiteral("    </style>");
    head << QStringLiteral("  </head>");
    head << BodyTag(bg);
    // The whole head becomes a single print joined by CR LF, so Html_Encode's CR LF ends only its
    // last line.
    out << head.join(QStringLiteral("\r\n"));

    // Order sets stacking: pictures, then boxes (OnItem before BvItem), then lines, then texts.
    // Among absolutely positioned divs, later ones lie on top.
    auto& K = d.Counts.KindCounts;
    auto& L = d.Counts.LineCounts;
    Html_Pictures(d, page, out);
    Html_Boxes(d, d.OnItem, L[3], page, out);
    Html_Boxes(d, d.BvItem, L[2], page, out);
    Html_Lines(d, d.LnItem, L[1], page, out);
    Html_Lines(d, d.LjItem, L[4], page, out);
    Html_Lines(d, d.L5Item, L[5], page, out);

    // The texts: the renderer in its HTML mode, measuring on d.MeasurePic.
    HtmlMeasureSurface surface(d.MeasurePic);
    // The same mode and print list go to every renderer below, so each appends its HTML prints to
    // out.
    const QString mode = QStringLiteral("3");
    // Setting -1 makes the renderer select fonts again on the measuring surface instead of relying
    // on a font chosen for another surface.
    d.CurFontStyle = -1;
    Waku_Draw(d, surface, Page_CollectWaku(d, page), &out, mode);
    Texts_DrawPlain(d, d.TgItem, K[8], page, surface, &out, mode);
    Texts_DrawPlain(d, d.TpItem, K[5], page, surface, &out, mode);
    Texts_DrawPlain(d, d.TmItem, K[10], page, surface, &out, mode);
    Texts_Draw(d, d.ToItem, K[3], page, surface, &out, mode);
    Texts_Draw(d, d.CtItem, K[6], page, surface, &out, mode);
    Texts_Draw(d, d.CwItem, K[7], page, surface, &out, mode);
    AdvanceTexts_Draw(d, d.TkItem, K[4], page, surface, &out, mode);
    Texts_Draw(d, d.TvItem, K[2], page, surface, &out, mode);
    Details_Draw(d, d.TdItem, K[9], page, surface, &out, mode);
    // The screen's surfaces must select their fonts again.
    d.CurFontStyle = -1;

    // The tail carries its own CR LFs, and Html_Encode adds one more after it.
    out << QStringLiteral("  </body>\r\n</html>\r\n");
}

QByteArray Html_Encode(const QStringList& prints)
{
    // Each print, even one with CR LFs inside, is encoded to code page 932 and followed by CR LF;
    // an empty list gives empty bytes.
    QByteArray bytes;
    for (const QString& p : prints) {
        bytes += cp932::Encode(p);
        bytes += "\r\n";
    }
    return bytes;
}
