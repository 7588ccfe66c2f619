// The shared spreadsheet run on the fake application: range checks, the
// opening's checks and messages, the placeholder scan, writing and saving.
#include "excel/TemplateRun.h"

#include "ExcelFixture.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Card ranges must be two cell references joined by one colon; lowercase is accepted. A single
// cell, three parts, row-only or column-only forms, full-width letters and the empty string all
// bring the format message and false.
TEST(RangeCheck, CardsTakeTwoLetterNumberReferences)
{
    for (const char* ok : {"A1:Z200", "B2:H40", "a1:iv65536"}) {
        ScriptedUi ui;
        EXPECT_TRUE(Range_CheckCards(QString::fromUtf8(ok), false, false)) << ok;
    }
    for (const char* bad : {"A1", "A1:B2:C3", "1:20", "A:Z", "Ａ1:Z200", ""}) {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("範囲はA1:Z100 のように指定してください"), MsgResult::OK);
        EXPECT_FALSE(Range_CheckCards(QString::fromUtf8(bad), false, false)) << bad;
    }
    ScriptedUi ui;
    // With the second argument true and the third false, the range is refused and the user is
    // asked to choose a match number. Both true passes.
    ui.ExpectMsgBox(QStringLiteral("試合番号を選択して下さい"), MsgResult::OK);
    EXPECT_FALSE(Range_CheckCards(QStringLiteral("A1:Z200"), true, false));
    EXPECT_TRUE(Range_CheckCards(QStringLiteral("A1:Z200"), true, true));
}

// The list range gives its one template row. "A3:K3" and "3:3" both give 3. An empty range gives
// nothing without a message. Two rows, row 0, a single cell or columns only bring the format
// message.
TEST(RangeCheck, ListGivesTheTemplateRow)
{
    {
        ScriptedUi ui;
        EXPECT_EQ(Range_CheckList(QStringLiteral("A3:K3")), 3);
        EXPECT_EQ(Range_CheckList(QStringLiteral("3:3")), 3);
        EXPECT_EQ(Range_CheckList(QString()), std::nullopt);   // no message
    }
    for (const char* bad : {"B3:I4", "B0:I0", "B3", "B:I"}) {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("範囲はB3:I3 のように指定してください"), MsgResult::OK);
        EXPECT_EQ(Range_CheckList(QString::fromUtf8(bad)), std::nullopt) << bad;
    }
}

// Each test gets its own temporary folder, fake application and run. Status lines are collected in
// order, for checks on the last one.
struct OpenRig {
    QTemporaryDir dir;
    FakeSpreadsheetScope fake;
    TemplateRun run;
    QStringList status;
    QString tmpl;
    QString tmt;
    OpenRig(TemplateKind kind, const FakeBook& book = FakeBook_Make(QStringLiteral("Sheet1"), {}))
    {
        run.Kind = kind;
        run.Placeholders = kind == TemplateKind::Cards ? Placeholders_Cards() : Placeholders_List();
        run.Status = [this](const QString& s) { status << s; };
        // A one-byte file is written so the template path exists on disk, while the book the fake
        // application opens is the one registered in fake.app.Files under that path.
        tmpl = dir.path() + QStringLiteral("/tmpl/Judge.xls");
        QDir().mkpath(dir.path() + QStringLiteral("/tmpl"));
        QFile f(tmpl);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        fake.app.Files[tmpl] = book;
        // The tournament file is never created. Its base name "大会" leads every output name.
        tmt = dir.path() + QStringLiteral("/大会.tmt");
    }
    OpenTemplateArgs args(const QString& tournament, const QString& matchNo = QString()) const
    {
        // The date 2024-11-05 gives the dated output folder "241105".
        return OpenTemplateArgs{tmpl, tournament, matchNo, QDate(2024, 11, 5)};
    }
};

// An empty tournament path stands for a document never saved. Cards start the application before
// refusing and quit it at once; the list refuses before starting it.
TEST(OpenTemplate, UnsavedDocumentCardsAfterStartListBefore)
{
    {
        OpenRig rig(TemplateKind::Cards);
        ScriptedUi ui;
        ui.ExpectMsgBox(
            QStringLiteral("表示中のものを、一度保存してください。\r保存名が対戦表のタイトルとなります。\r"),
            MsgResult::OK);
        EXPECT_FALSE(Excel_OpenTemplate(rig.run, rig.args(QString())));
        EXPECT_EQ(rig.fake.app.Started, 1);
        // The failed opening ends the instance it started at once.
        EXPECT_EQ(rig.fake.app.Quits, 1);
        EXPECT_FALSE(rig.run.XlApp);
    }
    {
        OpenRig rig(TemplateKind::List);
        ScriptedUi ui;
        ui.ExpectMsgBox(
            QStringLiteral("表示中のものを、一度保存してください。\r保存名が対戦一覧のタイトルとなります。\r"),
            MsgResult::OK);
        EXPECT_FALSE(Excel_OpenTemplate(rig.run, rig.args(QString())));
        EXPECT_EQ(rig.fake.app.Started, 0);
    }
}

