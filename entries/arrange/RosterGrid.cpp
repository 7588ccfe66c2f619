#include "entries/arrange/RosterGrid.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <numeric>
#include <optional>

void FlexGrid::SetRows(int n)
{
    n = std::max(0, n);
    const int cols = Cols();
    // Rows come and go at the end: the texts that stay are not copied.
    Cells.Cells.resize(size_t(n) * size_t(cols));
    Cells.Rows = n;
    Row = std::clamp(Row, 0, std::max(0, n - 1));
}

void FlexGrid::SetCols(int n)
{
    n = std::max(0, n);
    const int rows = Rows();
    StringGrid next;
    next.Resize(rows, n);
    const int keep = std::min(n, Cols());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < keep; ++c) next.Set(r, c, Cells.Get(r, c));
    Cells = std::move(next);
    Col = std::clamp(Col, 0, std::max(0, n - 1));
}

void FlexGrid::RemoveRow(int r)
{
    if (r < FixedRows || r >= Rows()) return;
    if (Rows() - FixedRows <= 1) {
        SetRows(FixedRows);
        return;
    }
    const int cols = Cols();
    Cells.Cells.erase(Cells.Cells.begin() + qsizetype(r) * cols, Cells.Cells.begin() + qsizetype(r + 1) * cols);
    --Cells.Rows;
    Row = std::clamp(Row, 0, std::max(0, Rows() - 1));
}

void FlexGrid::RemoveRows(int r, int n)
{
    if (r < FixedRows || r >= Rows() || n <= 0) return;
    // The rows below the fixed ones that RemoveRow would take away one by one
    // before reaching the last one, which it cuts to the fixed rows instead.
    const int all = std::min(n, Rows() - r);
    const int erase = std::min(all, Rows() - FixedRows - 1);
    if (erase > 0) {
        const int cols = Cols();
        Cells.Cells.erase(Cells.Cells.begin() + qsizetype(r) * cols, Cells.Cells.begin() + qsizetype(r + erase) * cols);
        Cells.Rows -= erase;
        Row = std::clamp(Row, 0, std::max(0, Rows() - 1));
    }
    for (int k = erase; k < all; ++k) RemoveRow(r);
}

void FlexGrid::InsertRow(int r)
{
    if (r < 0 || r > Rows()) return;
    const int cols = Cols();
    Cells.Cells.insert(Cells.Cells.begin() + qsizetype(r) * cols, size_t(cols), QString());
    ++Cells.Rows;
}

void FlexGrid::SwapCells(int a, int b, int from, int to)
{
    if (a == b || a < 0 || b < 0 || a >= Rows() || b >= Rows()) return;
    from = std::max(0, from);
    to = std::min(Cols() - 1, to);
    for (int c = from; c <= to; ++c)
        std::swap(
            Cells.Cells[size_t(a) * size_t(Cols()) + size_t(c)], Cells.Cells[size_t(b) * size_t(Cols()) + size_t(c)]);
}

SortKey SortKey_Of(const QString& cell)
{
    SortKey k;
    // Plain digits are read directly, and a cell holding kana or kanji is a
    // text at once: only the rest need the general number reader.
    const qsizetype n = cell.size();
    if (n > 0 && n <= 15) {
        bool digits = true;
        for (QChar c : cell)
            if (c < u'0' || c > u'9') {
                digits = false;
                break;
            }
        if (digits) {
            // Fifteen digits at most: the value is exact in a double.
            double v = 0;
            for (QChar c : cell) v = v * 10 + (c.unicode() - u'0');
            k.Number = true;
            k.Value = v;
            return k;
        }
    }
    for (QChar c : cell)
        if (c.unicode() > 0x3000 && c.unicode() < 0xFF00) {
            k.Text = cell;
            return k;
        }
    if (const auto v = rt::TryCDbl(cell)) {
        k.Number = true;
        k.Value = *v;
    } else {
        k.Text = cell;
    }
    return k;
}

namespace {
inline int compareKeys(const SortKey& a, const SortKey& b, SortMix mix)
{
    if (a.Number && b.Number) return a.Value < b.Value ? -1 : (b.Value < a.Value ? 1 : 0);
    if (a.Number != b.Number && mix == SortMix::NumbersFirst) return a.Number ? -1 : 1;
    // Compared as texts: a number by the cell's own text.
    return a.Text.compare(b.Text);
}
}   // namespace

int SortKey_Compare(const SortKey& a, const SortKey& b, SortMix mix)
{
    return compareKeys(a, b, mix);
}

void FlexGrid::SortRows(int first, int last, const std::vector<int>& keyCols, bool descending, SortMix mix)
{
    first = std::max(first, 0);
    last = std::min(last, Rows() - 1);
    const int n = last - first + 1;
    const int keys = int(keyCols.size());
    if (n < 2 || keys == 0) return;
    // The keys are read once; the sort moves row indexes only.
    std::vector<SortKey> key(size_t(n) * size_t(keys));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < keys; ++j) {
            SortKey& k = key[size_t(i) * size_t(keys) + size_t(j)];
            // The key views the grid's own cell (a column outside the grid
            // reads as an empty text).
            static const QString none;
            const int r = first + i, c = keyCols[size_t(j)];
            const QString& cell = Cells.Has(r, c) ? Cells.Cells[size_t(r) * size_t(Cols()) + size_t(c)] : none;
            k = SortKey_Of(cell);
            if (k.Number && mix == SortMix::AsText) k.Text = cell;
        }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int j = 0; j < keys; ++j) {
            const int c =
                compareKeys(key[size_t(a) * size_t(keys) + size_t(j)], key[size_t(b) * size_t(keys) + size_t(j)], mix);
            if (c != 0) return descending ? c > 0 : c < 0;
        }
        return false;
    });
    // The rows are put in their places along the permutation's cycles, so
    // each row moves once and only one row is held aside at a time.
    const int cols = Cols();
    auto at = [&](int i) { return Cells.Cells.begin() + qsizetype(first + i) * cols; };
    std::vector<QString> held(static_cast<size_t>(cols));
    std::vector<bool> placed(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        if (placed[size_t(i)] || order[size_t(i)] == i) continue;
        std::move(at(i), at(i + 1), held.begin());
        int j = i;
        while (order[size_t(j)] != i) {
            const int from = order[size_t(j)];
            std::move(at(from), at(from + 1), at(j));
            placed[size_t(j)] = true;
            j = from;
        }
        std::move(held.begin(), held.end(), at(j));
        placed[size_t(j)] = true;
    }
}

std::optional<int> Roster_SeedOf(const QString& cell)
{
    if (!rt::IsNumeric(cell)) return std::nullopt;
    const auto v = rt::TryCInt(cell);
    if (!v) return std::nullopt;
    return int(*v);
}

void RosterGrid_Init(const Document& d, FlexGrid& g)
{
    g.FixedRows = 1;
    g.SetCols(RosterCols);
    g.SetRows(2);
    for (int i = 1; i <= 6; ++i) g.ColWidth[size_t(i)] = rt::CInt(double(d.Sv.GridColWidth7[size_t(i)]));
    static const char* const headings[RosterCols] = {"0", "No", "選手名", "所属", "ｼｰﾄﾞ", "その他", "団体選手"};
    for (int c = 0; c < RosterCols; ++c) g.SetText(0, c, QString::fromUtf8(headings[c]));
    g.ColWidth[0] = 0;
    g.Row = 0;
    g.Col = 6;
}
