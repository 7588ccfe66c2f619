// Layout offsets of a frame (the window FormW): six spacings in millimetres,
// written on OK to the frames of the chosen scope, with the element kinds that
// depend on them laid out again.
#pragma once

#include "model/Document.h"

#include <QString>
#include <array>

struct OffsetsState {
    QString Caption;
    std::array<QString, 6> Text;    // 0 names, 1 block gap, 2 words, 3 match numbers, 4 scores, 5 affiliations
    std::array<QString, 6> Saved;   // the texts as loaded
    bool GapEnabled = false;
    int Focus = -1;
};

void FormW_Load(Document& d, OffsetsState& s);
void FormW_CmdCancel(OffsetsState& s);
// True when applied (the window closes).
bool FormW_CmdOK(Document& d, OffsetsState& s);
