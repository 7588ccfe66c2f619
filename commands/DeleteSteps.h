// Steps the deletion commands share: the window taken and given back around
// a change, the comma list of a frame range, the closing redraw and snapshot,
// and the rule that shows or hides a name box by its row's name.
#pragma once

#include "model/Document.h"

#include <QString>

struct Form1State;

// Disables (false) or enables (true) the main window around a change.
void Command_Enable(Document& d, Form1State* s, bool on);
// Redraws the current page, clears the hint label, records the snapshot and
// enables the window.
void Command_Finish(Document& d, Form1State* s, const QString& caption);
// "p,p+1,...,q": the frames of a range as the list deletions take them.
QString WakuRange_List(Integer p, Integer q);
// The state a name box of frame f and row takes: "1" (hidden) when its frame
// hides named boxes and the row's name, trimmed, is not empty; "0" otherwise.
QString NameBox_State(const Document& d, Integer f, Integer row);
// Gives each name box of frames p..q its frame's name-box style and the state
// of NameBox_State.
void NameBoxes_Reset(Document& d, Integer p, Integer q);
// Gives each winner box of frames p..q its frame's name-box style.
void WinnerBoxes_ResetStyle(Document& d, Integer p, Integer q);
// Marks deleted winner box `box` of the box list and the first live winner
// text of the current frame linked to its first row.
void WinnerBox_DeleteWithText(Document& d, int box);