TEST(OpenTemplate, MissingApplicationAndUnreadableTemplate)
{
    {
        OpenRig rig(TemplateKind::Cards);
        rig.fake.app.FailStart = true;
        ScriptedUi ui;
        // When the application cannot start, the loading status is still shown first, then the
        // message.
        ui.ExpectMsgBox(QStringLiteral("Excel2000～が存在しません。処理を中止します"), MsgResult::OK);
        EXPECT_FALSE(Excel_OpenTemplate(rig.run, rig.args(rig.tmt)));
        EXPECT_EQ(rig.status.value(0), QStringLiteral("Excel Loading...."));
    }
    for (TemplateKind kind : {TemplateKind::Cards, TemplateKind::List}) {
        OpenRig rig(kind);
        // With no book registered, the cards message names the template path and the list message
        // does not. Both quit the started application once.
        rig.fake.app.Files.clear();
        ScriptedUi ui;
        ui.ExpectMsgBox(kind == TemplateKind::Cards
                ? QStringLiteral("元となるExcelファイルを") + rig.tmpl + QStringLiteral("に置いて下さい")
                : QStringLiteral("元となるExcelファイルが読み込めません\r\n処理を中止します"),
            MsgResult::OK);
        EXPECT_FALSE(Excel_OpenTemplate(rig.run, rig.args(rig.tmt)));
        EXPECT_EQ(rig.fake.app.Quits, 1);
    }
}

TEST(OpenTemplate, DatedFolderMadeOrReusedAndOutNames)
{
    OpenRig rig(TemplateKind::Cards);
    ScriptedUi ui;
    ASSERT_TRUE(Excel_OpenTemplate(rig.run, rig.args(rig.tmt, QStringLiteral("A1"))));
    // The output folder is the tournament file's folder plus yyMMdd of the given date. The cards
    // name is base name + match number + "対戦表.xls", and the template sheet is 1.
    EXPECT_EQ(rig.run.OutFolder, rig.dir.path() + QStringLiteral("/241105/"));
    EXPECT_TRUE(QFileInfo(rig.run.OutFolder).isDir());
    EXPECT_EQ(rig.run.OutName, QStringLiteral("大会A1対戦表.xls"));
    EXPECT_EQ(rig.run.XlTemplateSheet, 1);
    // Again on the same day: the folder is reused; a typed match number
    // cannot lead the file out of it.
    ASSERT_TRUE(Excel_OpenTemplate(rig.run, rig.args(rig.tmt, QStringLiteral("../../x/"))));
    // Each '/' of the match number becomes '_', so "../../x/" gives "大会.._.._x_対戦表.xls" and stays
    // inside the dated folder.
    EXPECT_EQ(rig.run.OutName, QStringLiteral("大会.._.._x_対戦表.xls"));
    EXPECT_EQ(rig.fake.app.Quits, 1);   // the first run ended before the second started

    OpenRig list(TemplateKind::List);
    ASSERT_TRUE(Excel_OpenTemplate(list.run, list.args(list.tmt)));
    EXPECT_EQ(list.run.OutName, QStringLiteral("大会対戦一覧.xls"));
}

TEST(OpenTemplate, ListRefusesAnEmptyTemplateFolder)
{
    OpenRig rig(TemplateKind::List);
    ScriptedUi ui;
    // The template lies in a folder that does not exist, so the list is refused before the
    // application starts.
    const QString path = rig.dir.path() + QStringLiteral("/none/VSList.xls");
    ui.ExpectMsgBox(QStringLiteral("元となるExcelファイルを") + path + QStringLiteral("に置いて下さい"), MsgResult::OK);
    EXPECT_FALSE(Excel_OpenTemplate(rig.run, OpenTemplateArgs{path, rig.tmt, {}, QDate(2024, 11, 5)}));
    EXPECT_EQ(rig.fake.app.Started, 0);
}

// A scan scenario: template cells as (address, text), the expected CardsPerSheet and
// CardSuffixUsed, and (placeholder index, card, hits) triples. Index 1 is the "試合番号" placeholder,
// 2 is "回戦" and 3 is "No1".
struct ScanCase {
    std::vector<std::pair<QString, QString>> cells;
    int cardsPerSheet;
    Integer suffix;
    // (placeholder, card) → comma list of (row, column) hits as "R5C1"
    std::vector<std::tuple<int, int, QString>> expect;
};

