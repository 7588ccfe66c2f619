/*
 * Writes one text and one parenthesis piece as absolutely positioned HTML divs, turning twip
 * coordinates into pixels at 15 twips per pixel. The text writer takes its size from the element's
 * font and styles the div through the tx<font> class. The bracket writer appends a kakko2_<font>
 * div to the print list.
 */
#include "output/Html.h"

#include <cmath>

namespace {
// 1440 twips per inch over 96 pixels per inch gives 15.
constexpr double TwipsPerPixel = 15;

QString Num(double v)
{
    return QString::number(v, 'g', 10);
}
} // namespace

QString Html_TextDiv(const Document& d, double x, double y, const QString& text, const TextItem& el)
{
    if (text.isEmpty()) return QString();
    // A font number outside the table, or a font whose size is 0, falls back to 9 points.
    double size = 9;
    if (el.FontNo >= 0 && size_t(el.FontNo) < d.FontTable.size() && d.FontTable[size_t(el.FontNo)].Size != 0)
        size = d.FontTable[size_t(el.FontNo)].Size;
    // Points to pixels at 96/72, rounded: the 9-point default gives 12 px.
    double px = std::nearbyint(size * 96 / 72);
    double left = std::floor(x / TwipsPerPixel);
    // y is the vertical middle of the line, so half a TextLineHeight is taken off to reach the top
    // edge.
    double top = std::floor((y - TextLineHeight / 2) / TwipsPerPixel);
    QString extra;
    // A "○" is drawn 1.3 times larger and moved up and left by half the growth: 12 px becomes
    // round(15.6) = 16 px, and left and top each drop by 16*0.3/2 = 2.4 px.
    if (text == QStringLiteral("○")) {
        px = std::nearbyint(px * 1.3);
        extra = QStringLiteral("font-size:") + Num(px) + QStringLiteral("px; ");
        left -= px * 0.3 / 2;
        top -= px * 0.3 / 2;
    }
    return QStringLiteral("    <div class=\"tx") + QString::number(el.FontNo) + QStringLiteral("\" style=\"") + extra
        + QStringLiteral("top:") + Num(top) + QStringLiteral("px; left:") + Num(left) + QStringLiteral("px;\">")
        + text.toHtmlEscaped() + QStringLiteral("</div>");
}

void Html_Bracket(const Document& d, const QString& kind, double x, double y, const TextItem& el,
                  QStringList* out)
{
    // An empty kind appends nothing; any other kind outside 1..4 appends an empty print, which
    // becomes a blank line in the file.
    if (!out || kind.isEmpty()) return;
    if (kind != QLatin1String("1") && kind != QLatin1String("2") && kind != QLatin1String("3")
        && kind != QLatin1String("4")) {
        out->append(QString());
        return;
    }
    const long left = long(std::floor(x / TwipsPerPixel));
    const long top = long(std::floor(y / TwipsPerPixel));
    // Kinds 1 and 2 run across and use the element's width; 3 and 4 run down and use its height.
    const bool across = kind == QLatin1String("1") || kind == QLatin1String("2");
    const long len = long(std::floor((across ? el.W : el.H) / TwipsPerPixel));
    const QString cls = QStringLiteral("kakko2_") + QString::number(el.FontNo);
    out->append(QStringLiteral("    <div class=\"") + cls + QStringLiteral("\" style=\"top:") + QString::number(top)
                + QStringLiteral("; left:") + QString::number(left) + (across ? QStringLiteral("; width:") : QStringLiteral("; height:"))
                + QString::number(len) + QStringLiteral(";\"></div>"));
    (void)d;
}
