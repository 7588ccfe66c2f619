// The paper settings window's logic: paper, orientation and margins, and
// their application to the frames of the chart.
#include "output/PaperSettings.h"

#include "output/Paper.h"
#include "output/UserPaper.h"
#include "platform/FakePrinters.h"
#include "model/Undo.h"
#include "render/ViewSize.h"

#include "support/ScriptedUi.h"
#include <gtest/gtest.h>

namespace {
// The fixture installs FakePrinters with one printer named "Office". It sets up a portrait page
// with paper code 9 at 100 % zoom, counts page redraws and starts the undo store. TearDown closes
// the undo store and then uninstalls the fakes.
struct PaperSettingsTest : ::testing::Test {
    Document d;
    FakePrinters printers;
    QStringList snapshots;
    int redraws = 0;

    void SetUp() override
    {
        // The printer system is installed process-wide, so TearDown must reset it to nullptr
        // before `printers` is destroyed.
        SetPrinterSystem(&printers);
        d.HasPrinter = 1;
        printers.Add("Office");
        d.PageSetup.PrinterName = "Office";
        d.PageSetup.PaperCode = 9;
        d.PageSetup.PaperWidth = 11904;
        d.PageSetup.PaperHeight = 16836;
        d.Counts.Zoom = 100;
        d.Hooks.Page_Redraw = [this] { ++redraws; };
        // View_SetSize works out d.View.Shape1, the printable area, from the page setup. The tests
        // compare frames against it before and after a change.
        View_SetSize(d);
        ASSERT_TRUE(Undo_Init(d));
    }
    void TearDown() override
    {
        Undo_Close(d);
        SetPrinterSystem(nullptr);
    }
    // The caption at index UndoCount belongs to the newest snapshot.
    QString LastSnapshot() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }

    // One frame on page 1 with a name text, so the chart is not empty.
    WakuRec& AddFrame(Single x, Single y, Single w, Single h)
    {
        // List_Append grows d.Waku and raises WakuCount. Tests read the first added frame as
        // Waku[1].
        WakuRec* f = List_Append(d.Waku, d.Counts.WakuCount);
        f->No = d.Counts.WakuCount;
        f->Page = 1;
        f->X = x;
        f->Y = y;
        f->Width = w;
        f->Height = h;
        // WakuMetricsList must stay the same length as Waku.
        d.WakuMetricsList.resize(d.Waku.size());
        // Adding a name item keeps the chart from being empty. An empty chart fits the current
        // frame to the page instead of rescaling it (see the last test).
        List_Append(d.NameItem, d.Counts.KindCounts[1]);
        return *f;
    }
};
}   // namespace

TEST_F(PaperSettingsTest, LoadShowsThePage)
{
    d.PageSetup.Margins = {12.5f, 15, 15, 20};
    Form9Logic f(d);
    f.Form_Load();
    EXPECT_EQ(f.Cmb用紙.Count(), 7);
    EXPECT_EQ(f.Cmb用紙.Text, QStringLiteral("A4、210 x 297mm"));
    // Orientation 1 is portrait; the landscape tests click 2.
    EXPECT_EQ(f.Opt用紙向き, 1);
    EXPECT_EQ(f.Txt余白[1], "12.5");
    EXPECT_EQ(f.Txt余白[4], "20");
    EXPECT_FALSE(f.Changed);

    // A code missing from the paper table loads with the "paper size not set" label.
    d.PageSetup.PaperCode = 7;   // a number the table does not know
    Form9Logic g(d);
    g.Form_Load();
    EXPECT_EQ(g.Cmb用紙.Text, QStringLiteral("用紙ｻｲｽﾞ未設定"));
}

