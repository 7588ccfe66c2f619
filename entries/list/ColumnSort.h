// The one order of the roster grids' sorts (the list's column sorts, the seed
// window's player grid): a text that reads as a number compares by value,
// numbers come before other texts, other texts compare as text, and rows with
// equal keys keep their order.
#pragma once

#include "entries/arrange/RosterGrid.h"

#include <QString>
#include <vector>

// One cell read as a sort key.
struct SortKey {
    bool Number = false;
    double Value = 0;
    QString Text;
};

SortKey SortKey_Of(const QString& cell);
// Negative, 0 or positive as a sorts before, with or after b in ascending order.
int SortKey_Compare(const SortKey& a, const SortKey& b);

// Sorts rows first..last of the grid by the key columns, the first column
// deciding and each further one only between rows equal in all before it.
// Descending reverses the order of unequal keys; equal keys keep their
// order either way. Rows outside first..last and the columns' count stay.
void Grid_SortRows(FlexGrid& g, int first, int last, const std::vector<int>& keyCols, bool descending);
