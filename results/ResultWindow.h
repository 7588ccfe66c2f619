// The result entry window's opening, layout and closing without its widgets:
// the share question and share paths, the round list, the first round's grid,
// the sizes that move with the window, and the question that commits pending
// changes on closing.
#pragma once

#include "results/ResultGrid.h"

enum class Form8Open {
    Opened,    // the grid shows round 1 of the current frame
    Closed,    // the user was told to save the tournament first: close again
    NoFrame,   // no current frame: the resting state, not registered
};

// Opening for the current frame (the registry registers the window when it
// opened).
Form8Open Form8_Load(Document& d, Form8State& s);
// Closing, whoever closes the window: pending changes are committed on Yes
// and dropped on No; the main window comes to the front.
void Form8_Unload(Document& d, Form8State& s);

// Sizes of the window and its controls in twips.
struct Form8Metrics {
    Single Width = 0, Height = 0;             // the window's outer size
    Single InnerWidth = 0, InnerHeight = 0;   // its client area
    Single StatusTop = 0;                     // top of the status bar
    Single CmdOKWidth = 0, CmdOKHeight = 0, cmdUpdtWidth = 0;
    Single RoundBoxWidth = 0;
    Single GridTop = 0;
};
// The help frame's width in twips while it is shown.
constexpr Single Form8HelpBoxWidth = 4455;
struct Form8Layout {
    Single Width = 0, Height = 0;   // the window's size after the snap
    bool Frame1Visible = false;
    Single Frame1Top = 0, Frame1Width = 0, Frame1Height = 0;
    Single GridWidth = 0, GridHeight = 0;
    Single RoundBoxLeft = 0;
    Single CmdOKLeft = 0, cmdUpdtLeft = 0, CmdOKTop = 0;
};
// The window keeps at least 6800 × 7500 twips; the grid fills the width less
// 20, the help frame stands above the status bar and 更新OK 150 below the
// grid, 300 from the right edge. A snapped size changes the client area by
// as much as the window.
Form8Layout Form8_Resize(const Form8Metrics& m);
