// The canvas's mouse and selection state as far as the document logic clears it.
#pragma once

#include "model/Records.h"
#include <QString>
#include <array>

struct CanvasState {
    // "C", "M" or "D" followed by a kind code, "COT", "MOT", "MWK", "ND", or ""
    // when no gesture is under way.
    QString DragMode;
    QString CopyMode;   // "GC" while a group copy is armed
    // The element copy buffer beside CopyMode: the copied element's number
    // (32767 for a group copy) and the Left and Top of its outline.
    Integer CopyIdx = 0;
    Single CopyBuf = 0;
    Long CopyTop = 0;
    // The frame clipboard: the cut or copied frame that the frame paste
    // copies, 0 when empty (it follows its frame when frames are renumbered,
    // model/CopyBuffer.h); WakuCutFlag 1 after a cut, 0 after a copy.
    Integer WakuClip = 0;
    Integer WakuCutFlag = 0;

    // The main window's own press state, kept here so that the press logic
    // runs without the window: the button of the last press on the page
    // (1 left, 2 right, 4 middle), the sizing handle being dragged (frame and
    // picture handles, 1..8) and the scroll values taken at the press.
    Integer PressButton = 0;
    Integer HandleNo = 0;
    Integer Handle3No = 0;
    Single ScrollPosV = 0, ScrollPosH = 0;
    // Copy of the line, connector, box or name box found under the mouse by the
    // last hit test.
    LineItem HitLine;
    // Copy of the text element found by the last text hit test.
    TextItem HitText;
    // Bounds of the group selection: minimum X, maximum X, minimum Y, maximum Y.
    std::array<float, 4> GroupBox{9999999.0f, 0.0f, 9999999.0f, 0.0f};
    // Enabled state of the six group commands.
    bool LeftOrder = true, RightOrder = true, TopOrder = true, UnderOrder = true;
    bool LRKintou = true, UDKintou = true;
};