TEST_F(PaperSettingsTest, MarginEntriesAreChecked)
{
    struct Case {
        int box;
        const char* text;
        const char16_t* message;
    };
    const Case cases[] = {
        {1, "abc", u"数字を入力してください"},
        {2, "0", u"0より大きい数字を入力してください"},
        {3, "0.4", u"0より大きい数字を入力してください"},
        {1, "-3", u"0より大きい数字を入力してください"},
        {4, "4", u"5より大きい数字を入力してください"},
    };
    for (const auto& c : cases) {
        Form9Logic f(d);
        f.Form_Load();
        f.Txt余白[c.box] = c.text;
        ScriptedUi ui;
        ui.ExpectMsgBox(QString::fromUtf16(c.message), MsgResult::OK);
        EXPECT_FALSE(f.CmdOK_Click()) << c.text;
        // The message starts with the margin's name from MarginNames and a full-width colon.
        EXPECT_TRUE(ui.Asked().back().Text.startsWith(MarginNames[c.box] + QStringLiteral("："))) << c.box;
        // A rejected entry goes back to its loaded value "15", and focus moves to that box.
        EXPECT_EQ(f.Txt余白[c.box], "15");
        EXPECT_EQ(f.Focus, c.box);
    }
    for (const char* bottom : {"5", "4.6"}) {
        Form9Logic f(d);
        f.Form_Load();
        f.Txt余白[1] = "0.6";
        f.Txt余白[4] = bottom;
        ScriptedUi ui;
        EXPECT_TRUE(f.CmdOK_Click()) << bottom;
        // Boxes are numbered from 1 but Margins is indexed from 0, so box 1 is Margins[0] and box
        // 4 is Margins[3].
        EXPECT_FLOAT_EQ(d.PageSetup.Margins[0], 0.6f);
        EXPECT_FLOAT_EQ(d.PageSetup.Margins[3], QString(bottom).toFloat());
    }
}

TEST_F(PaperSettingsTest, OkWithoutAChangeRecordsNothing)
{
    AddFrame(1000, 1000, 5000, 8000);
    Form9Logic f(d);
    f.Form_Load();
    ScriptedUi ui;
    ASSERT_TRUE(f.CmdOK_Click());
    f.Form_Unload();
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(d.Undo.UndoCount, 0);
    // OK with nothing changed leaves the frames where they were, with no redraw and no snapshot.
    EXPECT_EQ(d.Waku[1].X, 1000);
}

TEST_F(PaperSettingsTest, AMarginChangeRescalesTheFramesToTheNewPrintableArea)
{
    WakuRec& w = AddFrame(1000, 2000, 5000, 8000);
    (void)w;
    // The old printable area is kept so the expected positions can be worked out from it.
    const ShapeRect old = d.View.Shape1;
    Form9Logic f(d);
    f.Form_Load();
    f.Txt余白[1] = "20";
    ScriptedUi ui;
    ASSERT_TRUE(f.CmdOK_Click());
    f.Form_Unload();
    const ShapeRect& now = d.View.Shape1;
    // A 20 mm left margin at 56.7 twips per mm puts the area's left edge at 1134.
    EXPECT_NEAR(now.Left, 20 * 56.7, 0.01);
    const double sx = double(now.Width) / old.Width;
    // Only the left margin changed, so only X and Width scale. X keeps its offset from the area's
    // left edge, multiplied by the width ratio, while Y and Height stay as they were.
    EXPECT_NEAR(d.Waku[1].X, (1000 - old.Left) * sx + now.Left, 0.01);
    EXPECT_NEAR(d.Waku[1].Width, 5000 * sx, 0.01);
    EXPECT_NEAR(d.Waku[1].Y, 2000, 0.01);
    EXPECT_NEAR(d.Waku[1].Height, 8000, 0.01);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(d.Undo.UndoCount, 1);
    EXPECT_EQ(LastSnapshot(), QStringLiteral("用紙変更"));
    EXPECT_FLOAT_EQ(d.PageSetup.Margins[0], 20);
}

