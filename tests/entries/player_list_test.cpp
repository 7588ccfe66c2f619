// The player list window's logic: loading from and storing to the list store,
// the trailing blank row, numbering, the status text and the list's undo ring.
#include "entries/list/PlayerList.h"
#include "entries/transfer/ChartToList.h"

#include "model/DocDefaults.h"

#include <gtest/gtest.h>

namespace {

struct ListTest : ::testing::Test {
    Document d;
    PlayerList L{d};

    ListTest()
    {
        Doc_InitDefaults(d);
        d.Undo.UndoGrid.Resize(3, 7);   // the start-up placeholder
        L.Rnd = [] { return 0.0; };
    }

    // Types rows of (name, affiliation) into the list as the user would.
    void type(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        for (auto [name, syozoku] : rows) {
            const int r = L.NameGrid.Rows() - 1;
            L.SetCurrentCell(r, RcName);
            L.NameGrid_KeyPress('x', QString::fromUtf8(name));
            L.Grid_EditKey(GkEnter);   // commits, steps to 所属
            L.NameGrid_KeyPress('x', QString::fromUtf8(syozoku));
            L.Grid_EditKey(GkEnter);
        }
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 1; r <= L.NameGrid.Rows() - 2; ++r) out << L.NameGrid.Text(r, c);
        return out;
    }
};

}   // namespace

TEST_F(ListTest, FirstOpeningShowsHeadingsABlankRowAndHintOne)
{
    d.Sv.GridColWidth7[1] = 1234.5f;
    d.Sv.GridColWidth7[2] = 1235.5f;
    L.Form_Load();
    EXPECT_EQ(L.NameGrid.Rows(), 2);
    EXPECT_EQ(L.NameGrid.Cols(), 7);
    const QStringList headings{"0", "No", "選手名", "所属", "ｼｰﾄﾞ", "その他", "団体選手"};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(L.NameGrid.Text(0, c), headings[c]);
    EXPECT_EQ(L.NameGrid.ColWidth[0], 0);
    EXPECT_EQ(L.NameGrid.ColWidth[1], 1234);   // halves to even
    EXPECT_EQ(L.NameGrid.ColWidth[2], 1236);
    EXPECT_EQ(L.Label1, "入力数=0\r\n" + ListHint(1));
    EXPECT_FALSE(L.CmdSyozokuEnabled);
    EXPECT_FALSE(L.CmdSheedEnabled);
    EXPECT_FALSE(L.CmdUndoEnabled);
}

TEST_F(ListTest, TheListSurvivesClosingAndReopening)
{
    L.Form_Load();
    d.View.FormOpen[7] = 1;
    type({{"山田", "東高"}});
    L.SetCurrentCell(1, RcMember);
    L.NameGrid_KeyPress('x', "甲・乙");
    L.NameGrid.ColWidth[3] = 2000;
    L.Form_Unload();   // the open edit is kept with the list
    EXPECT_EQ(d.View.FormOpen[7], 0);
    EXPECT_FLOAT_EQ(d.Sv.GridColWidth7[3], 2000);

    // One entry comes back with its team members and a trailing blank row.
    PlayerList again{d};
    again.Form_Load();
    ASSERT_EQ(again.NameGrid.Rows(), 3);
    EXPECT_EQ(again.NameGrid.Text(1, RcName), "山田");
    EXPECT_EQ(again.NameGrid.Text(1, RcSyozoku), "東高");
    EXPECT_EQ(again.NameGrid.Text(1, RcMember), "甲・乙");
    EXPECT_EQ(again.NameGrid.Text(2, RcName), "");
    EXPECT_EQ(again.NameGrid.ColWidth[3], 2000);

    // Open, type more, close, reopen: the second closing's list comes back.
    again.SetCurrentCell(2, RcName);
    again.NameGrid_KeyPress('x', "佐藤");
    again.Form_Unload();
    PlayerList third{d};
    third.Form_Load();
    EXPECT_EQ(third.NameGrid.Rows(), 4);
    EXPECT_EQ(third.NameGrid.Text(2, RcName), "佐藤");
    EXPECT_EQ(third.NameGrid.Text(2, RcRowNo), "2");
}

