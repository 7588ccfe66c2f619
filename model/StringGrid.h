// A grid of texts held as data (rows × columns, row 0 the header): the copy of
// the player list grid that travels with each undo snapshot.
#pragma once

#include <QString>
#include <vector>

struct StringGrid {
    int Rows = 0;
    int Cols = 0;
    std::vector<QString> Cells;   // row-major, Rows × Cols

    // Sets the size; every cell becomes empty.
    void Resize(int rows, int cols)
    {
        Rows = rows < 0 ? 0 : rows;
        Cols = cols < 0 ? 0 : cols;
        Cells.assign(size_t(Rows) * size_t(Cols), QString());
    }
    bool Has(int r, int c) const { return r >= 0 && r < Rows && c >= 0 && c < Cols; }
    // A cell outside the grid reads as "" and is not written.
    QString Get(int r, int c) const { return Has(r, c) ? Cells[size_t(r) * size_t(Cols) + size_t(c)] : QString(); }
    void Set(int r, int c, const QString& s)
    {
        if (Has(r, c)) Cells[size_t(r) * size_t(Cols) + size_t(c)] = s;
    }
    bool operator==(const StringGrid&) const = default;
};
