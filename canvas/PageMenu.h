// The page pop-up menu 用紙編集 of the main window: which of its items show
// for the current frame.
#pragma once

#include "model/Document.h"

struct PageMenuState {
    bool 枠サイズVisible = false;   // a frame is current
    bool 枠タイプVisible = false;   // the current frame is a final or placement frame with entries
};

void PageMenu_Set(const Document& d, PageMenuState& m);
