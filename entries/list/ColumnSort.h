// The one order of the roster grids' sorts (the list's column sorts, the seed
// window's player grid): a text that reads as a number compares by value,
// numbers come before other texts, other texts compare as text, and rows with
// equal keys keep their order.
#pragma once

#include "entries/arrange/RosterGrid.h"

#include <QString>
#include <vector>

// Sorts rows first..last of the grid by the key columns, the first column
// deciding and each further one only between rows equal in all before it.
// Descending reverses the order of unequal keys; equal keys keep their
// order either way. Rows outside first..last and the columns' count stay.
// Numbers come before texts.
inline void Grid_SortRows(FlexGrid& g, int first, int last, const std::vector<int>& keyCols, bool descending)
{
    g.SortRows(first, last, keyCols, descending, SortMix::NumbersFirst);
}
