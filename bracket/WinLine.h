// Marking a result on the chart: the winner's lines of a match and the line
// that carries the winner into the next round, and the score text beside an
// entrant's line.
#pragma once

#include "model/Document.h"

// Marks the lines entry row w climbed to win round r of frame p as winner lines
// and claims the next round's line for it (left unmarked when flag is 0 at the
// meeting of a two-sided frame's halves).
void WinLine_Mark(Document& d, int p, int r, int w, int flag);

// Appends a score text for entry row w of round r of frame p beside its line;
// nothing when both texts are empty or the row has no line reaching r.
void Score_Add(Document& d, int p, int r, int w, const QString& score, const QString& winMark);
