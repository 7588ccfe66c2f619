// The end of a frame move by the frame marker's edge: the current frame and
// its texts and lines follow the marker.
#pragma once

#include "model/Document.h"

// The current frame takes the frame marker's place, its elements moved
// alike, the handles round the marker, "表示枠移動". A marker that did not
// move changes and records nothing. True when the frame moved.
bool Waku_MoveToMarker(Document& d);
