#include "layout/TextMeasure.h"

#include "layout/Fonts.h"
#include "layout/TextAnchor.h"
#include "model/Kinds.h"
#include "platform/Runtime.h"
#include "render/FontSelect.h"

#include <QStringList>

#include <algorithm>
#include <array>

TextExtent Text_Extent(MeasureSurface& m, const QString& text, double spacing, bool horizontal)
{
    const double hR = m.TextHeight(RefChar);
    const double wR = m.TextWidth(RefChar);
    const double sW = wR * spacing, sH = hR * spacing;

    double W = 0, H = 0, run = 0;
    int lines = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\n') {
            if (i < n - 1) {   // a final line feed closes nothing
                ++lines;
                if (horizontal) W = std::max(W, run);
                else H = std::max(H, run);
                run = 0;
            }
            continue;
        }
        if (c.unicode() < 32) continue;
        QString ch(c);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) ch += text.at(++i);
        if (horizontal) run += m.TextWidth(ch) + sW;
        else run += m.TextHeight(ch) + sH;
    }
    if (run != 0) {
        ++lines;
        if (horizontal) W = std::max(W, run);
        else H = std::max(H, run);
    }
    if (lines == 0) lines = 1;
    if (horizontal) H = (hR + sH) * lines;
    else W = (wR + sW) * lines;
    return {W, H};
}

double Font_CharSpacing(const Document& d, int fontNo)
{
    if (fontNo < 0 || size_t(fontNo) >= d.FontTable.size()) return 0;
    return double(d.FontTable[size_t(fontNo)].CharSpacing) / 100;
}

void Text_Measure(Document& d, TextItem& t)
{
    if (!d.MeasurePic) return;
    MeasureSurface& m = *d.MeasurePic;
    // Font_Select leaves the measuring surface at the font's own size: the
    // zoom concerns only the drawing surface.
    Font_Select(d, m, t, d.Counts.Zoom / 100.0);
    const TextExtent e = Text_Extent(m, t.Text, Font_CharSpacing(d, t.FontNo), CharIs(t.Dir, 'H'));
    t.W = Single(e.W);
    t.H = Single(e.H);
}

void Detail_Measure(Document& d, TextItem& t)
{
    if (t.Text.isEmpty()) {
        t.W = 0;
        t.H = 0;
        return;
    }
    const QStringList segments = t.Text.split(QStringLiteral("#%"));
    const int n = int(segments.size()) - 1;   // detail lines of a well-formed text

    // The row of the match: field 1 of the second detail line.
    if (segments.size() >= 2) {
        const QStringList fields = segments[1].split(QStringLiteral("#$"));
        if (fields.size() >= 2)
            if (const auto row = rt::TryCInt(fields[1])) t.Row = *row;
    }

    const int f = t.FontNo;
    d.Counts.CatStyle[0] = Integer(f);
    if (!d.MeasurePic) return;
    MeasureSurface& m = *d.MeasurePic;
    double g = 0;
    if (f >= 0 && size_t(f) < d.FontTable.size()) {
        Font_Apply(d.FontTable[size_t(f)], m, 1);
        g = d.FontTable[size_t(f)].ItemGap;
    }
    // The font was set behind the font cache's back: the next text selects again.
    d.CurFontStyle = -1;

    const double hR = m.TextHeight(RefChar);
    const double wR = m.TextWidth(RefChar);
    std::array<Single, 11> c{};
    Detail_ColWidths(d, t.Text, c, m, t.Waku);

    // A text without any detail line has no gaps between lines either.
    t.H = Single(hR * n + double(TextGap) * std::max(n - 1, 0));

    double W = 0;
    auto add = [&W](double v) { W += v; };
    add(c[1]);
    if (c[2] != 0) add(wR);
    add(c[2]);
    if (double(c[1]) + double(c[2]) != 0) add(g);
    add(c[3]);
    if (c[3] != 0) add(g);
    add(wR + g);   // the centre cell
    add(c[4]);
    if (c[4] != 0) add(g);
    add(c[5]);
    if (c[6] != 0) add(wR);
    add(c[6]);
    if (double(c[5]) + double(c[6]) != 0) add(g);
    add(c[10]);
    if (c[10] != 0) add(g);
    t.W = Single(W);

    Text_Anchor(d, t, t.Waku);
}
