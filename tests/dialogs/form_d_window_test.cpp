// The window FormD over its procedures, opened from the main window's Format
// menu and name pop-up item as a registered tool window.
#include "dialogs/FormD.h"

#include "support/MainWindowRig.h"
#include "support/ScriptedUi.h"
#include "model/Undo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

// Opens FormD from the main window in two ways: the Format menu's word item, found by its text and
// menu path, and the name pop-up for the current element. Each opens a modeless registered tool
// window titled for frame 1 and the chosen category. For words, OK writes the typed spacing into
// the category's font table entry and points the item at it. For names, closing after an edit asks
// whether to update the table, and a No leaves the styles and the undo count alone.
TEST(FormDWindow, FormatMenuItemOpensTheCategoryAndOKAppliesWhatTheControlsShow)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    TextItem* t = List_Append(w.d.CwItem, w.d.Counts.KindCounts[7]);
    t->No = 1;
    t->Kind = "CW";
    t->Waku = 1;
    t->Page = 1;
    t->Text = QStringLiteral("単語");
    t->Dir = "H";
    t->FontNo = w.d.Counts.CatStyle[7];

    QStringList path;
    QAction* item = MenuItem_Find(w.menuBar()->actions(), QStringLiteral("単語"), &path);
    ASSERT_TRUE(item);
    EXPECT_EQ(path, (QStringList{QStringLiteral("書式(&O)"), QStringLiteral("ﾌｫﾝﾄ・文字間隔")}));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* f = w.findChild<FormD*>(QStringLiteral("FormD"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("第1枠の単語フォント・文字間隔"));
    // Frame0 is hidden for the word category and shown for the name category in the next test.
    EXPECT_FALSE(f->Frame0->isVisibleTo(f));
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_EQ(f->CmdOK->text(), QStringLiteral("O　K"));
    EXPECT_FALSE(w.開く->isEnabled());   // a registered tool window is open

    f->Cmb文字間->setEditText("30");
    f->CmdOK->click();   // one frame: no scope question
    // The category's style number is read after OK, and both the font table entry and the item's
    // FontNo are checked against it.
    const Integer i = w.d.Counts.CatStyle[7];
    EXPECT_FLOAT_EQ(w.d.FontTable[size_t(i)].CharSpacing, 30);
    EXPECT_EQ(w.d.CwItem[1].FontNo, i);
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], QStringLiteral("フォント・文字間変更"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(w.開く->isEnabled());
}

TEST(FormDWindow, NamePopupOpensTheNameColumnsAndClosingAsksAboutTheChange)
{
    ScriptedUi ui;
    MainWindowRig rig;
    Form1& w = *rig.w;
    w.d.CurElem.Kind = "NI";
    w.名前フォント_Click();
    auto* f = w.findChild<FormD*>(QStringLiteral("FormD"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("第1枠の名前欄フォント・文字間隔"));
    EXPECT_TRUE(f->Frame0->isVisibleTo(f));
    EXPECT_FALSE(f->CmdFont[0]->isVisibleTo(f));
    // All four column boxes start checked; CmdReset clears them and CmdAll checks them again.
    for (int j = 1; j <= 4; ++j) EXPECT_TRUE(f->Check2[size_t(j)]->isChecked());
    f->CmdReset->click();
    EXPECT_FALSE(f->Check2[1]->isChecked());
    f->CmdAll->click();
    EXPECT_TRUE(f->Check2[4]->isChecked());

    // Snapshots taken before the edit, so the No answer can be shown to change neither the
    // category styles nor the undo count.
    const auto cat = w.d.Counts.CatStyle;
    const Integer undo = w.d.Undo.UndoCount;
    f->Cmb文字間->setEditText("50");
    ui.ExpectMsgBox(QStringLiteral("更新をﾄｰﾅﾒﾝﾄ表に反映しますか？"), MsgResult::No);
    f->close();
    EXPECT_EQ(w.d.Counts.CatStyle, cat);
    EXPECT_EQ(w.d.Undo.UndoCount, undo);
    EXPECT_TRUE(w.開く->isEnabled());
}
