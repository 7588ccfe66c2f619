/*
 * Lays out texts character by character, either on a surface or as HTML lines. A list loop filters
 * elements by page and state. Text_Draw splits a text into lines, the piece functions place each
 * line by its placement code, and the character functions print the glyphs or write one HTML
 * division per character. Vertical texts run top to bottom, and their lines advance to the right.
 * Both list loops reset CurFontStyle to -1 before they draw.
 */
#include "render/Texts.h"

#include "render/HtmlText.h"
#include "platform/Runtime.h"
#include "render/Lines.h"

namespace {

// The characters of a text, a surrogate pair kept as one character.
QStringList Chars(const QString& s)
{
    QStringList out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out << s.mid(i, 2);
            ++i;
        } else {
            out << QString(s[i]);
        }
    }
    return out;
}

// The number of characters of a text, a surrogate pair counted once.
int CharCount(const QString& s)
{
    int n = 0;
    for (int i = 0; i < s.size(); i += DrawSurface::CharLength(s, i)) ++n;
    return n;
}

double CharSpacing(const Document& d, const TextItem& piece)
{
    // The font's character spacing is a percentage: 50 gives 0.5, a gap of half the measured
    // character size.
    return Font_Of(d, piece.FontNo).CharSpacing / 100.0;
}

void WriteHtml(HtmlLines* html, const QString& line)
{
    if (html) html->append(line);
}

}   // namespace

bool Waku_RightToLeft(const Document& d, int frame)
{
    if (frame < 1 || size_t(frame) >= d.Waku.size()) return false;
    return d.Waku[size_t(frame)].RightToLeft == QLatin1String("1");
}

void Texts_Draw(Document& d, std::vector<TextItem>& list, int count, int page, DrawSurface& surface, HtmlLines* html,
    const QString& mode)
{
    if (count <= 0) return;
    d.CurFontStyle = -1;
    const double scale = Font_ScaleOn(d, surface);
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        TextItem& e = list[size_t(i)];
        if (!Elem_OnRequest(d, e.State, e.Page, e.Waku, page)) continue;
        Text_Draw(d, e, surface, scale, html, mode);
    }
}

void Texts_DrawPlain(Document& d, std::vector<TextItem>& list, int count, int page, DrawSurface& surface,
    HtmlLines* html, const QString& mode)
{
    if (count <= 0) return;
    d.CurFontStyle = -1;
    const double scale = Font_ScaleOn(d, surface);
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        TextItem& e = list[size_t(i)];
        if (!Elem_OnRequest(d, e.State, e.Page, e.Waku, page)) continue;
        // Unlike Texts_Draw, the whole text is drawn as one piece: a line feed in it is not split,
        // and a vertical text is widened in the element itself before it is drawn.
        Font_Select(d, surface, e, scale);
        if (e.Dir == QLatin1String("V")) {
            e.Text = rt::StrConvWide(e.Text);
            TextPiece_DrawV(d, surface, e, e.Text, e.X, e.Y, html, mode);
        } else {
            TextPiece_DrawH(d, surface, e, e.Text, e.X, e.Y, html, mode);
        }
    }
}

