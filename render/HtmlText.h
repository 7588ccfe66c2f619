// The HTML page's units, number and colour text, and the pieces the drawing
// walk writes for texts in its HTML mode (text blocks, parenthesis pieces).
#pragma once

#include "model/Document.h"

#include <QString>
#include <QStringList>

// ---- units, numbers and colours ----------------------------------------------

// Twips of one screen pixel across and down (15 when none is set).
double Html_TppX(const Document& d);
double Html_TppY(const Document& d);
// Plain decimal text of a number: no exponent, no trailing zeros, "-" for
// negatives (12, 93.5, -6.5), at most 15 significant digits.
QString Html_Num(double v);
// A font size in points as whole pixels (96 per 72 points, halves to even);
// an unset size (0) counts as 9 points, as it is drawn.
double Html_FontPx(Single points);
// "#RRGGBB" of a colour 0x00BBGGRR.
QString Html_Color(Long colour);
// Text for the page: HTML's reserved characters as entities, and characters
// that code page 932 cannot hold as numeric character references.
QString Html_Escape(const QString& text);

// ---- text pieces ---------------------------------------------------------------

// One absolutely positioned block for `text` at the page point (x, y) in twips,
// in the style class of the element's font; "" for an empty text. Characters
// that HTML reserves are written as entities, so a text from a document cannot
// inject markup into the exported page; characters code page 932 cannot hold
// are written as character references.
QString Html_TextDiv(const Document& d, double x, double y, const QString& text, const TextItem& el);

// Appends the one print of a parenthesis piece of kind "1".."4" at the page
// point (x, y) in twips, sized from the element's rectangle: one-pixel blocks
// and a stroke or rule, each line ended by a line feed. An empty kind writes
// nothing; any other kind an empty print.
void Html_Bracket(const Document& d, const QString& kind, double x, double y, const TextItem& el, QStringList* out);
