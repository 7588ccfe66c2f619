// Strike-out lines of withdrawn entries: every row whose score text is the
// walkover mark gets a line through its name, affiliation and other texts.
#pragma once

#include "model/Document.h"

// The walkover mark typed as a score.
inline const QString WalkoverMark = QStringLiteral("ｷ");

// True when the main window's 棄権者の字消 is ticked (strike-outs shown). Without
// a window the tick is the one the current frame would give it.
bool StrikeMenu_Checked(const Document& d);

// Removes frame w's strike-out lines and draws them again: one line over every
// non-empty name, affiliation and other text of each row whose score is
// exactly the walkover mark, fitted to the text's placement in its box and
// measured in the column's category font; vertical in frames of type "1".
// The name index must be current.
void Waku_PlaceNames(Document& d, int w);
