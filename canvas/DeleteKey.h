// The Delete key on the page picture: which delete command the selection
// made by the last press calls, read from the code of the drag mode.
#pragma once

#include <QString>

// Key code of the Delete key as the page's key handler receives it.
constexpr int DeleteKeyCode = 46;

enum class DeleteKeyCommand {
    None,
    Text,        // コメント削除: the text under the last press
    Line,        // 罫線削除: the line under the last press
    LineGroup,   // グループ削除: the lines and winner boxes of a line group
    Group,       // GroupDelete: the members of an element group
};

// The command for a key released with the page focused: only the Delete key
// acts, whatever Shift, Ctrl or Alt; the code is the drag mode's second and
// third characters, whatever its first.
DeleteKeyCommand DeleteKey_Command(int keyCode, const QString& dragMode);
