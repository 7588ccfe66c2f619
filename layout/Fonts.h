// Font records and where they take effect: the initial font table, the default
// font, and putting a font record (or a text's font) onto a measuring surface.
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"

// The main window's default font (its template text box): the font of every
// entry of a fresh font table. The face maps to IPA Mincho when drawn.
inline const QString DefaultFontName = QStringLiteral("ＭＳ 明朝");
constexpr Single DefaultFontSize = 10;      // points
constexpr Long DefaultFontColor = 0;        // black
constexpr Single DefaultCharSpacing = 10;   // percent
constexpr Single DefaultItemGap = 56.7f;    // twips, entry 0 only

// The default font as a record: face, size, colour, no style flags, spacings 0.
FontRec Font_Base();

// Makes the font table anew with entries 0..the default font count (20), each
// the default font, sets CatStyle(n) := n and FontCount to the upper bound.
void Font_TableInit(Document& d);

// Fills existing entry i of the font table from the default font: colour, face,
// size and flags; character spacing 10, item gap 0 (56.7 for entry 0). The line
// spacing is kept. Nothing happens when entry i does not exist.
void Font_Default(Document& d, int i);

// The surface font for a record: size 0 becomes 9 points, then times scale.
FontSpec Font_Spec(const FontRec& f, Single scale);

// Puts font record f on the surface (size 0 drawn as 9 points), size times scale.
void Font_Apply(const FontRec& f, MeasureSurface& target, Single scale);

// Puts the font of text t (FontTable(t.FontNo)) on the surface, size times scale
// with no 9-point substitute. Nothing happens when the font index names no entry.
void Text_ApplyFont(Document& d, const TextItem& t, MeasureSurface& target, Single scale);
