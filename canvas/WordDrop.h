// Texts dropped from elsewhere onto the page: the words chosen in the word
// palette become one word text at a match (its place and time), and a
// schedule text dragged with Alt gives its text to another or exchanges
// texts with it. Positions are page twips.
#pragma once

#include "model/Document.h"

#include <QStringList>
#include <array>
#include <vector>

// What the word palette hands to a drop: its three word columns with the
// selection of each item, the chosen placement option (0..5, -1 none) and
// the setting NoLf ("0": one word a line, else one line with blanks).
struct WordPalette {
    std::array<QStringList, 3> Words;
    std::array<std::vector<bool>, 3> Selected;
    int Option = -1;
    QString NoLf = QStringLiteral("0");
};

// The selected, non-empty words of columns 1, 2, 3, each from top to bottom,
// joined by line feeds or blanks.
QString WordPalette_Text(const WordPalette& p);

// The palette's words dropped at (x, y): a new word text (CW) in the words'
// font, fastened to the match slot (or two-sided winner box) of the current
// frame under the point, else standing at the point; drawn at once and
// recorded as "試合場所・時間の入力". False when no word was chosen.
bool Word_DropAt(Document& d, const WordPalette& words, Single x, Single y);

// The schedule text pressed last (CurElem, pressed with Alt) dropped at
// (x, y) onto another schedule text (TY): an empty one takes its text, a
// filled one exchanges texts with it; places and schedule numbers stay. The
// caller draws and records. False when no schedule text lies there.
bool Schedule_SwapOnDrop(Document& d, Single x, Single y);
