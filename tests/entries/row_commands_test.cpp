// The player list's row menu 行編集 and 全削除: copy and paste by row number,
// moves of a marked row, delete and insert, and the list snapshots each
// change records.
#include "ListFixture.h"

namespace {

using RowCommands = ListFixture;

const QStringList NoBlank{""};

}   // namespace

TEST_F(RowCommands, PasteCopiesTheRowThatStandsAtTheCopiedNumberWhenPasting)
{
    names(5);
    current(3);
    L.行のコピー_Click();
    EXPECT_EQ(L.UndoNo, 0);   // copying records nothing
    L.NameGrid.SetText(3, RcSyozoku, "東高");
    current(5);
    L.行の貼付_Click();
    EXPECT_EQ(column(RcName), QStringList({"A", "B", "C", "D", "C", ""}));
    EXPECT_EQ(L.NameGrid.Text(5, RcNo), "3");
    EXPECT_EQ(L.NameGrid.Text(5, RcSyozoku), "東高");
    EXPECT_EQ(L.CmdUndoTip, "行の貼付のやり直し");
    EXPECT_EQ(L.CopyRowNo, 0);
    L.NameGrid_MouseDown(MouseRight, 0, 2, RcNo);
    EXPECT_FALSE(L.RowMenu.行の貼付);
    EXPECT_TRUE(L.RowMenu.行のコピー);

    // The number, not the row, is remembered.
    names(5);
    current(3);
    L.行のコピー_Click();
    current(1);
    L.行の削除_Click();
    current(4);   // the former row 5
    L.行の貼付_Click();
    EXPECT_EQ(column(RcName), QStringList({"B", "C", "D", "D", ""}));
}

