// The frame type of final and placement-match frames (the window FormA): the
// layout, the writing direction of the names and, for a final frame, its size
// as a best count.
#pragma once

#include "model/Document.h"

#include <QString>
#include <array>

struct FrameTypeState {
    QString Caption;
    bool Final = false;   // level 1
    int Optype = 0;       // layout 1..4
    std::array<bool, 5> OptypeEnabled{false, true, true, true, true};
    bool VHShown = false;                    // writing-direction options shown (layout 1)
    int OptVH = 2;                           // 1 縦書き, 2 横書き
    int OptBest = 0;                         // 32, 16, 8, 4, 2 chosen; 0 none
    std::array<bool, 33> OptBestEnabled{};   // by best count
    WakuRec Work;                            // work copy of the current frame
};

// False when there is no current frame or it is a block frame (level 0): the
// window closes at once.
bool FormA_Load(Document& d, FrameTypeState& s);
void FormA_OptBest_Click(Document& d, FrameTypeState& s, int best);
void FormA_Optype_MouseUp(Document& d, FrameTypeState& s, int layout);

// The frame record OK writes: type, blocks, name orientation and, for a final
// frame, the entry count and rounds of the chosen best count.
WakuRec FormA_NewRecord(const Document& d, const FrameTypeState& s);

// OK: writes the record, builds the frame again for it (entries, name rows
// keeping their names, lines), redraws and records "枠タイプ変更".
void FormA_CmdOK(Document& d, FrameTypeState& s);