// CardHits[i][card] holds a comma list of indexes into PlaceholderHits[i]. Each hit becomes
// "R<row>C<column>", joined by commas; an empty list gives "".
QString cellsOf(const TemplateRun& run, int i, int card)
{
    QStringList out;
    for (const QString& h : run.CardHits[size_t(i)][size_t(card)].split(',', Qt::SkipEmptyParts)) {
        const PlaceholderHit& p = run.PlaceholderHits[size_t(i)][size_t(h.toInt())];
        out << QStringLiteral("R%1C%2").arg(p.Row).arg(p.Column);
    }
    return out.join(',');
}

TEST(TemplateScan, CardsNumberedByOrderOrBySuffix)
{
    const std::vector<ScanCase> cases = {
        // Three cells, no "_": card n is the n-th cell row by row.
        {{{"C2", "試合番号"}, {"A5", "試合番号"}, {"B9", "試合番号"}}, 3, 0,
            {{1, 1, "R2C3"}, {1, 2, "R5C1"}, {1, 3, "R9C2"}}},
        // The range's first cell is found last.
        {{{"A1", "試合番号"}, {"B1", "試合番号"}}, 2, 0, {{1, 1, "R1C2"}, {1, 2, "R1C1"}}},
        // Suffixes decide, whatever the order found.
        {{{"A1", "試合番号_2"}, {"A7", "試合番号_1"}, {"B2", "No1_2"}}, 2, 1,
            {{1, 1, "R7C1"}, {1, 2, "R1C1"}, {3, 2, "R2C2"}}},
        // A suffix that is no number: card 0, never written.
        {{{"A2", "試合番号_x"}, {"A3", "回戦_1"}}, 1, 1, {{1, 0, "R2C1"}, {1, 1, ""}, {2, 1, "R3C1"}}},
        // Nothing in the range.
        {{{"AA1", "試合番号"}}, 0, 0, {}},
    };
    for (size_t k = 0; k < cases.size(); ++k) {
        OpenRig rig(TemplateKind::Cards, FakeBook_Make(QStringLiteral("Sheet1"), cases[k].cells));
        ScriptedUi ui;
        ASSERT_TRUE(Excel_OpenTemplate(rig.run, rig.args(rig.tmt)));
        // The scan covers sheet 1 over A1:Z200, so the fifth case's cell AA1 lies outside and
        // finds nothing.
        ASSERT_TRUE(Template_Scan(rig.run, 1, QStringLiteral("A1:Z200")));
        EXPECT_EQ(rig.run.CardsPerSheet, cases[k].cardsPerSheet) << k;
        EXPECT_EQ(rig.run.CardSuffixUsed, cases[k].suffix) << k;
        for (const auto& [i, card, where] : cases[k].expect)
            EXPECT_EQ(cellsOf(rig.run, i, card), where) << k << " " << i << " " << card;
    }
}

TEST(TemplateScan, BadRangeFindsNothingAndListTakesTheFirstHit)
{
    OpenRig rig(TemplateKind::List,
        FakeBook_Make(QStringLiteral("Sheet1"), {{"A3", "NO_1"}, {"B3", "回戦_1"}, {"C4", "回戦_1"}}));
    ScriptedUi ui;
    ASSERT_TRUE(Excel_OpenTemplate(rig.run, rig.args(rig.tmt)));
    // An unreadable range still returns true, with no hit. Hits are stored from index 1, so size 1
    // means an empty list, as the one hit at [1] of size 2 below shows.
    EXPECT_TRUE(Template_Scan(rig.run, 1, QStringLiteral("nonsense")));
    EXPECT_EQ(rig.run.PlaceholderHits[1].size(), 1u);
    ASSERT_TRUE(Template_Scan(rig.run, 1, QStringLiteral("A3:K9")));
    // "回戦_1" stands at B3 and C4, but only the first hit, column 2, is kept.
    ASSERT_EQ(rig.run.PlaceholderHits[2].size(), 2u);
    EXPECT_EQ(rig.run.PlaceholderHits[2][1].Column, 2);
    // A3 is the range's first cell: still found, as the only one.
    EXPECT_EQ(rig.run.PlaceholderHits[1][1].Row, 3);
    EXPECT_EQ(rig.status.last(), QStringLiteral("元となるxls解析中...."));
}

