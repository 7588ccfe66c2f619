// The style pools: interning of fonts, line styles and box styles into the
// document's shared tables, and the start-up interning of the default styles.
#pragma once

#include "model/Document.h"

// Returns the index (1..FontCount) of a font equal to f, appending f when none is.
// Element 0 is never searched. Returns 0 (nothing changed) when the table is full.
Integer Font_Intern(Document& d, FontRec f);

// Returns the index of a line style with f's width, colour and kind, appending one
// when none is. Returns 0 (nothing changed) when the pool is full.
Integer LineStyle_Intern(Document& d, LineStyle s);

// Returns the index of a box style equal in border width, border colour, line kind,
// box type, fill style and fill colour, appending one when none is. 0 when full.
Integer BoxStyle_Intern(Document& d, BoxStyle s);

// The main window's start-up step for the default styles, run after the settings
// file has filled the default records: completes unset colours, widths and kinds
// from the template line (its border colour and width), derives the strike-out and
// free-line styles from the ordinary one and interns all seven records, storing
// each one's index in its own Index field.
void Styles_InternDefaults(Document& d, Long templateLineColor, Integer templateLineWidth);
