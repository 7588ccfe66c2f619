// The frame line styles dialog (FormK) without its widgets: the normal and
// winner line styles of the current frame edited as working copies, and OK
// giving them to the chosen frames and to every bracket line of those frames.
#pragma once

#include "model/Document.h"

#include <QString>
#include <array>

// The dialog's controls and working styles; index 1 is the normal line,
// index 2 the winner line.
struct FormKState {
    LineStyle NormStyle, WinStyle;
    std::array<QString, 3> LWidth;      // width boxes
    std::array<int, 3> CmbLineKind{};   // chosen item: 0 "実線", 1 "点線"
    std::array<bool, 3> KindEnabled{true, true, true};
    std::array<int, 3> PreviewBorderStyle{1, 1, 1};   // 1 solid, 3 dotted
    QString Label1;                                   // warning that winner lines are hidden
};

// The warning shown while the frame's winner lines are switched off.
extern const QString WinLinesHiddenWarning;

// The working style of line i (1 normal, 2 winner).
LineStyle& FormK_Line(FormKState& s, int i);

// Copies the current frame's two line styles into the working copies and
// fills the controls; a line 2 or more pixels wide is always solid.
void FormK_Load(Document& d, FormKState& s);
// Kind list item chosen for line i.
void FormK_CmbLineKindClick(FormKState& s, int i, int item);
// Width chosen for line i (ignored unless the text is a number); a width of 2
// or more makes the line solid and locks the kind list.
void FormK_LWidthClick(FormKState& s, int i, const QString& text);
// Colour of line i through the colour dialog; false when it was cancelled.
bool FormK_CmdColor(FormKState& s, int i);
// OK: asks the scope (Cancel: false, nothing changed), gives both styles to
// the frames of the range and their bracket lines, redraws and records the
// undo snapshot "線　種変更". True when the dialog is to close.
bool FormK_CmdOK(Document& d, FormKState& s);
