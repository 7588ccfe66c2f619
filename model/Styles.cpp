/*
 * Keeps the document's font, line-style and box-style pools free of duplicates. Each Intern call
 * scans its pool from index 1 for an equal record and returns that index; when none is found it
 * appends the record, so equal styles always share one index. Styles_InternDefaults first fills in
 * the unset fields of the default line records, then interns those and the box defaults, writing
 * each returned index into the record's Index field.
 */
#include "model/Styles.h"

namespace {
// Only the fields named here decide whether two fonts are equal.
bool sameFont(const FontRec& a, const FontRec& b)
{
    return a.Name == b.Name && a.Size == b.Size && a.Underline == b.Underline && a.Bold == b.Bold
        && a.Italic == b.Italic && a.Strike == b.Strike && a.Color == b.Color && a.LineSpacing == b.LineSpacing
        && a.CharSpacing == b.CharSpacing && a.ItemGap == b.ItemGap;
}

// Index is left out, so a record whose Index is already set still matches its pooled copy.
bool sameLine(const LineStyle& a, const LineStyle& b)
{
    return a.Width == b.Width && a.Color == b.Color && a.Kind == b.Kind;
}

bool sameBox(const BoxStyle& a, const BoxStyle& b)
{
    return a.BorderWidth == b.BorderWidth && a.BorderColor == b.BorderColor && a.LineKind == b.LineKind
        && a.BoxType == b.BoxType && a.FillStyle == b.FillStyle && a.FillColor == b.FillColor;
}
}   // namespace

// Each Intern takes its record by value: a caller may pass an entry of the
// very pool that the append moves.
Integer Font_Intern(Document& d, FontRec f)
{
    // The scan starts at 1 because a return of 0 means the append failed.
    for (int i = 1; List_Has(d.FontTable, d.Counts.FontCount, i); ++i)
        if (sameFont(d.FontTable[size_t(i)], f)) return Integer(i);
    // The whole record is copied here. The line and box versions copy only their compared fields,
    // so the pooled copy's Index is not taken from the caller's record.
    FontRec* slot = List_Append(d.FontTable, d.Counts.FontCount);
    if (!slot) return 0;
    *slot = f;
    // The count after the append is the new record's index: a pool of 3 grows to 4 and 4 is
    // returned.
    return d.Counts.FontCount;
}

Integer LineStyle_Intern(Document& d, LineStyle s)
{
    for (int i = 1; List_Has(d.LineStyles, d.Counts.LineStyleCount, i); ++i)
        if (sameLine(d.LineStyles[size_t(i)], s)) return Integer(i);
    LineStyle* slot = List_Append(d.LineStyles, d.Counts.LineStyleCount);
    if (!slot) return 0;
    slot->Width = s.Width;
    slot->Color = s.Color;
    slot->Kind = s.Kind;
    return d.Counts.LineStyleCount;
}

Integer BoxStyle_Intern(Document& d, BoxStyle s)
{
    for (int i = 1; List_Has(d.BoxStyles, d.Counts.BoxStyleCount, i); ++i)
        if (sameBox(d.BoxStyles[size_t(i)], s)) return Integer(i);
    BoxStyle* slot = List_Append(d.BoxStyles, d.Counts.BoxStyleCount);
    if (!slot) return 0;
    slot->BorderWidth = s.BorderWidth;
    slot->BorderColor = s.BorderColor;
    slot->LineKind = s.LineKind;
    slot->BoxType = s.BoxType;
    slot->FillStyle = s.FillStyle;
    slot->FillColor = s.FillColor;
    return d.Counts.BoxStyleCount;
}

void Styles_InternDefaults(Document& d, Long templateLineColor, Integer templateLineWidth)
{
    LineStyle& n = d.NormalLine;
    // A value below 1 counts as unset. A negative kind is also reset to 0.
    if (n.Color < 1) n.Color = templateLineColor;
    if (n.Width < 1) n.Width = templateLineWidth;
    if (n.Kind < 1) n.Kind = 0;
    n.Index = LineStyle_Intern(d, n);

    LineStyle& v = d.VicterLine;
    if (v.Color < 1) v.Color = 0xFF0000;
    // The winner line defaults to one unit wider than the template: a template width of 2 gives 3.
    if (v.Width < 1) v.Width = Integer(templateLineWidth + 1);
    if (v.Kind < 1) v.Kind = 0;
    v.Index = LineStyle_Intern(d, v);

    // These copy the ordinary line after its defaults are filled in, with kind 0. When the
    // ordinary line's kind is 0 they intern to its index.
    for (LineStyle* s : {&d.StrikeLineStyle, &d.L5LineStyle}) {
        s->Width = n.Width;
        s->Color = n.Color;
        s->Kind = 0;
        s->Index = LineStyle_Intern(d, *s);
    }

    // Box defaults are interned exactly as loaded; nothing is filled in for them.
    for (BoxStyle* b : {&d.NameBoxStyle, &d.VicterBoxStyle, &d.BestBoxStyle}) b->Index = BoxStyle_Intern(d, *b);
}
