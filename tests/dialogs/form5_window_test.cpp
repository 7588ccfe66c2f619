// The window Form5 over its procedures, opened for the group selection as a
// registered tool window.
#include "dialogs/Form5.h"

#include "support/MainWindowRig.h"
#include "model/Undo.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

// Builds two word items at X 1134 and 567 under a group selection, then opens the X-position
// window from the main window as a modeless registered tool window. Choosing a row fills the edit
// box. OK with 5 moves both items to 5 × 56.7 = 283.5, records an undo step and closes the window,
// which enables the main window's open command again.
TEST(Form5Window, OpensForTheSelectionAndOKMovesItAndCloses)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    for (Single x : {1134.0f, 567.0f}) {
        TextItem* t = List_Append(w.d.CwItem, w.d.Counts.KindCounts[7]);
        t->No = w.d.Counts.KindCounts[7];
        t->Kind = "CW";
        t->Page = 1;
        t->Text = QStringLiteral("単語");
        t->X = x;
        t->Y = 300;
        // Each item gets a matching selection entry with its kind, number and X, as a group
        // selection would have.
        SelEntry* e = List_Append(w.d.SelList, w.d.SelCount);
        e->Kind = "CW";
        e->ElemNo = t->No;
        e->X = x;
    }
    w.X座標_Click();
    auto* f = w.findChild<Form5*>(QStringLiteral("Form5"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("X座標ﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_FALSE(w.開く->isEnabled());   // a registered tool window is open
    ASSERT_EQ(f->List1->count(), 2);
    // The list is in value order: 567 shows first as 10.0, though 1134 was appended first.
    EXPECT_EQ(f->List1->item(0)->text(), "10.0");
    f->List1->setCurrentRow(1);
    f->List1_Click();
    EXPECT_EQ(f->Text1->text(), "20.0");

    f->Text1->setText("5");
    f->CmdOK->click();
    EXPECT_NEAR(w.d.CwItem[1].X, 283.5, 0.01);
    EXPECT_NEAR(w.d.CwItem[2].X, 283.5, 0.01);
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], QStringLiteral("X座標揃え"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(w.開く->isEnabled());
}
