// The HTML page export: the page background, the styles a page uses, the
// element writers (pictures, lines, boxes) and the page writer; the units,
// text blocks and parenthesis pieces, which the drawing walk writes in its
// HTML mode, are in render/HtmlText.h.
// Writers append "prints" to a list: each print becomes one piece of the file
// followed by CR LF, and the whole file is code page 932 (Html_Encode).
#pragma once

#include "model/Document.h"
#include "render/HtmlText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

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
