// The renderer's cached font selection for text elements, and the column
// widths of a result-detail table; the layout measures through both.
#pragma once

#include "model/Document.h"

#include <array>

// Puts the font of item on surface at scale x its size and on d.MeasurePic at
// its own size, unless d.CurFontStyle already names that font. A font index
// outside the table is replaced by 1 in the item too.
void Font_Select(Document& d, MeasureSurface& surface, TextItem& item, double scale);

// Column widths 1..10 of a result-detail text measured in the surface's
// current font: 1-2 first player (cut at the frame's name separator when the
// frame aligns on it), 3 and 4 the scores, 5-6 second player, 10 match order.
void Detail_ColWidths(
    const Document& d, const QString& text, std::array<Single, 11>& widths, MeasureSurface& surface, int frame);
