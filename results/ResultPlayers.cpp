/*
 * Copies the entrants of the shown round's grid rows into the player list. Form8_選手一覧へ送る disables
 * the windows, gets the list through PlayerListOpen and calls ResultPlayers_ToList. That function
 * first takes the list's GridSave snapshot, then for each entrant fills the list's last row and
 * appends a new blank row.
 */
#include "results/ResultPlayers.h"

#include "entries/list/PlayerList.h"
#include "model/Indexes.h"

void ResultPlayers_ToList(Document& d, const Form8State& s, PlayerList& list)
{
    list.GridSave(QStringLiteral("選手一覧へ送る"));
    // The list needs a last row to write into: each entrant fills row Rows()-1, and 空白行追加 then
    // adds the row the next entrant fills.
    if (list.NameGrid.Rows() < 2) list.空白行追加();
    FlexGrid& g = list.NameGrid;
    const ResultGridCells& grid = s.Grid;
    for (int row = 1; row < grid.Rows(); ++row) {
        const int held = size_t(row) < s.RowEntrantCount.size() ? s.RowEntrantCount[size_t(row)] : 0;
        // Cells of each entrant: row number, name, affiliation.
        std::vector<std::array<int, 3>> cells;
        // Two-entrant layout: fixed columns 5/2/7, plus 12/10/14 when the row holds two entrants.
        // Otherwise each entrant takes seven columns: entrant 2 reads 12, 9 and 14.
        if (s.MinP < 3) {
            cells.push_back({5, 2, 7});
            if (held >= 2) cells.push_back({12, 10, 14});
        } else {
            for (int j = 1; j <= held; ++j) cells.push_back({7 * (j - 1) + 5, 7 * (j - 1) + 2, 7 * (j - 1) + 7});
        }
        for (const auto& c : cells) {
            const QString no = grid.Text(row, c[0]);
            const int target = g.Rows() - 1;
            g.SetText(target, RcNo, no);
            g.SetText(target, RcName, grid.Text(row, c[1]));
            g.SetText(target, RcSyozoku, grid.Text(row, c[2]));
            // The No text is the entrant's row in the current frame; text that is not a number
            // gives row 0.
            g.SetText(target, RcOther, NameRow_Text(d, d.CurWaku, no.toInt(), ColNO));
            list.空白行追加();
        }
    }
    if (d.Hooks.Form7_StatusBar_Set) d.Hooks.Form7_StatusBar_Set(0);
    else list.StatusBar_Set(0);
}

void Form8_選手一覧へ送る(Document& d, Form8State& s)
{
    if (s.Calls.SetEnabled) s.Calls.SetEnabled(false);
    if (PlayerList* list = s.Calls.PlayerListOpen ? s.Calls.PlayerListOpen() : nullptr)
        ResultPlayers_ToList(d, s, *list);
    if (s.Calls.SetEnabled) s.Calls.SetEnabled(true);
}