// A name typed into the trailing blank row and committed with Enter is a
// list row at once: counted, kept by closing however often the list is
// reopened, with one blank row behind it.
TEST_F(ListTest, ANameCommittedInTheBlankRowIsAListRowAtOnce)
{
    L.Form_Load();
    L.SetCurrentCell(1, RcName);
    L.NameGrid_KeyPress('x', "山田");
    L.Grid_EditKey(GkEnter);   // commits, steps to 所属 of the same row
    EXPECT_FALSE(L.EditOpen);
    EXPECT_EQ(std::pair(L.NameGrid.Row, L.NameGrid.Col), std::pair(1, int(RcSyozoku)));
    ASSERT_EQ(L.NameGrid.Rows(), 3);
    EXPECT_TRUE(L.Label1.startsWith("入力数=1\r\n"));
    L.NameGrid_KeyPress('x', "東高");   // the row is no longer the last: no second blank row
    L.Grid_EditKey(GkEnter);
    EXPECT_EQ(L.NameGrid.Rows(), 3);

    // Closed and reopened twice, the list comes back whole each time.
    for (int round = 1; round <= 2; ++round) {
        L.Form_Unload();
        ASSERT_EQ(d.Undo.UndoGrid.Rows, 3) << round;
        L.Form_Load();
        ASSERT_EQ(L.NameGrid.Rows(), 3) << round;
        EXPECT_EQ(L.NameGrid.Text(1, RcName), "山田");
        EXPECT_EQ(L.NameGrid.Text(1, RcSyozoku), "東高");
        EXPECT_TRUE(L.Label1.startsWith("入力数=1\r\n")) << round;
    }

    // The commands that fill or drop the trailing blank row leave the
    // committed name alone: sending a name from the chart, a column sort.
    L.SetCurrentCell(2, RcName);
    L.NameGrid_KeyPress('x', "佐藤");
    L.Grid_EditKey(GkEnter);
    {
        ListRowSender sender(L);
        sender.Add({"", "鈴木", "", ""});
    }
    EXPECT_EQ(column(RcName), (QStringList{"山田", "佐藤", "鈴木"}));
    L.NameGrid_MouseUp(MouseLeft, 0, 0, RcName);   // 選手名 chosen as the key
    L.Grid_SortByKeys(2);
    EXPECT_EQ(column(RcName), (QStringList{"鈴木", "山田", "佐藤"}));
    EXPECT_EQ(L.NameGrid.Text(4, RcName), "");
}

// A stored list whose last row holds an entry (kept by an older build, or
// caught by a snapshot) loads it as a list row and adds the blank row.
TEST_F(ListTest, AStoredLastRowWithAnEntryLoadsAsAListRow)
{
    L.Form_Load();
    L.SetCurrentCell(1, RcName);
    L.NameGrid_KeyPress('x', "山田");
    L.Form_Unload();
    const StringGrid full = d.Undo.UndoGrid;
    ASSERT_EQ(full.Rows, 3);
    StringGrid store;   // the heading and the entry in the last row
    store.Resize(2, full.Cols);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < full.Cols; ++c) store.Set(r, c, full.Get(r, c));
    d.Undo.UndoGrid = store;
    L.Form_Load();
    ASSERT_EQ(L.NameGrid.Rows(), 3);
    EXPECT_EQ(L.NameGrid.Text(1, RcName), "山田");
    EXPECT_EQ(L.NameGrid.Text(2, RcRowNo), "2");
    EXPECT_TRUE(L.Label1.startsWith("入力数=1\r\n"));
    L.GridRestore(store);   // the chart's undo takes the same rule
    EXPECT_EQ(L.NameGrid.Rows(), 3);
}

