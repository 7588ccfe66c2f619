// The printer dialog's logic over in-memory printers: loading, choices,
// the page list, OK and closing without OK; and the capability queries.
#include "output/PrinterDialog.h"

#include "output/UserPaper.h"
#include "platform/FakePrinters.h"

#include "support/ScriptedUi.h"
#include <gtest/gtest.h>

namespace {
// Office has four papers, two paper sources with source 4 selected, and a port. Lab has two
// papers, a single source, and a fixed 600 resolution that does not accept quality choices. The
// shown page is 3.
struct PrinterDialogTest : ::testing::Test {
    Document d;
    FakePrinters printers;

    void SetUp() override
    {
        SetPrinterSystem(&printers);
        d.HasPrinter = 1;
        FakePrinterDef& office = printers.Add("Office");
        office.Port = "usb://office";
        office.Papers = {{9, "A4"}, {8, "A3"}, {12, "B4"}, {256, "ユーザ定義サイズ"}};
        office.Bins = {{7, "自動"}, {4, "手差し"}};
        office.PaperBin = 4;
        FakePrinterDef& lab = printers.Add("Lab");
        lab.Papers = {{9, "A4"}, {11, "A5"}};
        lab.Bins = {{7, "自動"}};
        lab.PrintQuality = 600;
        lab.AcceptsQuality = false;
        d.PageSetup.PrinterName = "Office";
        d.PageSetup.PaperCode = 9;
        d.PageSetup.Orientation = 1;
        d.CurPage = 3;
    }
    void TearDown() override { SetPrinterSystem(nullptr); }
};
}   // namespace

TEST_F(PrinterDialogTest, LoadShowsThePrinterAndTheOptions)
{
    d.PrintCopies = 3;
    PrtDialogLogic p(d);
    p.Form_Load();
    // PrintCancel stays -1 from load until OK succeeds.
    EXPECT_EQ(d.PrintCancel, -1);
    EXPECT_EQ(p.PrtName.Items, (QStringList{"Office", "Lab"}));
    EXPECT_EQ(p.PrtName.Text, "Office");
    EXPECT_EQ(p.PrtSize.Count(), 4);
    EXPECT_EQ(p.PrtSize.Text, "A4");
    EXPECT_EQ(p.SizeText, "A4");
    // The paper source box shows the printer's current source, 4.
    EXPECT_EQ(p.CmbKyusi.Text, "手差し");
    EXPECT_TRUE(p.CmbKyusi.Enabled);
    EXPECT_EQ(p.CmbQuality.Text, "高品位");
    EXPECT_TRUE(p.CmbQuality.Enabled);
    // The copies box always holds 100 entries, with its text taken from PrintCopies.
    EXPECT_EQ(p.CmbCopies.Count(), 100);
    EXPECT_EQ(p.CmbCopies.Text, "3");
    EXPECT_EQ(p.PrtOrientation, 1);
    // The dialog opens on option 2, the page list, whose empty text means the shown page.
    EXPECT_EQ(p.OptPrintPg, 2);
    EXPECT_EQ(p.OptColor, 2);
    EXPECT_EQ(p.ChgFlg, 0);
    EXPECT_TRUE(p.Enabled);
}

TEST_F(PrinterDialogTest, PageListsAreCheckedOnOk)
{
    // The accepted lists include open ranges, a leading comma and a doubled dash. Only letters
    // cause a rejection. Accepted text is stored in PrintPages as typed.
    const char* good[] = {"1-2,4", "3-", ",2", "1--3", "-3"};
    for (const char* list : good) {
        PrtDialogLogic p(d);
        p.Form_Load();
        p.OutPage_Change(list);
        ScriptedUi ui;
        EXPECT_TRUE(p.CmdOK_Click()) << list;
        EXPECT_EQ(d.PrintPages, QString(list));
        EXPECT_EQ(d.PrintCancel, 0);
        EXPECT_EQ(d.PrintRangeOpt, 2);
    }
    for (const char* list : {"1-a", "x", "1,2b"}) {
        PrtDialogLogic p(d);
        p.Form_Load();
        p.OutPage_Change(list);
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("出力ﾍﾟｰｼﾞの指定がおかしい？"), MsgResult::OK);
        EXPECT_FALSE(p.CmdOK_Click()) << list;
        // A rejected list puts focus on the page box, keeps the dialog open and leaves PrintCancel
        // at -1.
        EXPECT_TRUE(p.OutPageFocus);
        EXPECT_EQ(d.PrintCancel, -1);
        EXPECT_FALSE(p.Closed);
    }
}

