// The paper, user-paper and printer windows as widgets (offscreen): their
// controls follow the logic and their buttons run it.
#include "output/Form9.h"
#include "output/FormB.h"
#include "output/PrtDialog.h"
#include "platform/FakePrinters.h"
#include "render/ViewSize.h"

#include "support/ScriptedUi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
struct WindowsTest : ::testing::Test {
    Document d;
    FakePrinters printers;
    void SetUp() override
    {
        SetPrinterSystem(&printers);
        d.HasPrinter = 1;
        FakePrinterDef& p = printers.Add("Office");
        p.Papers = {{9, "A4"}, {8, "A3"}};
        d.PageSetup.PrinterName = "Office";
        d.PageSetup.PaperCode = 9;
        d.PageSetup.PaperWidth = 11904;
        d.PageSetup.PaperHeight = 16836;
        // Runs after the page setup is filled, so it works from those sides.
        View_SetSize(d);
    }
    void TearDown() override { SetPrinterSystem(nullptr); }
};
}   // namespace

TEST_F(WindowsTest, PaperWindowRefusesABadMarginAndStaysOpen)
{
    Form9 w(d, nullptr);
    w.Load();
    w.show();
    // Paper code 9 is matched to the A4 entry in the printer's paper list.
    EXPECT_EQ(w.Cmb用紙->currentText(), QStringLiteral("A4、210 x 297mm"));
    EXPECT_TRUE(w.Opt用紙向き[1]->isChecked());
    w.Txt余白[4]->setText("4");
    // setText does not emit textEdited, so the test emits it to run the handler that typing would
    // run.
    emit w.Txt余白[4]->textEdited("4");
    ScriptedUi ui;
    ui.ExpectMsgBox(QStringLiteral("5より大きい数字を入力してください"), MsgResult::OK);
    w.CmdOK->click();
    EXPECT_TRUE(w.isVisible());
    // A refused margin is replaced by 15 and the window stays open.
    EXPECT_EQ(w.Txt余白[4]->text(), "15");

    w.Opt用紙向き[2]->click();   // landscape goes into the page at once
    EXPECT_EQ(d.PageSetup.Orientation, 2);
    w.close();   // closing without OK puts it back
    EXPECT_EQ(d.PageSetup.Orientation, 1);
}

TEST_F(WindowsTest, UserPaperWindowShowsTheSidesOfThePage)
{
    FormB w(d, nullptr);
    w.Logic().Preview("Y");
    // Refresh copies the logic's texts into the widgets, and Preview alone leaves them unchanged.
    w.Refresh();
    EXPECT_EQ(w.TxtLng[1]->text(), "297");
    EXPECT_EQ(w.TxtLng[2]->text(), "210");
    EXPECT_EQ(w.Cmb用紙->count(), 7);
    w.Cmb用紙->setCurrentRow(0);
    // setCurrentRow emits no itemClicked, so the click is sent by hand to pick the first sample.
    emit w.Cmb用紙->itemClicked(w.Cmb用紙->item(0));
    EXPECT_EQ(w.TxtLng[2]->text(), "420");
    w.CmdCancel->click();
    EXPECT_EQ(w.TxtLng[2]->text(), "210");
}

TEST_F(WindowsTest, PrinterDialogAcceptsOnlyAValidPageList)
{
    PrtDialog w(d, nullptr);
    w.Load();
    w.show();
    EXPECT_EQ(w.PrtName->currentText(), "Office");
    // The two papers are the ones the fake printer offers.
    EXPECT_EQ(w.PrtSize->count(), 2);
    EXPECT_EQ(w.CmbCopies->count(), 100);
    w.OutPage->setText("1-a");
    emit w.OutPage->textEdited("1-a");
    // Typing a page list selects the page-range option by itself.
    EXPECT_TRUE(w.OptPrintPg[2]->isChecked());
    ScriptedUi ui;
    ui.ExpectMsgBox(QStringLiteral("出力ﾍﾟｰｼﾞの指定がおかしい？"), MsgResult::OK);
    w.CmdOK->click();
    EXPECT_TRUE(w.isVisible());
    // PrintCancel stays -1 while the dialog is open and unaccepted, and becomes 0 only after a
    // valid list is accepted.
    EXPECT_EQ(d.PrintCancel, -1);
    w.OutPage->setText("1-2,4");
    emit w.OutPage->textEdited("1-2,4");
    w.CmdOK->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(d.PrintCancel, 0);
    EXPECT_EQ(d.PrintPages, "1-2,4");
}
