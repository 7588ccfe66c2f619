// Cell editing in the player list: opening the editor, committing and
// dropping an edit, keyboard navigation and presses on the grid.
#include "entries/list/PlayerList.h"

#include "model/DocDefaults.h"

#include <gtest/gtest.h>

namespace {

struct EditTest : ::testing::Test {
    Document d;
    PlayerList L{d};

    EditTest()
    {
        Doc_InitDefaults(d);
        d.Undo.UndoGrid.Resize(3, 7);
        L.Form_Load();
        // Two entries and the trailing blank row.
        L.NameGrid.SetRows(4);
        L.NameGrid.SetText(1, RcName, "山田");
        L.NameGrid.SetText(2, RcName, "佐藤");
        L.ReNumber();
    }
    std::pair<int, int> cell() const { return {L.NameGrid.Row, L.NameGrid.Col}; }
};

}   // namespace

TEST_F(EditTest, KeysOpenTheEditorWithTheTypedCharacterOrTheCellText)
{
    struct Case {
        int col, key;
        QString typed;
        bool open;
        QString text;
        int caret;
    };
    for (const Case& c : {Case{RcName, 'a', "a", true, "a", 1}, Case{RcName, GkBack, "", true, "山田", 0},
             Case{RcName, GkSpace, "", true, "山田", 0}, Case{RcNo, 'a', "a", false, "", 0},
             Case{RcRowNo, 'a', "a", false, "", 0}}) {
        L.EditOpen = false;
        L.NameGrid.Row = 1;
        L.NameGrid.Col = c.col;
        L.NameGrid_KeyPress(c.key, c.typed);
        EXPECT_EQ(L.EditOpen, c.open) << c.col << " " << c.key;
        if (!c.open) continue;
        EXPECT_EQ(L.EditText, c.text);
        EXPECT_EQ(L.EditCaret, c.caret);
    }
    L.EditOpen = false;
    L.NameGrid.Col = RcName;
    L.NameGrid_KeyDown(GkF2);
    EXPECT_TRUE(L.EditOpen);
    EXPECT_EQ(L.EditText, "山田");
    EXPECT_EQ(L.EditCaret, 0);
}

TEST_F(EditTest, TypingIntoTheBlankRowGrowsTheListByOne)
{
    L.SetCurrentCell(3, RcName);
    L.NameGrid_KeyPress('x', "鈴木");
    EXPECT_EQ(L.NameGrid.Rows(), 4);   // the row is still empty: no new row yet
    L.Grid_EditKey(GkEnter);
    EXPECT_EQ(cell(), std::pair(3, int(RcSyozoku)));
    EXPECT_EQ(L.NameGrid.Text(3, RcName), "鈴木");
    EXPECT_EQ(L.CmdUndoTip, "文字修正のやり直し");
    L.NameGrid_KeyPress('x', "南");
    EXPECT_EQ(L.NameGrid.Rows(), 5);
    EXPECT_EQ(L.NameGrid.Text(4, RcRowNo), "4");
    L.CmdUndo_Click();   // drops the open edit and brings back the row count before the name
    EXPECT_FALSE(L.EditOpen);
    EXPECT_EQ(L.NameGrid.Rows(), 4);
    EXPECT_EQ(L.NameGrid.Text(3, RcName), "");
}

TEST_F(EditTest, NavigationStopsAtTheEdges)
{
    struct Case {
        int row, col, key, toRow, toCol;
    };
    for (const Case& c : {Case{1, RcMember, GkEnter, 2, RcName}, Case{3, RcMember, GkEnter, 3, RcMember},
             Case{1, RcName, GkTab, 1, RcSyozoku}, Case{1, RcName, GkUp, 1, RcName}, Case{2, RcName, GkUp, 1, RcName},
             Case{3, RcName, GkDown, 3, RcName}, Case{1, RcSeed, GkDown, 2, RcSeed}}) {
        L.EditOpen = false;
        L.NameGrid.Row = c.row;
        L.NameGrid.Col = c.col;
        L.Grid_StartEdit(GkSpace);
        L.Grid_EditKey(c.key);
        EXPECT_EQ(cell(), std::pair(c.toRow, c.toCol)) << c.row << "," << c.col << " key " << c.key;
    }
    // Enter on 団体選手 of the last row leaves the edit open.
    L.EditOpen = false;
    L.NameGrid.Row = 3;
    L.NameGrid.Col = RcMember;
    L.Grid_StartEdit(GkSpace);
    L.Grid_EditKey(GkEnter);
    EXPECT_TRUE(L.EditOpen);

    L.EditOpen = false;
    L.EnterMode = 1;
    L.NameGrid.Row = 1;
    L.NameGrid.Col = RcName;
    L.Grid_EditKey(GkEnter);
    EXPECT_EQ(cell(), std::pair(2, int(RcName)));
    L.EnterMode = 0;
    // Tab out of the grid and its reverse step.
    L.NameGrid.Col = RcMember;
    L.Text3_GotFocus();
    EXPECT_EQ(cell(), std::pair(3, int(RcName)));
    L.Grid_PrevCell();
    EXPECT_EQ(cell(), std::pair(2, int(RcMember)));
}

