// Text drawing: the free text lists of a page and the piece primitives with
// which every text of the chart is placed by its placement code, across or
// down the page, character by character (or written as HTML in mode "3").
#pragma once

#include "render/Render.h"

// Draws elements 1..count of a text list through Text_Draw (line by line).
void Texts_Draw(Document& d, std::vector<TextItem>& list, int count, int page, DrawSurface& surface, HtmlLines* html,
    const QString& mode);
// Draws elements 1..count of a text list, each as one piece.
void Texts_DrawPlain(Document& d, std::vector<TextItem>& list, int count, int page, DrawSurface& surface,
    HtmlLines* html, const QString& mode);
// Draws one text element line by line (the font scale is always Zoom / 100).
void Text_Draw(Document& d, TextItem& item, DrawSurface& surface, double scale, HtmlLines* html, const QString& mode);

// Place a text inside the piece (horizontally within its width, vertically
// within its height) from (x, y) and draw it. The piece's font must already
// be selected on the surface.
void TextPiece_DrawH(Document& d, DrawSurface& surface, const TextItem& piece, const QString& text, double x, double y,
    HtmlLines* html, const QString& mode);
void TextPiece_DrawV(Document& d, DrawSurface& surface, const TextItem& piece, const QString& text, double x, double y,
    HtmlLines* html, const QString& mode);
// Draw the characters of a piece with `gap` after each one (horizontal: or the
// piece as a tall bracket; vertical: each character centred in the piece's width).
void TextChars_DrawH(Document& d, DrawSurface& surface, double x, double y, const QString& text, double gap,
    const TextItem& piece, HtmlLines* html, const QString& mode);
void TextChars_DrawV(Document& d, DrawSurface& surface, double x, double y, const QString& text, double gap,
    const TextItem& piece, HtmlLines* html, const QString& mode);

// The vertical line order of a frame: true when the lines of its vertical
// texts run from right to left.
bool Waku_RightToLeft(const Document& d, int frame);
