// The Alt fallback of the page and the player list: window managers often
// take Alt with a press for themselves, so 編集 > Altドラッグ lets a plain
// left press stand for Alt alone.
#pragma once

#include "model/Document.h"

// The shift state a press counts with (1 Shift, 2 Ctrl, 4 Alt): 4 for a left
// press (button 1) without a modifier while Altドラッグ is checked, else shift.
int AltDrag_Shift(const Document& d, int button, int shift);
