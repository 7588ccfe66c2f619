// Measuring text elements: the width and height of an ordinary text from its
// text, font, character spacing and direction, and the extents of a
// result-detail table, on the document's measuring surface.
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"

// The reference character whose extents stand for one character cell.
inline const QString RefChar = QStringLiteral("織");

// The extents of a text in the font on the surface, each character followed
// by the spacing (a share of the reference character's width or height): a
// horizontal text is as wide as its longest line and as high as its line
// count times one spaced reference cell; a vertical one the other way round.
struct TextExtent {
    double W = 0, H = 0;
};
TextExtent Text_Extent(MeasureSurface& m, const QString& text, double spacing, bool horizontal);

// The character spacing of a font of the font table as a share (0.1 for
// 10 %); 0 for a font the table does not hold.
double Font_CharSpacing(const Document& d, int fontNo);

// Sets t.W and t.H from its text, font, spacing and direction (Text_Extent)
// on the document's measuring surface. Nothing changes without one.
void Text_Measure(Document& d, TextItem& t);

// Measures a result-detail text ("TD"): its row from the second detail line,
// its height from the number of detail lines and its width from the column
// widths, then anchors it against its own frame. An empty text gets W = H = 0
// and is not moved. The result-detail category takes the text's font.
void Detail_Measure(Document& d, TextItem& t);
