// Name boxes of a frame: the frame's box style and hidden option, and the
// best-X highlight of the entries that reached the best N by the results.
#pragma once

#include "model/Document.h"

#include <vector>

// The name boxes (OnItem numbers) of the best n entries of frame w, champion
// first: list[1..], list[0] = 0, no repeats. Empty for n = 0, and when the
// highest round with results holds more than 2m + 1 records, m being n
// taken up to a power of two.
void BestX_Rows(Document& d, int n, std::vector<Integer>& list, int w);

// Gives every name box of frame w the frame's name-box style and shown state
// (hidden under a name when the frame hides them), then, when bestHidden is
// "0", the best-X style and shown state to the frame's best N. A deleted box
// takes the style and stays deleted.
void NameBoxes_Apply(Document& d, int bestStyle, const QString& bestHidden, int w);
