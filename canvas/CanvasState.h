// The canvas's mouse and selection state as far as the document logic clears it.
#pragma once

#include <QString>

struct CanvasState {
    // "C", "M" or "D" followed by a kind code, "COT", "MOT", "MWK", "ND", or ""
    // when no gesture is under way.
    QString DragMode;
    QString CopyMode;   // "GC" while a group copy is armed
};
