// Winner text ("TV") and winner box ("BV") at the open end of a bracket's top
// line: the label of an entry, building one pair, rebuilding a frame's pairs
// from its top lines, and closing a two-sided tree by hand.
#pragma once

#include "model/Document.h"

// The text shown for the entry of a row: affiliation and name (the name alone in
// a final or placement frame that hides affiliations), line feeds as spaces;
// the placeholder for row 0 or an empty label.
QString Entry_Label(const Document& d, int row, int frame);

// The text of an empty winner text: six full-width spaces.
extern const QString WinnerPlaceholder;

// Fills look (style index, direction) from the frame's first live winner box and
// text, when the frame has winner texts and its type is the one in WakuBackup.
void WinnerText_Find(Document& d, WordRec& look, int frame);

// True when the frame has a live winner text linked to row.
bool WinnerText_Exists(const Document& d, int row, int frame);

// Appends a winner text and its winner box for the top line, measured and
// anchored beyond the line's open end. The look is not consulted.
void WinnerBox_Set(
    Document& d, const LineItem& line, const QString& rowList, const WordRec& look, int frame, const QString& fallback);

// Removes the frame's winner texts and boxes and builds them anew from the top
// lines that reach round q + 1 (q for a two-sided frame). `firstLine`: no
// line of the frame comes before it in d.LnItem.
void Waku_RefreshWinnerTexts(Document& d, int frame, int q, int firstLine = 1);
