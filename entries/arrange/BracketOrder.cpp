// The player list's bracket orders: 並替1 puts seeded rows at their seed
// positions and spreads the others in list order; 並替2 runs the roster
// arrangement with affiliations spread and shows its clash report.
#include "entries/arrange/RosterArrange.h"
#include "entries/list/PlayerList.h"

#include "bracket/SeedOrder.h"
#include "model/Entries.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

namespace {

// The refusal of a bracket order over more rows than a bracket holds.
QString SortLimitMessage(int rows)
{
    return QStringLiteral("並び替えできるのは%1件までです（一覧は%2件）。").arg(MaxBracketEntries).arg(rows);
}

bool frameWithEntries(const Document& d)
{
    return List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) && d.Waku[size_t(d.CurWaku)].EntryCount > 0;
}

}   // namespace

void PlayerList::CmdSort_Click()
{
    CellSave();
    if (NameGrid.Rows() <= 2 || !frameWithEntries(d)) return;
    if (DataRows() > MaxBracketEntries) {
        UI().MsgBox(SortLimitMessage(DataRows()));
        return;
    }
    if (UI().MsgBox(QStringLiteral("一覧の並び順ができるだけ\n離れた位置にくるように並び替えます"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    Enabled = false;
    GridSave(QStringLiteral("並び替え１"));
    Redraw = false;
    const int n = DataRows();
    std::vector<Integer> P;
    Sheed_Order(n, P, d.Waku[size_t(d.CurWaku)].Priority);
    NameGrid.RemoveRow(NameGrid.Rows() - 1);
    const int key = NameGrid.Cols();
    NameGrid.SetCols(key + 1);

    // A ｼｰﾄﾞ cell that reads as a number is the row's seed; the other rows
    // take the numbers after the largest seed, in list order.
    std::vector<std::optional<int>> typed(size_t(n) + 1);
    int maxSeed = 0;
    for (int i = 1; i <= n; ++i) {
        const QString cell = NameGrid.Text(i, RcSeed);
        if (!rt::IsNumeric(cell)) continue;
        const auto v = Roster_SeedOf(cell);
        typed[size_t(i)] = v ? *v : 0;   // too large for a seed: no position
        if (v) maxSeed = std::max(maxSeed, *v);
    }
    int counter = maxSeed;
    for (int i = 1; i <= n; ++i) {
        const int k = typed[size_t(i)] ? *typed[size_t(i)] : ++counter;
        // A number outside 1..n has no position: such rows follow the others
        // in list order.
        const int pos = k >= 1 && k <= n && size_t(k) < P.size() ? int(P[size_t(k)]) : n + i;
        NameGrid.SetText(i, key, QString::number(pos));
    }
    NameGrid.SortRows(1, n, {key});
    NameGrid.SetCols(key);
    空白行追加();
    Redraw = true;
    Enabled = true;
    StatusBar_Set(0);
}

void PlayerList::CmdSortSd_Click()
{
    CellSave();
    // Without a current frame there is no seed order to arrange by.
    if (NameGrid.Rows() <= 2 || !List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    if (DataRows() > MaxBracketEntries) {
        UI().MsgBox(SortLimitMessage(DataRows()));
        return;
    }
    if (UI().MsgBox(QStringLiteral("標準罫線の時、所属ができるだけ均等に\nなるように並び替えます"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    Label1 = QStringLiteral("しばらくお待ち下さい");
    Enabled = false;
    Busy = true;
    if (DoEvents) DoEvents();
    GridSave(QStringLiteral("並び替え２"));
    ErrLogText.clear();
    Redraw = false;
    // A roster the arrangement refuses is left as it was, its trailing blank
    // row included.
    const bool arranged = Roster_Arrange(d, NameGrid, MSFlexGrid1, 1, ErrLogText, &ErrLogText);
    Redraw = true;
    if (arranged) 空白行追加();
    if (!ErrLogText.isEmpty() && ShowErrLog) ShowErrLog();
    Busy = false;
    Enabled = true;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    StatusBar_Set(0);
    if (DoEvents) DoEvents();
}

void PlayerList::エラーログ_Click()
{
    if (!ErrLogText.isEmpty() && ShowErrLog) ShowErrLog();
}
