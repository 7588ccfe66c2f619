// The coordinates dialog (Form5) without its widgets: the X or Y coordinates
// of the selected elements in millimetres, and one coordinate given to all
// of them.
#pragma once

#include "model/Document.h"

#include <QString>
#include <QStringList>
#include <optional>

// The dialog's controls.
struct Form5State {
    QString Axis;        // "X" or "Y"
    QString Caption;     // "X座標ﾌﾟﾛﾊﾟﾃｨ"
    QString Label2;      // "選択中のX座標(mm)"
    QStringList List1;   // the coordinates, sorted
    QString Text1;       // the coordinate to set
    int Focus = 0;       // 1: Text1 after a refused OK
};

// Twips as the dialogs show millimetres: twips / 56.7 formatted "##0.0"
// (567 twips "10.0").
QString Coord_MmText(Single twips);

// The X (x true) or Y coordinate in twips of the element a selection entry
// names; nullopt for a kind the dialog does not move or a missing element.
std::optional<Single> Coord_Of(const Document& d, const SelEntry& e, bool x);

// Lists the coordinates of the selection (d.SelList 1..SelCount) on the axis
// d.CoordAxis asks for, sorted by the positions stored in the entries.
void Form5_Load(Document& d, Form5State& s);
// A list item was picked: Text1 takes it.
void Form5_List1Click(Form5State& s, int index);
// OK: a message and false when Text1 holds no number; otherwise every
// selected element takes the coordinate (frames laid out again with their
// contents), the page is redrawn and "<axis>座標揃え" recorded. True when
// the dialog is to close.
bool Form5_CmdOK(Document& d, Form5State& s);