TEST_F(RowCommands, MarkedRowMovesBelowOrAboveTheCurrentRow)
{
    struct Case {
        int mark, cur;
        bool below;
        QStringList names;
    } cases[] = {
        {2, 5, true, {"A", "C", "D", "E", "B", "F", ""}},
        {5, 2, false, {"A", "E", "B", "C", "D", "F", ""}},
        {5, 2, true, {"A", "B", "E", "C", "D", "F", ""}},
        {2, 5, false, {"A", "C", "D", "B", "E", "F", ""}},
        {1, 6, true, {"B", "C", "D", "E", "F", "A", ""}},
    };
    for (const Case& k : cases) {
        names(6);
        current(k.mark);
        L.行の移動_Click();
        EXPECT_EQ(L.UndoNo, 0);
        current(k.cur);
        if (k.below) L.この行の下に移動_Click();
        else L.この行の上に移動_Click();
        EXPECT_EQ(column(RcName), k.names) << k.mark << " " << k.cur;
        EXPECT_EQ(column(RcRowNo), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
        EXPECT_EQ(L.CmdUndoTip, k.below ? "行の下に移動のやり直し" : "行の上に移動のやり直し");
        EXPECT_EQ(L.MoveRowNo, k.mark);   // the mark stays
        L.CmdUndo_Click();
        EXPECT_EQ(column(RcName), QStringList({"A", "B", "C", "D", "E", "F", ""}));
    }
}

TEST_F(RowCommands, AMoveThatNamesNoListRowDoesNothing)
{
    names(5);
    for (int mark : {3, 5, 6}) {
        current(mark);
        L.行の移動_Click();
        if (mark == 5) {
            // Rows deleted since: the mark is now the trailing blank row.
            current(1);
            L.行の削除_Click();
        } else if (mark == 6) {
            current(1);
            L.行の削除_Click();   // now beyond the grid's rows
        }
        const int undo = L.UndoNo;
        const StringGrid before = L.NameGrid.Cells;
        current(mark == 3 ? 3 : 2);   // the marked row itself, or a stale mark
        L.この行の下に移動_Click();
        L.この行の上に移動_Click();
        EXPECT_EQ(L.NameGrid.Cells, before) << mark;
        EXPECT_EQ(L.UndoNo, undo) << mark;
    }
    // The list still ends with exactly one blank row, so a sort keeps every entry.
    EXPECT_EQ(L.NameGrid.Text(L.NameGrid.Rows() - 1, RcName), "");
    EXPECT_EQ(L.NameGrid.Text(L.NameGrid.Rows() - 2, RcName), "E");
}

TEST_F(RowCommands, InsertAndDelete)
{
    names(3);
    current(1);
    L.行の上に挿入_Click();
    EXPECT_EQ(column(RcName), QStringList({"", "A", "B", "C", ""}));
    EXPECT_EQ(L.NameGrid.Text(1, RcRowNo), "");   // renumbered only later
    EXPECT_EQ(L.NameGrid.Text(2, RcRowNo), "1");
    EXPECT_EQ(L.CmdUndoTip, "行の上に挿入のやり直し");
    EXPECT_TRUE(L.Label1.startsWith("入力数=4"));

    current(4);   // C: an empty row below it, above the blank row
    L.行の下に挿入_Click();
    EXPECT_EQ(column(RcName), QStringList({"", "A", "B", "C", "", ""}));
    current(5);
    L.行の下に挿入_Click();   // the last row: one row more at the end
    EXPECT_EQ(L.NameGrid.Rows(), 8);

    current(2);
    L.行の削除_Click();
    EXPECT_EQ(column(RcName), QStringList({"", "B", "C", "", "", ""}));
    EXPECT_EQ(column(RcRowNo), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(L.CmdUndoTip, "行の削除のやり直し");

    // Only the headings and row 1 left: the message, no change, no snapshot.
    L.NameGrid.SetRows(2);
    const int undo = L.UndoNo;
    current(1);
    ScriptedUi ui;
    ui.ExpectMsgBox("最後の行は削除できません", MsgResult::OK);
    L.行の削除_Click();
    EXPECT_EQ(L.NameGrid.Rows(), 2);
    EXPECT_EQ(L.UndoNo, undo);
}

TEST_F(RowCommands, RowMenuOffersNothingOnTheBlankRowAndMovesOnlyWithAMark)
{
    names(2);
    L.NameGrid_MouseDown(MouseRight, 0, 3, RcNo);
    EXPECT_FALSE(L.RowMenu.行のコピー || L.RowMenu.行の削除 || L.RowMenu.行の移動 || L.RowMenu.空白行挿入);
    L.NameGrid_MouseDown(MouseRight, 0, 1, RcNo);
    EXPECT_TRUE(L.RowMenu.行のコピー && L.RowMenu.行の削除 && L.RowMenu.行の移動 && L.RowMenu.空白行挿入);
    EXPECT_FALSE(L.RowMenu.この行の上に移動 || L.RowMenu.この行の下に移動 || L.RowMenu.行の貼付);
    L.行の移動_Click();
    L.NameGrid_MouseDown(MouseRight, 0, 2, RcNo);
    EXPECT_TRUE(L.RowMenu.この行の上に移動 && L.RowMenu.この行の下に移動);
}

TEST_F(RowCommands, DeleteAllAsksAndLeavesOneBlankRow)
{
    {
        ScriptedUi ui;   // an empty list: nothing asked, nothing recorded
        L.CmdDel_Click();
        EXPECT_EQ(L.UndoNo, 0);
    }
    names(4);
    L.NoFlg = true;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("選手一覧のデータを全て削除しますが、よろしいですか？", MsgResult::No);
        L.CmdDel_Click();
        EXPECT_EQ(L.NameGrid.Rows(), 6);
        EXPECT_EQ(L.UndoNo, 0);
    }
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("選手一覧のデータを全て削除しますが、よろしいですか？", MsgResult::Yes);
        L.CmdDel_Click();
    }
    EXPECT_EQ(L.NameGrid.Rows(), 2);
    EXPECT_EQ(L.NameGrid.Text(1, RcRowNo), "1");
    EXPECT_EQ(L.NameGrid.Text(1, RcName), "");
    EXPECT_FALSE(L.NoFlg);
    EXPECT_TRUE(L.Enabled);
    EXPECT_EQ(L.CmdUndoTip, "全削除のやり直し");
    L.CmdUndo_Click();
    EXPECT_EQ(column(RcName), QStringList({"A", "B", "C", "D", ""}));

    // The uncalled delete-all asks even over an empty list and keeps NoFlg.
    L.NoFlg = true;
    ScriptedUi ui;
    ui.ExpectMsgBox("選手一覧のデータを全て削除しますが、よろしいですか？", MsgResult::Yes);
    L.Grid_ClearAll();
    EXPECT_EQ(L.NameGrid.Rows(), 2);
    EXPECT_TRUE(L.NoFlg);
}
