// League import: Sheet3 of a workbook read into the roster grid, arranged and
// built as a whole bracket in the current frame, through File > ﾘｰｸﾞ戦読込.
#include "excel/FormZ.h"
#include "excel/LeagueImport.h"

#include "platform/LibreOfficeSheet.h"
#include "platform/XlsReader.h"
#include "support/FakeReaderProgram.h"
#include "support/MainWindowRig.h"
#include "support/TestData.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QString fixture(const char* name)
{
    // Fixture workbooks are read from the "excel" folder under the QX_TEST_DATA environment
    // variable.
    return qEnvironmentVariable("QX_TEST_DATA") + "/excel/" + name;
}

// A file of these bytes in dir; its path.
QString written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << name;
    f.write(bytes);
    return path;
}

// The macro skips a test when the workbook reader is not built in. Only tests that read real
// workbooks use it.
#define NEED_FREEXL()                                                                                                  \
    if (!XlsWorkbook::Available()) GTEST_SKIP() << "built without freexl (libfreexl-dev)"

TEST(LeagueImport, SheetColumnsByHeading)
{
    // League_ReadSheet resizes the grid to entries plus two rows: the headings, the entries and
    // one blank row. So 8 entries give 10 rows, whatever the grid held before.
    NEED_FREEXL();
    FlexGrid g;
    g.SetCols(RosterCols);
    g.SetRows(2);
    int n = -1;
    ASSERT_EQ(League_ReadSheet(fixture("league.xls"), g, n), LeagueRead::Ok);
    ASSERT_EQ(n, 8);
    EXPECT_EQ(g.Rows(), 10);   // headings, 8 entries, the blank row
    // Row 1: NO 1, name, the right-hand 所属, seed, other, members; "ＮＯ" ignored.
    EXPECT_EQ(g.Text(1, RcNo), "1");
    EXPECT_EQ(g.Text(1, RcName), QStringLiteral("チーム1"));
    EXPECT_EQ(g.Text(1, RcSyozoku), QStringLiteral("東高"));
    EXPECT_EQ(g.Text(1, RcSeed), "1");
    EXPECT_EQ(g.Text(1, RcOther), QStringLiteral("他1"));
    EXPECT_EQ(g.Text(1, RcMember), QStringLiteral("選手1A,選手1B"));
    EXPECT_EQ(g.Text(2, RcSyozoku), QStringLiteral("西高"));
    for (int c = 1; c < RosterCols; ++c) EXPECT_EQ(g.Text(5, c), QString()) << c;   // the empty row
    EXPECT_EQ(g.Text(8, RcName), QStringLiteral("チーム8"));

    struct Case {
        const char* file;
        LeagueRead result;
        int n;
    } cases[] = {{"nosheet3.xls", LeagueRead::NoSheet3, 0}, {"noname.xls", LeagueRead::NoName, 0},
        {"headonly.xls", LeagueRead::Ok, 0},
        {"trailing.xls", LeagueRead::Ok, 3},   // bordered empty rows after the roster are no entries
        {"toomany.xls", LeagueRead::Ok, 2049}, {"missing.xls", LeagueRead::OpenFailed, 0}};
    // `n` is reused across the cases, and each case expects its own count, so a failed read also
    // sets `n` to 0. The counts "toomany" (2049) and "headonly" (0) still read as Ok. They are
    // refused only later, by the menu, in RefusalsChangeNothing.
    for (const Case& c : cases) {
        FlexGrid h;
        EXPECT_EQ(League_ReadSheet(fixture(c.file), h, n), c.result) << c.file;
        EXPECT_EQ(n, c.n) << c.file;
    }
    // A workbook that crashes the workbook library ends only the reader
    // program; the message names the file.
    FlexGrid h;
    QString error;
    // A crashing file yields ReaderFailed and `n` of 0, and the error text names the file.
    EXPECT_EQ(
        League_ReadSheet(TestData("repro/roster-xls-reader-crash-a.xls"), h, n, &error), LeagueRead::ReaderFailed);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(error.contains("roster-xls-reader-crash-a.xls")) << error.toStdString();
}

TEST(LeagueImport, EveryPrefixOfAWorkbookIsReadOrRefused)
{
    NEED_FREEXL();
    QFile f(fixture("league.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.xls");
    // The prefixes are 0, 97, 194 … bytes long. Every refused prefix must leave `n` at 0, and no
    // prefix may yield more than the full workbook's 8 entries.
    for (qsizetype len = 0; len < bytes.size(); len += 97) {   // each one a run of the reader program
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes.left(len));
        out.close();
        FlexGrid g;
        int n = 0;
        const LeagueRead r = League_ReadSheet(path, g, n);
        if (r != LeagueRead::Ok) EXPECT_EQ(n, 0);
        EXPECT_LE(n, 8);
    }
}

