// A roster grid held as data (the player list's grid and the league window's
// roster grid): texts by row and column, one fixed heading row, the current
// cell and the column widths; and its empty seven-column layout.
#pragma once

#include "model/Document.h"
#include "model/StringGrid.h"

#include <array>
#include <optional>
#include <vector>

// Columns of a roster grid.
enum RosterColumn : int { RcRowNo = 0, RcNo = 1, RcName = 2, RcSyozoku = 3, RcSeed = 4, RcOther = 5, RcMember = 6 };
constexpr int RosterCols = 7;
// Every row of a roster grid is this high (twips).
constexpr int RosterRowHeight = 270;

// How a cell that reads as a number and one that does not compare in a sort.
enum class SortMix { AsText, NumbersFirst };

// One cell read as a sort key: its value when it reads as a number. Text
// views the cell itself, so a key lives no longer than its cell.
struct SortKey {
    bool Number = false;
    double Value = 0;
    QStringView Text;
};

SortKey SortKey_Of(const QString& cell);
// Negative, 0 or positive as a sorts before, with or after b in ascending order.
int SortKey_Compare(const SortKey& a, const SortKey& b, SortMix mix = SortMix::NumbersFirst);

struct FlexGrid {
    StringGrid Cells;                             // Rows × Cols texts, row 0 the headings
    std::array<Integer, RosterCols> ColWidth{};   // twips; 0 hides the column
    int FixedRows = 1;
    int Row = 0, Col = 0;   // the current cell

    int Rows() const { return Cells.Rows; }
    int Cols() const { return Cells.Cols; }
    // A cell outside the grid reads as "" and is not written.
    QString Text(int r, int c) const { return Cells.Get(r, c); }
    void SetText(int r, int c, const QString& s) { Cells.Set(r, c, s); }
    // Sets the row count: rows are cut or added (empty) at the end; the
    // texts of the rows that stay are kept.
    void SetRows(int n);
    // Sets the column count the same way.
    void SetCols(int n);
    // Adds one empty row at the end.
    void AddRow() { SetRows(Rows() + 1); }
    // Removes row r, the rows below move up. The last row below the fixed
    // rows cannot go: the grid is cut to its fixed rows instead.
    void RemoveRow(int r);
    // Removes rows r..r+n-1 at once, as n RemoveRow(r) calls would.
    void RemoveRows(int r, int n);
    // Inserts one empty row at r (0..Rows()); the rows from r move down.
    void InsertRow(int r);
    // Exchanges the cells of columns from..to of rows a and b.
    void SwapCells(int a, int b, int from, int to);
    // The grid's one row sort: rows first..last ordered by the key columns,
    // the first column deciding and each next one only between rows equal in
    // all before it. A cell that reads as a number compares by value with
    // another number; a number and a text compare as texts (SortMix::AsText)
    // or the number first (SortMix::NumbersFirst). Descending reverses every
    // column alike. Rows equal in every key keep their order. Whole rows move.
    void SortRows(
        int first, int last, const std::vector<int>& keys, bool descending = false, SortMix mix = SortMix::AsText);
};

// The seed number of a ｼｰﾄﾞ cell: its value rounded to a whole number
// (halves to even) when the cell reads as a number that fits 16 bits.
std::optional<int> Roster_SeedOf(const QString& cell);

// Gives the grid the empty roster layout: two rows (the headings and row 1,
// which keeps its texts), seven columns, the widths of columns 1..6 from the
// stored list widths (to whole twips, halves to even), column 0 hidden, the
// current cell at the heading of column 6.
void RosterGrid_Init(const Document& d, FlexGrid& g);
