// Roster import from Excel workbooks (freexl) and Access databases (libmdb):
// listing sheets and tables, previews, transfers, nulls, files the readers
// refuse, and a database roster poured onto the chart with 全ドロップ.
#include "ImportFixture.h"

#include "entries/import/RosterImport.h"
#include "entries/list/PlayerList.h"

#include "layout/Roster.h"
#include "model/Indexes.h"
#include "platform/MdbReader.h"
#include "platform/ReaderProcess.h"
#include "platform/XlsReader.h"
#include "support/FakeReaderProgram.h"
#include "support/MdbWriter.h"
#include "support/ScriptedUi.h"
#include "support/TestData.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString fixture(const char* name)
{
    return qEnvironmentVariable("QX_TEST_DATA") + "/roster/" + name;
}

// The roster table of the database tests: 25 players, a null, an empty text,
// a line feed and characters only code page 932 has.
MdbTableSpec rosterTable(int records = 25)
{
    MdbTableSpec t;
    t.Name = QStringLiteral("名簿");
    t.Columns = {{"ID", MdbColumnSpec::Long}, {"選手名", MdbColumnSpec::Text}, {"所属", MdbColumnSpec::Text},
        {"シード", MdbColumnSpec::Integer}};
    for (int i = 1; i <= records; ++i)
        t.Rows.push_back({QString::number(i), QStringLiteral("選手%1").arg(i),
            i % 2 ? QStringLiteral("東高") : QStringLiteral("西高"),
            i <= 2 ? std::optional<QString>(QString::number(i)) : std::nullopt});
    if (records >= 4) {
        t.Rows[1][1] = std::nullopt;                    // a null name
        t.Rows[2][2] = QStringLiteral("①～\n二行目");   // line feed and CP932 characters
        t.Rows[3][1] = QString();                       // an empty text reads as null
    }
    return t;
}

std::vector<MdbTableSpec> rosterDatabase(int records = 25)
{
    MdbTableSpec hidden = rosterTable(3);
    hidden.Name = QStringLiteral("隠し");
    hidden.Flags = 1;
    return {rosterTable(records), hidden};
}

class DatabaseTest : public ImportFixture {
protected:
    QString writeDatabase(const std::vector<MdbTableSpec>& tables, const char* name = "roster.mdb")
    {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(MdbWriter_Write(path, tables));
        return path;
    }
    void import(std::map<int, QString> targets, const QString& noImp = QString())
    {
        for (int i = 1; i <= 6; ++i) R.TxtIX[size_t(i)].clear();
        for (auto& [i, t] : targets) R.TxtIX[size_t(i)] = t;
        R.NoImp = noImp;
        R.DBOK_Click();
    }
};

#define NEED_XLS()                                                                                                     \
    if (!XlsWorkbook::Available()) GTEST_SKIP() << "built without freexl (libfreexl-dev): .xls rosters refused"
#define NEED_MDB()                                                                                                     \
    if (!MdbDatabase::Available()) GTEST_SKIP() << "built without libmdb (mdbtools-dev): .mdb rosters refused"

}   // namespace

TEST_F(DatabaseTest, WorkbookSheetsPreviewLikeATextFile)
{
    NEED_XLS();
    ASSERT_TRUE(choose(fixture("roster.xls")));
    EXPECT_EQ(R.List1, (QStringList{"名簿", "Sheet2"}));
    EXPECT_EQ(R.Label3, "シートを選択して下さい");
    EXPECT_TRUE(R.List1Enabled);
    R.List1_Click(0);
    EXPECT_TRUE(R.Frame4Visible);
    EXPECT_EQ(R.PreviewFixedCols, 1);
    EXPECT_EQ(previewRow(0), (QStringList{"1", "No", "選手名", "所属", "シード", "その他"}));
    EXPECT_EQ(previewRow(1), (QStringList{"2", "1", "選手1", "東高", "1", "2.5"}));
    EXPECT_EQ(previewRow(2), (QStringList{"3", "2", "選手2", "西高", "2", "①～\n二行目"}));
    EXPECT_EQ(previewRow(3), (QStringList{"4", "3", "選手3", "東高", "", ""}));
    EXPECT_EQ(R.Preview.Rows, 21);     // 26 sheet rows: 20 shown and an empty row
    EXPECT_EQ(R.TxtIX[2], "選手名");   // headings matched on sheet row 1
}

