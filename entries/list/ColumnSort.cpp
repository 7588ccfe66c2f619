/*
 * Turns cell texts into sort keys and sorts a range of grid rows by them. Each row's keys are read
 * once into a flat table, a stable sort orders row indexes over that table, and then whole rows of
 * cells are moved into their new places through a scratch buffer. A text that converts to a number
 * sorts by its value, and numbers come before other texts.
 */
#include "entries/list/ColumnSort.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <numeric>

SortKey SortKey_Of(const QString& cell)
{
    SortKey k;
    // A text that rt::TryCDbl converts is kept as a number; any other text, the empty one
    // included, is kept as text.
    if (const auto v = rt::TryCDbl(cell)) {
        k.Number = true;
        k.Value = *v;
    } else {
        k.Text = cell;
    }
    return k;
}

int SortKey_Compare(const SortKey& a, const SortKey& b)
{
    // A number sorts before a text, whatever their values: "12" against "abc" gives -1.
    if (a.Number != b.Number) return a.Number ? -1 : 1;
    if (a.Number) return a.Value < b.Value ? -1 : (b.Value < a.Value ? 1 : 0);
    return QString::compare(a.Text, b.Text);
}

void Grid_SortRows(FlexGrid& g, int first, int last, const std::vector<int>& keyCols, bool descending)
{
    first = std::max(first, 0);
    last = std::min(last, g.Rows() - 1);
    const int n = last - first + 1;
    const int keys = int(keyCols.size());
    // Fewer than two rows after clamping, or no key column, leaves the grid unchanged.
    if (n < 2 || keys == 0) return;
    // The keys are read once; the sort moves row indexes only.
    std::vector<SortKey> key(size_t(n) * size_t(keys));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < keys; ++j) key[size_t(i) * size_t(keys) + size_t(j)] = SortKey_Of(g.Text(first + i, keyCols[size_t(j)]));
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Ties return false, so the stable sort keeps equal rows in their order; descending flips only
    // unequal comparisons.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int j = 0; j < keys; ++j) {
            const int c = SortKey_Compare(key[size_t(a) * size_t(keys) + size_t(j)], key[size_t(b) * size_t(keys) + size_t(j)]);
            if (c != 0) return descending ? c > 0 : c < 0;
        }
        return false;
    });
    const int cols = g.Cols();
    // Whole rows are moved, every column with them, so a row's cells stay together outside the key
    // columns.
    std::vector<QString> moved(size_t(n) * size_t(cols));
    // Cells.Cells holds the cells row by row with cols cells to a row, so row r starts at r * cols
    // (row 3 of five columns starts at 15).
    auto at = [&](int r) { return g.Cells.Cells.begin() + qsizetype(r) * cols; };
    for (int i = 0; i < n; ++i)
        std::move(at(first + order[size_t(i)]), at(first + order[size_t(i)] + 1), moved.begin() + qsizetype(i) * cols);
    std::move(moved.begin(), moved.end(), at(first));
}
