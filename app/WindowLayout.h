// The main window's page area, scroll bars and status bar after a resize, and
// the mouse wheel stepping the vertical scroll bar.
#pragma once

#include "shell/Form1State.h"

struct Document;

// The window's measures: its outer size in twips and its client area in
// millimetres.
struct WindowMetrics {
    double OuterWidth = 0, OuterHeight = 0;   // twips
    double ScaleWidth = 0, ScaleHeight = 0;   // mm
};

// Lays out the page area 画面, the two scroll bars and the status bar, then
// fits the scroll bars to the page. False (nothing changed) for a window of
// 200 twips wide or 500 twips high or less.
bool Form_Resize(Document& d, const WindowMetrics& m);

// One wheel event: towards the user (delta below 0) scrolls down by 5, away
// (or 0) up by 5; an event that arrives while one is handled is passed over.
void Wheel_Event(Document& d, Form1State& s, int delta);
void vbWheelMinus(Document& d, Form1State& s);
void vbWheelPlus(Document& d, Form1State& s);
// The middle button released: nothing happens.
void vbMButtonUp();