TEST_F(PaperSettingsTest, LandscapeScalesAcrossAndDownByThePrintableAreas)
{
    AddFrame(1500, 3000, 6000, 9000);
    // 850.5 is 15 mm times 56.7, the loaded 15 mm margin. The frame therefore sits at the old
    // printable area's top-left corner.
    AddFrame(850.5f, 850.5f, 100, 100);
    const ShapeRect old = d.View.Shape1;
    Form9Logic f(d);
    f.Form_Load();
    f.Opt用紙向き_Click(2);
    // Turning the page swaps the paper's sides at once, before OK.
    EXPECT_NEAR(d.PageSetup.PaperWidth, 297 * 56.7, 0.01);
    EXPECT_NEAR(d.PageSetup.PaperHeight, 210 * 56.7, 0.01);
    ScriptedUi ui;
    ASSERT_TRUE(f.CmdOK_Click());
    const ShapeRect& now = d.View.Shape1;
    const double sx = double(now.Width) / old.Width, sy = double(now.Height) / old.Height;
    EXPECT_NEAR(d.Waku[1].X, (1500 - old.Left) * sx + now.Left, 0.01);
    EXPECT_NEAR(d.Waku[1].Y, (3000 - old.Top) * sy + now.Top, 0.01);
    EXPECT_NEAR(d.Waku[1].Height, 9000 * sy, 0.01);
    // a frame at the printable area's corner stays there
    EXPECT_NEAR(d.Waku[2].X, now.Left, 0.01);
    EXPECT_NEAR(d.Waku[2].Y, now.Top, 0.01);
    // The new orientation is also sent to the printer.
    EXPECT_EQ(printers.Orientation(), 2);
}

TEST_F(PaperSettingsTest, ClosingWithoutOkPutsThePageBack)
{
    Form9Logic f(d);
    f.Form_Load();
    // List index 4 is B5, code 13. The page takes the new size at once.
    f.Cmb用紙_Click(4);   // B5
    EXPECT_EQ(d.PageSetup.PaperCode, 13);
    EXPECT_NEAR(d.PageSetup.PaperWidth, 182 * 56.7, 0.01);
    // Closing without OK restores the paper code and size read at load.
    f.Form_Unload();
    EXPECT_EQ(d.PageSetup.PaperCode, 9);
    EXPECT_EQ(d.PageSetup.PaperWidth, 11904);
}

TEST_F(PaperSettingsTest, AnAppliedUserPaperStaysWhenTheWindowIsClosedLater)
{
    AddFrame(1000, 1000, 5000, 8000);
    Form9Logic f(d);
    f.Form_Load();
    // The hook stands in for the user paper window. It enters 300 by 400 and accepts, and the
    // window's orientation choice is routed back into this form.
    f.PreviewUserPaper = [this](Form9Logic& form) {
        FormBLogic b(d);
        b.SelectOrientation = [&form](int o) { form.Opt用紙向き_Click(o); };
        b.Preview("Y");
        b.TxtLng[1] = "300";
        b.TxtLng[2] = "400";
        ScriptedUi ui;
        b.CmdOK_Click();
    };
    // Index 6 is the user-defined entry, code 256. Accepting applies the paper at once, with one
    // redraw and a "paper change" snapshot, so Changed stays false.
    f.Cmb用紙_Click(6);
    EXPECT_EQ(d.PageSetup.PaperCode, 256);
    EXPECT_EQ(d.PageSetup.Orientation, 2);
    EXPECT_EQ(f.Opt用紙向き, 2);
    EXPECT_FALSE(f.Changed);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(LastSnapshot(), QStringLiteral("用紙変更"));
    // This X is recorded after the user paper took effect, so a later close must leave the frame
    // here.
    const Single x = d.Waku[1].X;

    f.Cmb用紙_Click(4);   // B5, then the close box
    // Closing now restores the page as it stood after the user paper was applied, not as it was at
    // load.
    f.Form_Unload();
    EXPECT_EQ(d.PageSetup.PaperCode, 256);
    EXPECT_NEAR(d.PageSetup.PaperWidth, 400 * 56.7, 0.01);
    EXPECT_EQ(d.Waku[1].X, x);
}

