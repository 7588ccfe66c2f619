#include "entries/arrange/RosterGrid.h"

#include "platform/Runtime.h"

#include <algorithm>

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
        Cells.Cells.erase(Cells.Cells.begin() + qsizetype(r) * cols,
                          Cells.Cells.begin() + qsizetype(r + erase) * cols);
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
