// The window FormF over its procedures, and how the main window opens it.
#include "tests/support/MainWindowRig.h"
#include "TextDialogFixture.h"

#include "app/Form1.h"
#include "dialogs/FormF.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>

// Tests FormF on a fixture document and from the running main window. Built directly, Form_Load
// fills the controls from the insert or edit request set up beforehand. OK then writes a comment
// item, and closing without OK leaves the text and the undo count as they were. Opened from the
// page pop-up's comment item, the dialog is modal, marked open in the main window's form table
// while shown, and deleted after OK.
TEST_F(TextDialogTest, WindowInsertsWhatTheControlsShow)
{
    requestInsert(1000, 2000);
    FormF f(d);
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("コメント挿入"));
    EXPECT_EQ(f.CmdOK->text(), QStringLiteral("挿入ＯＫ"));
    // The requested X of 1000 shows as 18, that is 1000 / 56.7 rounded to a whole number; 567
    // gives 10 in the main-window test.
    EXPECT_EQ(f.TxtX->text(), "18");
    EXPECT_TRUE(f.SoroeOpt[0]->isChecked());
    EXPECT_FALSE(f.SoroeOpt[2]->isEnabled());

    // The vertical direction button changes Label6's caption; the item comes out with Dir "V".
    f.Opt縦横[2]->click();
    EXPECT_EQ(f.Label6[0]->text(), QStringLiteral("文字高の"));
    f.RTextBox1->setPlainText(QStringLiteral("縦の\nコメント\n"));
    f.SoroeOpt[5]->setChecked(true);
    f.Opt位置[3]->setChecked(true);
    f.TxtY->setText("50");
    // The dialog is shown first so that hiding it on OK can be checked.
    f.show();
    f.CmdOK->click();

    ASSERT_EQ(d.Counts.KindCounts[6], 1);
    const TextItem& t = d.CtItem[1];
    // The trailing newline of the typed text is dropped.
    EXPECT_EQ(t.Text, QStringLiteral("縦の\nコメント"));
    EXPECT_EQ(t.Dir, "V");
    EXPECT_EQ(t.Placement, "5");
    EXPECT_EQ(t.PosCode, "3");
    // With these placement and position codes, X is expected at 11000 minus the item's width
    // rather than at the typed 18. Y is 50 × 56.7 = 2835.
    EXPECT_NEAR(t.X, 11000 - t.W, kTol);
    EXPECT_NEAR(t.Y, 2835, kTol);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(TextDialogTest, WindowClosedWithoutOKChangesNothing)
{
    TextItem& t = addText(d.CtItem, 6, "CT", 0, "memo");
    requestEdit(t);
    const Integer undo = d.Undo.UndoCount;
    FormF f(d);
    f.Form_Load();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("コメント更新"));
    EXPECT_EQ(f.RTextBox1->toPlainText(), "memo");
    f.show();
    f.RTextBox1->setPlainText("other");
    f.close();
    EXPECT_EQ(d.CtItem[1].Text, "memo");
    EXPECT_EQ(d.Undo.UndoCount, undo);
}

TEST(Form1Text, PagePopupCommentItemOpensTheInsertDialogModallyAndRegistersIt)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    ASSERT_TRUE(w.コメント挿入);
    EXPECT_TRUE(w.コメント挿入->isEnabled());
    w.d.CurElem.X = 567;
    w.d.CurElem.Y = 1134;
    w.コメント挿入->trigger();

    auto* f = w.findChild<FormF*>(QStringLiteral("FormF"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isModal());
    // Element number 0 marks an insert request rather than an edit of an existing comment.
    EXPECT_EQ(w.d.EditTarget.Kind, "CT");
    EXPECT_EQ(w.d.EditTarget.ElemNo, 0);
    EXPECT_EQ(f->TxtX->text(), "10");
    EXPECT_EQ(f->TxtY->text(), "20");
    EXPECT_EQ(w.d.View.FormOpen[15], 1);
    EXPECT_EQ(w.FormF_Show(), f);   // an open dialog is shown again, not a second one

    f->RTextBox1->setPlainText(QStringLiteral("お知らせ"));
    f->CmdOK->click();
    // deleteLater takes effect only when deferred deletes are processed, so they are flushed
    // before looking for the dialog again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w.findChild<FormF*>(QStringLiteral("FormF")));
    EXPECT_EQ(w.d.View.FormOpen[15], 0);
    ASSERT_EQ(w.d.Counts.KindCounts[6], 1);
    EXPECT_EQ(w.d.CtItem[1].Text, QStringLiteral("お知らせ"));
    // The new comment takes its X from the current element set before the trigger.
    EXPECT_FLOAT_EQ(w.d.CtItem[1].X, 567);
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], QStringLiteral("コメント追加"));
}
