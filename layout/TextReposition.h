// Placing the texts of a frame again after the frame or its bracket lines
// changed: each list's texts re-attached to their slots (or scaled with the
// frame when placed by hand), result details measured and anchored, winner
// texts anchored with their boxes.
#pragma once

#include "model/Document.h"

// Re-attach one text list of frame f (see Texts_Reattach).
void Scores_Reposition(Document& d, int f);         // TP
void AdvanceTexts_Reposition(Document& d, int f);   // TK
void Comments_Reposition(Document& d, int f);       // CT
void Words_Reposition(Document& d, int f);          // CW
void MatchTexts_Reposition(Document& d, int f);     // TO, TY
void TimeTexts_Reposition(Document& d, int f);      // TM, BT

// Measures and anchors every shown result-detail text ("TD") of frame f again.
void Details_Reposition(Document& d, int f);
// Anchors every winner text of frame f that is not deleted, with its box;
// the name font is put on the measuring surface first.
void WinnerTexts_Reposition(Document& d, int f);
