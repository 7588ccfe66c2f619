/*
 * Holds the seed entry window's state: a player grid copied from the list grid and a seed list
 * whose row number is the seed. Double-clicks move a player between the grids, ｼｰﾄﾞのみセット moves
 * every player whose existing seed continues the list, and dragging swaps players between seed
 * rows. Column 0 of the player grid and SlRow of the seed list carry the list row number, which
 * CmdSheedUpdt_Click uses to write each seed back into the list grid. Each change ends by
 * refreshing StatusText and the enabled state of シードﾞ更新.
 */
#include "entries/dialogs/SeedEntry.h"

#include "entries/list/ColumnSort.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <vector>

namespace {

// Player-grid column → seed-list column; the seed list's column 1 holds the seed.
constexpr int ToSeedList[PlayerGridCols] = {SlRow, SlNo, SlName, SlSyozoku, SlOldSeed, SlOther};

// This leaves one fixed heading row, no data rows, and the cursor on the heading.
void setUp(FlexGrid& g, int cols)
{
    g.FixedRows = 1;
    g.SetCols(cols);
    g.SetRows(1);
    g.Row = 0;
    g.Col = 0;
}

}   // namespace

void SeedEntry::Form_Load(const FlexGrid& list)
{
    // SortOrder 1 on every column means the first heading click switches that column to 2 and
    // sorts descending.
    SeedCol = RcSeed;
    SortOrder.fill(1);
    setUp(MSFlexGrid1, PlayerGridCols);
    MSFlexGrid1.ColWidth = {};
    // Column 0, the list row number, keeps width 0 and is not shown.
    for (int c = 1; c < PlayerGridCols; ++c)
        MSFlexGrid1.ColWidth[size_t(c)] = rt::CInt(double(d.Sv.GridColWidth7[size_t(c)]));
    // Rows 0 .. Rows-2 are the heading and the players; the list's trailing blank row is left out.
    // Each row's number goes into column 0 as its link back to the list.
    for (int i = 0; i <= list.Rows() - 2; ++i) {
        if (i > 0) MSFlexGrid1.AddRow();
        MSFlexGrid1.SetText(i, 0, QString::number(i));
        for (int c = 1; c < PlayerGridCols; ++c) MSFlexGrid1.SetText(i, c, list.Text(i, c));
    }
    setUp(MSFlexGrid2, SeedListCols);
    // The link column and the old-seed column get width 0.
    MSFlexGrid2.ColWidth = {0, 450, 400, 1400, 700, 400, 0};
    const char* headings[] = {"", "ｼｰﾄﾞ", "No", "選手名", "所属", "その他", ""};
    for (int c = 0; c < SeedListCols; ++c) MSFlexGrid2.SetText(0, c, QString::fromUtf8(headings[c]));
    DragRow = 0;
    StatusBar_Set();
    SheedUpdt_EnabledSet();
}

void SeedEntry::StatusBar_Set()
{
    // The count is the player grid's data rows, without the heading.
    StatusText = QStringLiteral("ﾚｺｰﾄﾞ数:") + QString::number(MSFlexGrid1.Rows() - 1);
}

void SeedEntry::SheedUpdt_EnabledSet()
{
    // シードﾞ更新 is enabled only while the seed list has at least one player.
    CmdSheedUpdtEnabled = MSFlexGrid2.Rows() - 1 >= 1;
}

void SeedEntry::Grid_RemoveRow(FlexGrid& g, int row)
{
    if (row < 1 || row >= g.Rows()) return;
    // When the only data row goes, the grid is cut back to its heading with SetRows(1) instead of
    // RemoveRow.
    if (row == 1 && g.Rows() == 2) g.SetRows(1);
    else g.RemoveRow(row);
}

void SeedEntry::SeedList_Renumber()
{
    // Seeds are always the row positions 1..n, so removing a row closes the gap.
    for (int r = 1; r < MSFlexGrid2.Rows(); ++r) MSFlexGrid2.SetText(r, SlSeed, QString::number(r));
}

void SeedEntry::toSeedList(int playerRow, int seedRow)
{
    // The seed column itself is not touched; the caller sets or keeps it.
    for (int c = 0; c < PlayerGridCols; ++c)
        MSFlexGrid2.SetText(seedRow, ToSeedList[c], MSFlexGrid1.Text(playerRow, c));
}

