/*
 * Draws the match details of text items. Each item's text holds rows ended by "#%" and cells split
 * by "#$". Details_Draw takes the items shown on this page and selects their font and column
 * widths. It then lays each row out left to right: order label, first player, score, dash, score,
 * second player. Each row moves down by one cell height plus TextGap. Output goes to the surface,
 * or to HTML lines in HTML mode. A score whose mark cell is "*" gets a ring from Text_Circle.
 */
#include "render/Details.h"

#include "render/HtmlText.h"
#include "platform/Runtime.h"
#include "render/Texts.h"

namespace {

const WakuRec* WakuOf(const Document& d, int frame)
{
    // Out-of-range frames give null. Callers then fall back to no name alignment, an empty
    // delimiter and circles on.
    if (frame < 0 || size_t(frame) >= d.Waku.size()) return nullptr;
    return &d.Waku[size_t(frame)];
}

QString Cell(const QStringList& cells, int i)
{
    // Cells past the end of a short row read as empty.
    return i < cells.size() ? cells[i] : QString();
}

bool Reaches(const QStringList& cells, int i)
{
    return i < cells.size();
}

}   // namespace

QStringList Detail_Rows(const QString& text)
{
    QStringList rows = text.split(QStringLiteral("#%"));
    // For example, "a#$b#%c#%" splits into "a#$b", "c" and "", and the last piece is dropped. A
    // text with no "#%" yields no rows.
    rows.removeLast();   // the piece after the last "#%" is not a row
    return rows;
}

QStringList Detail_Cells(const QString& row)
{
    return row.split(QStringLiteral("#$"));
}

DetailNameParts Detail_SplitName(const QString& cell, const QString& delimiter)
{
    DetailNameParts p;
    // With no delimiter, the whole cell is part 0 and HasPart1 stays false.
    if (delimiter.isEmpty()) {
        p.Part0 = cell;
        return p;
    }
    const QStringList parts = cell.split(delimiter);
    p.Part0 = parts.value(0);
    if (parts.size() >= 2) {
        p.HasPart1 = true;
        p.Part1 = parts[1];
        // Further delimiters are rejoined into part 1. For example, "A/B/C" split at "/" gives "A"
        // and "B/C".
        for (int k = 2; k < parts.size(); ++k) p.Part1 += delimiter + parts[k];
    }
    return p;
}

void Text_Circle(Document& d, DrawSurface& surface, const TextItem& rec)
{
    if (rec.Text.isEmpty()) return;
    const double tw = surface.TextWidth(rec.Text);
    const double th = surface.TextHeight(rec.Text);
    double r, aspect;
    if (rt::IsNumeric(rec.Text)) {
        // Numeric text gets a round circle half its larger side across. Other text gets an ellipse
        // with aspect th/tw, whose radius gains 28.35 when the text is wider than it is tall.
        r = tw > th ? tw / 2 : th / 2;
        aspect = 1;
    } else {
        r = tw > th ? tw / 2 + 28.35 : th / 2;
        aspect = tw != 0 ? th / tw : 1;
    }
    surface.DrawMode = 13;
    surface.DrawStyle = 0;
    // The line is thicker on a printer than on screen.
    surface.SetDrawWidth(surface.IsPrinter() ? 4 : 1);
    surface.FillStyle = 1;
    surface.Circle(double(rec.X) + rec.W / 2.0, double(rec.Y) + rec.H / 2.0, r, Font_Of(d, rec.FontNo).Color, aspect);
}

