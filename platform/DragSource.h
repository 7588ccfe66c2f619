// Where a drag of the program began. The kind travels with the drag from the
// press to the drop: inside the page picture as this value, between windows
// inside the program's private drag data (platform/DragMime_qt.h).
#pragma once

enum class DragSource {
    None,
    // Markers on the page itself: the element outline Unt(0), the group
    // rectangle Grp, the page picture 用紙 (a name box dragged with Alt), a
    // frame sizing handle 四角 and a picture sizing handle 四角3.
    Unt,
    Grp,
    用紙,
    四角,
    四角3,
    // Controls of other windows: the word palette's drag button and its word
    // lists (with the list's number), the player list's grid and the result
    // detail grid.
    CmdDrag,
    WordList,
    NameGrid,
    DetailGrid,
};
