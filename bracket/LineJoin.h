// Joining hand-drawn round lines into a match (closed lines, connectors to a
// meeting point and an open upper line) and re-joining them at a new point.
#pragma once

#include "model/Document.h"

#include <vector>

// Joins the round lines of the listed selection entries (1..count) of the
// current frame that reach round p, at split (0: half-way between the outer
// members). Deletes the connectors and next-round lines it replaces. Returns
// false, changing nothing, when the line list cannot take the new lines.
bool Lines_Connect(
    Document& d, int p, const WakuRec& frame, Single split, int count, const std::vector<SelEntry>& entries);

// Re-joins at position the lines of the current frame that lie under the
// reference line, then repositions the frame's score, advancing-team and
// result-detail texts. False when a join was refused for a full line list.
bool Lines_Align(Document& d, Single position, const LineItem& reference);

// True when the first result of the current frame for (row, round) carries the
// win mark "*".
bool Kekka_IsWinner(const Document& d, int row, int round);
