// The main window's status bar: the paper of the document in its first panel.
#pragma once

#include "shell/Form1State.h"

struct Document;

// The paper text "用紙 <name><size> <orientation>"; "" when the paper code is 0.
QString StatusBar_PaperText(const Document& d);

// Kind 1: the paper text into the first panel (left as it was for paper code
// 0). Any other kind changes nothing.
void StatusBar_Set(const Document& d, Form1State& s, int kind);