void Text_Draw(
    Document& d, TextItem& item, DrawSurface& surface, double /*scale*/, HtmlLines* html, const QString& mode)
{
    if (item.Text.isEmpty()) return;
    // Each line is drawn against this copy, so placement, size and the bracket test see the
    // element as it was before the widening below.
    const TextItem piece = item;
    const bool vertical = item.Dir == QLatin1String("V");
    if (vertical) item.Text = rt::StrConvWide(item.Text);
    Font_Select(d, surface, item, Font_ScaleOn(d, surface));
    const FontRec& f = Font_Of(d, item.FontNo);
    const double cs = f.CharSpacing / 100.0;
    const double ls = f.LineSpacing / 100.0;
    // One full-width character gives the cell size: its width spaces vertical lines across, and
    // its height spaces horizontal lines down.
    const double w = surface.TextWidth(QStringLiteral("織"));
    const double h = surface.TextHeight(QStringLiteral("織"));
    QStringList lines = item.Text.split(QChar(10));
    // Vertical lines advance to the right, so a right-to-left frame reverses them to put the first
    // line rightmost.
    if (vertical && Waku_RightToLeft(d, item.Waku)) std::reverse(lines.begin(), lines.end());
    double x = item.X, y = item.Y;
    for (const QString& line : lines) {
        if (!vertical) {
            TextPiece_DrawH(d, surface, piece, line, x, y, html, mode);
            // With a cell 240 high and a line spacing of 50, each next line starts 360 lower.
            y += (1 + ls) * h;
        } else {
            TextPiece_DrawV(d, surface, piece, line, x, y, html, mode);
            x += (1 + cs) * w;
        }
    }
}

void TextPiece_DrawH(Document& d, DrawSurface& surface, const TextItem& piece, const QString& text, double x, double y,
    HtmlLines* html, const QString& mode)
{
    if (text.isEmpty()) return;
    const double W = rt::RoundHalfEven(piece.W);
    if (W == 0) return;
    const int n = CharCount(text);
    const double tw = rt::RoundHalfEven(surface.TextWidth(text));
    double gap = surface.TextWidthOf(QStringView(text).left(DrawSurface::CharLength(text, 0))) * CharSpacing(d, piece);
    // total is the line's width including the spacing gaps; the aligning placements use it.
    const double total = rt::RoundHalfEven(tw + gap * (n - 1));
    double x0 = x;
    const QString& p = piece.Placement;
    if (p == QLatin1String("0")) {
        x0 = x;
    } else if (p == QLatin1String("1")) {
        x0 = x + (W - total) / 2;
    } else if (p == QLatin1String("2")) {
        x0 = piece.Side == QLatin1String("L") ? x + (W - total) : x;
    } else if (p == QLatin1String("4")) {
        x0 = piece.Side == QLatin1String("R") ? x + (W - total) : x;
    } else if (p == QLatin1String("5")) {
        x0 = x + (W - total);
    } else if (piece.Kind == QLatin1String("NI") || n < 2) {
        x0 = x + (W - tw) / 2;
        gap = 0;
    } else {
        x0 = x;
        // A width of 1000, a text of 700 and four characters give gaps of 100; a text wider than
        // the piece gets no gap rather than a negative one.
        gap = (W - tw) / (n - 1);
        if (gap < 0) gap = 0;
    }
    TextChars_DrawH(d, surface, x0, y, text, gap, piece, html, mode);
}

void TextChars_DrawH(Document& d, DrawSurface& surface, double x, double y, const QString& text, double gap,
    const TextItem& piece, HtmlLines* html, const QString& mode)
{
    if (text.isEmpty()) return;
    const int32_t color = Font_Of(d, piece.FontNo).Color;
    const bool htmlMode = IsHtmlMode(mode);
    // A lone bracket spanning two or more lines is drawn as a rounded piece instead of a
    // character, offset a quarter of the width: to the right for "(" and to the left for ")".
    if (piece.LineCount >= 2 && (piece.Text == QLatin1String("(") || piece.Text == QLatin1String(")"))) {
        const bool open = piece.Text == QLatin1String("(");
        const double bx = open ? piece.X + piece.W / 4.0 : piece.X - piece.W / 4.0;
        if (htmlMode) Html_Bracket(d, open ? QStringLiteral("3") : QStringLiteral("4"), bx, y, piece, html);
        else Bracket_Draw(open ? 3 : 4, bx, y, piece.W, piece.H, surface, color);
        return;
    }
    std::vector<QPointF> at;
    // Positions are gathered so the whole line goes to the surface in a single PrintChars call.
    if (!htmlMode) at.reserve(size_t(text.size()));
    for (int i = 0; i < text.size();) {
        const int len = DrawSurface::CharLength(text, i);
        const QStringView ch = QStringView(text).mid(i, len);
        if (htmlMode) WriteHtml(html, Html_TextDiv(d, x, y, ch.toString(), piece));
        else at.emplace_back(x, y);
        // Each character's own width plus the gap gives the next position.
        x += surface.TextWidthOf(ch) + gap;
        i += len;
    }
    if (!htmlMode) surface.PrintChars(text, at);
}

