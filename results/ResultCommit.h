// Committing the round shown in the result window: the grid becomes the
// round's result records, the round is applied to the chart, the final and
// placement-match frames follow, the page is redrawn and the undo snapshot
// "試合結果更新" recorded. With sharing on, the other PCs' results are merged
// in before the round is applied and this PC's written after (ResultShare.h).
#pragma once

#include "results/ResultGrid.h"

// One entrant's cells of a grid row: the block at the column offset (7 × its
// position), the right half mirrored in the two-entrant layout.
void Grid_ResultCells(const Form8State& s, int row, int offset, int position, QString& score, QString& mark);

// The grid's records, one per entrant of every grid row (frame CurWaku, the
// round shown), appended to out.
void Kekka_GridRecords(const Document& d, const Form8State& s, std::vector<KekkaRec>& out);

// Replaces the result records of the current frame and the round shown by
// one record per entrant of every grid row.
void Kekka_FromGrid(Document& d, const Form8State& s);

// 更新OK. False when it stopped before the chart changed: an editor text
// that may not be stored, or sharing that cannot go on.
bool Form8_CmdOK(Document& d, Form8State& s);
