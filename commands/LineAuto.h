// The toolbar command "罫線自動": builds the bracket lines of the current frame
// or of every frame in one step and checks that every block ends in one winner
// box over exactly its rows.
#pragma once

#include "model/Document.h"

struct Form1State;

// True when every block column of frames p..q has a winner box starting at its
// first row whose row list is exactly the column's rows (and there is at least
// one column); false at the first box that lists other rows.
bool Keisen_Check(const Document& d, int p, int q);

// The button's command: scope question, build, check, hint, redraw, page
// list, undo snapshot "罫線自動描画".
void Cmd罫線_Click(Document& d, Form1State& s);

// The hints shown after the command while the help navigator is on.
extern const QString LineAutoOkHint;
extern const QString LineAutoNgHint;
