// The print commands: the paper and orientation checks with the printer
// dialog shown again, the printer set-up command, and a whole print job
// onto the print-to-PDF printer.
#include "app/PrintCommands.h"
#include "model/Document.h"
#include "platform/FakePrinters.h"
#include "platform/Printers_qt.h"
#include "tests/support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString PaperQ = "メイン画面で設定した用紙サイズ と プリンターの用紙サイズが違っていますが、よろしいですか？";
const QString OrientQ = "プリンターの印刷向きが違っていますが、よろしいですか？";
const QString SmallQ = "プリンターの用紙サイズ が小さいようです。設定し直しますか？";

struct Rig {
    FakePrinters fake;
    Document d;
    int dialogs = 0, prints = 0;
    std::vector<Integer> cancels;   // PrintCancel the dialog leaves, per showing (0 after the last)
    PrintActions a;
    Rig()
    {
        FakePrinterDef& p = fake.Add("Office");
        p.PaperSize = 9;
        p.Orientation = 1;
        SetPrinterSystem(&fake);
        d.HasPrinter = 1;
        d.PageSetup.PrinterName = "Office";
        d.PageSetup.PaperCode = 9;
        d.PageSetup.Orientation = 1;
        d.PageSetup.PaperWidth = 11904;
        d.PageSetup.PaperHeight = 16836;
        a.ShowPrtDialog = [this] {
            d.PrintCancel = size_t(dialogs) < cancels.size() ? cancels[size_t(dialogs)] : 0;
            ++dialogs;
        };
        a.Print = [this] { ++prints; };
    }
    ~Rig() { SetPrinterSystem(nullptr); }
};

}   // namespace

TEST(PrintCommands, MatchingPrinterPrintsRightAfterTheDialog)
{
    Rig r;
    ScriptedUi ui;
    CmdPrint_Click(r.d, r.a);
    EXPECT_EQ(r.dialogs, 1);
    EXPECT_EQ(r.prints, 1);
}

TEST(PrintCommands, QuestionsShowTheDialogAgainOrPrint)
{
    struct Case {
        int paper, orient;
        double userWidth;   // portrait width of a user paper
        std::vector<std::pair<QString, MsgResult>> asked;
        std::vector<Integer> cancels;
        int dialogs, prints;
    };
    const Case cases[] = {
        // Yes to the paper question prints although the orientation differs too.
        {11, 2, 0, {{PaperQ, MsgResult::Yes}}, {}, 1, 1},
        // No shows the dialog again; cancelling it ends without printing.
        {11, 1, 0, {{PaperQ, MsgResult::No}}, {0, -1}, 2, 0},
        {9, 2, 0, {{OrientQ, MsgResult::No}, {OrientQ, MsgResult::Yes}}, {}, 2, 1},
        // A user paper up to 10 twips narrower passes; 11 twips asks, and No ends.
        {256, 1, 11904 - 5, {}, {}, 1, 1},
        {256, 1, 11904 - 11, {{SmallQ, MsgResult::No}}, {}, 1, 0},
        {256, 1, 11904 - 11, {{SmallQ, MsgResult::Yes}}, {0, -1}, 2, 0},
    };
    for (const Case& c : cases) {
        Rig r;
        r.d.PageSetup.PaperCode = c.paper == 256 ? 256 : 9;
        FakePrinterDef& p = *r.fake.Current();
        p.PaperSize = c.paper;
        p.Orientation = c.orient;
        if (c.paper == 256) {
            p.UserWidth = c.userWidth;
            p.UserHeight = 16836;
        }
        r.cancels = c.cancels;
        ScriptedUi ui;
        for (const auto& [text, answer] : c.asked) ui.ExpectMsgBox(text, answer);
        CmdPrint_Click(r.d, r.a);
        // Enter keeps the printer dialog's way unless the paper is too small.
        for (const AskedPrompt& q : ui.Asked())
            EXPECT_EQ(q.Buttons, q.Text == SmallQ ? MsgButtons::YesNo : MsgButtons::YesNoDefaultNo)
                << q.Text.toStdString();
        EXPECT_EQ(r.dialogs, c.dialogs) << c.paper << " " << c.orient;
        EXPECT_EQ(r.prints, c.prints) << c.paper << " " << c.orient;
    }
}

TEST(PrintCommands, CancelledDialogPrintsNothing)
{
    Rig r;
    r.cancels = {-1, -1};
    ScriptedUi ui;
    CmdPrint_Click(r.d, r.a);
    プリンターの設定_Click(r.d, r.a);
    EXPECT_EQ(r.prints, 0);
}

TEST(PrintCommands, SetUpAsksBeforePrintingAndTheButtonSwitchesPrinter)
{
    Rig r;
    r.fake.Add("Other");
    r.fake.SelectPrinter("Other");
    ScriptedUi ui;
    ui.ExpectMsgBox("印刷しますか?", MsgResult::No);
    プリンターの設定_Click(r.d, r.a);
    EXPECT_EQ(r.fake.DeviceName(), "Office");
    EXPECT_EQ(r.prints, 0);
    ASSERT_FALSE(ui.Asked().empty());
    EXPECT_EQ(ui.Asked().back().Buttons, MsgButtons::YesNoDefaultNo);
    ui.ExpectMsgBox("印刷しますか?", MsgResult::Yes);
    プリンターの設定_Click(r.d, r.a);
    EXPECT_EQ(r.prints, 1);

    r.fake.SelectPrinter("Other");
    CmdPrint2_Click(r.d, r.a);
    EXPECT_EQ(r.fake.DeviceName(), "Office");
    EXPECT_EQ(r.prints, 2);
}

