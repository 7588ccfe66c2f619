// The row menu 行編集 of the player list (copy, paste, move, delete and
// insert a row) and 全削除. Each change records one list snapshot first.
#include "entries/list/PlayerList.h"

#include "platform/Prompts.h"

#include <algorithm>

namespace {

bool isListRow(const FlexGrid& g, int r)
{
    return r >= 1 && r <= g.Rows() - 2;
}

// Moves row `from` to position `to` (an index of the grid without that row).
void moveRow(FlexGrid& g, int from, int to)
{
    const int cols = g.Cols();
    auto at = [&](int r) { return g.Cells.Cells.begin() + qsizetype(r) * cols; };
    if (from < to) std::rotate(at(from), at(from + 1), at(to + 1));
    else if (to < from) std::rotate(at(to), at(from), at(from + 1));
}

}   // namespace

void PlayerList::行のコピー_Click()
{
    CopyRowNo = Integer(NameGrid.Row);
}

void PlayerList::行の貼付_Click()
{
    if (CopyRowNo == 0) return;
    GridSave(QStringLiteral("行の貼付"));
    const int from = CopyRowNo, to = NameGrid.Row;
    // A remembered row that is no longer in the grid pastes nothing.
    if (from >= 1 && from < NameGrid.Rows() && to >= 1 && to < NameGrid.Rows())
        for (int c = 1; c < NameGrid.Cols(); ++c) NameGrid.SetText(to, c, NameGrid.Text(from, c));
    CopyRowNo = 0;
}

void PlayerList::行の移動_Click()
{
    MoveRowNo = Integer(NameGrid.Row);
}

void PlayerList::この行の上に移動_Click()
{
    moveMarkedRow(false);
}
void PlayerList::この行の下に移動_Click()
{
    moveMarkedRow(true);
}

void PlayerList::moveMarkedRow(bool below)
{
    const int c = NameGrid.Row, m = MoveRowNo;
    // A mark that no longer names a list row (rows were deleted since) would
    // leave an empty row or move the trailing blank row into the list: such a
    // move does nothing.
    if (m == 0 || m == c || !isListRow(NameGrid, m) || !isListRow(NameGrid, c)) return;
    GridSave(below ? QStringLiteral("行の下に移動") : QStringLiteral("行の上に移動"));
    // The marked row lands directly below (or above) the current row; every
    // other row keeps its order.
    int to = below ? c + 1 : c;
    if (m < to) --to;
    moveRow(NameGrid, m, to);
    ReNumber();
}

void PlayerList::行の削除_Click()
{
    const int r = NameGrid.Row;
    if (r == 1 && NameGrid.Rows() == 2) {
        UI().MsgBox(QStringLiteral("最後の行は削除できません"), MsgButtons::OK);
        return;
    }
    if (!isListRow(NameGrid, r)) return;
    GridSave(QStringLiteral("行の削除"));
    NameGrid.RemoveRow(r);
    ReNumber();
}

void PlayerList::行の上に挿入_Click()
{
    const int r = NameGrid.Row;
    if (r < 1 || r >= NameGrid.Rows()) return;
    GridSave(QStringLiteral("行の上に挿入"));
    NameGrid.InsertRow(r);
    StatusBar_Set(0);
}

void PlayerList::行の下に挿入_Click()
{
    const int r = NameGrid.Row;
    if (r < 1 || r >= NameGrid.Rows()) return;
    GridSave(QStringLiteral("行の下に挿入"));
    if (NameGrid.Rows() == r + 1) NameGrid.AddRow();
    else NameGrid.InsertRow(r + 1);
    StatusBar_Set(0);
}

void PlayerList::CmdDel_Click()
{
    CellSave();
    if (NameGrid.Rows() <= 2) return;
    if (UI().MsgBox(QStringLiteral("選手一覧のデータを全て削除しますが、よろしいですか？"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    clearAll(true);
}

void PlayerList::Grid_ClearAll()
{
    if (UI().MsgBox(QStringLiteral("選手一覧のデータを全て削除しますが、よろしいですか？"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    clearAll(false);
}

void PlayerList::clearAll(bool resetNoFlg)
{
    Enabled = false;
    GridSave(QStringLiteral("全削除"));
    NameGrid.SetRows(1);
    空白行追加();
    ReNumber();
    if (resetNoFlg) NoFlg = false;
    StatusBar_Set(0);
    Enabled = true;
}
