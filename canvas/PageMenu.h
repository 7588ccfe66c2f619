// The pop-up menus of the page picture: preparing the page menu 用紙編集 (and
// the main-menu items that follow the current frame with it), and choosing
// and preparing the menu of the element, group or page under a press.
#pragma once

#include "canvas/CanvasMenus.h"
#include "model/Document.h"

#include <QString>

// Prepares 用紙編集 and the main-menu items 背景削除1, 右から表示,
// チーム名にカッコをつける and シードの場合表示する from the current frame,
// the current page, the clipboards and the copy buffer.
void PageMenu_Set(const Document& d, CanvasMenus& m);
// Prepares the final and placement items of 用紙編集 for page.
void DecisionMenu_Set(const Document& d, int page, CanvasMenus& m);

// The menu of code (the element or group kind of the gesture, or "OT" for an
// empty spot) after its items have been prepared; every code without a menu
// of its own gets the prepared page menu.
CanvasMenu ContextMenu_Prepare(const Document& d, CanvasMenus& m, const QString& code);
