// The list window's row menu and heading menu through its widgets: a right
// press on a No cell opens 行編集 in its layout, a heading release chooses a
// column or opens 見出し, and the items run their commands.
#include "app/Form1PlayerList.h"
#include "entries/list/Form7.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "BracketRig.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>

namespace {

// Sends a mouse event straight to w. A release reports no button still held; a press reports the
// pressed button as held.
void mouse(QWidget* w, QEvent::Type t, Qt::MouseButton b, QPoint p)
{
    QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), b, t == QEvent::MouseButtonRelease ? Qt::NoButton : b,
        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Opens the list window from the main window and fills A, B and C under the heading row plus a
// trailing blank row. It then renumbers and syncs the view to the grid.
struct OpenList : MainWindowRig {
    Form7* f = nullptr;
    OpenList()
    {
        w->Cmd選手_Click();
        f = Form7_Window(*w);
        f->resize(900, 600);
        f->L.NameGrid.SetRows(1);
        for (const char* n : {"A", "B", "C"}) {
            f->L.NameGrid.AddRow();
            f->L.NameGrid.SetText(f->L.NameGrid.Rows() - 1, RcName, QString::fromUtf8(n));
        }
        f->L.空白行追加();
        f->L.ReNumber();
        f->Sync();
    }
    // Closing and flushing deferred deletes gets rid of the window before the rig's own teardown.
    ~OpenList()
    {
        f->close();
        FlushDeletes();
    }
    QPoint cell(int row, int col) const
    {
        // Grid row 0 is the heading row, so grid row r is view row r - 1.
        return f->NameGrid->visualRect(f->NameGrid->model()->index(row - 1, col)).center();
    }
    QPoint heading(int col) const
    {
        QHeaderView* h = f->NameGrid->horizontalHeader();
        // Returns the centre of the heading section in the header viewport's coordinates, where
        // header mouse events are sent.
        return {h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2};
    }
};

}   // namespace

TEST(Form7Menus, RowMenuLayoutStatesAndCommands)
{
    OpenList o;
    Form7* f = o.f;
    QStringList captions;
    for (QAction* a : f->行編集->actions()) captions << a->text();
    EXPECT_EQ(captions,
        QStringList({"行のｺﾋﾟｰ(&C)", "行の貼付(&P)", "------------", "行の移動(&M)", "この行の上に移動",
            "この行の下に移動", "------------", "行の削除(&D)", "------------", "空白行挿入"}));
    QStringList sub;
    for (QAction* a : f->空白行挿入->actions()) sub << a->text();
    EXPECT_EQ(sub, QStringList({"行の上に挿入", "行の下に挿入"}));

    // Paste is off because nothing has been copied yet. Moving below this row is off because no
    // move is pending.
    mouse(f->NameGrid->viewport(), QEvent::MouseButtonPress, Qt::RightButton, o.cell(1, RcNo));
    EXPECT_TRUE(f->行のコピー->isEnabled());
    EXPECT_FALSE(f->行の貼付->isEnabled());
    EXPECT_FALSE(f->この行の下に移動->isEnabled());
    // The press pops up 行編集; hiding it lets the test go on and trigger items directly.
    f->行編集->hide();
    // Marks row 1 (A) as the row to move, so the press on row 3 then enables この行の下に移動 there.
    f->行の移動->trigger();
    mouse(f->NameGrid->viewport(), QEvent::MouseButtonPress, Qt::RightButton, o.cell(3, RcNo));
    f->行編集->hide();
    ASSERT_TRUE(f->この行の下に移動->isEnabled());
    f->この行の下に移動->trigger();
    // A moved below C, so the view reads B, C, A with A at view row 2.
    EXPECT_EQ(f->NameGrid->model()->index(2, RcName).data().toString(), "A");
    EXPECT_EQ(f->CmdUndo->toolTip(), "行の下に移動のやり直し");

    mouse(f->NameGrid->viewport(), QEvent::MouseButtonPress, Qt::RightButton, o.cell(4, RcNo));   // the blank row
    f->行編集->hide();
    EXPECT_FALSE(f->行のコピー->isEnabled() || f->行の削除->isEnabled() || f->空白行挿入->isEnabled());

    ASSERT_TRUE(f->CmdDel->isEnabled());
    ScriptedUi ui;
    ui.ExpectMsgBox("選手一覧のデータを全て削除しますが、よろしいですか？", MsgResult::Yes);
    f->CmdDel->click();
    // After Yes only the trailing blank row remains.
    EXPECT_EQ(f->NameGrid->model()->rowCount(), 1);
}

