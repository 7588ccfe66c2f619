/*
 * Builds the font table from one default font and turns font records into surface fonts. Font_Spec
 * and Font_Apply draw size 0 as 9 points, while Text_ApplyFont uses the entry's size as stored.
 */
#include "layout/Fonts.h"

#include <algorithm>

namespace {
// The upper bound of a fresh font table: the settings' default font count.
int defaultFontCount(const Document& d)
{
    return d.Sv.FontCount >= 1 ? d.Sv.FontCount : 20;
}

FontSpec toSpec(const FontRec& f, double size)
{
    FontSpec s;
    s.Color = f.Color;
    s.Name = f.Name;
    s.Size = size;
    s.Underline = f.Underline != 0;
    s.Bold = f.Bold != 0;
    s.Italic = f.Italic != 0;
    s.Strike = f.Strike != 0;
    return s;
}
}   // namespace

FontRec Font_Base()
{
    FontRec f;
    f.Color = DefaultFontColor;
    f.Name = DefaultFontName;
    f.Size = DefaultFontSize;
    return f;
}

void Font_Default(Document& d, int i)
{
    if (i < 0 || size_t(i) >= d.FontTable.size()) return;
    const FontRec base = Font_Base();
    FontRec& e = d.FontTable[size_t(i)];
    e.Color = base.Color;
    e.Name = base.Name;
    e.Size = base.Size;
    e.Underline = base.Underline;
    e.Bold = base.Bold;
    e.Italic = base.Italic;
    e.Strike = base.Strike;
    e.CharSpacing = DefaultCharSpacing;
    e.ItemGap = i == 0 ? DefaultItemGap : 0;
}

void Font_TableInit(Document& d)
{
    const int n = defaultFontCount(d);
    // The table gets n + 1 entries so that indices 0..n are usable: with the fallback n = 20 it
    // holds 21 records.
    d.FontTable.assign(size_t(n) + 1, FontRec{});
    for (int i = 0; i <= n; ++i) {
        Font_Default(d, i);
        // CatStyle slots past its size are not written; each slot that exists names the entry of
        // its own number, so slot 3 names entry 3.
        if (i < int(d.Counts.CatStyle.size())) d.Counts.CatStyle[size_t(i)] = Integer(i);
    }
    d.Counts.FontCount = Integer(n);
}

FontSpec Font_Spec(const FontRec& f, Single scale)
{
    // For example, size 0 at scale 2 gives an 18-point spec, and size 12 at scale 2 gives 24.
    return toSpec(f, double(f.Size == 0 ? 9.0f : f.Size) * double(scale));
}

void Font_Apply(const FontRec& f, MeasureSurface& target, Single scale)
{
    target.SetFont(Font_Spec(f, scale));
}

void Text_ApplyFont(Document& d, const TextItem& t, MeasureSurface& target, Single scale)
{
    // The index must lie within both FontCount and the table's size. When it does not, the surface
    // keeps its previous font, even if the table holds that index.
    if (!(t.FontNo >= 0 && t.FontNo <= d.Counts.FontCount && size_t(t.FontNo) < d.FontTable.size())) return;
    const FontRec& f = d.FontTable[size_t(t.FontNo)];
    target.SetFont(toSpec(f, double(f.Size) * double(scale)));
}
