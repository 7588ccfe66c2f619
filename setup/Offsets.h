// Layout offsets of a frame (the window FormW): seven spacings in millimetres,
// written on OK to the frames of the chosen scope, with the element kinds that
// depend on them laid out again.
#pragma once

#include "model/Document.h"

#include <QString>
#include <array>

constexpr int OffsetFields = 7;

struct OffsetsState {
    QString Caption;
    // 0 names, 1 block gap, 2 words, 3 match numbers (schedule texts and
    // details too), 4 scores, 5 affiliations, 6 schedule texts beyond the
    // match numbers
    std::array<QString, OffsetFields> Text;
    std::array<QString, OffsetFields> Saved;   // the texts as loaded
    bool GapEnabled = false;
    int Focus = -1;
};

void FormW_Load(Document& d, OffsetsState& s);
void FormW_CmdCancel(OffsetsState& s);
// True when applied (the window closes).
bool FormW_CmdOK(Document& d, OffsetsState& s);
