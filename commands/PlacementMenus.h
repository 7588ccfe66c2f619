// The checks of the placement items of the name and text pop-up menus: the
// item of the placement code of the name row or text under the press.
#pragma once

#include "canvas/CanvasMenus.h"
#include "model/Document.h"

// Checks the 名前配置 item of the placement of the name text (NN) of the
// pressed name box's row in the current frame; an unusable code checks 3.
void NamePlacementMenu_Set(const Document& d, CanvasMenus& m);
// Checks the テキスト配置 item of the pressed text's placement (for a winner
// box, of its winner text); an unusable code checks 3.
void TextPlacementMenu_Set(const Document& d, CanvasMenus& m);