TEST(LeagueImport, PagesAndRoundsFromTheEntryCount)
{
    Document d;
    d.WorkWaku.Type = "2";
    d.WorkWaku.Height = 6000;   // 30 rows a page
    d.WorkWaku.BlocksAcross = 1;
    // At 30 rows a page, the table gives 30 → 1, 31 → 2, 61 → 2, 62 → 4 and 100 → 4 pages.
    // EntryCount follows `n` on each call.
    for (auto [n, pages] : {std::pair{30, 1}, {31, 2}, {61, 2}, {62, 4}, {100, 4}}) {
        League_SetPages(d, n);
        EXPECT_EQ(d.WorkWaku.Pages, pages) << n;
        EXPECT_EQ(d.WorkWaku.EntryCount, n);
    }
    League_SetPages(d, 100);
    // SetRounds runs after SetPages, because the rounds per side depend on the page count. For 100
    // entries, 7 rounds less 2 for 4 pages gives 5 on each side.
    League_SetRounds(d, 100);
    EXPECT_EQ(d.WorkWaku.RoundsL, 5);   // 7 rounds less 2 for the 4 pages
    EXPECT_EQ(d.WorkWaku.RoundsR, 5);
}

struct LeagueRig {
    MainWindowRig rig;
    Form1& w = *rig.w;
    Document& d = w.d;

    // The method opens the dialog through the File menu. It returns the last FormZ found, or
    // nullptr when none exists.
    FormZ* open()
    {
        MenuItem_AtPath(w, {"ファイル(&F)", "ﾘｰｸﾞ戦読込(&L)"})->trigger();
        // The newest window (a closed one may wait for its deletion).
        const QList<FormZ*> all = w.findChildren<FormZ*>(QStringLiteral("FormZ"));
        return all.isEmpty() ? nullptr : all.last();
    }
};

TEST(LeagueImport, FewAndManyEntriesChooseTheirFrameType)
{
    // 4 entries or fewer: frame type "2"; more than 20: type "3", two blocks
    // down, as many tree levels as rounds; in between the set type.
    for (auto [n, type] : {std::pair{4, "2"}, {8, "1"}, {21, "3"}}) {
        LeagueRig r;
        r.d.Sv.Tnmtype = "1";
        FlexGrid g;
        g.SetCols(RosterCols);
        // The grid mirrors ReadSheet's layout: the headings in row 0, entries 1..n, and one spare
        // row.
        g.SetRows(n + 2);
        for (int i = 1; i <= n; ++i) {
            g.SetText(i, RcNo, QString::number(i));
            g.SetText(i, RcName, QStringLiteral("チーム%1").arg(i));
        }
        // Tnmtype "1" is the set type. Four entries give type "2", eight keep "1", and 21 give "3"
        // with two blocks down and TreeLevels equal to RoundsL. The other counts get RoundsL + 1
        // levels.
        ASSERT_TRUE(League_Build(r.d, g, n)) << n;
        const WakuRec& f = r.d.Waku[size_t(r.d.CurWaku)];
        EXPECT_EQ(f.Type, type) << n;
        EXPECT_EQ(f.EntryCount, n);
        if (n > 20) {
            EXPECT_EQ(f.BlocksDown, 2);
            EXPECT_EQ(f.TreeLevels, f.RoundsL);
        } else {
            EXPECT_EQ(f.BlocksDown, 1) << n;
            EXPECT_EQ(f.TreeLevels, f.RoundsL + 1) << n;
        }
        EXPECT_EQ(r.d.Undo.UndoCaption[size_t(r.d.Undo.UndoCount)], QStringLiteral("リーグ戦自動取込"));
    }
}

