/*
 * Draws the texts of frame name columns and the advancing-team texts. Waku_Draw goes through
 * columns 1 to 4, then frames, then rows, and finds each element through NameIndex. It centres an
 * "NI" element directly; any other element goes to DrawThroughPieces. DrawThroughPieces fixes the
 * line count, converts vertical text, and has NameText_Pieces cut it. NameText_Pieces only lays
 * out: it returns copies of the element with new text and geometry, measured with the font already
 * selected. DrawPieces then draws each piece with the horizontal or vertical routine, chosen by
 * its Dir.
 */
#include "render/Waku.h"

#include "layout/NameMetrics.h"
#include "render/HtmlText.h"
#include "platform/Runtime.h"
#include "render/Texts.h"

namespace {

bool IsOpenParen(QChar c)
{
    // Both the ASCII and the full-width parenthesis characters count.
    return c == QChar('(') || c == QChar(0xFF08);
}
bool IsCloseParen(QChar c)
{
    return c == QChar(')') || c == QChar(0xFF09);
}

std::array<Single, 3> ColumnSizes(const Document& d, int frame, int column)
{
    // A frame outside the list, or any column other than 2 to 4, gets all zeros. A zero first size
    // turns off splitting at the name separator in NameText_Pieces.
    if (frame < 0 || size_t(frame) >= d.WakuColumnsList.size()) return {};
    const WakuColumns& c = d.WakuColumnsList[size_t(frame)];
    switch (column) {
    case 2: return c.NnParts;
    case 3: return c.NsParts;
    case 4: return c.NoParts;
    default: return {};
    }
}

void DrawPieces(
    Document& d, DrawSurface& surface, const std::vector<TextItem>& pieces, HtmlLines* html, const QString& mode)
{
    for (const TextItem& p : pieces) {
        if (p.Dir == QLatin1String("V")) TextPiece_DrawV(d, surface, p, p.Text, p.X, p.Y, html, mode);
        else TextPiece_DrawH(d, surface, p, p.Text, p.X, p.Y, html, mode);
    }
}

// Draws a name or advancing-team text through its pieces (font already selected).
void DrawThroughPieces(Document& d, DrawSurface& surface, TextItem& e, int frame, const std::array<Single, 3>& sizes,
    HtmlLines* html, const QString& mode)
{
    // The line count is taken before conversion. StrConvWide then rewrites e.Text in place, so the
    // document's element keeps the converted text.
    e.LineCount = Text_LineCount(e.Text);
    if (e.Dir == QLatin1String("V")) e.Text = rt::StrConvWide(e.Text);
    DrawPieces(d, surface, NameText_Pieces(d, e, frame, surface, sizes), html, mode);
}

}   // namespace

