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
