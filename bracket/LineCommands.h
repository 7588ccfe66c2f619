// The bracket-line commands of the page canvas: starting and lengthening a
// line with one click, closing a group of lines into a match, and closing the
// top of a two-sided tree with a winner box. Each ends in an undo snapshot.
#pragma once

#include "model/Document.h"

// "開始罫線追加": appends a first-round line for the name box in the canvas's
// HitLine, starting after round s and spanning steps rounds (LineStepCount
// when steps is 0 or less).
void Line_AddStart(Document& d, int s, int steps = 0);

// "罫線追加": lengthens line n of the bracket lines by steps rounds
// (LineStepCount when steps is 0 or less).
void Line_Extend(Document& d, Long n, int steps = 0);

// "閉罫線": joins the selected round lines that reach the double-clicked line's
// round. Shows LinesFullMessage and changes nothing when the line list is full.
void Line_Close(Document& d);

// "優勝者Box": brings the two selected round lines of a two-sided tree to one
// height and puts a winner box between them. Does nothing unless the selection
// holds exactly two elements other than a winner box.
void WinnerBox_Create(Document& d);

// The hint shown after a line is started while the help navigator is on.
extern const QString LineStartHint;
