// The tower width of a frame (the window FormE): the round pitch set by hand,
// and back to the computed width.
#pragma once

#include "model/Document.h"

#include <QString>

struct TowerWidthState {
    QString Text;        // the width in millimetres, as shown or typed
    QString Saved;       // the text last shown by the window
    Single Loaded = 0;   // the pitch at load, twips
};

void FormE_Load(Document& d, TowerWidthState& s);
// True when applied (the window closes).
bool FormE_CmdOK(Document& d, TowerWidthState& s);
void FormE_自動に戻す(Document& d, TowerWidthState& s);