TEST_F(EditTest, CommitWaysAndDrops)
{
    // Leaving the cell writes with a snapshot; scrolling writes without one.
    L.SetCurrentCell(1, RcName);
    L.NameGrid_KeyPress('x', "A");
    L.SetCurrentCell(2, RcName);
    EXPECT_EQ(L.NameGrid.Text(1, RcName), "A");
    EXPECT_EQ(L.UndoNo, 1);
    L.NameGrid_KeyPress('x', "B");
    L.NameGrid_Scroll();
    EXPECT_EQ(L.NameGrid.Text(2, RcName), "B");
    EXPECT_EQ(L.UndoNo, 1);
    // Esc and a click beside the grid drop the typed text.
    for (int way = 0; way < 2; ++way) {
        L.NameGrid_KeyPress('x', "C");
        if (way == 0) L.Grid_EditKey(GkEsc);
        else L.Form_Click();
        EXPECT_FALSE(L.EditOpen);
        L.SetCurrentCell(1, RcSeed);
        L.SetCurrentCell(2, RcName);
        EXPECT_EQ(L.NameGrid.Text(2, RcName), "B");
    }
    EXPECT_EQ(L.UndoNo, 1);
}

TEST_F(EditTest, PressesOnTheGrid)
{
    // Alt with the left button drags a list row, not the blank row or the heading.
    struct Case {
        int row, button, shift;
        GridPress press;
    };
    for (const Case& c : {Case{1, MouseLeft, ShiftAlt, GridPress::Drag}, Case{3, MouseLeft, ShiftAlt, GridPress::Edit},
             Case{0, MouseLeft, ShiftAlt, GridPress::Nothing}, Case{1, MouseLeft, 6, GridPress::Edit}}) {
        d.Canvas.DragMode.clear();
        L.EditOpen = false;
        EXPECT_EQ(L.NameGrid_MouseDown(c.button, c.shift, c.row, RcName), c.press) << c.row << " " << c.shift;
        EXPECT_EQ(d.Canvas.DragMode, c.press == GridPress::Drag ? "ND" : "") << c.row;
    }
    L.EditOpen = false;
    // A list row pressed without its number gets it.
    L.NameGrid.SetText(2, RcRowNo, "");
    L.NameGrid_MouseDown(MouseLeft, 0, 2, RcSyozoku);
    EXPECT_EQ(L.NameGrid.Text(2, RcRowNo), "2");
    EXPECT_TRUE(L.EditOpen);
    L.EditOpen = false;

    // The row menu on a No cell: all seven items off on the blank row.
    EXPECT_EQ(L.NameGrid_MouseDown(MouseRight, 0, 3, RcNo), GridPress::RowMenu);
    EXPECT_FALSE(L.RowMenu.行の削除 || L.RowMenu.行のコピー || L.RowMenu.空白行挿入 || L.RowMenu.行の移動
        || L.RowMenu.行の貼付 || L.RowMenu.この行の上に移動 || L.RowMenu.この行の下に移動);
    L.CopyRowNo = 2;
    EXPECT_EQ(L.NameGrid_MouseDown(MouseRight, 0, 1, RcNo), GridPress::RowMenu);
    EXPECT_TRUE(L.RowMenu.行の削除 && L.RowMenu.行の貼付);
    EXPECT_FALSE(L.RowMenu.この行の上に移動);
    EXPECT_FALSE(L.EditOpen);

    // After a heading press, a typed character edits the heading.
    L.NameGrid_MouseDown(MouseLeft, 0, 0, RcName);
    EXPECT_FALSE(L.EditOpen);
    L.NameGrid_KeyPress('x', "氏");
    L.SetCurrentCell(1, RcName);
    EXPECT_EQ(L.NameGrid.Text(0, RcName), "氏");
}