// Where no printer is installed, "PDFファイルに出力" prints into a file the
// user names.
struct PdfRig {
    QTemporaryDir dir;
    QtPrinters qp;
    Document d;
    PrintActions a;
    PdfRig()
    {
        SetPrinterSystem(&qp);
        d.PageSetup.PaperCode = qp.PaperSize();
        d.PageSetup.Orientation = qp.Orientation();
        d.PageSetup.PaperWidth = 11904;
        d.PageSetup.PaperHeight = 16836;
        d.Counts.PageCount = 2;
        d.CurPage = 1;
        d.PrintRangeOpt = 2;   // start-up prints the shown page only
        d.Sv.FilePath[1] = dir.filePath("大会1.tmt");
        a.ShowPrtDialog = [this] {   // the dialog's "全ﾍﾟｰｼﾞ印刷" and OK
            d.PrintRangeOpt = 1;
            d.PrintCancel = 0;
        };
    }
    ~PdfRig() { SetPrinterSystem(nullptr); }
};

#define QX_NEEDS_PDF_PRINTER()                                                                                         \
    if (!QPrinterInfo::availablePrinterNames().isEmpty())                                                              \
    GTEST_SKIP() << "a printer is installed; the PDF pseudo printer is not offered"

QStringList painterWarnings;
void collectWarnings(QtMsgType, const QMessageLogContext&, const QString& m)
{
    if (m.contains("not active")) painterWarnings << m;
}

TEST(PrintCommands, ThePdfPrinterAsksWhereAndSaysWhereTheTwoPagesWent)
{
    QX_NEEDS_PDF_PRINTER();
    PdfRig r;
    ASSERT_TRUE(r.qp.PrintsToFile());
    const QString pdfPath = r.dir.filePath("大会1.pdf");
    {
        ScriptedUi ui;
        ui.ExpectSaveFile(pdfPath, PdfDialogTitle);
        ui.ExpectMsgBox(QStringLiteral("PDFファイルに出力しました（2 ページ）。\r") + pdfPath, MsgResult::OK);
        CmdPrint_Click(r.d, r.a);
        EXPECT_EQ(ui.Asked().front().File.InitialPath, pdfPath);   // the tournament file's folder and name
        EXPECT_EQ(ui.Asked().front().File.Filter, "PDF|*.pdf");
        EXPECT_TRUE(ui.Asked().front().File.SuffixFromFilter);
    }
    QFile f(pdfPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
    // its title is the document's name and its creator the program
    auto pdfText = [](const QString& t) {
        QByteArray b("(\xFE\xFF");
        for (QChar c : t) b.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        return b + ")";
    };
    EXPECT_TRUE(pdf.contains("/Title " + pdfText(QStringLiteral("大会1"))));
    EXPECT_TRUE(pdf.contains("/Creator " + pdfText(AppTitle)));
}

TEST(PrintCommands, APdfThatCannotBeWrittenStopsAtOnceAndSaysSo)
{
    QX_NEEDS_PDF_PRINTER();
    PdfRig r;
    {
        ScriptedUi ui;
        ui.ExpectSaveFile(std::nullopt);   // cancelled: nothing printed, nothing said
        CmdPrint_Click(r.d, r.a);
    }
    // A folder that does not exist, and a name taken by a folder (the job
    // itself cannot begin).
    const QString nowhere = r.dir.filePath("no/such/folder/x.pdf"), taken = r.dir.filePath("taken.pdf");
    ASSERT_TRUE(QDir(r.dir.path()).mkdir("taken.pdf"));
    painterWarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(collectWarnings);
    for (const QString& path : {nowhere, taken}) {
        ScriptedUi ui;
        ui.ExpectSaveFile(path);
        ui.ExpectMsgBox(QStringLiteral("PDFファイルを書き込めません。\r") + path, MsgResult::OK);
        EXPECT_EQ(Pages_PrintOnPrinter(r.d), 0);
    }
    qInstallMessageHandler(before);
    EXPECT_TRUE(painterWarnings.isEmpty()) << painterWarnings.join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
    EXPECT_TRUE(QDir(r.dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(PrintCommands, NoPageToPrintIsSaid)
{
    PdfRig r;
    r.d.PrintRangeOpt = 2;
    r.d.PrintPages = "7-9";
    ScriptedUi ui;
    ui.ExpectMsgBox(QStringLiteral("印刷するページがありません。"), MsgResult::OK);
    EXPECT_EQ(Pages_PrintOnPrinter(r.d), 0);
}

TEST(PrintCommands, ThePdfOfAnUnsavedDocumentIsOfferedWithoutAName)
{
    Document d;
    EXPECT_EQ(PdfPath_Proposed(d), "");
    d.Sv.FilePath[1] = "/data/cup/春季大会.tmt";
    EXPECT_EQ(PdfPath_Proposed(d), "/data/cup/春季大会.pdf");
}
