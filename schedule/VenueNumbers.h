// Match numbers by venue: the bracket of a frame group split into as many
// sub-trees as there are venues, and every match given a match-number text
// (TO), venue by venue and round by round, optionally behind one label
// letter per venue (A1, A2, … at the first venue, B1, … at the second).
#pragma once

#include "model/Document.h"

#include <QString>
#include <utility>
#include <vector>

// The lines of frames first..last that start in each round (live L1 lines
// and L3 lines in any state), rounds 0 .. the current frame's left rounds +
// 10; highest and lowest round met (-1 and 32767 without lines).
void FormX_RoundCounts(const Document& d, int first, int last, std::vector<Integer>& counts, int& highest, int& lowest);

// One venue's part of the bracket: (frame, rows) of the lines that reach the
// venue round, in frame and slot order.
using VenueRun = std::vector<std::pair<int, QString>>;
// The venue round T and the run length n for v venues over the round table
// (T = -1 when no round fits), and the venues dealt from the lines reaching T.
std::vector<VenueRun> FormX_DealVenues(
    const Document& d, int first, int last, const std::vector<Integer>& counts, int highest, int venues);

// Numbers frames first..last by venue: venueText and prefixText are the
// window's venue count and prefix letter ("" none); the venue count read is
// the first frame's. prefixStart (a position in the label characters)
// advances by one per venue that numbered a match. Texts are appended,
// measured and anchored; nothing is deleted, redrawn or recorded.
void FormX_NumberByVenue(Document& d, int first, int last, Integer& prefixStart, const QString& venueText,
    const QString& prefixText, const std::vector<Integer>& counts, int highest);