TEST_F(DatabaseTest, ASheetImportSkipsItsRowsNotToImport)
{
    NEED_XLS();
    ASSERT_TRUE(choose(fixture("roster.xls")));
    R.List1_Click(0);
    ScriptedUi ui;
    import({{1, "No"}, {2, "選手名"}, { 5, "その他" }}, "2-5,7");
    const QStringList no = listColumn(RcNo);
    ASSERT_EQ(no.size(), 26 - 6);
    EXPECT_EQ(no.first(), "5");   // sheet rows 1 (heading), 2-5 and 7 left out
    EXPECT_EQ(no.at(1), "7");
    EXPECT_EQ(no.last(), "25");

    L.NameGrid.SetRows(1);
    L.空白行追加();
    R.Check1 = true;
    import({{ 2, "3列目" }}, "");
    EXPECT_EQ(listColumn(RcName).first(), "所属");   // the heading row imported as data
}

TEST_F(DatabaseTest, DatabaseTablesListPreviewAndImport)
{
    NEED_MDB();
    ASSERT_TRUE(choose(writeDatabase(rosterDatabase())));
    EXPECT_EQ(R.List1, QStringList{"名簿"});   // not the system catalog, not the flagged table
    EXPECT_EQ(R.Label3, "テーブルを選択して下さい");
    R.List1_Click(0);
    EXPECT_FALSE(R.Frame4Visible);
    EXPECT_EQ(R.PreviewFixedCols, 0);
    EXPECT_EQ(previewRow(0), (QStringList{"ID", "選手名", "所属", "シード"}));
    EXPECT_EQ(previewRow(1), (QStringList{"1", "選手1", "東高", "1"}));
    EXPECT_EQ(previewRow(3), (QStringList{"3", "選手3", "①～\n二行目", ""}));
    EXPECT_EQ(previewRow(19), (QStringList{"19", "選手19", "東高", ""}));
    EXPECT_EQ(R.Preview.Rows, 21);
    EXPECT_EQ(previewRow(20), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(R.MSFlexGrid1_MouseDown(1, 0));

    ScriptedUi ui;
    ui.ExpectMsgBox("IDの見出しが存在しません", MsgResult::OK);
    import({{ 2, "ID" }});
    ui.ExpectMsgBox("1行目は見出しのため、", MsgResult::OK);
    import({{ 2, "選手名" }}, "1");
    import({{1, "0列目"}, { 2, "選手名\n所属" }}, "2-5");
    const QStringList names = listColumn(RcName);
    ASSERT_EQ(names.size(), 25);   // every record, whatever the rows box says
    EXPECT_EQ(listColumn(RcNo).first(), "1");
    EXPECT_EQ(names.at(0), "選手1\n東高");
    EXPECT_EQ(names.at(1), "西高");   // a null first field: no line feed before the second
    EXPECT_EQ(names.at(3), "西高");   // an empty text reads as null
}

TEST_F(DatabaseTest, FilesTheReadersCannotOpenAreRefusedWithAMessage)
{
    NEED_XLS();
    NEED_MDB();
    QFile text(dir.filePath("text.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("No,選手名\r\n1,a\r\n");
    text.close();
    QFile xls(fixture("roster.xls"));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    QFile cut(dir.filePath("cut.xls"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(xls.read(700));
    cut.close();
    for (const QString& path : {text.fileName(), cut.fileName()}) {
        ScriptedUi ui;
        ui.ExpectOpenFile(path);
        ui.ExpectMsgBox("ファイルをオープンできません\n処理を中止します", MsgResult::OK);
        EXPECT_FALSE(R.CmdOpen_Click()) << path.toStdString();
        EXPECT_TRUE(R.List1.isEmpty());
        EXPECT_EQ(R.Label3, "");
    }
    EXPECT_EQ(L.NameGrid.Rows(), 2);
}

// Cut and damaged workbooks and databases go to the reader program: each is
// read, refused, or its reader's end told in a message naming the file; this
// process goes on whatever the libraries do with them.
TEST_F(DatabaseTest, PrefixesAndFlippedBytesAreReadOrRefused)
{
    NEED_XLS();
    NEED_MDB();
    QFile xls(fixture("roster.xls"));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    const QByteArray book = xls.readAll();
    const QByteArray db = MdbWriter_Build(rosterDatabase(5));
    int read = 0, refused = 0, ended = 0;
    auto readAll = [&](const QByteArray& bytes, bool isDb) {
        const QString path = dir.filePath(isDb ? "f.mdb" : "f.xls");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        const ReaderKind kind = isDb ? ReaderKind::Mdb : ReaderKind::Xls;
        ReaderResult r = Reader_Run(kind, path, std::nullopt);
        if (r.Failure == ReaderFailure::None && isDb && !r.Answer->Names.isEmpty())
            r = Reader_Run(kind, path, r.Answer->Names.first());
        if (r.Failure == ReaderFailure::None) ++read;
        else if (r.Failure == ReaderFailure::Refused) ++refused;
        else {
            ++ended;
            EXPECT_TRUE(r.Message.contains(QFileInfo(path).fileName())) << r.Message.toStdString();
        }
    };
    for (const auto& [bytes, isDb] : {std::pair{book, false}, std::pair{db, true}}) {
        // About 24 cuts and 48 flipped bytes a file, spread over it.
        for (qsizetype n = 0; n < bytes.size(); n += bytes.size() / 24 + 1) readAll(bytes.left(n), isDb);
        for (qsizetype at = 5; at < bytes.size(); at += bytes.size() / 48 + 1) {
            QByteArray flipped = bytes;
            flipped[at] = char(flipped[at] ^ 0xff);
            readAll(flipped, isDb);
        }
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

// Files that crashed the workbook and database libraries, and a small
// workbook that asks them for most of a gigabyte: each is read (the database
// crashed only under AddressSanitizer) or ends with a message (one that
// crashed the reader names the file); the list and the document stay as they
// were.
TEST_F(DatabaseTest, ReportedFaultFilesEndInAMessageAndChangeNothing)
{
    NEED_XLS();
    NEED_MDB();
    const int undo = d.Undo.UndoCount;
    for (const char* name : {"roster-xls-reader-crash-a.xls", "roster-xls-reader-crash-b.xls",
             "roster-mdb-reader-crash.mdb", "roster-xls-slow-770mb.xls"}) {
        const QString path = TestData(QStringLiteral("repro/") + QString::fromUtf8(name));
        ScriptedPrompts ui;   // messages are looked at below, whichever come
        Prompts* before = CurrentPrompts();
        SetPrompts(&ui);
        ui.ExpectOpenFile(path);
        if (R.CmdOpen_Click() && !R.List1.isEmpty()) R.List1_Click(0);
        SetPrompts(before);
        QStringList shown;
        for (const AskedPrompt& a : ui.Asked())
            if (a.Kind == PromptKind::MsgBox) shown << a.Text;
        for (const QString& m : shown) EXPECT_TRUE(m.contains(QStringLiteral("処理を中止します"))) << m.toStdString();
        if (QByteArray(name).endsWith(".xls")) ASSERT_EQ(shown.size(), 1) << name;
        if (QByteArray(name).endsWith("crash-a.xls")) EXPECT_TRUE(shown.first().contains(QString::fromUtf8(name)));
        EXPECT_EQ(L.NameGrid.Rows(), 2) << name;
    }
    EXPECT_EQ(d.Undo.UndoCount, undo);
}

// Reading a workbook or a database table that takes a while can be stopped
// in the progress window: the reader ends, no message follows, and the
// window's file, list and preview and the player list stay as they were.
TEST_F(DatabaseTest, AReadingStoppedInTheProgressWindowChangesNothing)
{
    NEED_XLS();
    NEED_MDB();
    const QString csv = dir.filePath(QStringLiteral("名簿.csv"));
    QFile text(csv);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("No,選手名\r\n1,佐藤\r\n");
    text.close();
    ASSERT_TRUE(choose(csv));
    for (const char* name : {"slow.xls", "slow.mdb"}) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not read");
    }
    // Lists a database's tables at once; any other reading takes minutes.
    FakeReaderProgram reader(dir.path());
    reader.Answer(FakeReaderProgram::Listing({QStringLiteral("名簿")}));
    reader.Script("if [ \"$1\" = mdb ] && [ -z \"$3\" ]; then cat \"$(dirname \"$0\")/answer\"; else sleep 120; fi");

    const StringGrid preview = R.Preview;
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(dir.filePath(QStringLiteral("slow.xls")));
        ui.CancelProgressAt = 2;
        EXPECT_FALSE(R.CmdOpen_Click());
        EXPECT_EQ(ui.ProgressLog.size(), 2);
    }
    EXPECT_EQ(R.ImportPath, csv);
    EXPECT_EQ(R.List1, QStringList{"名簿.csv"});
    EXPECT_EQ(R.Preview, preview);

    ASSERT_TRUE(choose(dir.filePath(QStringLiteral("slow.mdb"))));
    ASSERT_EQ(R.List1, QStringList{"名簿"});
    const StringGrid listed = R.Preview;
    {
        ScriptedUi ui;
        ui.CancelProgressAt = 2;
        R.List1_Click(0);
        EXPECT_EQ(ui.ProgressLog.size(), 2);
    }
    EXPECT_EQ(R.List1Index, -1);
    EXPECT_EQ(R.Preview, listed);
    EXPECT_TRUE(R.Enabled);
    EXPECT_EQ(L.NameGrid.Rows(), 2);
}

TEST_F(DatabaseTest, TheWritersFilesReadBackThroughMdbtoolsCommands)
{
    NEED_MDB();
    const QString tool = QStandardPaths::findExecutable("mdb-export");
    if (tool.isEmpty()) GTEST_SKIP() << "mdb-export (mdbtools) is not installed";
    const QString path = writeDatabase(rosterDatabase());
    QProcess p;
    p.start(tool, {path, QStringLiteral("名簿")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.startsWith("ID,選手名,所属,シード\n1,\"選手1\",\"東高\",1\n2,,\"西高\",2\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("\"①～\n二行目\"")) << out.toStdString();
}

TEST_F(DatabaseTest, ADatabaseRosterReachesTheChartThroughDropAll)
{
    NEED_MDB();
    addFrame({.entries = 4, .firstEntry = 1});
    Roster_Redim(d, 4);
    Roster_ToWaku(d, 1, 1, 1);
    d.CurWaku = 1;
    MdbTableSpec t = rosterTable(4);
    t.Columns[1].Name = QStringLiteral("氏名");
    t.Rows[1][1] = QStringLiteral("鈴木");
    t.Rows[3][1] = QStringLiteral("佐藤");
    ASSERT_TRUE(choose(writeDatabase({t})));
    R.List1_Click(0);
    EXPECT_EQ(R.TxtIX[2], "氏名");   // by its heading
    EXPECT_EQ(R.TxtIX[3], "所属");
    {
        ScriptedUi ui;
        R.DBOK_Click();
    }
    ASSERT_EQ(L.DataRows(), 4);
    ScriptedUi ui;
    L.CmdDownAll_Click();
    QStringList chart;
    for (int row = 1; row <= 4; ++row) chart << d.NameItem[size_t(d.NameIndex.Get(1, row, ColNN))].Text;
    EXPECT_EQ(chart, (QStringList{"選手1", "鈴木", "選手3", "佐藤"}));
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "全ドロップ");
}

// Two databases whose usage maps are damaged (one in the catalog, one in a
// table) once crashed the reader inside libmdb: the first is refused at
// opening, the second's table at its start.
TEST_F(DatabaseTest, DamagedUsageMapsAreRefusedNotFollowed)
{
    NEED_MDB();
    auto bytesOf = [](const char* name) {
        QFile f(fixture(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    };
    QByteArray catalog = bytesOf("damaged-catalog-map.mdb");
    MdbDatabase a;
    EXPECT_FALSE(a.OpenBuffer(catalog));

    QByteArray table = bytesOf("damaged-table-map.mdb");
    MdbDatabase b;
    ASSERT_TRUE(b.OpenBuffer(table));
    int refused = 0;
    for (const QString& t : b.Tables()) {
        QStringList fields;
        std::vector<std::optional<QString>> row;
        if (!b.Start(t, fields)) {
            ++refused;
            continue;
        }
        for (int n = 0; n < 1000 && b.Next(row); ++n) {}
    }
    EXPECT_GE(refused, 1);
}

// The database seed of the reader's fuzz run is the writer's own output
// (QX_WRITE_FIXTURES=1 writes it anew).
TEST(DatabaseFixture, TheCommittedDatabaseIsTheWritersOwn)
{
    const QByteArray bytes = MdbWriter_Build(rosterDatabase(5));
    if (qEnvironmentVariable("QX_WRITE_FIXTURES") == "1") {
        QFile out(fixture("roster.mdb"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QFile f(fixture("roster.mdb"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}
