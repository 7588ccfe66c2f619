// Call-backs from the document logic into the main window (menu checks,
// status bar, redraw, tool windows). Each is empty until the main window
// installs it, so the logic runs the same with or without a window.
#pragma once

#include "model/Records.h"
#include "model/StringGrid.h"

#include <QString>
#include <functional>

struct ShellHooks {
    std::function<void()> Form_Change_by_Waku;           // menu checks for the current frame
    std::function<void(const QString&)> StatusBar_Set;   // status bar text
    std::function<void()> Page_Redraw;                   // redraw the current page
    std::function<void(const QString&)> ToolWins_Refresh;
    std::function<void()> UndoButtons_Changed;           // undo/redo button state changed
    std::function<void()> ZoomChecks_Set;                // check the zoom menu item of the current zoom
    std::function<void()> 初期フォーム設定;              // menus, buttons and page list after a structural change
    std::function<void(bool)> Form_SetEnabled;           // main window enabled while a command runs or not
    std::function<void(const QString&)> Hint_Set;        // the hint label 座標
    std::function<void(const LineItem&)> Line_Draw;      // draw one line at once onto the page picture
    std::function<void(TextItem&)> Text_Draw;            // draw one text at once onto the page picture
    std::function<void(int)> 試合進行と順番EnabledSet;   // schedule/match-number menu items for a frame

    // The player list window (Form7) and the result entry window (Form8).
    // The windows keep View.FormOpen[7] and View.FormOpen[8] up to date.
    std::function<StringGrid()> Form7_GridTexts;   // the list grid's texts, rows × columns
    // Resets the list grid to its empty layout, fills it from an undo copy of
    // the grid (the list window's loading rule) and renumbers the list.
    std::function<void(const StringGrid&)> Form7_GridRestore;
    std::function<void(int)> Form7_StatusBar_Set;   // help text n and the filled-row count
    std::function<void()> Form7_Show;               // open modeless; loads its grid from the undo copy
    std::function<void()> Form7_Unload;
    std::function<void()> Form8_Show;   // open modeless; builds its grid from the document
    std::function<void()> Form8_Unload;

    std::function<bool()> Clipboard_HasPicture;   // the clipboard holds a bitmap or a metafile
    std::function<bool()> 棄権者の字消_Checked;   // tick of the menu item 棄権者の字消 (strike-outs shown)

    template <class F, class... A> static void Call(const F& f, A&&... a)
    {
        if (f) f(std::forward<A>(a)...);
    }
};
