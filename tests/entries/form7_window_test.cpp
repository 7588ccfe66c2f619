// The player list window on the main window: opened by 選手入力 as a
// registered tool window, typed into through its in-cell editor, and closed
// and reopened with its list; the chart's undo opens and closes it.
#include "support/MainWindowRig.h"
#include "app/Form1.h"
#include "app/Form1PlayerList.h"
#include "entries/list/Form7.h"
#include "model/Undo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void key(QWidget* w, int k, const QString& text = QString())
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

using MainWindow = MainWindowRig;

}   // namespace

TEST(Form7Window, OpensTypesClosesAndReopensWithItsList)
{
    MainWindow m;
    Form1& w = *m.w;
    w.Cmd選手_Click();
    Form7* f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "選手一覧(チーム一覧)");
    EXPECT_EQ(w.d.View.FormOpen[7], 1);
    EXPECT_FALSE(w.開く->isEnabled());   // no other file while the list is open
    EXPECT_TRUE(f->Label1->text().startsWith("入力数=0"));
    EXPECT_FALSE(f->CmdUndo->isEnabled());
    ASSERT_EQ(f->NameGrid->model()->rowCount(), 1);   // the trailing blank row under the headings

    // Typing on the name cell opens the editor over it; Enter writes it.
    f->NameGrid->setCurrentIndex(f->NameGrid->model()->index(0, RcName));
    key(f->NameGrid, Qt::Key_A, "a");
    EXPECT_FALSE(f->Text2->isHidden());
    EXPECT_EQ(f->Text2->text(), "a");
    f->Text2->setText("山田");
    f->L.EditText = "山田";
    key(f->Text2, Qt::Key_Return);
    EXPECT_TRUE(f->Text2->isHidden());
    EXPECT_EQ(f->NameGrid->model()->index(0, RcName).data().toString(), "山田");
    EXPECT_EQ(f->NameGrid->currentIndex().column(), int(RcSyozoku));
    EXPECT_TRUE(f->CmdUndo->isEnabled());
    EXPECT_EQ(f->CmdUndo->toolTip(), "文字修正のやり直し");
    key(f->NameGrid, Qt::Key_B, "b");   // editing a filled last row first adds a blank row
    EXPECT_EQ(f->NameGrid->model()->rowCount(), 2);
    key(f->Text2, Qt::Key_Escape);
    EXPECT_TRUE(f->Text2->isHidden());

    f->close();
    flushDeletes();
    EXPECT_EQ(Form7_Window(w), nullptr);
    EXPECT_EQ(w.d.View.FormOpen[7], 0);
    EXPECT_TRUE(w.開く->isEnabled());
    EXPECT_EQ(w.d.Undo.UndoGrid.Get(1, RcName), "山田");

    w.Cmd選手_Click();
    f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->NameGrid->model()->rowCount(), 2);
    EXPECT_EQ(f->NameGrid->model()->index(0, RcName).data().toString(), "山田");
    EXPECT_FALSE(f->CmdUndo->isEnabled());
    f->close();
    flushDeletes();
}

// A name typed into the empty last row and committed with Enter comes back
// however the window was closed: Esc, the close box, the chart's undo.
TEST(Form7Window, ANameCommittedInTheLastRowComesBackAfterEveryClosing)
{
    for (const char* way : {"Esc", "close box", "chart undo"}) {
        MainWindow m;
        Form1& w = *m.w;
        Undo_Save(w.d, "closed");   // taken with the list closed
        w.Cmd選手_Click();
        Form7* f = Form7_Window(w);
        ASSERT_NE(f, nullptr);
        f->NameGrid->setCurrentIndex(f->NameGrid->model()->index(0, RcName));
        key(f->NameGrid, Qt::Key_Y, "y");
        f->Text2->setText("山田");
        f->L.EditText = "山田";
        key(f->Text2, Qt::Key_Return);
        EXPECT_TRUE(f->Text2->isHidden()) << way;
        EXPECT_EQ(f->NameGrid->model()->rowCount(), 2) << way;   // the name and the blank row
        EXPECT_TRUE(f->Label1->text().startsWith("入力数=1")) << way;

        if (QByteArray(way) == "Esc") key(f->NameGrid, Qt::Key_Escape);
        else if (QByteArray(way) == "close box") f->close();
        else Undo_Undo(w.d);
        flushDeletes();
        ASSERT_EQ(Form7_Window(w), nullptr) << way;

        w.Cmd選手_Click();
        f = Form7_Window(w);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->NameGrid->model()->rowCount(), 2) << way;
        EXPECT_EQ(f->NameGrid->model()->index(0, RcName).data().toString(), "山田") << way;
        EXPECT_EQ(f->NameGrid->model()->index(1, RcName).data().toString(), "") << way;
        EXPECT_TRUE(f->Label1->text().startsWith("入力数=1")) << way;
        f->close();
        flushDeletes();
    }
}

