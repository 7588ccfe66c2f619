// The HTML page's units, number and colour text, text blocks and
// parenthesis pieces.
#include "render/HtmlText.h"

#include "platform/Codec932.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

// A zero, negative or non-finite setting falls back to 15 twips per pixel.
double Html_TppX(const Document& d)
{
    const double t = d.View.TwipsPerPixelX;
    return t > 0 && std::isfinite(t) ? t : 15;
}

double Html_TppY(const Document& d)
{
    const double t = d.View.TwipsPerPixelY;
    return t > 0 && std::isfinite(t) ? t : 15;
}

QString Html_Num(double v)
{
    if (!std::isfinite(v) || v == 0) return QStringLiteral("0");
    // Counts the digits before the point so that about 15 significant digits are kept. Example:
    // 93.5 has log10 ≈ 1.97, so whole = 2 and decimals = 13. "93.5000000000000" is then trimmed to
    // "93.5".
    const int whole = int(std::floor(std::log10(std::fabs(v)))) + 1;
    const int decimals = std::clamp(15 - whole, 0, 30);
    QString s = QString::number(v, 'f', decimals);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    // A small negative value that rounds to zero would print "-0", so it is written as "0".
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

double Html_FontPx(Single points)
{
    const double size = points == 0 ? 9.0 : double(points);
    // Example: 9 points is 12 px, and 10.5 points is exactly 14 px.
    return rt::RoundHalfEven(size * 96 / 72);
}

QString Html_Color(Long colour)
{
    const auto c = quint32(colour);
    auto hex = [](quint32 v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    // The low byte is written first. Example: 0x0000FF gives "#FF0000".
    return QLatin1Char('#') + hex(c) + hex(c >> 8) + hex(c >> 16);
}

QString Html_Escape(const QString& text)
{
    const QString escaped = text.toHtmlEscaped();
    QString out;
    out.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        // ASCII, including the entities just written, is copied unchanged.
        if (escaped[i].unicode() < 0x80) {
            out += escaped[i];
            continue;
        }
        QString ch(escaped[i]);
        // A surrogate pair is handled as one character, and i skips its second half.
        if (escaped[i].isHighSurrogate() && i + 1 < escaped.size() && escaped[i + 1].isLowSurrogate())
            ch = escaped.mid(i++, 2);
        if (cp932::CanEncode(ch)) out += ch;
        else out += QStringLiteral("&#%1;").arg(ch.toUcs4().value(0));
    }
    return out;
}

namespace {

const FontRec* FontOf(const Document& d, int f)
{
    if (f < 0 || size_t(f) >= d.FontTable.size()) return nullptr;
    return &d.FontTable[size_t(f)];
}

QString Pixel(int f, double y, double x)
{
    return QStringLiteral("    <div class=\"kakko2_") + QString::number(f) + QStringLiteral("\" style=\"top:")
        + Html_Num(y) + QStringLiteral("; left:") + Html_Num(x) + QStringLiteral(";\"></div>");
}

QString Stroke(int f, double h, double y, double x)
{
    return QStringLiteral("    <div class=\"kakko2_") + QString::number(f) + QStringLiteral("\" style=\"height:")
        + Html_Num(h) + QStringLiteral("; top:") + Html_Num(y) + QStringLiteral("; left:") + Html_Num(x)
        + QStringLiteral(";\"></div>");
}

QString Rule(double top, double left, double w, const QString& colour)
{
    return QStringLiteral("    <div style=\"top:") + Html_Num(top) + QStringLiteral("; left:") + Html_Num(left)
        + QStringLiteral("; position:absolute;\"><hr noshade width=\"") + Html_Num(w)
        + QStringLiteral("\" size=\"1\" color=\"") + colour + QStringLiteral("\"></div>");
}

}   // namespace

QString Html_TextDiv(const Document& d, double x, double y, const QString& text, const TextItem& el)
{
    if (text.isEmpty()) return QString();
    const FontRec* f = FontOf(d, el.FontNo);
    double px = Html_FontPx(f ? f->Size : 0);
    double left = std::floor(x / Html_TppX(d));
    // The top is raised by half a text line height before it is converted to pixels.
    double top = std::floor((y - double(TextLineHeight) / 2) / Html_TppY(d));
    QString extra;
    // A lone "○" is drawn 1.3 times larger and moved up and left by 0.15 of its new size. Example:
    // 12 px becomes 16 px (15.6 rounded), and left and top each move 2.4 px.
    if (text == QStringLiteral("○")) {
        px = rt::RoundHalfEven(px * 1.3);
        extra = QStringLiteral("font-size:") + Html_Num(px) + QStringLiteral("px; ");
        left -= px * 0.3 / 2;
        top -= px * 0.3 / 2;
    }
    return QStringLiteral("    <div class=\"tx") + QString::number(el.FontNo) + QStringLiteral("\" style=\"") + extra
        + QStringLiteral("top:") + Html_Num(top) + QStringLiteral("px; left:") + Html_Num(left)
        + QStringLiteral("px;\">") + Html_Escape(text) + QStringLiteral("</div>");
}

void Html_Bracket(const Document& d, const QString& kind, double x, double y, const TextItem& el, QStringList* out)
{
    if (!out || kind.isEmpty()) return;
    const double tpx = Html_TppX(d), tpy = Html_TppY(d);
    double L = std::floor(x / tpx);
    const double W = std::floor(el.W / tpx);
    const double H = std::floor(el.H / tpy);
    const double T = std::floor(y / tpy);
    const int f = el.FontNo;
    const FontRec* font = FontOf(d, f);
    const QString colour = Html_Color(font ? font->Color : 0);
    // Rules are placed half of this 12-pixel offset above the piece's top.
    constexpr double RuleOffset = 12;

    QStringList pieces;
    // Kinds "1" and "2" are horizontal pieces with corner pixels and a rule. Kinds "3" and "4" are
    // vertical pieces with a stroke; kind "4" is anchored on the right edge.
    if (kind == QLatin1String("1")) {
        pieces << Rule(T - RuleOffset / 2, L + 2, W - 4, colour);
        pieces << Pixel(f, T + 1, L + 1) << Pixel(f, T + 2, L);
        pieces << Pixel(f, T + 1, L + W - 2) << Pixel(f, T + 2, L + W - 1);
    } else if (kind == QLatin1String("2")) {
        pieces << Pixel(f, T, L) << Pixel(f, T + 1, L + 1);
        pieces << Pixel(f, T, L + W - 2) << Pixel(f, T + 1, L + W - 3);
        pieces << Rule(T - RuleOffset / 2 + 2, L + 2, W - 4, colour);
    } else if (kind == QLatin1String("3")) {
        pieces << Pixel(f, T, L + 2) << Pixel(f, T + 1, L + 1);
        pieces << Stroke(f, H - 4, T + 2, L);
        pieces << Pixel(f, T + H - 2, L + 1) << Pixel(f, T + H - 1, L + 2);
    } else if (kind == QLatin1String("4")) {
        L += W;
        pieces << Pixel(f, T, L - 2) << Pixel(f, T + 1, L - 1);
        pieces << Stroke(f, H - 4, T + 2, L);
        pieces << Pixel(f, T + H - 2, L - 1) << Pixel(f, T + H - 1, L - 2);
    } else {
        // An unknown kind still appends one empty entry, so the list grows by one per call.
        out->append(QString());
        return;
    }
    QString print;
    // All pieces of one bracket join into a single entry, each line ended by a line feed.
    for (const QString& p : pieces) print += p + QLatin1Char('\n');
    out->append(print);
}
