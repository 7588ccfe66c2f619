// The gesture machine of the page picture: the press, the double-click and
// the release as far as they select elements and frames and open the pop-up
// menus. Positions are page twips; buttons 1 left, 2 right, 4 middle; shift
// 1 Shift, 2 Ctrl, 4 Alt, added together.
#pragma once

#include "canvas/CanvasMenus.h"
#include "model/Document.h"
#include "platform/DragSource.h"

struct PressResult {
    DragSource Drag = DragSource::None;    // the drag the press starts
    CanvasMenu Popup = CanvasMenu::None;   // the menu that pops up at the pointer (prepared)
    bool ButtonsChanged = false;           // the command buttons follow a new current frame
};

// What the release did or leaves to the window after the gesture state was
// updated.
enum class ReleaseAction {
    None,
    Editor,         // a double-clicked element's editor; the state stays until it returned
    BandEnd,        // the rubber band has become a group selection (or none)
    FrameMoveEnd,   // the frame has followed its marker
    OneClickLine,   // a left click on a name box or first-round line has drawn or lengthened a line (or not)
    Menu,           // a context menu pops up (prepared); DragMode is cleared once it closes
};

struct ReleaseResult {
    ReleaseAction Action = ReleaseAction::None;
    QString Code;   // the code of the gesture released
    CanvasMenu Popup = CanvasMenu::None;
};

// A button goes down on the page at (x, y). With 編集 > Altドラッグ checked a
// plain left press counts as Alt alone.
PressResult 用紙_MouseDown(Document& d, CanvasMenus& m, int button, int shift, Single x, Single y);
// A double-click on the page: after a left press on an element with an
// editor, or inside a group with one, the next release opens the editor.
void 用紙_DblClick(Document& d);
// The button goes up again after a press that started no drag (a drag ends
// in the drop). Ends the band, the frame move and the one-click lines, runs
// the double-click of a line group (閉罫線, 優勝者Box) and chooses and
// prepares the context menu of the pressed element, group or spot; the
// editors and menus are left to the window.
ReleaseResult 用紙_MouseUp(Document& d, CanvasMenus& m, Single x, Single y);
// The end of a release whose menu or editor has closed: no gesture remains.
void Release_Done(Document& d);
