// Capturing the current printer into a page header and selecting a header's
// printer with its paper, orientation, bin and quality.
#include "model/Printer.h"
#include "platform/FakePrinters.h"

#include <gtest/gtest.h>

namespace {

// Office is added first and is current, with paper 9, bin 1 and quality -4 and bins 1 and 4; Label
// offers bins 2 and 3. HasPrinter -1 lets the printer calls act.
struct PrinterTest : ::testing::Test {
    FakePrinters fake;
    Document d;
    void SetUp() override
    {
        FakePrinterDef& a = fake.Add("Office");
        a.PaperSize = 9;
        a.PaperBin = 1;
        a.PrintQuality = -4;
        a.Bins = {{1, "上段"}, {4, "下段"}};
        fake.Add("Label").Bins = {{2, "手差し"}, {3, "トレイ"}};
        // The fake is installed globally, so TearDown must remove it before the fixture and its
        // printers are destroyed.
        SetPrinterSystem(&fake);
        d.HasPrinter = -1;
    }
    void TearDown() override { SetPrinterSystem(nullptr); }

    // Bin and quality default to 0, which the tests show leaves the printer's own value in place.
    PageSetupRec Rec(const QString& name, int code, int orientation, int bin = 0, int quality = 0)
    {
        PageSetupRec r;
        r.PrinterName = name;
        r.PaperCode = Integer(code);
        r.Orientation = Integer(orientation);
        r.PaperBin = Integer(bin);
        r.PrintQuality = Integer(quality);
        return r;
    }
};

}   // namespace

TEST_F(PrinterTest, SelectsTheNamedPrinterAndAppliesItsSettings)
{
    Printer_SelectByName(d, Rec("Label", 8, 2, 3, 300));
    EXPECT_EQ(fake.DeviceName(), "Label");
    EXPECT_EQ(fake.PaperSize(), 8);
    EXPECT_EQ(fake.Orientation(), 2);
    EXPECT_EQ(fake.PaperBin(), 3);
    EXPECT_EQ(fake.PrintQuality(), 300);

    // A bin the printer refuses is skipped; the next settings still apply.
    Printer_SelectByName(d, Rec("Label", 9, 1, 99));
    // Bin 99 is not in Label's list, so bin 3 from the previous call remains while paper 9 and
    // orientation 1 still apply.
    EXPECT_EQ(fake.PaperBin(), 3);
    EXPECT_EQ(fake.PaperSize(), 9);
    EXPECT_EQ(fake.Orientation(), 1);
}

TEST_F(PrinterTest, UnknownNameKeepsTheCurrentPrinterButAppliesTheRecord)
{
    Printer_SelectByName(d, Rec("label", 11, 2));   // names are compared exactly
    // With no matching name Office stays current, yet paper 11 and orientation 2 are applied to
    // it.
    EXPECT_EQ(fake.DeviceName(), "Office");
    EXPECT_EQ(fake.PaperSize(), 11);
    EXPECT_EQ(fake.Orientation(), 2);
    EXPECT_EQ(fake.PaperBin(), 1);        // bin 0: not set
    EXPECT_EQ(fake.PrintQuality(), -4);   // quality 0: not set
}

TEST_F(PrinterTest, UnsetPaperOrNoPrinterChangesOnlyWhatItMay)
{
    // Paper code 0 still switches to Label but leaves the orientation at 1 instead of the
    // requested 2.
    Printer_SelectByName(d, Rec("Label", 0, 2));
    EXPECT_EQ(fake.DeviceName(), "Label");
    EXPECT_EQ(fake.Orientation(), 1);

    // With HasPrinter 0 the call does nothing: the device and the paper size remain as they were.
    d.HasPrinter = 0;
    Printer_SelectByName(d, Rec("Office", 8, 2));
    EXPECT_EQ(fake.DeviceName(), "Label");
    EXPECT_EQ(fake.PaperSize(), 9);
}

TEST_F(PrinterTest, UserPaperTakesItsSidesByOrientation)
{
    struct Case {
        int orientation;
        double height, width;
    };
    // Rounding gives width 20000 and height 15000. Orientation 2 stores them crosswise (UserHeight
    // 20000, UserWidth 15000); orientation 1 stores them as given.
    for (Case c : {Case{2, 20000, 15000}, Case{1, 15000, 20000}}) {
        PageSetupRec r = Rec("Office", 256, c.orientation);
        r.PaperWidth = 20000.4f;
        r.PaperHeight = 14999.5f;   // halves go to the even number
        Printer_SelectByName(d, r);
        EXPECT_EQ(fake.Current()->UserHeight, c.height);
        EXPECT_EQ(fake.Current()->UserWidth, c.width);
    }
}

TEST_F(PrinterTest, CaptureAndRestore)
{
    fake.Current()->Orientation = 2;
    fake.Current()->PaperBin = 4;
    PageSetupRec save;
    save.PrintQuality = 7;
    // Capture fills the name, orientation, bin, paper code and sizes from the current printer; the
    // preset quality 7 is not overwritten.
    Printer_Capture(d, save);
    EXPECT_EQ(save.PrinterName, "Office");
    EXPECT_EQ(save.Orientation, 2);
    EXPECT_EQ(save.PaperBin, 4);
    EXPECT_EQ(save.PaperCode, 9);
    EXPECT_EQ(save.PrintQuality, 7);
    EXPECT_EQ(save.PaperWidth, Single(fake.Width()));
    EXPECT_GT(save.PaperWidth, save.PaperHeight);

    Printer_SelectByName(d, Rec("Label", 8, 1, 2));
    // Quality is cleared before the restore so that it is not applied; selecting the captured
    // record then brings back Office with its orientation, bin and paper.
    save.PrintQuality = 0;
    Printer_SelectByName(d, save);
    EXPECT_EQ(fake.DeviceName(), "Office");
    EXPECT_EQ(fake.Orientation(), 2);
    EXPECT_EQ(fake.PaperBin(), 4);
    EXPECT_EQ(fake.PaperSize(), 9);

    d.HasPrinter = 0;
    PageSetupRec untouched;
    // With HasPrinter 0 capture writes nothing, so the name stays empty.
    Printer_Capture(d, untouched);
    EXPECT_EQ(untouched.PrinterName, "");
}
