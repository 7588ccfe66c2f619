// The sizing handles over the page: the eight handles round the frame marker
// (四角) resize the current frame, the eight round a picture's outline
// (四角3) scale the picture with its proportions kept. A press on a shown
// handle comes before the page's own press; the resize happens at the drop.
#pragma once

#include "model/Document.h"

// A shown handle under a page point: which set (1 the frame's 四角, 3 the
// picture's 四角3, 0 none) and its number 1..8. The picture's handles lie
// over the frame's.
struct HandleHit {
    int Set = 0;
    int Index = 0;
};
HandleHit Handle_AtPoint(const Document& d, Single x, Single y);

// A press on frame handle index at page point (x, y): with the left button
// and no Shift, Ctrl or Alt on handles 1..8 the drag of 四角 starts (true);
// the press point is kept as the drag's start.
bool 四角_MouseDown(Document& d, int index, int button, int shift, Single x, Single y);
// A press on picture handle index: with the left button on handles 1..8,
// whatever keys are held, the drag of 四角3 starts (true).
bool 四角3_MouseDown(Document& d, int index, int button, int shift, Single x, Single y);
// The pointer over a handle (1..8) puts that set round its shape again: the
// frame handles round the frame marker, the picture handles round Unt(0).
void 四角_MouseMove(Document& d, int index);
void 四角3_MouseMove(Document& d, int index);

// The drop of a frame handle at (x, y): the frame marker is resized by the
// pointer's way and the current frame takes it and is laid out again
// ("サイズ変更"). A marker left as it was, or left without width or height,
// changes nothing. True when the frame changed.
bool Waku_ResizeDrop(Document& d, Single x, Single y);
// The drop of a picture handle at (x, y): the picture is scaled with its own
// proportions kept ("画像サイズ変更", also when its size stays). A drop that
// leaves no width or height changes nothing. True when a step was recorded.
bool Picture_ResizeDrop(Document& d, Single x, Single y);
