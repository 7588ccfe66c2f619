// The rebuild after a load: the entry records, result records, lookup
// indexes, block table and every frame's layout are computed again from the
// loaded elements; and the result index the bracket code uses.
#pragma once

#include "model/Document.h"

// Rebuilds every derived table after a file or snapshot was loaded, lays out
// every frame, returns to PrevPage and selects its first frame.
void Doc_RebuildAfterLoad(Document& d);

// Entry records from the legacy entry links of old files, or else from the NI
// texts; then seeds, line steps and the four texts of each entry.
void EntryList_Rebuild(Document& d);
// Result records from the winner flags of the bracket lines and the score
// texts, when the load brought none.
void KekkaList_Rebuild(Document& d);
// The winner row of each won L2 line whose winner row is unset.
void WinLines_FillWinnerRow(Document& d);
// Block table and block rows from the name boxes.
void BlockTable_Rebuild(Document& d);

// (row, round, frame) → position in TpItem of the live score text.
void Index_Scores(const Document& d, Table<Integer, 3>& table);
// (number, round, frame) → position in KekkaList of the result.
void Index_Kekka(const Document& d, Table<Integer, 3>& table);
