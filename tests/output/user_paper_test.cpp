// The user-defined paper window's logic in both modes.
#include "output/UserPaper.h"

#include "output/Paper.h"
#include "platform/FakePrinters.h"

#include "support/ScriptedUi.h"
#include <gtest/gtest.h>

namespace {
struct UserPaperTest : ::testing::Test {
    Document d;
    FakePrinters printers;
    FormBLogic b{d};
    std::vector<int> selected;
    void SetUp() override
    {
        SetPrinterSystem(&printers);
        // 11904 x 16836 twips are the page's sides; divided by 56.7 twips per millimetre they show
        // as 210 x 297 mm (209.9 and 296.9), and paper code 9 must survive any refused or
        // cancelled entry.
        d.PageSetup.PaperWidth = 11904;
        d.PageSetup.PaperHeight = 16836;
        d.PageSetup.PaperCode = 9;
        // Each orientation the window passes on to the printer dialog is recorded, so tests can
        // check both that it was sent and which value it had.
        b.SelectOrientation = [this](int o) { selected.push_back(o); };
    }
    // The printer system is a global pointer to a fixture member, so it is cleared before the
    // fixture is destroyed.
    void TearDown() override { SetPrinterSystem(nullptr); }
};
}   // namespace

TEST_F(UserPaperTest, PageModeShowsTheSidesAndStoresWholeMillimetres)
{
    ScriptedUi ui;
    b.Preview("Y");
    EXPECT_FALSE(UserPaperSet);
    EXPECT_EQ(b.TxtLng[1], "297");
    EXPECT_EQ(b.TxtLng[2], "210");
    EXPECT_EQ(b.Label[1], "<2000mm");
    ASSERT_TRUE(b.CmdOK_Click());
    EXPECT_TRUE(UserPaperSet);
    // OK stores whole millimetres times 56.7, so 297 mm becomes 16839.9 twips rather than the
    // page's original 16836.
    EXPECT_FLOAT_EQ(d.PageSetup.PaperHeight, 297 * 56.7f);
    EXPECT_FLOAT_EQ(d.PageSetup.PaperWidth, 210 * 56.7f);
    EXPECT_EQ(d.PageSetup.PaperCode, 256);
    // The height (297) is greater than the width (210), so the orientation is 1.
    EXPECT_EQ(d.PageSetup.Orientation, 1);
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(UserPaperTest, StoredSidesAreShownRoundedOnce)
{
    // 211 mm and 297 mm stored as twips come back as 211 and 297, not 212 and 298
    d.PageSetup.PaperWidth = 211 * 56.7f;
    d.PageSetup.PaperHeight = 297 * 56.7f;
    b.Preview("Y");
    EXPECT_EQ(b.TxtLng[1], "297");
    EXPECT_EQ(b.TxtLng[2], "211");
}

TEST_F(UserPaperTest, SidesDecideTheOrientation)
{
    struct Case {
        const char* h;
        const char* w;
        int orientation;
        Single hmm;
    };
    // Height in TxtLng[1], width in TxtLng[2]: a taller page gives 1, while a wider or square one
    // gives 2. "12.5" is stored as 12 whole millimetres.
    const Case cases[] = {
        {"300", "400", 2, 300}, {"400", "300", 1, 400}, {"300", "300", 2, 300}, {"12.5", "20", 2, 12}};
    for (const auto& c : cases) {
        ScriptedUi ui;
        b.Preview("Y");
        b.TxtLng[1] = c.h;
        b.TxtLng[2] = c.w;
        ASSERT_TRUE(b.CmdOK_Click()) << c.h;
        EXPECT_EQ(d.PageSetup.Orientation, c.orientation) << c.h << "x" << c.w;
        EXPECT_FLOAT_EQ(d.PageSetup.PaperHeight, c.hmm * 56.7f);
    }
}

TEST_F(UserPaperTest, RefusedSidesKeepTheWindowOpenWithTheOpeningText)
{
    struct Case {
        const char* text;
        const char16_t* message;
    };
    // Out of range, non-numeric and zero-area entries each have their own message. 0.4 gets the
    // same message as 0.
    const Case cases[] = {
        {"2001", u"0mm以上2000mm以下を入力してください"},
        {"40000", u"0mm以上2000mm以下を入力してください"},
        {"-3", u"0mm以上2000mm以下を入力してください"},
        {"abc", u"数字を入力してください"},
        {"0", u"0より大きい数字を入力してください"},   // a page needs an area
        {"0.4", u"0より大きい数字を入力してください"},
    };
    for (const auto& c : cases) {
        ScriptedUi ui;
        b.Preview("Y");
        b.TxtLng[2] = c.text;
        ui.ExpectMsgBox(QString::fromUtf16(c.message), MsgResult::OK);
        EXPECT_FALSE(b.CmdOK_Click()) << c.text;
        // The box actually shown carries the width field's label in front of the message.
        EXPECT_TRUE(ui.Asked().back().Text.startsWith(QStringLiteral("横："))) << c.text;
        // A refused entry goes back to the text the window opened with, and focus returns to that
        // field.
        EXPECT_EQ(b.TxtLng[2], "210") << c.text;
        EXPECT_EQ(b.Focus, 2);
        EXPECT_FALSE(UserPaperSet);
        EXPECT_EQ(d.PageSetup.PaperCode, 9);
    }
    // The window is still open from the last case. The bounds themselves, 2000 and 1, are
    // accepted.
    ScriptedUi ui;
    b.TxtLng[1] = "2000";
    b.TxtLng[2] = "1";
    EXPECT_TRUE(b.CmdOK_Click());
}

TEST_F(UserPaperTest, SamplesAndRestore)
{
    b.Preview("Y");
    b.Cmb用紙_Click(0);   // A3
    EXPECT_EQ(b.TxtLng[1], "297");
    EXPECT_EQ(b.TxtLng[2], "420");
    b.Cmb用紙_Click(6);   // the user-defined entry changes nothing
    EXPECT_EQ(b.TxtLng[2], "420");
    b.TxtLng[1] = "5";
    // Cancel restores both fields to what Preview showed, undoing the sample and the typed 5.
    b.CmdCancel_Click();
    EXPECT_EQ(b.TxtLng[1], "297");
    EXPECT_EQ(b.TxtLng[2], "210");
}

TEST_F(UserPaperTest, PrinterModeAppliesTheSizeToThePrinter)
{
    printers.Add("Office");
    b.Preview("P");
    // In printer mode the sides come from the printer, not from the page's 297 x 210.
    EXPECT_EQ(b.TxtLng[1], "210");
    EXPECT_EQ(b.TxtLng[2], "297");
    b.TxtLng[1] = "400";
    b.TxtLng[2] = "300";
    ScriptedUi ui;
    ASSERT_TRUE(b.CmdOK_Click());
    EXPECT_TRUE(UserPaperSet);
    EXPECT_EQ(printers.PaperSize(), 256);
    EXPECT_EQ(printers.Orientation(), 2);
    // 400 mm is 22680 twips; the printer's value may differ from it by up to one twip.
    EXPECT_NEAR(printers.Width(), 400 * 56.7, 1);
    EXPECT_NEAR(printers.Height(), 300 * 56.7, 1);
    EXPECT_EQ(selected, std::vector<int>{2});   // the printer dialog's orientation follows
    EXPECT_EQ(d.PageSetup.PaperCode, 9);        // the page is not touched
}

TEST_F(UserPaperTest, APrinterThatCannotTakeTheSizeIsPutBack)
{
    // 300 mm is the most this printer takes, so sides of 400 and 500 exceed it.
    printers.Add("Office").MaxUserTwips = 300 * 56.7;
    b.Preview("P");
    b.TxtLng[1] = "400";
    b.TxtLng[2] = "500";
    ScriptedUi ui;
    ui.ExpectMsgBox(QStringLiteral("指定のプリンターでは、設定できません"), MsgResult::OK);
    EXPECT_TRUE(b.CmdOK_Click());   // the window still closes
    EXPECT_FALSE(UserPaperSet);
    // The printer is put back to paper 9 in orientation 1, the window shows its opening text
    // again, and no orientation is passed on.
    EXPECT_EQ(printers.PaperSize(), 9);
    EXPECT_EQ(printers.Orientation(), 1);
    EXPECT_EQ(b.TxtLng[1], "210");
    EXPECT_TRUE(selected.empty());
}
