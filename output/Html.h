// The HTML page export: the shared conversions (pixels, number and colour
// text, page background, the styles a page uses), the element writers (text
// blocks, parenthesis pieces, pictures, lines, boxes) and the page writer.
// Writers append "prints" to a list: each print becomes one piece of the file
// followed by CR LF, and the whole file is code page 932 (Html_Encode).
#pragma once

#include "model/Document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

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

// ---- page background and used styles -------------------------------------------

// Mode 2: the first live background picture of the page ("img/noN.jpg");
// mode 1: the colour of the first frame on the page (whatever its state);
// mode 0: neither, with an empty value.
struct HtmlBackground {
    int Mode = 0;
    QString Value;
};
HtmlBackground Html_PageBackground(const Document& d, int page);

// Fonts (0..FontCount) used by live texts of the page, and the fonts of texts
// that open or close with a parenthesis; font 0 is never marked.
struct HtmlUsedFonts {
    std::vector<bool> Used;
    std::vector<bool> Kakko;
};
HtmlUsedFonts Html_UsedFonts(const Document& d, int page);
// Line styles (0..LineStyleCount) of the live lines of the page.
std::vector<bool> Html_UsedLineStyles(const Document& d, int page);
// Curved-corner box styles (0..BoxStyleCount) of the live boxes of the page.
std::vector<bool> Html_UsedBoxStyles(const Document& d, int page);

// ---- element writers -------------------------------------------------------------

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
void Html_Bracket(const Document& d, const QString& kind, double x, double y, const TextItem& el,
                  QStringList* out);

// One image block per live picture (kind "P") of the page.
void Html_Pictures(const Document& d, int page, QStringList& out);
// One print per live, styled line 1..count of the list on the page.
void Html_Lines(const Document& d, const std::vector<LineItem>& list, int count, int page, QStringList& out);
// One print per live, styled box 1..count of the list on the page.
void Html_Boxes(const Document& d, const std::vector<LineItem>& list, int count, int page, QStringList& out);

// ---- the page ----------------------------------------------------------------------

// The title of the pages: the tournament file's name up to ".tmt"; "" for an
// unsaved document.
QString Html_Title(const Document& d);
// The prints of the whole HTML document of a page: head and style sheet,
// pictures, boxes, lines, every text in the fixed order, and the tail. Texts
// are measured on d.MeasurePic.
void Html_WritePage(Document& d, int page, QStringList& out);
// The file bytes of the prints: each followed by CR LF, in code page 932.
QByteArray Html_Encode(const QStringList& prints);
