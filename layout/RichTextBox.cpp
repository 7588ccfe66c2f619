/*
 * Applies one font record to the entire text of a rich text box by selecting all of it and setting
 * each attribute.
 */
#include "layout/RichTextBox.h"

void Font_ToRichText(const FontRec& f, RichTextBox& box)
{
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
    box.SetSelFontName(f.Name);
    box.SetSelFontSize(f.Size);
    box.SetSelBold(f.Bold != 0);
    box.SetSelItalic(f.Italic != 0);
    box.SetSelStrikeThru(f.Strike != 0);
    box.SetSelUnderline(f.Underline != 0);
    box.SetSelColor(f.Color);
}
