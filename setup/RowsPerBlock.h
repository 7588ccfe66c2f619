// Rows per block (the window FormJ): the blocks of the group being set up,
// one row each, and the OK that writes the counts the user typed into the
// work tables of the basic settings.
#pragma once

#include "model/Document.h"

#include <QString>
#include <vector>

struct BlockRow {
    int Page = 0;     // page position in the group
    int Across = 0;   // block across (pair); 0 not shown
    QString Side;     // "L" / "R", or "" when not shown
    QString Count;    // rows of the block, as typed
};

// The rows of the grid: for a two-sided group page × across × side, else one
// row per page.
std::vector<BlockRow> FormJ_Rows(const Document& d, bool twoSided);

// OK: every count must be a number of 2 or more and they must add up to the
// work record's entry count (else the message, and false: the window stays).
// Changed counts rebuild GroupBlockTable and GroupEntryList block by block.
bool FormJ_OK(Document& d, const std::vector<BlockRow>& rows);

// Closing without OK: when the counts add up and one of them changed, asks
// whether to apply them and, on Yes, runs OK.
void FormJ_Unload(Document& d, const std::vector<BlockRow>& rows);