TEST(Form7Menus, HeadingReleaseChoosesColumnsAndOpensTheHeadingMenu)
{
    OpenList o;
    Form7* f = o.f;
    QWidget* hv = f->NameGrid->horizontalHeader()->viewport();
    mouse(hv, QEvent::MouseButtonPress, Qt::LeftButton, o.heading(RcName));
    // A left press and release on a heading chooses that column and colours its heading.
    mouse(hv, QEvent::MouseButtonRelease, Qt::LeftButton, o.heading(RcName));
    EXPECT_EQ(f->NameGrid->model()->headerData(RcName, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
        QColor(128, 128, 255));
    EXPECT_EQ(f->NameGrid->model()->headerData(RcSyozoku, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
        QColor(224, 224, 224));
    mouse(hv, QEvent::MouseButtonRelease, Qt::RightButton, o.heading(RcName));
    f->見出し->hide();
    QStringList captions;
    for (QAction* a : f->見出し->actions()) captions << a->text();
    EXPECT_EQ(captions,
        QStringList({"昇順ソート", "降順ソート", "特定文字削除", "文字の置換え(&R)", "No振直し", "削 除(&D)"}));
    EXPECT_TRUE(f->降順ソート->isEnabled());
    // No振直し stays off on any heading but No.
    EXPECT_FALSE(f->No振直し->isEnabled());
    ScriptedUi ui;
    ui.ExpectMsgBox("（選手名）の列が降順になるようにソートします", MsgResult::OK);
    f->降順ソート->trigger();
    // Descending by 選手名 puts C first, and the sort clears the choice.
    EXPECT_EQ(f->NameGrid->model()->index(0, RcName).data().toString(), "C");
    EXPECT_EQ(f->NameGrid->model()->headerData(RcName, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
        QColor(224, 224, 224));
    EXPECT_EQ(f->CmdUndo->toolTip(), "降順ソートのやり直し");
}

TEST(Form7Menus, ReturnAllThenChartUndoBringsBackNamesAndList)
{
    BracketRig m(8);
    Form1& w = *m.w;
    w.Cmd選手->click();
    Form7* f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    f->L.NameGrid.SetRows(4);
    f->L.NameGrid.SetText(1, RcName, "P1");
    f->L.NameGrid.SetText(2, RcName, "P2");
    f->Sync();
    // 全ドロップ moves P1 and P2 onto the chart and leaves only the blank row. 全↑ then brings back P1,
    // P2 and a blank row and empties the chart's name boxes.
    f->CmdDownAll->click();
    ASSERT_EQ(f->NameGrid->model()->rowCount(), 1);
    ASSERT_TRUE(f->CmdAllUp->isEnabled());
    f->CmdAllUp->click();
    EXPECT_EQ(f->NameGrid->model()->rowCount(), 3);
    EXPECT_EQ(f->NameGrid->model()->index(1, RcName).data().toString(), "P2");
    EXPECT_EQ(w.d.NameItem[size_t(w.d.NameIndex.Get(1, 1, 2))].Text, "");
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], "一覧に全て戻す");
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(f->isEnabled());

    Undo_Undo(w.d);   // back to the dropped names with the emptied list
    // The window is fetched again after the undo rather than reusing f.
    f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(w.d.NameItem[size_t(w.d.NameIndex.Get(1, 1, 2))].Text, "P1");
    EXPECT_EQ(f->NameGrid->model()->rowCount(), 1);
    f->close();
    FlushDeletes();
}