std::vector<TextItem> NameText_Pieces(
    const Document& d, const TextItem& e, int frame, MeasureSurface& surface, const std::array<Single, 3>& sizes)
{
    std::vector<TextItem> pieces;
    // A default record stands in for a frame outside d.Waku, so its options read as their
    // defaults.
    static const WakuRec blank;
    const WakuRec& f = (frame >= 0 && size_t(frame) < d.Waku.size()) ? d.Waku[size_t(frame)] : blank;
    const bool isName = e.Kind.startsWith(QLatin1Char('N'));
    const bool isTK = e.Kind == QLatin1String("TK");
    const bool vertical = e.Dir == QLatin1String("V");
    const double g = isName ? f.SyozokuGap : 0;
    // These measurements use whatever font is selected on the surface, which is why the caller
    // must select the element's font first.
    const double w = surface.TextWidth(QStringLiteral("織"));
    const double h = surface.TextHeight(QStringLiteral("織"));
    const double wA = surface.TextWidth(QStringLiteral("A"));
    const double hA = surface.TextHeight(QStringLiteral("A"));
    // CharSpacing is a percentage, so 20 becomes 0.2 of a character's size.
    const double cs = Font_Of(d, e.FontNo).CharSpacing / 100.0;
    const double X = e.X, Y = e.Y, W = e.W, H = e.H;

    auto make = [&](const QString& text) {
        TextItem p = e;
        p.Text = text;
        return p;
    };

    // 1. Parentheses.
    QString T = e.Text;
    // Parentheses are detected on the original text. For names with a nonzero KakkoOpt they are
    // stripped but not drawn. openFound still shrinks the part sizes below whether or not the
    // parenthesis is drawn.
    const bool openFound = !e.Text.isEmpty() && IsOpenParen(e.Text.front());
    if (openFound) T.remove(e.Text.front());
    const bool closeFound = !e.Text.isEmpty() && IsCloseParen(e.Text.back());
    if (closeFound) T.remove(e.Text.back());
    const bool parensDrawn = !isName || f.KakkoOpt == 0;
    const bool openDrawn = openFound && parensDrawn;
    const bool closeDrawn = closeFound && parensDrawn;

    // 2. Right to left.
    if (vertical && f.RightToLeft == QLatin1String("1")) {
        const QStringList ls = T.split(QChar(10));
        QString r;
        for (int i = int(ls.size()) - 1; i >= 0; --i) {
            if (!r.isEmpty()) r += QChar(10);
            r += ls[i];
        }
        T = r;
    }

    // 3. Lines.
    const QStringList lines = T.split(QChar(10));
    const int n = int(lines.size());
    double x = X, y = Y;

    // 4. Opening parenthesis.
    if (openDrawn) {
        // The opening parenthesis is its own piece with Placement "1". The text that follows
        // starts after its height or width plus the gap g.
        TextItem p = make(QStringLiteral("("));
        p.Placement = QStringLiteral("1");
        if (vertical) {
            p.X = Single(isName ? X - W / 2 : X);
            p.Y = Single(Y);
            p.H = Single(hA);
            y = Y + hA + g;
        } else {
            p.X = Single(X);
            p.W = Single(wA);
            x = X + wA + g;
        }
        pieces.push_back(p);
    }

    // 5. Vertical start.
    if (vertical && !isTK) x = X - (n * w + w * (n - 1) * cs) / 2;

    // 6. Lines and their parts.
    const bool canSplit = isName && f.SepAlign != QLatin1String("1") && !f.NameSeparator.isEmpty() && sizes[0] != 0;
    for (const QString& line : lines) {
        double px = x, py = y;
        const QStringList parts =
            canSplit ? line.split(f.NameSeparator, Qt::KeepEmptyParts, Qt::CaseInsensitive) : QStringList{line};
        const bool split = canSplit;
        for (int k = 1; k <= parts.size(); ++k) {
            const QString& part = parts[k - 1];
            // An empty part gives no piece and no separator after it, and parts after the third
            // are dropped.
            if (part.isEmpty() || k > 3) continue;
            const double sk = sizes[size_t(k - 1)];
            TextItem p = make(part);
            if (vertical) {
                p.Y = Single(py);
                // Without a sub-column size, a part fills the whole height, less two parenthesis
                // heights when an opening parenthesis was found. For example, H=100 and hA=8 give
                // 84.
                p.H = Single(sk != 0 ? sk : (openFound ? H - 2 * hA : H));
                p.W = Single(w);
                p.X = Single(px);
                py += p.H;
            } else {
                p.X = Single(px);
                p.W = Single(sk != 0 ? sk : (openFound ? W - 2 * wA : W));
                p.H = Single(h);
                p.Y = Single(py);
                px += p.W;
            }
            pieces.push_back(p);
            // A separator follows every part except the last, taking one character cell plus
            // spacing.
            if (split && k < parts.size()) {
                TextItem s = make(f.NameSeparator);
                if (vertical) {
                    s.Y = Single(py);
                    s.H = Single(h * (1 + cs));
                    s.W = Single(w);
                    s.X = Single(px);
                    py += s.H;
                } else {
                    s.X = Single(px);
                    s.W = Single(w * (1 + cs));
                    s.H = Single(h);
                    s.Y = Single(py);
                    px += s.W;
                }
                pieces.push_back(s);
            }
        }
        // Each line restarts at y. Vertical lines step right by one character plus spacing;
        // horizontal lines step down by one character height.
        if (vertical) x += (1 + cs) * w;
        else y += h;
    }

    // 7. Closing parenthesis.
    if (closeDrawn) {
        TextItem p = make(QStringLiteral(")"));
        p.Placement = QStringLiteral("1");
        if (vertical) {
            // The closing parenthesis sits at X for TK and at X - W/2 otherwise. Vertically, for
            // names it is raised four fifths of a character from the bottom.
            p.X = Single(isTK ? X : X - W / 2);
            p.Y = Single(isName ? Y + H - w * 4 / 5 : Y + H);
            p.H = Single(wA);
        } else {
            p.X = Single(isName ? X + W - wA : X + W);
            p.W = Single(wA);
        }
        pieces.push_back(p);
    }
    return pieces;
}