TEST(TemplateRun, WriteReplacesWholeCellsThenSaveKeepsOnlyFrameSheets)
{
    OpenRig rig(
        TemplateKind::Cards, FakeBook_Make(QStringLiteral("Sheet1"), {{"B2", "No1 (記入)"}, {"B3", "チーム名1"}}));
    ScriptedUi ui;
    ASSERT_TRUE(Excel_OpenTemplate(rig.run, rig.args(rig.tmt)));
    ASSERT_TRUE(Template_Scan(rig.run, 1, QStringLiteral("A1:Z200")));
    // The output book is built by hand here: the template sheet is copied into a new book and
    // renamed as a frame sheet.
    SpreadsheetApp& app = *rig.run.XlApp;
    rig.run.XlOutputBook = app.AddBook();
    ASSERT_TRUE(app.CopySheet(rig.run.XlTemplateBook, 1, rig.run.XlOutputBook, 1));
    ASSERT_TRUE(app.SetSheetName(rig.run.XlOutputBook, 1, QStringLiteral("枠1～1_1")));
    // The hit cell B2 held "No1 (記入)", and the whole text is replaced by "007", not only the
    // placeholder part.
    Excel_WriteCell(rig.run, 3, 1, 1, QStringLiteral("007"));
    Excel_WriteCell(rig.run, 4, 2, 1, QStringLiteral("nobody"));   // no card 2: nothing
    EXPECT_EQ(rig.fake.app.Sheet(rig.run.XlOutputBook, 1)->Value(2, 2), QStringLiteral("007"));

    // An existing file of that name is replaced.
    const QString out = rig.run.OutFolder + rig.run.OutName;
    // The earlier file at the output path holds a book with no sheets. After saving, that path
    // holds exactly the one renamed frame sheet, and the done text names folder and file.
    rig.fake.app.Saved[out] = FakeBook{};
    EXPECT_TRUE(Excel_SaveOutput(rig.run));
    ASSERT_EQ(rig.fake.app.Saved[out].Sheets.size(), 1u);
    EXPECT_EQ(rig.fake.app.Saved[out].Sheets[0].Name, QStringLiteral("枠1～1_1"));
    EXPECT_EQ(rig.status.last(),
        rig.run.OutFolder + QStringLiteral(" に ") + rig.run.OutName + QStringLiteral("を出力しました"));
    // Saving also ends the application, so the run no longer holds one and a later Excel_Quit has
    // nothing to close.
    EXPECT_FALSE(rig.run.XlApp);
    Excel_Quit(rig.run);   // nothing open: harmless
}

TEST(TemplateRun, FailedSaveReportsItsReasonNotTheDoneText)
{
    OpenRig rig(TemplateKind::List);
    ScriptedUi ui;
    ASSERT_TRUE(Excel_OpenTemplate(rig.run, rig.args(rig.tmt)));
    rig.run.XlOutputBook = rig.run.XlApp->AddBook();
    rig.fake.app.FailSave = true;
    EXPECT_FALSE(Excel_SaveOutput(rig.run));
    // A failed save leaves the fake's reason as the last status and still quits the application
    // once.
    EXPECT_EQ(rig.status.last(), QStringLiteral("disk full"));
    EXPECT_EQ(rig.fake.app.Quits, 1);
}

TEST(TemplateBrowse, CancelKeepsAndChoiceSetsFolderFileAndPath)
{
    TemplatePath rec{QStringLiteral("/a/"), QStringLiteral("Judge.xls")};
    QString box = QStringLiteral("/a/Judge.xls");
    {
        ScriptedUi ui;
        ui.ExpectOpenFile(std::nullopt);
        // A cancelled dialog returns false and leaves the record and the path box as they were.
        EXPECT_FALSE(Template_Browse(rec, box));
        EXPECT_EQ(rec.Dir, QStringLiteral("/a/"));
        EXPECT_EQ(box, QStringLiteral("/a/Judge.xls"));
    }
    ScriptedUi ui;
    ui.ExpectOpenFile(QStringLiteral("/b/c/Mine.xlsx"));
    EXPECT_TRUE(Template_Browse(rec, box));
    // A chosen file is split into its folder, ending in '/', and its file name. The box takes the
    // full path, and the dialog's filter offers "*.xls".
    EXPECT_EQ(rec.Dir, QStringLiteral("/b/c/"));
    EXPECT_EQ(rec.File, QStringLiteral("Mine.xlsx"));
    EXPECT_EQ(box, QStringLiteral("/b/c/Mine.xlsx"));
    EXPECT_TRUE(ui.Asked().back().File.Filter.contains(QStringLiteral("*.xls")));
}

}   // namespace
