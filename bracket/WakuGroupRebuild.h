// Re-creating the block frames of a frame group from a work record and a
// block table, one frame per page, opening or closing frame positions after
// the group and moving the group's elements to the frame and row where their
// entry now stands.
#pragma once

#include "model/BlockTable.h"
#include "model/Document.h"

// Frames sp..ee become copies of the work record, one per page from frame
// sp's page on: frame number, page, first entry number, entry count (the sum
// of the table's plane j for frame sp + j - 1) and the group id of frame sp
// (a new id when it has none); frames after sp take the printable area as
// their rectangle. When the number of frames changes (ep != ee) the frames
// after the group move up or down so that frame numbers stay contiguous, and
// the elements of the old frames sp..ep move, row by row in frame and row
// order, to the new frames.
void WakuGroup_Rebuild(Document& d, const WakuRec& work, const BlockTableT& table, int sp, int ep, int ee);

// Opens (mode 1, ee > ep) ee - ep empty frame positions after frame ep (the
// frames standing on frame ep's page or later move ee - ep pages on, and the
// page count grows by as much), or
// closes (any mode other than 0 and 1, ee < ep) positions ee + 1..ep, deleting
// those frames with whatever they still own; the frames after them and every
// element, entry and result that names them are renumbered. Mode 0 does
// nothing.
void Waku_ShiftAfter(Document& d, int ep, int ee, int mode);
