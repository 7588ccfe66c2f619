// Picture drawing: the tiled background pictures and the placed pictures of
// a page, under everything else.
#pragma once

#include "model/Document.h"
#include "platform/Surface.h"

// Draws the live background pictures ("W"), then the live pictures ("P") of
// the page. A background larger than the paper is scaled once, by the larger
// ratio, and the new size stored in the element.
void Pictures_Draw(Document& d, int page, DrawSurface& surface);
