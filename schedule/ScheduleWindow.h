// The schedule window FormU without its widgets: loading the current frame's
// schedule settings into the boxes, the buttons やり直し and
// 試合場所・時間削除, and the hint left in the main window on closing.
#pragma once

#include "model/Document.h"
#include "schedule/ScheduleLists.h"

// The hint the main window shows once the schedule window has closed.
extern const QString ScheduleMoveHint;

// Fills the boxes from the current frame's schedule record, or the defaults
// where it holds nothing. False, with nothing filled, without a current frame.
bool FormU_Load(Document& d, FormUState& s);
// やり直し: both lists take their saved copies.
void FormU_CmdUndo(FormUState& s);
// 試合場所・時間削除: with text in either list, asks and on Yes empties both.
void FormU_CmdDelete(FormUState& s);
// The window closes: the main window's hint label tells how schedule texts move.
void FormU_Unload(Document& d);