void SeedEntry::toPlayerGrid(int seedRow)
{
    // A returning player is appended at the end, and callers sort afterwards.
    MSFlexGrid1.AddRow();
    const int r = MSFlexGrid1.Rows() - 1;
    for (int c = 0; c < PlayerGridCols; ++c) MSFlexGrid1.SetText(r, c, MSFlexGrid2.Text(seedRow, ToSeedList[c]));
}

void SeedEntry::PlayerGrid_SortBy(int col)
{
    if (col < 0 || col >= PlayerGridCols) return;
    Grid_SortRows(MSFlexGrid1, 1, MSFlexGrid1.Rows() - 1, {col}, SortOrder[size_t(col)] == 2);
}

void SeedEntry::MSFlexGrid1_Click(int row, int col)
{
    if (row < 0 || row >= MSFlexGrid1.Rows() || col < 0 || col >= PlayerGridCols) return;
    MSFlexGrid1.Row = row;
    Integer& order = SortOrder[size_t(col)];
    // Every click flips this column's order, on the heading or on a data row, but only a heading
    // click sorts.
    order = order == 1 ? 2 : 1;
    if (row == 0) PlayerGrid_SortBy(col);
}

void SeedEntry::MSFlexGrid1_DblClick(int row)
{
    if (row < 1 || row >= MSFlexGrid1.Rows()) return;
    MSFlexGrid1.Row = row;
    MSFlexGrid2.AddRow();
    const int n = MSFlexGrid2.Rows() - 1;
    // The new row's number is the next seed, so double-clicking gives seeds in click order.
    MSFlexGrid2.SetText(n, SlSeed, QString::number(n));
    toSeedList(row, n);
    Grid_RemoveRow(MSFlexGrid1, row);
    StatusBar_Set();
    SheedUpdt_EnabledSet();
}

void SeedEntry::MSFlexGrid2_DblClick(int row)
{
    if (row < 1 || row >= MSFlexGrid2.Rows()) return;
    MSFlexGrid2.Row = row;
    toPlayerGrid(row);
    Grid_RemoveRow(MSFlexGrid2, row);
    SeedList_Renumber();
    // This uses the No column's current order, which the last heading click on it may have flipped
    // to descending.
    PlayerGrid_SortBy(RcNo);
    StatusBar_Set();
    SheedUpdt_EnabledSet();
}

void SeedEntry::CmdBack_Click()
{
    Enabled = false;
    const int n = MSFlexGrid2.Rows() - 1;
    for (int i = 0; i < n; ++i) {
        // Row 1 is always taken, so players return in seed order; they are then sorted on the list
        // row number in that column's current order.
        toPlayerGrid(1);
        Grid_RemoveRow(MSFlexGrid2, 1);
    }
    PlayerGrid_SortBy(0);
    StatusBar_Set();
    SheedUpdt_EnabledSet();
    Enabled = true;
}

bool SeedEntry::Seeds_CheckSequence(int& smallest, int& largest)
{
    // If no player has a numeric seed, smallest stays 32767 and the check fails with the message.
    smallest = 32767;
    largest = 0;
    std::vector<int> count(size_t(MSFlexGrid1.Rows()) + 1, 0);
    for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
        const QString cell = MSFlexGrid1.Text(r, SeedCol);
        if (!rt::IsNumeric(cell)) continue;
        // A seed the counters cannot hold ends the check without a word.
        const auto v = rt::TryCInt(cell);
        // The counters hold seeds 0 .. the player grid's Rows(), so a larger seed, a negative one
        // or one too big for an int returns false without a message.
        if (!v || *v < 0 || *v >= int(count.size())) return false;
        ++count[size_t(*v)];
        smallest = std::min<int>(smallest, *v);
        largest = std::max<int>(largest, *v);
    }
    // The existing seeds must continue the seed list and appear once each. For example, with 2
    // seeds placed (Rows 3), seeds 3, 4 and 5 once each pass; a missing 4 or a second 3 fails.
    bool ok = smallest == MSFlexGrid2.Rows();
    for (int v = smallest; ok && v <= largest; ++v) ok = count[size_t(v)] == 1;
    if (!ok) UI().MsgBox(QStringLiteral("シート番号が連続していません"), MsgButtons::OK);
    return ok;
}

