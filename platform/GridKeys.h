// The key codes the grid logic of every window reacts to: the keyboard's
// virtual-key numbers, as the platform grid (GridView_qt.h) hands keys over.
#pragma once

enum GridKey : int {
    GkBack = 8,
    GkTab = 9,
    GkEnter = 13,
    GkEsc = 27,
    GkSpace = 32,
    GkUp = 38,
    GkDown = 40,
    GkF2 = 113,
    GkImeProcess = 229   // a key the input method is composing with
};
