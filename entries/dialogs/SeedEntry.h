// The seed entry window's logic (ｼｰﾄﾞ入力): a player grid copied from the
// player list, a seed list filled by double-clicks, by ｼｰﾄﾞのみセット or by
// dragging, and シードﾞ更新, which writes the seed numbers into the list's
// ｼｰﾄﾞ column. The window (FormO) shows this state and passes its events in.
#pragma once

#include "entries/arrange/RosterGrid.h"
#include "model/Document.h"

#include <array>

// Columns of the seed list.
enum SeedListColumn : int { SlRow = 0, SlSeed = 1, SlNo = 2, SlName = 3, SlSyozoku = 4, SlOther = 5, SlOldSeed = 6 };
constexpr int PlayerGridCols = 6;
constexpr int SeedListCols = 7;
constexpr int PlayerGridRowHeight = 270, SeedListRowHeight = 250;

class SeedEntry {
public:
    explicit SeedEntry(Document& d) : d(d) {}

    Document& d;
    FlexGrid MSFlexGrid1;                              // the player grid: column 0 the list row, 1..5 No..その他
    FlexGrid MSFlexGrid2;                              // the seed list
    std::array<Integer, PlayerGridCols> SortOrder{};   // 1 ascending, 2 descending
    Integer DragRow = 0;
    Integer SeedCol = RcSeed;
    Integer FocusCol = 0;   // noted by PlayerGrid_SortFocus; nothing reads it
    QString StatusText;     // the status bar's first panel
    bool CmdSheedUpdtEnabled = false;
    bool Enabled = true;

    // Fills both grids from the list grid (its trailing blank row left out).
    void Form_Load(const FlexGrid& list);
    void MSFlexGrid1_Click(int row, int col);
    void MSFlexGrid1_DblClick(int row);
    void MSFlexGrid2_DblClick(int row);
    // A left press on a seed-list data row begins a drag of that row.
    bool MSFlexGrid2_MouseDown(int button, int row);
    void MSFlexGrid2_DragDrop(int row);
    void CmdSheedSet_Click();   // ｼｰﾄﾞのみセット
    void CmdBack_Click();       // 全て戻す
    // シードﾞ更新: writes the seed numbers into the list grid's ｼｰﾄﾞ cells and
    // records the chart snapshot; the window closes afterwards.
    void CmdSheedUpdt_Click(FlexGrid& list);

    static void Grid_RemoveRow(FlexGrid& g, int row);
    void SeedList_Renumber();
    void PlayerGrid_SortBy(int col);
    bool Seeds_CheckSequence(int& smallest, int& largest);
    void SheedUpdt_EnabledSet();
    void StatusBar_Set();
    // Not called by the window.
    static int Grid_EnsureBlankRow(FlexGrid& g);
    void PlayerGrid_SortFocus(int col);

private:
    void toSeedList(int playerRow, int seedRow);
    void toPlayerGrid(int seedRow);
};