TEST_F(PrinterDialogTest, EmptyListPrintsTheShownPageOrAllPages)
{
    PrtDialogLogic p(d);
    p.Form_Load();
    ScriptedUi ui;
    ASSERT_TRUE(p.CmdOK_Click());
    // An empty list with option 2 prints the shown page, CurPage 3.
    EXPECT_EQ(d.PrintPages, "3");

    PrtDialogLogic q(d);
    q.Form_Load();
    q.OutPage_Change("2");
    EXPECT_EQ(q.OptPrintPg, 2);
    // Choosing option 1 clears the typed list, so OK stores an empty PrintPages with range option
    // 1.
    q.OptPrintPg_Click(1);
    EXPECT_TRUE(q.OutPage.isEmpty());
    ASSERT_TRUE(q.CmdOK_Click());
    EXPECT_EQ(d.PrintPages, "");
    EXPECT_EQ(d.PrintRangeOpt, 1);
}

TEST_F(PrinterDialogTest, ChoicesGoToThePrinterAtOnce)
{
    PrtDialogLogic p(d);
    p.Form_Load();
    // Each choice goes to the fake printer at once. Index 2 is Office's third paper, B4.
    p.PrtSize_Click(2);   // B4
    EXPECT_EQ(printers.PaperSize(), 12);
    EXPECT_EQ(p.SizeText, "B4");
    p.CmbKyusi_Click(0);
    EXPECT_EQ(printers.PaperBin(), 7);
    p.PrtOrientation_Click(2);
    EXPECT_EQ(printers.Orientation(), 2);
    p.CmbQuality_Click(1);
    // Quality index 1 is stored as -2 on both the printer and the document.
    EXPECT_EQ(printers.PrintQuality(), -2);
    EXPECT_EQ(d.PageSetup.PrintQuality, -2);
    p.CmbCopies_Click(4);
    // Copies index 4 gives 5 copies, so the copy count is the index plus one.
    EXPECT_EQ(d.PrintCopies, 5);
    EXPECT_EQ(p.ChgFlg, 1);
    ScriptedUi ui;
    ASSERT_TRUE(p.CmdOK_Click());
    // ChgFlg is 1 after any choice and 2 after OK. After OK, Form_Unload restores nothing.
    EXPECT_EQ(p.ChgFlg, 2);
    p.Form_Unload();   // after OK nothing goes back
    EXPECT_EQ(printers.PaperSize(), 12);
    EXPECT_EQ(printers.Orientation(), 2);
}

TEST_F(PrinterDialogTest, ClosingWithoutOkPutsThePrinterAndTheDocumentBack)
{
    d.PageSetup.PrintQuality = -3;
    printers.Find("Office")->PrintQuality = -3;
    PrtDialogLogic p(d);
    p.Form_Load();
    p.PrtName_Click("Lab");
    EXPECT_EQ(printers.DeviceName(), "Lab");
    EXPECT_EQ(d.PageSetup.PrinterName, "Lab");
    // Lab does not accept quality choices, so its fixed 600 is shown in a disabled box.
    EXPECT_EQ(p.CmbQuality.Text, "600");   // a resolution is shown, not offered
    EXPECT_FALSE(p.CmbQuality.Enabled);
    EXPECT_TRUE(p.CmbKyusi.Items.isEmpty());   // a single source shows nothing
    EXPECT_FALSE(p.CmbKyusi.Enabled);
    EXPECT_EQ(p.PrtSize.Count(), 2);
    p.OptColor_Click(1);
    // Closing without OK restores the device, paper source, printer name and quality, but keeps
    // the colour choice.
    p.Form_Unload();
    EXPECT_EQ(printers.DeviceName(), "Office");
    EXPECT_EQ(printers.PaperBin(), 4);
    EXPECT_EQ(d.PageSetup.PrinterName, "Office");
    EXPECT_EQ(d.PageSetup.PrintQuality, -3);
    EXPECT_EQ(d.PrintCancel, -1);
    EXPECT_EQ(d.PrintColorOpt, 1);   // the colour choice stays for the next print
}

TEST_F(PrinterDialogTest, OnlyAnInstalledPrinterOfExactlyThatNameIsTaken)
{
    PrtDialogLogic p(d);
    p.Form_Load();
    // A name that differs by case, by a trailing space or by extra text matches no installed
    // printer. It is ignored, and ChgFlg stays 0.
    for (const char* name : {"lab", "Lab ", "Lab; lpr x"}) {
        p.PrtName_Click(name);
        EXPECT_EQ(printers.DeviceName(), "Office") << name;
        EXPECT_EQ(d.PageSetup.PrinterName, "Office");
    }
    EXPECT_EQ(p.ChgFlg, 0);
}