TEST(Form7Window, ChartUndoOpensAndClosesTheListWithItsSnapshot)
{
    MainWindow m;
    Form1& w = *m.w;
    Undo_Save(w.d, "a");   // taken with the list closed
    w.Cmd選手_Click();
    Form7* f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    f->L.NameGrid.SetRows(3);
    f->L.NameGrid.SetText(1, RcName, "山田");
    Undo_Save(w.d, "b");   // taken with the list open: it carries the grid
    f->L.NameGrid.SetText(1, RcName, "佐藤");
    f->Sync();

    Undo_Undo(w.d);   // back to "a": the list window closes and keeps its list
    flushDeletes();
    EXPECT_EQ(Form7_Window(w), nullptr);
    EXPECT_EQ(w.d.View.FormOpen[7], 0);
    EXPECT_EQ(w.d.Undo.UndoGrid.Get(1, RcName), "佐藤");

    Undo_Redo(w.d);   // forward to "b": the window opens with the grid of that moment
    f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(w.d.View.FormOpen[7], 1);
    EXPECT_EQ(f->NameGrid->model()->index(0, RcName).data().toString(), "山田");
    EXPECT_TRUE(f->Label1->text().endsWith(ListHint(3)));
    f->close();
    flushDeletes();
}

TEST(Form7Window, DropAllButtonFillsTheNewBracketAndRecordsIt)
{
    MainWindow m;
    Form1& w = *m.w;
    // A new 16-entry bracket through the basic settings.
    w.Cmd基本->click();
    auto* setup = static_cast<QDialog*>(w.findChild<QDialog*>("Form2"));
    ASSERT_NE(setup, nullptr);
    setup->findChild<QLineEdit*>("TxtEntry")->setText("16");
    setup->findChild<QPushButton*>("CmdOK")->click();
    flushDeletes();
    ASSERT_EQ(w.d.Waku[1].EntryCount, 16);
    ASSERT_TRUE(w.Cmd選手->isEnabled());

    w.Cmd選手->click();
    Form7* f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    f->L.NameGrid.SetRows(5);
    for (int r = 1; r <= 3; ++r) f->L.NameGrid.SetText(r, RcName, QStringLiteral("P%1").arg(r));
    f->Sync();
    const int repaints = w.s.RepaintCount;
    f->CmdDownAll->click();
    EXPECT_EQ(w.d.NameItem[size_t(w.d.NameIndex.Get(1, 3, 2))].Text, "P3");
    EXPECT_EQ(f->NameGrid->model()->rowCount(), 1);
    EXPECT_GT(w.s.RepaintCount, repaints);
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], "全ドロップ");
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(f->CmdUndo->isEnabled());
    f->close();
    flushDeletes();
}

// A user's road: a new bracket through 基本設定, names typed into the list
// (each but the last ended with Enter through its row), then 全↓ at once:
// the name still in the editor and the one on the last row drop too.
TEST(Form7Window, DropAllTakesNamesJustTypedIntoTheList)
{
    for (const QStringList& names : {QStringList{"山田"}, QStringList{"山田", "佐藤", "鈴木"}}) {
        MainWindow m;
        Form1& w = *m.w;
        w.Cmd基本->click();
        auto* setup = static_cast<QDialog*>(w.findChild<QDialog*>("Form2"));
        ASSERT_NE(setup, nullptr);
        setup->findChild<QLineEdit*>("TxtEntry")->setText("8");
        setup->findChild<QPushButton*>("CmdOK")->click();
        flushDeletes();
        ASSERT_EQ(w.d.Waku[1].EntryCount, 8);

        w.Cmd選手->click();
        Form7* f = Form7_Window(w);
        ASSERT_NE(f, nullptr);
        f->NameGrid->setFocus();
        f->NameGrid->setCurrentIndex(f->NameGrid->model()->index(0, RcName));
        for (int i = 0; i < names.size(); ++i) {
            const int row = f->L.NameGrid.Row;
            key(f->NameGrid, 0, names[i].left(1));
            for (QChar c : names[i].mid(1)) key(f->Text2, 0, QString(c));
            if (i + 1 == names.size()) break;   // the last name stays in the open editor
            for (int n = 0; n < 20 && f->L.NameGrid.Row == row; ++n)
                key(f->L.EditOpen ? static_cast<QWidget*>(f->Text2) : f->NameGrid, Qt::Key_Return);
        }
        ASSERT_TRUE(f->L.EditOpen);
        f->CmdDownAll->click();
        for (int r = 1; r <= names.size(); ++r)
            EXPECT_EQ(w.d.NameItem[size_t(w.d.NameIndex.Get(1, r, 2))].Text, names[r - 1]) << r;
        EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], "全ドロップ");
        EXPECT_EQ(f->L.DataRows(), 0);
        EXPECT_TRUE(f->Text2->isHidden());
        f->close();
        flushDeletes();
    }
}