void SeedEntry::CmdSheedSet_Click()
{
    int smallest = 0, largest = 0;
    if (!Seeds_CheckSequence(smallest, largest)) return;
    Enabled = false;
    // Empty seed rows smallest..largest are added first, so each player's seed is the row number
    // it is copied into.
    for (int v = smallest; v <= largest; ++v) {
        MSFlexGrid2.AddRow();
        const int n = MSFlexGrid2.Rows() - 1;
        MSFlexGrid2.SetText(n, SlSeed, QString::number(n));
    }
    const int steps = MSFlexGrid1.Rows() - 1;
    int r = 1;
    // r only advances past rows that stay, since a removal moves the next row up; steps bounds the
    // loop at the starting count.
    for (int i = 0; i < steps && r < MSFlexGrid1.Rows(); ++i) {
        const auto s =
            rt::IsNumeric(MSFlexGrid1.Text(r, SeedCol)) ? rt::TryCInt(MSFlexGrid1.Text(r, SeedCol)) : std::nullopt;
        // After the sequence check, every numeric seed lies in the rows just added, so no placed
        // player is overwritten.
        if (s && *s >= 1 && *s < MSFlexGrid2.Rows()) {
            toSeedList(r, *s);
            Grid_RemoveRow(MSFlexGrid1, r);   // the next row moves up into r
        } else {
            ++r;
        }
    }
    StatusBar_Set();
    SheedUpdt_EnabledSet();
    Enabled = true;
}

bool SeedEntry::MSFlexGrid2_MouseDown(int button, int row)
{
    // Only the left button (1) on a data row starts a drag.
    if (button != 1 || row < 1 || row >= MSFlexGrid2.Rows()) return false;
    MSFlexGrid2.Row = row;
    DragRow = Integer(row);
    return true;
}

void SeedEntry::MSFlexGrid2_DragDrop(int row)
{
    if (row < 1 || row >= MSFlexGrid2.Rows()) return;
    MSFlexGrid2.Row = row;
    // A drop on the source row, or with no valid source row, only moves the cursor.
    if (row == DragRow || DragRow < 1 || DragRow >= MSFlexGrid2.Rows()) return;
    for (int c = 0; c < SeedListCols; ++c) {
        // The seed column stays, so the two players swap seeds rather than rows.
        if (c == SlSeed) continue;
        const QString t = MSFlexGrid2.Text(DragRow, c);
        MSFlexGrid2.SetText(DragRow, c, MSFlexGrid2.Text(row, c));
        MSFlexGrid2.SetText(row, c, t);
    }
}

void SeedEntry::CmdSheedUpdt_Click(FlexGrid& list)
{
    for (int r = 1; r < MSFlexGrid2.Rows(); ++r) {
        // SlRow holds the list row number copied from the player grid's column 0.
        const QString link = MSFlexGrid2.Text(r, SlRow);
        if (!rt::IsNumeric(link)) continue;
        const auto row = rt::TryCLng(link);
        // Only rows of the list (its trailing blank row excluded) are written.
        if (!row || *row < 1 || *row > list.Rows() - 2) continue;
        // List rows not in the seed list keep whatever seed they already had.
        list.SetText(int(*row), RcSeed, MSFlexGrid2.Text(r, SlSeed));
    }
    Undo_Save(d, QStringLiteral("シード更新"));
}

int SeedEntry::Grid_EnsureBlankRow(FlexGrid& g)
{
    const int last = g.Rows() - 1;
    // A row is appended, with " " in column 0, when the grid has no rows or its last row has a
    // number in column 1; otherwise the last row is reused. The index of the last row is returned.
    if (last < 0 || rt::IsNumeric(g.Text(last, 1))) {
        g.AddRow();
        g.SetText(g.Rows() - 1, 0, QStringLiteral(" "));
    }
    return g.Rows() - 1;
}

void SeedEntry::PlayerGrid_SortFocus(int col)
{
    FocusCol = Integer(col);
    MSFlexGrid1.Col = std::clamp(col, 0, PlayerGridCols - 1);
    // This always sorts ascending whatever SortOrder says, then puts the cursor on the first data
    // row (or the heading when there is none) in column 1.
    Grid_SortRows(MSFlexGrid1, 1, MSFlexGrid1.Rows() - 1, {col}, false);
    MSFlexGrid1.Row = std::min(1, MSFlexGrid1.Rows() - 1);
    MSFlexGrid1.Col = 1;
}