TEST(LeagueImport, MenuBuildsTheBracketInOneUndoStep)
{
    NEED_FREEXL();
    LeagueRig r;
    r.d.Sv.Tnmtype = "1";
    r.d.Sv.Navi = 1;
    QString hint;
    r.d.Hooks.Hint_Set = [&](const QString& t) { hint = t; };
    FormZ* z = r.open();
    ASSERT_TRUE(z);
    EXPECT_TRUE(z->isVisible());
    EXPECT_EQ(z->windowTitle(), QStringLiteral("リーグ戦読込"));
    EXPECT_TRUE(z->ChkSort->isChecked());
    z->ChkSort->setChecked(false);
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(fixture("league.xls"));
        z->CmdLeague->click();
    }
    // Pending events are processed before the bracket is checked.
    QApplication::processEvents();
    const WakuRec& f = r.d.Waku[size_t(r.d.CurWaku)];
    EXPECT_EQ(f.EntryCount, 8);
    EXPECT_EQ(f.Type, "1");   // 5..20 entries: the set frame type
    // Eight entries give 3 rounds. The opened file is remembered in FilePath[8], and with Navi set
    // to 1 the hint hook receives LeagueHint.
    EXPECT_EQ(f.RoundsL, 3);
    EXPECT_EQ(r.d.CurPage, f.Page);
    EXPECT_EQ(r.d.Sv.FilePath[8], fixture("league.xls"));
    EXPECT_EQ(r.d.Undo.UndoCaption[size_t(r.d.Undo.UndoCount)], QStringLiteral("リーグ戦自動取込"));
    EXPECT_EQ(hint, LeagueHint);
    EXPECT_GT(r.d.Counts.LineCounts[1], 0);
    QStringList names;
    for (int i = 1; i <= r.d.Counts.KindCounts[1]; ++i)
        if (List_Has(r.d.NameItem, r.d.Counts.KindCounts[1], i)) names << r.d.NameItem[size_t(i)].Text;
    EXPECT_TRUE(names.contains(QStringLiteral("チーム1"))) << names.join(',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("チーム8")));
    for (FormZ* left : r.w.findChildren<FormZ*>(QStringLiteral("FormZ"))) EXPECT_FALSE(left->isVisible());
    // The frame now holds a bracket: a second import is refused before the dialog.
    FormZ* again = r.open();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->ChkSort->isChecked());   // ticked at every opening
    ScriptedUi ui;
    // No open-file dialog is expected here: a frame that already holds entries is refused with
    // LeagueHasEntriesMessage before one is shown.
    ui.ExpectMsgBox(LeagueHasEntriesMessage, MsgResult::OK);
    again->CmdLeague->click();
}

TEST(LeagueImport, RefusalsChangeNothing)
{
    NEED_FREEXL();
    LeagueRig r;
    FormZ* z = r.open();
    ASSERT_TRUE(z);
    QTemporaryDir dir;
    const QString junk = written(dir, "junk.xls", "not a workbook");
    const int undo = r.d.Undo.UndoCount;
    const Integer names = r.d.Counts.KindCounts[1];
    r.d.Sv.FilePath[8] = "/kept/league.xls";
    {
        // Cancelling the open-file dialog leaves FilePath[8] as it was.
        ScriptedUi ui;   // a cancel keeps the remembered path
        ui.ExpectOpenFile(std::nullopt);
        z->CmdLeague->click();
    }
    EXPECT_EQ(r.d.Sv.FilePath[8], "/kept/league.xls");
    struct Case {
        QString file, message;
    } cases[] = {{junk, LeagueOpenFailedMessage}, {fixture("nosheet3.xls"), LeagueNoSheet3Message},
        {fixture("noname.xls"), LeagueNoNameMessage}, {fixture("headonly.xls"), LeagueNoSheet3Message},
        {fixture("toomany.xls"), LeagueTooManyMessage}};
    // After each refusal, the dialog and the main window stay visible and enabled. After every
    // case, the entry count, the undo count and the name count still match their values from
    // before.
    for (const Case& c : cases) {
        ScriptedUi ui;
        ui.ExpectOpenFile(c.file);
        ui.ExpectMsgBox(c.message, MsgResult::OK);
        z->CmdLeague->click();
        EXPECT_TRUE(z->isVisible());
        EXPECT_TRUE(z->isEnabled());
        EXPECT_TRUE(r.w.isEnabled());
    }
    EXPECT_EQ(r.d.Waku[size_t(r.d.CurWaku)].EntryCount, 0);
    EXPECT_EQ(r.d.Undo.UndoCount, undo);
    EXPECT_EQ(r.d.Counts.KindCounts[1], names);
}

// A league sheet whose reading takes a while shows the progress window; its
// 中止 ends the reader and the import, without a message, the document and
// both windows as they were.
TEST(LeagueImport, AReadingStoppedInTheProgressWindowChangesNothing)
{
    NEED_FREEXL();
    LeagueRig r;
    FormZ* z = r.open();
    ASSERT_TRUE(z);
    QTemporaryDir dir;
    const QString slow = written(dir, "slow.xls", "not read");
    FakeReaderProgram reader(dir.path());
    // The reader program sleeps for 120 seconds, so the read is still running when the second
    // progress update is cancelled. The log then holds two entries and the progress window closes
    // once.
    reader.Script("sleep 120");
    const int undo = r.d.Undo.UndoCount;
    const Integer frames = r.d.Counts.WakuCount, names = r.d.Counts.KindCounts[1];
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(slow);
        ui.CancelProgressAt = 2;
        z->CmdLeague->click();
        EXPECT_EQ(ui.ProgressLog.size(), 2);
        EXPECT_EQ(ui.ProgressEnds, 1);
    }
    EXPECT_TRUE(z->isVisible());
    EXPECT_TRUE(z->isEnabled());
    EXPECT_TRUE(r.w.isEnabled());
    EXPECT_EQ(r.d.Waku[size_t(r.d.CurWaku)].EntryCount, 0);
    EXPECT_EQ(r.d.Counts.WakuCount, frames);
    EXPECT_EQ(r.d.Counts.KindCounts[1], names);
    EXPECT_EQ(r.d.Undo.UndoCount, undo);
}

