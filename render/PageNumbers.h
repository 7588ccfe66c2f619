// Page-number texts: one "-p-" text per page, centred under the printable
// area, made anew at every redraw.
#pragma once

#include "model/Document.h"

// Throws the page-number list away and makes it again, one text per page
// (hidden when page numbers are off), measured on d.MeasurePic.
void ページ座標セット(Document& d);
