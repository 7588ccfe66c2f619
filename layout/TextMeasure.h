// Measuring text elements: the width and height of an ordinary text from its
// text, font, character spacing and direction, and the extents of a
// result-detail table, on the document's measuring surface.
#pragma once

#include "model/Document.h"

// The reference character whose extents stand for one character cell.
inline const QString RefChar = QStringLiteral("織");

// Sets t.W and t.H. A horizontal text is as wide as its longest line and as
// high as its line count times one spaced reference cell; a vertical one the
// other way round. Nothing changes when there is no measuring surface.
void Text_Measure(Document& d, TextItem& t);

// Measures a result-detail text ("TD"): its row from the second detail line,
// its height from the number of detail lines and its width from the column
// widths, then anchors it against its own frame. An empty text gets W = H = 0
// and is not moved. The result-detail category takes the text's font.
void Detail_Measure(Document& d, TextItem& t);
