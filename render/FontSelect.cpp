/*
 * Selects fonts for text elements and measures the column widths of result-detail tables.
 * Font_Select caches the applied font index in d.CurFontStyle, so consecutive texts that share a
 * font skip the apply. Detail_ColWidths measures with whatever font the surface currently holds,
 * so the caller selects the font first. Detail text is split into rows at "#%" and into cells at
 * "#$".
 */
#include "render/FontSelect.h"

#include "layout/Fonts.h"

#include <QStringList>

void Font_Select(Document& d, MeasureSurface& surface, TextItem& item, double scale)
{
    int f = item.FontNo;
    // The cache check comes before any validation, so an index that equals CurFontStyle returns at
    // once even if it lies outside the table.
    if (f == d.CurFontStyle) return;
    const int count = d.Counts.FontCount;
    // A table entry with no name gets its default filled in before it is applied.
    if (f >= 0 && f <= count && size_t(f) < d.FontTable.size() && d.FontTable[size_t(f)].Name.isEmpty())
        Font_Default(d, f);
    // An index outside 0..FontCount falls back to font 1 and is written back into the item, so
    // later calls see the corrected index.
    if (f < 0 || f > count) {
        f = 1;
        item.FontNo = 1;
    }
    if (size_t(f) < d.FontTable.size()) {
        const FontRec rec = d.FontTable[size_t(f)];
        Font_Apply(rec, surface, scale);
        // The measuring picture always gets the font at scale 1, so measurements stay in unscaled
        // units.
        if (d.MeasurePic) Font_Apply(rec, *d.MeasurePic, 1);
    }
    // The index is recorded even when it lies beyond the table and nothing was applied.
    d.CurFontStyle = Integer(f);
}

namespace {

// Splits a player cell at the delimiter: part 0 before the first delimiter,
// part 1 the rest with its delimiters; hasP1 false when there is no delimiter.
void playerParts(const QString& cell, const QString& delim, QString& p0, QString& p1, bool& hasP1)
{
    // The outputs are reset first because the caller may pass variables that already hold values.
    hasP1 = false;
    p1.clear();
    if (delim.isEmpty()) {
        p0 = cell;
        return;
    }
    const qsizetype at = cell.indexOf(delim);
    if (at < 0) {
        p0 = cell;
        return;
    }
    p0 = cell.left(at);
    // Only the first delimiter splits the cell. Example: "A/B/C" with "/" gives p0 "A" and p1
    // "B/C".
    p1 = cell.mid(at + delim.size());
    hasP1 = true;
}

void raise(Single& w, double v)
{
    // Widths only grow, so each column ends at the widest value over all rows.
    if (v > double(w)) w = Single(v);
}

}   // namespace

void Detail_ColWidths(
    const Document& d, const QString& text, std::array<Single, 11>& w, MeasureSurface& surface, int frame)
{
    // All eleven widths restart at 0; entries 7 to 9 and 0 are never raised.
    w.fill(0);
    bool aligned = false;
    QString delim;
    if (frame >= 1 && frame <= d.Counts.WakuCount && size_t(frame) < d.Waku.size()) {
        aligned = d.Waku[size_t(frame)].SepAlign == QLatin1String("0");
        delim = d.Waku[size_t(frame)].NameSeparator;
    }
    const QStringList rows = text.split(QStringLiteral("#%"));
    // The piece after the last "#%" is skipped. Example: "a#%b#%" splits into "a", "b" and "", and
    // only "a" and "b" are measured.
    for (qsizetype r = 0; r + 1 < rows.size(); ++r) {
        const QStringList c = rows[r].split(QStringLiteral("#$"));
        auto has = [&](int i) { return c.size() > i; };
        // Score cells 3 and 7 feed widths 3 and 4.
        if (has(3) && !c[3].isEmpty()) raise(w[3], surface.TextWidth(c[3]));
        if (has(7) && !c[7].isEmpty()) raise(w[4], surface.TextWidth(c[7]));
        for (int side = 0; side < 2; ++side) {
            const int cell = side == 0 ? 8 : 9;
            const int col = side == 0 ? 1 : 5;
            // Only the first player's cell is skipped when empty; the second player's cell is
            // measured whenever it exists.
            if (!has(cell) || (side == 0 && c[cell].isEmpty())) continue;
            // Without separator alignment, the whole name is one column (1 or 5) and the second
            // part's width stays 0.
            if (!aligned) {
                raise(w[size_t(col)], surface.TextWidth(c[cell]));
                continue;
            }
            QString p0, p1;
            bool hasP1 = false;
            playerParts(c[cell], delim, p0, p1, hasP1);
            raise(w[size_t(col)], surface.TextWidth(p0));
            // The second part's width is raised only when a delimiter was found.
            if (hasP1) raise(w[size_t(col + 1)], surface.TextWidth(p1));
        }
        if (has(10) && !c[10].isEmpty()) raise(w[10], surface.TextWidth(c[10]));
    }
}
