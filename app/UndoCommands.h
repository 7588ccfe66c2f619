// The undo and redo buttons: one step back or forward in the history, and
// their enabled states and tool tips as the history sets them.
#pragma once

#include "shell/Form1State.h"

struct Document;

void CmdUndo_Click(Document& d, Form1State& s);
void CmdRedo_Click(Document& d, Form1State& s);
// Copies the history's button states onto the two buttons (a tip the history
// has not set yet keeps the button's own).
void UndoButtons_Sync(const Document& d, Form1State& s);
