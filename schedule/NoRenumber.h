// 「No」振直し from the name pop-up: the entry Nos (the No column) renumbered
// from the row under the mouse, in the current frame or onward through the
// later frames of its level, from a typed start label such as A1.
#pragma once

#include "shell/Form1State.h"
#include "model/Document.h"
#include "schedule/MatchNoArea.h"

// The No renumbering's reading of a label: a plain integer is the number;
// otherwise the prefix runs to the last character that is not a half-width
// digit and the digits after it are the number (1 when there are none or
// they do not fit).
NumberLabel No_SplitLabel(const QString& answer);

// The command from row `row` of the current frame. False when nothing
// changed (No at the question about hidden Nos, Cancel or an empty answer,
// Cancel at the scope question).
bool No振直し(Document& d, Form1State& main, Integer row);
