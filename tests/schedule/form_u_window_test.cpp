// The schedule window in the running main window: opened from the Insert
// menu as a registered tool window, its lists' menus (cut and paste at the
// caret, one step of やり直し), the hint it leaves on closing, and closing
// and opening again when another frame becomes current.
#include "../support/MainWindowRig.h"

#include "shell/MenuState.h"
#include "app/ToolWinHost.h"
#include "model/Select.h"
#include "model/WakuNew.h"
#include "schedule/FormU.h"
#include "schedule/ScheduleWindow.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

namespace {

class FormUWindow : public ::testing::Test, protected MainWindowRig {
protected:
    void TearDown() override { EXPECT_TRUE(w->close()); }
    void SetUp() override
    {
        w->d.Waku[1].EntryCount = 8;
        w->d.WakuSchedule[1].Date = "2014/11/05";
        CommandButton_Enabled_Set(w->d, w->s);
        w->SyncControls();
    }
    FormU* open()
    {
        QAction* item = MenuItem_AtPath(*w, {"挿入(&I)", "試合進行予定(&T)"});
        EXPECT_TRUE(item && item->isEnabled());
        if (item) item->trigger();
        return w->findChild<FormU*>("FormU");
    }
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void select(QPlainTextEdit* e, int from, int length)
    {
        QTextCursor c = e->textCursor();
        c.setPosition(from);
        c.setPosition(from + length, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
};

}   // namespace

TEST_F(FormUWindow, OpensFromTheInsertMenuOnTheCurrentFrame)
{
    FormU* f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "試合進行予定");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->parentWidget(), w.get());
    EXPECT_EQ(f->Txtymd->text(), "2014/11/05");
    EXPECT_FALSE(f->CmdOK->isEnabled());
    EXPECT_EQ(w->d.View.FormOpen[size_t(ToolWin_Index("FormU"))], 1);

    // 場所・時間追加 through the boxes.
    f->TxtPCnt->setText("2");
    f->TxtFight2->setText("3");
    f->TxtFuka->setText("第*コート");
    f->CmdTimeSet->click();
    EXPECT_EQ(f->RTxtPlace->toPlainText(), "--- 2014/11/05 1～3回戦\n第1コート\n第2コート\n");
    EXPECT_TRUE(f->CmdOK->isEnabled());
    EXPECT_TRUE(f->Label5[0]->isVisibleTo(f));

    // A refused box takes the focus.
    ScriptedUi ui;
    ui.ExpectMsgBox(MsgIntervalRange, MsgResult::OK);
    f->TxtInterval->setText("0");
    f->CmdTimeSet->click();
    EXPECT_EQ(f->s.Focus, FormUBox::TxtInterval);

    f->close();
    flush();
    EXPECT_EQ(w->s.座標Text, ScheduleMoveHint);
    EXPECT_EQ(w->d.View.FormOpen[size_t(ToolWin_Index("FormU"))], 0);
}

TEST_F(FormUWindow, ListMenusCutCopyAndPasteTheSelectionOnly)
{
    FormU* f = open();
    ASSERT_TRUE(f);
    f->RTxtPlace->setPlainText("第1コート\n第11コート\n");
    f->RTxtTime->setPlainText("09:00\n");
    f->List_MouseDown(0, 1, {});   // a left click saves the list
    f->List_MouseDown(1, 1, {});

    // Nothing selected: cut and copy disabled; paste follows the clipboard.
    QGuiApplication::clipboard()->clear();
    f->ListMenu_Prepare(0);
    EXPECT_FALSE(f->切取り[0]->isEnabled());
    EXPECT_FALSE(f->コピー[0]->isEnabled());
    EXPECT_FALSE(f->貼付け[0]->isEnabled());
    QGuiApplication::clipboard()->setText("X");
    f->ListMenu_Prepare(0);
    EXPECT_TRUE(f->貼付け[0]->isEnabled());

    // Cutting the 1 of 第1コート leaves 第11コート whole.
    select(f->RTxtPlace, 1, 1);
    f->ListMenu_Prepare(0);
    EXPECT_TRUE(f->切取り[0]->isEnabled());
    f->切取り[0]->trigger();
    EXPECT_EQ(f->RTxtPlace->toPlainText(), "第コート\n第11コート\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1");
    EXPECT_TRUE(f->CmdOK->isEnabled());

    // Paste lands at the caret, in place of a selection.
    select(f->RTxtPlace, 1, 0);
    f->貼付け[0]->trigger();
    EXPECT_EQ(f->RTxtPlace->toPlainText(), "第1コート\n第11コート\n");
    select(f->RTxtTime, 0, 2);
    f->コピー[1]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "09");
    select(f->RTxtTime, 3, 2);
    f->貼付け[1]->trigger();
    EXPECT_EQ(f->RTxtTime->toPlainText(), "09:09\n");

    // やり直し: both lists as saved before their last change.
    f->CmdUndo->click();
    EXPECT_EQ(f->RTxtPlace->toPlainText(), "第コート\n第11コート\n");
    EXPECT_EQ(f->RTxtTime->toPlainText(), "09:00\n");

    // Typing after a left click goes back to the text at the click.
    f->List_MouseDown(1, 1, {});
    f->RTxtTime->appendPlainText("10:00");
    f->CmdUndo->click();
    EXPECT_EQ(f->RTxtTime->toPlainText(), "09:00\n");

    // The right button opens the list's own menu.
    f->List_MouseDown(1, 2, f->mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(f->右ボタン[1]->isVisible());
    f->右ボタン[1]->hide();
    f->close();
}

TEST_F(FormUWindow, ANewCurrentFrameClosesAndReopensTheWindow)
{
    QPointer<FormU> f = open();
    ASSERT_TRUE(f);
    // A new frame without entries: the window closes and stays closed.
    ASSERT_TRUE(Waku_New(w->d, 1));
    flush();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(w->d.View.FormOpen[size_t(ToolWin_Index("FormU"))], 0);
    // Frame 1 has entries: the window opens again on its record.
    w->試合進行予定_Click();
    ASSERT_TRUE(w->findChild<FormU*>("FormU"));
    Waku_SelectFirst(w->d, 1);
    flush();
    FormU* again = w->findChild<FormU*>("FormU");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->Txtymd->text(), "2014/11/05");
    again->close();
}
