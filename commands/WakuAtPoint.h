// The frame under a point of the current page, for texts dropped or pasted
// there.
#pragma once

#include "model/Document.h"

// The last shown frame of the current page whose rectangle holds (x, y),
// edges included; the current frame when none does. The selection and the
// current frame stay as they are.
Integer Waku_AtPoint(const Document& d, Single x, Single y);
