// The HTML page export's writers of single text blocks and parenthesis
// pieces, through which the renderer writes texts in its HTML mode ("3").
#pragma once

#include "model/Document.h"

#include <QString>
#include <QStringList>

// One absolutely positioned block for `text` at the page point (x, y) in twips,
// in the style class of the element's font; "" for an empty text. Characters
// that HTML reserves are written as entities, so a text from a document cannot
// inject markup into the exported page.
QString Html_TextDiv(const Document& d, double x, double y, const QString& text, const TextItem& el);

// Appends the lines of one parenthesis piece of kind "1".."4" at the page
// point (x, y) in twips, sized from the element's rectangle. An empty kind
// writes nothing; any other kind an empty line.
void Html_Bracket(const Document& d, const QString& kind, double x, double y, const TextItem& el,
                  QStringList* out);
