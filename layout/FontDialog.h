// Editing fonts through the font dialog: a font record, or the font of a text
// element preset into the dialog and read back from it.
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"

// Edits rec through the font dialog. True when the user confirmed (rec holds
// the choice; its three spacings kept); false when cancelled (rec unchanged).
bool Font_Dialog(FontRec& rec);
// Presets the dialog's font from text t's font.
void Font_ToDialog(const Document& d, const TextItem& t, FontSpec& dialog);
// Gives text t the font chosen in the dialog (interned, spacings 0) and
// measures it plainly with that font; its position stays.
void Font_FromDialog(Document& d, TextItem& t, const FontSpec& dialog);
