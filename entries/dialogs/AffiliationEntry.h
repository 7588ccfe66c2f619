// The affiliation entry window's logic (所属入力): up to three number ranges,
// each with an affiliation written into the 所属 cells of the list rows whose
// No lies in it, the checks of the number boxes, and the order in which a
// No-cell click fills them. The window (Form3) shows this state.
#pragma once

#include "entries/arrange/RosterGrid.h"
#include "model/Document.h"

#include <array>

struct AffiliationLines {
    std::array<QString, 3> SrtID, EndID, zokusei;
};

// The warning a number box shows for its text ("" when the text is empty or
// a whole number of 1 or more that fits 16 bits); start picks the wording.
QString AffiliationBox_Check(const QString& text, bool start);
// True when some list row (1 .. Rows - 2) has a No that is not a number.
bool Affiliation_NeedsNumbers(const FlexGrid& list);
// The number box a No-cell click fills: 0..5 for SrtID(0), EndID(0),
// SrtID(1), …, the first that is empty; -1 when all are filled.
int AffiliationBox_FirstEmpty(const AffiliationLines& lines);
// 所属更新: writes each line's affiliation into the rows of its range, then
// records the chart snapshot "所属更新" (also when nothing matched).
void Affiliation_Apply(Document& d, FlexGrid& list, const AffiliationLines& lines);