void TextPiece_DrawV(Document& d, DrawSurface& surface, const TextItem& piece, const QString& text, double x, double y,
    HtmlLines* html, const QString& mode)
{
    const double H = piece.H;
    if (text.isEmpty() || H == 0) return;
    const int n = CharCount(text);
    const double h = surface.TextHeight(QStringLiteral("織"));
    double gap = h * CharSpacing(d, piece);
    // Every character takes the same cell height: five characters 300 high with a gap of 30 total
    // 1620.
    const double total = h * n + gap * (n - 1);
    double y0 = y;
    const QString& p = piece.Placement;
    if (p == QLatin1String("0")) {
        y0 = y;
    } else if (p == QLatin1String("1")) {
        y0 = y + (H - total) / 2;
    } else if (p == QLatin1String("5")) {
        y0 = y + H - total;
    } else if (n < 2) {
        y0 = y + (H - h) / 2;
        gap = 0;
    } else {
        y0 = y;
        // A height of 2000 with five cells of 300 gives gaps of 125.
        gap = (H - h * n) / (n - 1);
        if (gap < 0) gap = 0;
    }
    TextChars_DrawV(d, surface, x, y0, text, gap, piece, html, mode);
}

void TextChars_DrawV(Document& d, DrawSurface& surface, double x, double y, const QString& text, double gap,
    const TextItem& piece, HtmlLines* html, const QString& mode)
{
    if (text.isEmpty()) return;
    const double a = surface.TextHeight(QStringLiteral("A"));
    const int32_t color = Font_Of(d, piece.FontNo).Color;
    const bool htmlMode = IsHtmlMode(mode);
    const double cell = surface.TextHeight(QStringLiteral("織"));
    // The characters to print, gathered until a bracket is drawn.
    QString run;
    std::vector<QPointF> at;
    // In HTML mode each character is written at once; otherwise it joins the run that flush
    // prints.
    auto print = [&](const QString& ch, double px) {
        if (htmlMode) {
            WriteHtml(html, Html_TextDiv(d, px, y, ch, piece));
        } else {
            run += ch;
            at.emplace_back(px, y);
        }
    };
    auto flush = [&] {
        if (at.empty()) return;
        surface.PrintChars(run, at);
        run.clear();
        at.clear();
    };
    for (const QString& ch : Chars(text)) {
        if (ch == QLatin1String("(") || ch == QStringLiteral("（")) {
            // Pending characters are printed before the bracket piece, and the bracket still takes
            // a full cell of height.
            flush();
            if (htmlMode) Html_Bracket(d, QStringLiteral("1"), x, y + a / 2, piece, html);
            else Bracket_Draw(1, x, y, piece.W, a / 2, surface, color);
        } else if (ch == QLatin1String(")") || ch == QStringLiteral("）")) {
            flush();
            if (htmlMode) Html_Bracket(d, QStringLiteral("2"), x, y + a / 4, piece, html);
            else Bracket_Draw(2, x, y, piece.W, a / 2, surface, color);
        } else if (ch == QLatin1String("-") || ch == QStringLiteral("ー") || ch == QStringLiteral("‐")) {
            // Dashes are turned into a vertical bar so they run along the column.
            print(QStringLiteral("｜"), x);
        } else {
            // Other characters are centred across the piece's width by their own width.
            print(ch, x + (piece.W - surface.TextWidth(ch)) / 2);
        }
        y += cell + gap;
    }
    flush();
}