TEST_F(PrinterDialogTest, UserPaperAcceptedClosesTheDialogAsOk)
{
    PrtDialogLogic p(d);
    p.Form_Load();
    // The hook drives the user paper window with 300 by 200. It routes the orientation choice into
    // this dialog's orientation click, so accepting leaves the dialog at landscape, orientation 2.
    p.PreviewUserPaper = [this](PrtDialogLogic& dlg) {
        FormBLogic b(d);
        b.SelectOrientation = [&dlg](int o) { dlg.PrtOrientation_Click(o); };
        b.Preview("P");
        b.TxtLng[1] = "300";
        b.TxtLng[2] = "200";
        b.CmdOK_Click();
    };
    ScriptedUi ui;
    // Index 3 is Office's user-defined paper, code 256. Accepting it closes the dialog as OK:
    // PrintCancel 0 and ChgFlg 2.
    p.PrtSize_Click(3);
    EXPECT_TRUE(p.Closed);
    EXPECT_EQ(d.PrintCancel, 0);
    EXPECT_EQ(p.ChgFlg, 2);
    EXPECT_EQ(printers.PaperSize(), 256);
    EXPECT_EQ(p.PrtOrientation, 2);
}

TEST_F(PrinterDialogTest, UserPaperAbandonedPutsThePaperBackInTheBox)
{
    PrtDialogLogic p(d);
    p.Form_Load();
    // An abandoned user paper puts the box back to A4. The dialog stays open and the printer keeps
    // paper 9.
    p.PreviewUserPaper = [](PrtDialogLogic&) { UserPaperSet = false; };
    p.PrtSize_Click(3);
    EXPECT_EQ(p.PrtSize.Text, "A4");
    EXPECT_FALSE(p.Closed);
    EXPECT_EQ(d.PrintCancel, -1);
    EXPECT_EQ(printers.PaperSize(), 9);
}

TEST_F(PrinterDialogTest, PropertiesAreOpenedForTheCurrentPrinter)
{
    PrtDialogLogic p(d);
    p.Form_Load();
    // The hook records which device the properties were opened for. Opening them sets ChgFlg to 1.
    p.OpenProperties = [this](const QString& device) { printers.ShowProperties(device, nullptr); };
    p.CmdDetail_Click();
    EXPECT_EQ(printers.PropertiesShown, QStringList{"Office"});
    EXPECT_EQ(p.ChgFlg, 1);
}

TEST_F(PrinterDialogTest, CapabilityQueriesGiveTheLastIndex)
{
    PrtDialogLogic p(d);
    std::vector<CapsItem> list;
    // Each query returns the last index, one less than the count: four papers give 3 and one
    // source gives 0. An unknown printer also returns 0 and leaves the list as the previous call
    // left it.
    EXPECT_EQ(p.PaperCaps_Get("Office", "usb://office", list), 3);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(p.BinCaps_Get("Lab", "usb://fake", list), 0);   // one source
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(p.BinCaps_Get("Nobody", "", list), 0);   // the list stays
    EXPECT_EQ(list.size(), 1u);

    PrinterInfoRec info;
    // PrtInfo_Get fills in the port and an empty share name. A printer that has been removed
    // returns false and leaves info unfilled.
    ASSERT_TRUE(p.PrtInfo_Get("Office", info));
    EXPECT_EQ(info.PortName, "usb://office");
    EXPECT_EQ(info.ShareName, "");
    printers.Remove("Lab");
    info = PrinterInfoRec{};
    EXPECT_FALSE(p.PrtInfo_Get("Lab", info));
    EXPECT_EQ(info.PrinterName, "");
}

TEST_F(PrinterDialogTest, AnUnreadablePrinterLeavesTheBoxesEmpty)
{
    // An unreadable printer leaves the paper box empty and disabled, yet the copies box still has
    // its 100 entries.
    printers.Find("Office")->Readable = false;
    PrtDialogLogic p(d);
    p.Form_Load();
    EXPECT_EQ(p.PrtSize.Count(), 0);
    EXPECT_FALSE(p.PrtSize.Enabled);
    EXPECT_EQ(p.CmbCopies.Count(), 100);
}

TEST_F(PrinterDialogTest, AQualityChoiceIsUndoneByClosingWithoutOk)
{
    d.PageSetup.PrintQuality = -4;
    PrtDialogLogic p(d);
    p.Form_Load();
    // Quality index 0 sets -1. Closing without OK restores -4 on both the document and the
    // printer.
    p.CmbQuality_Click(0);
    EXPECT_EQ(d.PageSetup.PrintQuality, -1);
    p.Form_Unload();
    EXPECT_EQ(d.PageSetup.PrintQuality, -4);
    EXPECT_EQ(printers.PrintQuality(), -4);
}
