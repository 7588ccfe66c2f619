// Frame size and position (the window Form6): the current frame's X, Y, width
// and height in screen pixels or millimetres, the alignment buttons and the
// apply.
#pragma once

#include "model/Document.h"

#include <QString>
#include <array>

struct FrameSizeState {
    std::array<QString, 5> Txt;      // 1 X, 2 Y, 3 width, 4 height, as shown
    std::array<double, 5> Twips{};   // the working values in twips
    std::array<bool, 5> Changed{};   // the user edited the field (or aligned X)
    QString Unit;                    // unit shown
    int Focus = 0;                   // field given the focus, 0 none
    double TppX = 15, TppY = 15;     // screen twips per pixel
};

// The pixel unit's caption.
extern const QString UnitPixel;
extern const QString UnitMm;

void Form6_Load(Document& d, FrameSizeState& s, double tppX, double tppY);
// A field's text changed by the user: a number becomes the working value.
void Form6_TxtChanged(Document& d, FrameSizeState& s, int index, const QString& text);
void Form6_UnitClick(Document& d, FrameSizeState& s, const QString& unit);
// 0 left, 1 centre, 2 right of the printable area.
void Form6_Align(Document& d, FrameSizeState& s, int where);
void Form6_Back(Document& d, FrameSizeState& s);
// Checks and applies; true when the window is to close.
bool Form6_CmdOK(Document& d, FrameSizeState& s);
void Form6_Unload(Document& d, FrameSizeState& s);
