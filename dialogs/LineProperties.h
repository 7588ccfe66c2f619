// The line properties dialog (FormT) without its widgets: the kind, width
// and colour of one line or of a selected group of lines, and the start and
// end point in millimetres of a single free line, given to the lines on OK.
#pragma once

#include "model/Document.h"

#include <QString>
#include <array>

// The dialog's controls and working values.
struct FormTState {
    // What is edited, taken at load: "L5" or "BL" a single free or
    // schedule-table line, "G5" a group of free lines, a bracket-line kind
    // ("L1", "L2", "L3") or a line-group code for the others.
    QString SelKind;
    SelEntry Target;            // the element under the press at load
    LineStyle EditStyle;        // the working style
    int OptWid = 0;             // width option chosen, 1..4; 0 none
    int CmbLineKind = 0;        // item chosen: 0 "実線", 1 "点線"
    Long PreviewColor = 0;      // colour of the four previews Line1(1..4)
    int Line1BorderStyle = 1;   // the 1-pixel preview: 1 solid, 3 dotted
    bool Frame2Visible = false;
    int Height = 2760;   // window height, twips
    // The coordinate boxes X1, Y1 (index 1) and X2, Y2 (index 2) in mm, their
    // texts as loaded, and the line as loaded (twips).
    std::array<QString, 3> TextX, TextY, TagX, TagY;
    Single LoadX = 0, LoadY = 0, LoadDX = 0, LoadDY = 0;
};

// The window heights with and without the coordinate boxes (twips).
constexpr int FormTHeightWithPoints = 4350;
constexpr int FormTHeightStyleOnly = 2760;

// Line list 5 for free and schedule-table lines ("L5", "BL", "G5"), else
// line list 1 (bracket lines).
int FormT_TargetList(const QString& selKind);

// Loads the style of the line edited (the first member of the group that
// belongs to the target list, else the line of the last hit test) and, for a
// single free line, its two end points.
void FormT_Load(Document& d, FormTState& s);
// Width option i (1..4) chosen.
void FormT_OptWidClick(FormTState& s, int i);
// Kind list item chosen (0 solid, 1 dotted).
void FormT_CmbLineKindClick(FormTState& s, int item);
// The colour through the colour dialog; false when it was cancelled.
bool FormT_CmdColor(FormTState& s);
// Gives the interned style to the group members of the target list (or,
// without a group, to the line e) and returns its index; 0 when the style
// pool is full (nothing changed).
Integer Lines_SetStyle(Document& d, int list, const SelEntry& e, const LineStyle& style);
// OK: the style to the lines, a single free line's end points from the boxes
// (a box still showing its loaded text keeps the loaded value, a box that is
// no number changes nothing), markers hidden, page redrawn, undo
// "線種プロパティ変更". The dialog then closes.
void FormT_CmdOK(Document& d, FormTState& s);