void Details_Draw(Document& d, std::vector<TextItem>& list, int count, int page, DrawSurface& surface, HtmlLines* html,
    const QString& mode)
{
    if (count <= 0) return;
    d.CurFontStyle = -1;
    const bool htmlMode = IsHtmlMode(mode);
    const double scale = Font_ScaleOn(d, surface);
    // Items are read from index 1. The loop stops at count or at the end of the list, whichever
    // comes first.
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i) {
        TextItem& item = list[size_t(i)];
        if (item.Text.isEmpty()) continue;
        if (!Elem_OnRequest(d, item.State, item.Page, item.Waku, page)) continue;
        Font_Select(d, surface, item, scale);
        DetailWidths w{};
        Detail_ColWidths(d, item.Text, w, surface, item.Waku);
        const double gap = Font_Of(d, item.FontNo).ItemGap;
        const WakuRec* f = WakuOf(d, item.Waku);
        // A frame whose SepAlign is "0" splits names into two aligned sub-columns.
        const bool align = f && f->SepAlign == QLatin1String("0");
        const QString delim = f ? f->NameSeparator : QString();
        // Circles are drawn unless the frame sets DetailCircle to 1. An item with no frame gets
        // them.
        const bool circles = !f || f->DetailCircle != 1;
        // One full-width character sets the row height and the width of the dash and delimiter
        // slots.
        const double cellW = surface.TextWidth(QStringLiteral("織"));
        const double cellH = surface.TextHeight(QStringLiteral("織"));
        double y = item.Y;

        // A working copy carries each piece's position and text, so the list item itself is left
        // unchanged.
        TextItem work = item;
        auto piece = [&](const QString& text, double x, double width) {
            work.X = Single(x);
            work.W = Single(width);
            work.Text = text;
            TextPiece_DrawH(d, surface, work, text, x, y, html, mode);
        };
        auto put = [&](const QString& text, double x) {
            if (htmlMode) {
                if (html) html->append(Html_TextDiv(d, x, y, text, work));
            } else if (!text.isEmpty()) {
                surface.CurrentX = x;
                surface.CurrentY = y;
                surface.Print(text);
            }
        };
        // A player's name in one column, or in two sub-columns split at the
        // delimiter; gapAfterSlot puts the item gap between the slot and part 1.
        auto player = [&](const QString& cell, double& x, Single wa, Single wb, bool gapAfterSlot) {
            if (!align) {
                piece(cell, x, double(wa) + wb);
                x += double(wa) + wb + gap;
                return;
            }
            const DetailNameParts p = Detail_SplitName(cell, delim);
            piece(p.Part0, x, wa);
            x += wa;
            if (!p.Part1.isEmpty()) {
                // When there is a part 1, the delimiter is right-aligned within a one-character
                // slot after part 0.
                put(delim, x + cellW - surface.TextWidth(delim));
                x += cellW;
            }
            if (gapAfterSlot) x += gap;
            piece(p.Part1, x, wb);
            x += wb + gap;
        };
        auto score = [&](const QString& text, const QString& mark, double& x, Single wc) {
            const double tw = surface.TextWidth(text);
            // The text is centred in its column. For example, with column width 40 and text width
            // 10, it starts at x + 15.
            const double xs = x + (wc - tw) / 2;
            put(text, xs);
            if (mark == QLatin1String("*") && circles) {
                if (htmlMode) {
                    // In HTML mode, a "○" is placed at the same x instead of a drawn ring.
                    put(QStringLiteral("○"), xs);
                } else {
                    work.X = Single(xs);
                    work.W = Single(tw);
                    work.Text = text;
                    Text_Circle(d, surface, work);
                }
            }
            // A zero-width column adds no gap after it.
            x += wc + (wc != 0 ? gap : 0);
        };

        for (const QString& row : Detail_Rows(item.Text)) {
            const QStringList cells = Detail_Cells(row);
            double x = item.X;
            // The working copy is reset for each row, since pieces overwrite its position and
            // text.
            work = item;
            work.H = Single(cellH);
            work.Placement = QStringLiteral("0");
            work.Y = Single(y);
            // Match order: its own column, as wide as the widest label.
            if (Reaches(cells, 10)) piece(cells[10], x, w[10]);
            x += w[10] + (w[10] != 0 ? gap : 0);
            // The first player comes from cell 8, and is drawn only when its columns have width.
            // The first score comes from cell 3, with its mark in cell 2.
            if (w[1] + w[2] != 0) player(Cell(cells, 8), x, w[1], w[2], false);
            score(Cell(cells, 3), Cell(cells, 2), x, w[3]);
            // The dash is centred in a one-character slot, using the width of "A".
            put(QStringLiteral("-"), x + (cellW - surface.TextWidth(QStringLiteral("A"))) / 2);
            x += cellW + gap;
            // The second score comes from cell 7 with its mark in cell 6. The second player comes
            // from cell 9, with the gap placed after part 0.
            score(Cell(cells, 7), Cell(cells, 6), x, w[4]);
            if (Reaches(cells, 9) && w[5] + w[6] != 0) player(cells[9], x, w[5], w[6], true);
            y += cellH + TextGap;
        }
    }
}
