// Drawing the bracket by hand: a left click on a name box draws its row's
// first-round line, each further click on the box or on that line lengthens
// it by the rounds of one click (設定 > ワンクリック罫線), until it reaches
// the top of the current frame, meets its pair's joining line or carries the
// winner.
#pragma once

#include "model/Document.h"

// The line of the current frame that a click on row lengthens: -1 when the
// row's line already reaches the frame's rounds left (or beyond, also past
// the rounds the line index holds), the row is
// joined to its pair, or its line carries a winner text; 0 when the row has
// no line yet; otherwise the number of the row's line reaching the highest
// round.
Long Line_FindExtendable(const Document& d, int row);

// The left-button release of a press on a name box (code "ON") or a
// first-round line ("L1"): adds or lengthens the row's line by at most the
// rounds still missing up to the frame's rounds left. True when a line was
// added or lengthened (DragMode then ""); false when there was nothing to do
// (DragMode stays, so a double-click or the Delete key can follow).
bool OneClick_Release(Document& d, const QString& code);