TEST_F(ListTest, StatusNumberingAndTheBlankRow)
{
    L.Form_Load();
    type({{"a", ""}, {"b", ""}, {"c", ""}});
    ASSERT_EQ(L.NameGrid.Rows(), 5);
    // Hints 2..6 by the random source; 3 whatever the list.
    for (auto [r, hint] : {std::pair{0.0, 2}, {0.5, 4}, {0.999, 6}}) {
        L.Rnd = [v = r] { return v; };
        L.StatusBar_Set(0);
        EXPECT_EQ(L.Label1, "入力数=3\r\n" + ListHint(hint)) << r;
    }
    L.StatusBar_Set(3);
    EXPECT_TRUE(L.Label1.endsWith(ListHint(3)));
    EXPECT_TRUE(L.CmdSheedEnabled);
    L.ReNumber();
    EXPECT_EQ(L.Label1, "入力数=3\r\n");

    EXPECT_FALSE(L.No有無());
    L.NameGrid.SetText(4, RcNo, "9");   // the trailing blank row's No does not count
    EXPECT_FALSE(L.No有無());
    L.NameGrid.SetText(1, RcNo, "7");
    L.NameGrid.SetText(3, RcNo, "x");
    EXPECT_TRUE(L.No有無());
    EXPECT_EQ(L.Grid_NextNo(), 8);
    L.ID_Renum();
    EXPECT_EQ(column(RcNo), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(L.NameGrid.Text(4, RcNo), "9");

    // A row is added even when the last row is already empty.
    L.空白行追加();
    EXPECT_EQ(L.NameGrid.Rows(), 6);
    EXPECT_EQ(L.NameGrid.Text(5, RcRowNo), "5");
}

TEST_F(ListTest, UndoRingTakesEightStepsBackUnderTheirCaptions)
{
    L.Form_Load();
    // Nine operations: before operation k the first name is "k-1".
    for (int k = 1; k <= 9; ++k) {
        L.GridSave(QStringLiteral("op%1").arg(k));
        L.NameGrid.SetText(1, RcName, QString::number(k));
        if (k == 1) L.空白行追加();
    }
    EXPECT_EQ(L.UndoNo, 8);
    EXPECT_EQ(L.CmdUndoTip, "op9のやり直し");
    for (int press = 1; press <= 8; ++press) {
        ASSERT_TRUE(L.CmdUndoEnabled) << press;
        L.CmdUndo_Click();
        EXPECT_EQ(L.NameGrid.Text(1, RcName), QString::number(9 - press)) << press;
        if (press < 8) EXPECT_EQ(L.CmdUndoTip, QStringLiteral("op%1のやり直し").arg(9 - press)) << press;
    }
    EXPECT_FALSE(L.CmdUndoEnabled);   // as it was before the second operation
    EXPECT_EQ(L.NameGrid.Text(1, RcName), "1");
}

TEST_F(ListTest, SnapshotsAfterUndosKeepTheirOwnTexts)
{
    L.Form_Load();
    L.空白行追加();
    auto op = [&](const QString& caption, const QString& text) {
        L.GridSave(caption);
        L.NameGrid.SetText(1, RcName, text);
    };
    for (int k = 1; k <= 8; ++k) op(QStringLiteral("a%1").arg(k), QStringLiteral("a%1").arg(k));
    L.CmdUndo_Click();
    L.CmdUndo_Click();   // back at "a6"
    op("b", "b");
    op("c", "c");
    // Each press brings back the text from before the operation it names.
    const QStringList expected{"b", "a6", "a5", "a4"};
    for (const QString& e : expected) {
        L.CmdUndo_Click();
        EXPECT_EQ(L.NameGrid.Text(1, RcName), e);
    }
    // The heading row does not come back with an undo.
    L.GridSave("h");
    L.NameGrid.SetText(0, RcName, "名前");
    L.CmdUndo_Click();
    EXPECT_EQ(L.NameGrid.Text(0, RcName), "名前");
}

TEST_F(ListTest, UndoBringsBackALongListAfterItWasEmptied)
{
    L.Form_Load();
    L.NameGrid.SetRows(502);
    for (int r = 1; r <= 500; ++r) L.NameGrid.SetText(r, RcName, QString::number(r));
    L.GridSave("全削除");
    L.NameGrid.SetRows(2);
    L.NameGrid.SetText(1, RcName, "");
    L.CmdUndo_Click();
    ASSERT_EQ(L.NameGrid.Rows(), 502);
    EXPECT_EQ(L.NameGrid.Text(500, RcName), "500");
    EXPECT_EQ(L.NameGrid.Text(501, RcName), "");
}

TEST_F(ListTest, ReopeningDisablesTheUndoButton)
{
    L.Form_Load();
    L.GridSave("x");
    L.Form_Unload();
    L.Form_Load();
    EXPECT_FALSE(L.CmdUndoEnabled);
    EXPECT_EQ(L.UndoNo, 0);
}
