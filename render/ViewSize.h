// Page view sizing as far as the document depends on it: the zoom default and
// the printable-area outline Shape1 inside the margins, in page twips.
#pragma once

#include "model/Document.h"

// Millimetres to twips.
constexpr double TwipsPerMm = 56.7;

// Sets a zero zoom to 100, the view scale to zoom / 100 and places Shape1 on
// the area inside the margins of the paper. The main window sizes its page
// picture and scroll bars from these values.
void View_SetSize(Document& d);
