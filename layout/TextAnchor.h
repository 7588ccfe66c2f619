// Anchoring text elements against their frame: scores, advancing names, match
// numbers, schedule texts, words and result details beside their bracket
// lines, comments on the frame's top edge, winner texts at the top of the tree
// with their winner box, date headings between levels, page numbers in the
// bottom margin; and keeping a winner text and its winner box together.
#pragma once

#include "model/Document.h"

// Places t by its kind against the geometry of frame w (callers pass t's own
// frame). W and H must be current. A text whose line, box or cell is missing
// keeps the coordinate that could not be computed; name texts and the current
// time are left where they are.
void Text_Anchor(Document& d, TextItem& t, int w);

// Fits the first winner box not deleted, of t's frame, whose first row is t's
// link, around t with the text gap on every side.
void Box_FollowText(Document& d, const TextItem& t);

// Fits the first shown winner text of the box's frame whose link is the box's
// first row into the box, less the text gap on every side.
void Text_FollowBox(Document& d, const LineItem& box);