TEST(LeagueImport, XlsxGivesTheSameBracketAsXls)
{
    NEED_FREEXL();
    const QString missing = LibreOfficeSheet::Missing();
    if (!missing.isEmpty()) GTEST_SKIP() << "LibreOffice not usable: " << missing.toStdString();
    // Each build uses its own rig. It returns the name texts in list order, so the .xlsx and .xls
    // results must match in order as well.
    auto build = [](const char* file) {
        LeagueRig r;
        FormZ* z = r.open();
        {
            ScriptedUi ui;
            ui.ExpectOpenFile(fixture(file));
            z->CmdLeague->click();
        }
        QStringList names;
        for (int i = 1; i <= r.d.Counts.KindCounts[1]; ++i)
            if (List_Has(r.d.NameItem, r.d.Counts.KindCounts[1], i)) names << r.d.NameItem[size_t(i)].Text;
        return names;
    };
    const QStringList xls = build("league.xls");
    EXPECT_FALSE(xls.isEmpty());
    EXPECT_EQ(build("league.xlsx"), xls);
}

// The league workbook that ships beside the program: its Sheet3 is made by
// formulas from Sheet1, which the workbook reader does not compute; the
// import takes their values from LibreOffice. Sixteen teams written into
// Sheet1 become a bracket of sixteen.
TEST(LeagueImport, ShippedWorkbookBuildsTheBracketOfSheet1)
{
    NEED_FREEXL();
    const QString missing = LibreOfficeSheet::Missing();
    if (!missing.isEmpty()) GTEST_SKIP() << "LibreOffice not usable: " << missing.toStdString();
    const QString shipped = QStringLiteral(QX_PROGRAM_BUILD_DIR "/リーグ戦.xls");
    FlexGrid g;
    int n = -1;
    // The shipped file's Sheet3 reads as BlankRows with 0 entries until Sheet1 is filled.
    ASSERT_EQ(League_ReadSheet(shipped, g, n), LeagueRead::BlankRows);
    EXPECT_EQ(n, 0);

    QTemporaryDir dir;
    const QString filled = dir.filePath(QStringLiteral("春季大会リーグ.xls"));
    {
        LibreOfficeSheet lo;
        QString error;
        ASSERT_TRUE(lo.Start(&error)) << error.toStdString();
        const int book = lo.OpenBook(shipped, &error);
        ASSERT_GT(book, 0) << error.toStdString();
        ASSERT_EQ(lo.SheetName(book, 1), QStringLiteral("Sheet1"));
        // Rows 2–17 of Sheet1 get the numbers 1–16 in column 1, "チーム1"…"チーム16" in column 2, and
        // one of four school names in column 3.
        for (int i = 1; i <= 16; ++i) {
            lo.SetCellNumber(book, 1, i + 1, 1, i);
            lo.SetCellText(book, 1, i + 1, 2, QStringLiteral("チーム%1").arg(i));
            lo.SetCellText(book, 1, i + 1, 3, QStringLiteral("高校%1").arg(i % 4));
        }
        ASSERT_TRUE(lo.SaveAs(book, filled, &error)) << error.toStdString();
        lo.Quit();
    }
    LeagueRig r;
    r.d.Sv.Tnmtype = "2";
    FormZ* z = r.open();
    ASSERT_TRUE(z);
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(filled);
        z->CmdLeague->click();
    }
    QApplication::processEvents();
    EXPECT_EQ(r.d.Waku[size_t(r.d.CurWaku)].EntryCount, 16);
    EXPECT_EQ(r.d.Undo.UndoCaption[size_t(r.d.Undo.UndoCount)], QStringLiteral("リーグ戦自動取込"));
    QStringList names;
    // Names are kept only if they start with 'チ'. They are then sorted and deduplicated, so
    // exactly 16 distinct team names must come out.
    for (int i = 1; i <= r.d.Counts.KindCounts[1]; ++i)
        if (List_Has(r.d.NameItem, r.d.Counts.KindCounts[1], i) && r.d.NameItem[size_t(i)].Text.startsWith(u'チ'))
            names << r.d.NameItem[size_t(i)].Text;
    names.sort();
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 16) << names.join(',').toStdString();
}

}   // namespace
