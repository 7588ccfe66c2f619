// Page queries of the bracket construction.
#pragma once

#include "model/Document.h"

// True when a frame, a comment (CT) or a picture that is not deleted lies on
// the page (hidden ones count).
bool Page_InUse(const Document& d, Integer page);
