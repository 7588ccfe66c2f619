/*
 * Moves fonts between the document's font records and the dialog's FontSpec. Style flags become
 * true or false going in and -1 or 0 coming back. A font picked for a text is interned into the
 * font table before the text is measured with it.
 */
#include "layout/FontDialog.h"

#include "layout/Fonts.h"
#include "model/Styles.h"
#include "platform/Prompts.h"

namespace {

FontSpec specOf(const FontRec& f)
{
    FontSpec s;
    s.Size = f.Size;
    s.Bold = f.Bold != 0;
    s.Italic = f.Italic != 0;
    s.Name = f.Name;
    s.Strike = f.Strike != 0;
    s.Underline = f.Underline != 0;
    s.Color = f.Color;
    return s;
}

Integer flag(bool b)
{
    return b ? Integer(-1) : Integer(0);
}

}   // namespace

bool Font_Dialog(FontRec& rec)
{
    FontSpec s = specOf(rec);
    // On cancel rec is returned untouched. Fields the dialog does not carry, such as the spacings,
    // are never written.
    if (!UI().FontDialog(s)) return false;
    rec.Size = Single(s.Size);
    rec.Bold = flag(s.Bold);
    rec.Italic = flag(s.Italic);
    rec.Name = s.Name;
    rec.Strike = flag(s.Strike);
    rec.Underline = flag(s.Underline);
    rec.Color = s.Color;
    return true;
}

void Font_ToDialog(const Document& d, const TextItem& t, FontSpec& dialog)
{
    // An index outside the font table leaves the dialog's current preset as it is.
    if (t.FontNo < 0 || size_t(t.FontNo) >= d.FontTable.size()) return;
    dialog = specOf(d.FontTable[size_t(t.FontNo)]);
}

void Font_FromDialog(Document& d, TextItem& t, const FontSpec& dialog)
{
    FontRec f;
    f.Name = dialog.Name;
    f.Size = Single(dialog.Size);
    f.Bold = flag(dialog.Bold);
    f.Italic = flag(dialog.Italic);
    f.Strike = flag(dialog.Strike);
    f.Underline = flag(dialog.Underline);
    f.Color = dialog.Color;
    const Integer i = Font_Intern(d, f);
    if (i == 0) return;   // the font table is full: the text keeps its font
    t.FontNo = i;
    // Without a measuring surface the text takes the new font but keeps its old W and H.
    if (!d.MeasurePic) return;
    Text_ApplyFont(d, t, *d.MeasurePic, 1);
    t.W = Single(d.MeasurePic->TextWidth(t.Text));
    t.H = Single(d.MeasurePic->TextHeight(t.Text));
}