void Waku_Draw(
    Document& d, DrawSurface& surface, const std::vector<Integer>& frames, HtmlLines* html, const QString& mode)
{
    if (d.Counts.KindCounts[1] <= 0) return;
    const double scale = Font_ScaleOn(d, surface);
    d.CurFontStyle = -1;
    // The column loop is outermost, so column 1 is drawn for every frame before column 2 is drawn
    // for any.
    for (int column = 1; column <= 4; ++column) {
        for (Integer f : frames) {
            if (f < 1 || size_t(f) >= d.Waku.size()) continue;
            const std::array<Single, 3> sizes = ColumnSizes(d, f, column);
            const int rows = d.Waku[size_t(f)].EntryCount;
            for (int row = 1; row <= rows; ++row) {
                const int ei = d.NameIndex.Get(f, row, column);
                // An element is drawn only when its index is valid, its State is "0" and its text
                // is not empty.
                if (!List_Has(d.NameItem, d.Counts.KindCounts[1], ei)) continue;
                TextItem& e = d.NameItem[size_t(ei)];
                if (e.State != QLatin1String("0") || e.Text.isEmpty()) continue;
                Font_Select(d, surface, e, scale);
                // "NI" text is centred in its box by its measured size. In HTML mode it is
                // appended as a div, and only when html is given.
                if (e.Kind == QLatin1String("NI")) {
                    const double x = e.X + (e.W - surface.TextWidth(e.Text)) / 2;
                    const double y = e.Y + (e.H - surface.TextHeight(e.Text)) / 2;
                    if (IsHtmlMode(mode)) {
                        if (html) html->append(Html_TextDiv(d, x, y, e.Text, e));
                    } else {
                        surface.CurrentX = x;
                        surface.CurrentY = y;
                        surface.Print(e.Text);
                    }
                    continue;
                }
                DrawThroughPieces(d, surface, e, f, sizes, html, mode);
            }
        }
    }
}

void AdvanceTexts_Draw(Document& d, std::vector<TextItem>& list, int count, int page, DrawSurface& surface,
    HtmlLines* html, const QString& mode)
{
    if (count <= 0) return;
    d.CurFontStyle = -1;
    const double scale = Font_ScaleOn(d, surface);
    // Elements start at index 1 and stop at count or at the end of the list, whichever comes
    // first.
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        TextItem& e = list[size_t(i)];
        if (!Elem_OnRequest(d, e.State, e.Page, e.Waku, page)) continue;
        // Multi-line texts go through pieces only when KTKakko is nonzero, and they pass zero
        // sizes, so they are never split at a separator.
        if (d.Counts.KTKakko != 0 && e.Text.contains(QChar(10))) {
            Font_Select(d, surface, e, scale);
            DrawThroughPieces(d, surface, e, e.Waku, {}, html, mode);
        } else {
            Text_Draw(d, e, surface, scale, html, mode);
        }
    }
}