TEST_F(PaperSettingsTest, AnAbandonedUserPaperPutsTheListBack)
{
    Form9Logic f(d);
    f.Form_Load();
    // Clearing UserPaperSet plays an abandoned user paper window. The list and paper code then go
    // back to A4.
    f.PreviewUserPaper = [](Form9Logic&) { UserPaperSet = false; };
    f.Cmb用紙_Click(6);
    EXPECT_EQ(f.Cmb用紙.Text, QStringLiteral("A4、210 x 297mm"));
    EXPECT_EQ(d.PageSetup.PaperCode, 9);
    EXPECT_FALSE(f.Changed);
}

TEST_F(PaperSettingsTest, UserPageTurnsItsOwnSidesAndASquareStaysUnflagged)
{
    d.PageSetup.PaperCode = 256;
    d.PageSetup.PaperWidth = 300 * 56.7f;
    d.PageSetup.PaperHeight = 400 * 56.7f;
    Form9Logic f(d);
    f.Form_Load();
    // On a user page, turning swaps the page's own sides: 300 by 400 becomes 400 wide, and Changed
    // is set.
    f.Opt用紙向き_Click(2);
    EXPECT_NEAR(d.PageSetup.PaperWidth, 400 * 56.7, 0.01);
    EXPECT_TRUE(f.Changed);

    d.PageSetup = PageSetupRec{};
    d.PageSetup.PaperCode = 256;
    // For a square page turning changes nothing, so Changed stays false.
    d.PageSetup.PaperWidth = d.PageSetup.PaperHeight = 300 * 56.7f;
    Form9Logic g(d);
    g.Form_Load();
    g.Opt用紙向き_Click(2);
    EXPECT_FALSE(g.Changed);

    // a paper number outside the table keeps a valid page: its sides turn
    d.PageSetup = PageSetupRec{};
    d.PageSetup.PaperCode = 7;
    d.PageSetup.PaperWidth = 1000;
    d.PageSetup.PaperHeight = 2000;
    Form9Logic h(d);
    h.Form_Load();
    h.Opt用紙向き_Click(2);
    EXPECT_EQ(d.PageSetup.PaperWidth, 2000);
    EXPECT_EQ(d.PageSetup.PaperHeight, 1000);
}

TEST_F(PaperSettingsTest, ZoomDropsToTheLargestRateAtWhichThePageFits)
{
    d.Counts.Zoom = 200;
    int checks = 0;
    d.Hooks.ZoomChecks_Set = [&] { ++checks; };
    Form9Logic f(d);
    f.Form_Load();
    // A3 is 420 mm, which is 23814 twips down. At 15 twips per pixel that is 1587.6 px at 100 %.
    f.Cmb用紙_Click(0);   // A3: 420 mm down is 23814 twips, 1587.6 px at 100 %
    f.Zoom_Limit();
    EXPECT_EQ(d.Counts.Zoom, 200);            // 3175 px still fits
    // 2000 mm at 56.7 twips per mm is 113400 twips, or 7560 px at 100 %. Zoom 150 no longer fits,
    // so Zoom_Limit lowers it to 75.
    d.PageSetup.PaperHeight = 2000 * 56.7f;   // 7560 px at 100 %
    d.Counts.Zoom = 150;
    f.Zoom_Limit();
    EXPECT_EQ(d.Counts.Zoom, 75);
    // The zoom-check hook ran only once across the two Zoom_Limit calls.
    EXPECT_EQ(checks, 1);
}

TEST_F(PaperSettingsTest, AnEmptyChartFitsTheCurrentFrameToTheNewPage)
{
    // No name item is added, so the chart is empty and frame 1, the current frame, is fitted to
    // the new page.
    WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
    w->Page = 1;
    d.CurWaku = 1;
    Form9Logic f(d);
    f.Form_Load();
    f.Cmb用紙_Click(0);
    ScriptedUi ui;
    ASSERT_TRUE(f.CmdOK_Click());
    // A3's 420 mm height minus the two 15 mm margins, converted to twips.
    EXPECT_NEAR(d.View.Shape1.Height, 420 * 56.7 - 30 * 56.7, 0.05);
    EXPECT_EQ(d.Waku[1].Y, d.View.Shape1.Top);
    EXPECT_EQ(d.Waku[1].Height, d.View.Shape1.Height);
    EXPECT_EQ(redraws, 1);
}
