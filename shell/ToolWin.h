// The tool-window registry: which tool windows are open, where each was
// last placed, File > Open blocked while any is open, and closing and
// showing again the windows that show the selection when it changes.
#pragma once

#include "shell/Form1State.h"
#include "model/Document.h"

#include <array>
#include <functional>

// The windows the registry can close and show again, by window index; a
// window that does not exist yet has empty entries.
struct ToolWinSet {
    std::array<std::function<void()>, 51> Unload;   // closes the window (runs its ToolWin_Closed)
    std::array<std::function<void()>, 51> Show;     // shows it modeless (runs its ToolWin_Opened)
};

// Place and size of a window in twips, and the screen's size.
struct ToolWinRect {
    Single Left = 0, Top = 0, Width = 0, Height = 0;
};

// The window index of "FormX" by the position of X in FormSuffix (from 1);
// 0 for any other name.
Integer ToolWin_Index(const QString& windowName);

// A registered window loads: it is marked open, takes its remembered place
// (a negative side taken as 0; a side beyond the screen ignored) and size,
// and File > Open is disabled.
void ToolWin_Opened(
    Document& d, Form1State& s, const QString& windowName, ToolWinRect& place, Single screenWidth, Single screenHeight);
// A registered window unloads: it is marked closed and its place
// remembered. File > Open is enabled again once no registered window is
// open any more.
void ToolWin_Closed(Document& d, Form1State& s, const QString& windowName, const ToolWinRect& place);

// The two halves of a refresh: close an open window (flag 2), show again a
// window closed by the refresh.
void ToolWin_CloseForRefresh(Document& d, const ToolWinSet& w, Integer i);
void ToolWin_Reopen(Document& d, const ToolWinSet& w, Integer i);

// After the selection changed (code "W" frame, "N" name box, "L" line, "C",
// "T", "GL", "GO", "GC", others): closes the windows that show the selection
// and shows those again that show the new one.
void ToolWins_Refresh(Document& d, Form1State& s, const ToolWinSet& w, const QString& code);
