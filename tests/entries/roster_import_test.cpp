// The roster import from text files: kinds, the preview, the automatic and
// remembered assignments, column drops, the rows not to import, validation,
// the transfer with both undo steps, the remembered settings, and the
// player list's CSV export read back as a roster.
#include "entries/import/PlayerListCsv.h"
#include "ImportFixture.h"

#include "entries/import/RosterImport.h"
#include "entries/list/PlayerList.h"

#include "layout/Roster.h"
#include "model/Indexes.h"
#include "platform/Codec932.h"
#include "support/MemorySource.h"
#include "support/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Adds to the import fixture a way to write a roster text file and a way to start the import with
// chosen target captions; R, d, L and dir come from the fixture.
class ImportTest : public ImportFixture {
protected:
    QString write(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The text is stored as code page 932 bytes, so characters such as ① and ～ reach the
        // reader in that encoding; the path returned is what choose and the open dialog are given.
        f.write(cp932::Encode(text));
        return path;
    }
    // Imports with the targets given as captions (index 1..6).
    void importWith(std::map<int, QString> targets, const QString& noImp = QString())
    {
        // Only the listed targets are set, and the other boxes keep what an earlier choose or drop
        // left there, which is why the validation test clears all six before each case.
        for (auto& [i, t] : targets) R.TxtIX[size_t(i)] = t;
        R.NoImp = noImp;
        // DBOK_Click validates the targets and the rows text and, if they pass, transfers in the
        // same call.
        R.DBOK_Click();
    }
};

}   // namespace

// The kind is read from the last three letters alone, in any case: "datacsv" has no dot and is
// still text, and ".mde" counts as Access.
TEST_F(ImportTest, KindsGoByTheLastThreeLettersOfThePath)
{
    EXPECT_EQ(RosterKind_Of("名簿.CSV"), RosterKind::Text);
    EXPECT_EQ(RosterKind_Of("datacsv"), RosterKind::Text);
    EXPECT_EQ(RosterKind_Of("a.txt"), RosterKind::Text);
    EXPECT_EQ(RosterKind_Of("a.Xls"), RosterKind::Excel);
    EXPECT_EQ(RosterKind_Of("a.mde"), RosterKind::Access);
    // ".xlsx" and ".accdb" end in letters no kind knows, so opening them asks for the extensions
    // to be shown and the window stays hidden.
    for (const char* name : {"a.xlsx", "a.accdb"}) {
        ScriptedUi ui;
        ui.ExpectOpenFile(dir.filePath(QString::fromUtf8(name)));
        ui.ExpectMsgBox("ファイルの拡張子を表示させて下さい", MsgResult::OK);
        EXPECT_FALSE(R.CmdOpen_Click());
        EXPECT_FALSE(R.Visible);
    }
    ScriptedUi ui;
    // A cancelled open dialog (nullopt) makes CmdOpen_Click return false as well.
    ui.ExpectOpenFile(std::nullopt);
    EXPECT_FALSE(R.CmdOpen_Click());
}

TEST_F(ImportTest, TextPreviewSplitsLinesAtCrLfOrCrAndFieldsAtEveryComma)
{
    // The text splits into three lines at CR LF and at the lone CR. Quotes are dropped, but the
    // comma inside "山田,太郎" still splits. The widest line has three fields, and column 0 holds the
    // line number, so every preview row has four cells.
    ASSERT_TRUE(choose(write("名簿.CSV", "No,氏名\r\n\"1\",\"山田,太郎\"\r2,①～\n続き\r\n")));
    EXPECT_TRUE(R.Visible);
    EXPECT_EQ(R.List1, QStringList{"名簿.CSV"});
    EXPECT_FALSE(R.List1Enabled);
    EXPECT_EQ(R.Preview.Rows, 3);
    EXPECT_EQ(previewRow(0), (QStringList{"1", "No", "氏名", ""}));
    EXPECT_EQ(previewRow(1), (QStringList{"2", "1", "山田", "太郎"}));    // the quoted comma splits too
    EXPECT_EQ(previewRow(2), (QStringList{"3", "2", "①～\n続き", ""}));   // a lone LF stays in its line
    // Column 0 is the line-number column that PreviewFixedCols counts as fixed.
    EXPECT_EQ(R.PreviewColWidth[0], 350);

    // 20 lines give 20 rows; 21 or more give 20 filled rows and an empty row 20.
    for (int lines : {20, 21, 30}) {
        QString text;
        for (int i = 1; i <= lines; ++i) text += QStringLiteral("x%1\r\n").arg(i);
        ASSERT_TRUE(choose(write("n.txt", text)));
        // Rows is min(lines, 21): 20 lines fill rows 0 to 19, while 21 or 30 lines also fill rows
        // 0 to 19 and leave row 20 empty instead of showing x21.
        EXPECT_EQ(R.Preview.Rows, std::min(lines, 21)) << lines;
        EXPECT_EQ(R.Preview.Get(19, 1), "x20");
        EXPECT_EQ(R.Preview.Get(20, 0), "");
    }
}

TEST_F(ImportTest, HeadingsAssignTargetsUnlessSomethingRememberedApplies)
{
    // Several headings fit targets 1 and 2, and the boxes end with NO and 選手名. The assignment is
    // also written into d.Sv.KmkStr and turns on the start button.
    ASSERT_TRUE(choose(write("a.csv", "no,ＮＯ,NO,氏名,選手名,所属\r\n")));
    EXPECT_EQ(R.TxtIX[1], "NO");
    EXPECT_EQ(R.TxtIX[2], "選手名");
    EXPECT_EQ(R.TxtIX[3], "所属");
    EXPECT_EQ(R.StatusText, "No 選手名 選手名 所属 は自動設定済み。　");
    EXPECT_EQ(d.Sv.KmkStr[2], "選手名");
    EXPECT_TRUE(R.DBOKEnabled);
    EXPECT_EQ(R.Label3, "この設定でOKの場合は「ｲﾝﾎﾟｰﾄ開始」を押下");

    // A remembered item that applies: restored alone, no heading matched.
    d.Sv.KmkStr.assign(7, QString());
    d.Sv.KmkStr[5] = "5列目";
    // On restore the "0列目" piece is dropped, leaving "団体選手" in box 6. Box 5 keeps "5列目" although
    // b.csv has only two columns.
    d.Sv.KmkStr[6] = "0列目\n団体選手";
    ASSERT_TRUE(choose(write("b.csv", "選手名,団体選手\r\n")));
    EXPECT_EQ(R.TxtIX[5], "5列目");   // not checked against the width here
    EXPECT_EQ(R.TxtIX[6], "団体選手");
    EXPECT_EQ(R.TxtIX[2], "");
    EXPECT_EQ(R.StatusText, "");
    // A remembered setting stops heading matching, so target 2 stays empty even though b.csv has a
    // 選手名 heading, and without target 2 the start stays off.
    EXPECT_FALSE(R.DBOKEnabled);

    d.Sv.KmkStr.assign(7, QString());
    ASSERT_TRUE(choose(write("c.csv", "a,b\r\n")));
    EXPECT_EQ(R.StatusText, "選手名等にｲﾝﾎﾟｰﾄする列をﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟ");
    EXPECT_EQ(R.Label3, "");
}

TEST_F(ImportTest, DroppedColumnsReplaceOrAppendAndEnableTheStart)
{
    ASSERT_TRUE(choose(write("a.csv", "No,名,所,x\r\n1,a,b,c\r\n")));
    // A drag starts only with the left button (1) on a data column. Column 0 holds line numbers
    // and gives nothing.
    EXPECT_FALSE(R.MSFlexGrid1_MouseDown(1, 0));   // the number column
    EXPECT_FALSE(R.MSFlexGrid1_MouseDown(2, 2));   // right button
    ASSERT_TRUE(R.MSFlexGrid1_MouseDown(1, 2));
    // Drops are taken only when the source is named ImportPreviewName.
    R.TxtIX_DragDrop(2, "Text1");   // not the preview: ignored
    EXPECT_EQ(R.TxtIX[2], "");
    R.TxtIX_DragDrop(2, ImportPreviewName);
    R.TxtIX_DragDrop(2, ImportPreviewName);
    // Target 2 appends each dropped caption after a line feed, and target 1 (the number) replaces
    // its caption, so two drops give "名\n名" and "名".
    EXPECT_EQ(R.TxtIX[2], "名\n名");
    EXPECT_EQ(d.Sv.KmkStr[2], "名\n名");
    R.TxtIX_DragDrop(1, ImportPreviewName);
    R.TxtIX_DragDrop(1, ImportPreviewName);
    EXPECT_EQ(R.TxtIX[1], "名");

    R.CmdDel_Click(2);
    EXPECT_EQ(R.TxtIX[2], "");
    EXPECT_FALSE(R.DBOKEnabled);
    R.Check1 = true;
    ASSERT_TRUE(R.MSFlexGrid1_MouseDown(1, 3));
    R.TxtIX_DragDrop(5, ImportPreviewName);
    // With Check1 on, the first line counts as data, so column 3 is named by number ("3列目") rather
    // than by its heading 所.
    EXPECT_EQ(R.TxtIX[5], "3列目");   // a column item even under a heading
    EXPECT_TRUE(R.DBOKEnabled);       // any drop, target 2 empty or not
}

TEST_F(ImportTest, RowsNotToImportSkipTheirLinesAndTheHeading)
{
    QString text;
    for (int i = 1; i <= 9; ++i) text += QStringLiteral("L%1\r\n").arg(i);
    const QString path = write("r.txt", text);
    struct Case {
        const char* noImp;
        bool check1;
        QStringList rows;
    };
    // L1 is the heading unless Check1 is set or the text is ",". Order and spaces inside the text
    // do not matter, and "5-2" skips nothing. With "0-2" the first line not skipped, L3, becomes
    // the heading. With "," all nine lines come in as data.
    const std::vector<Case> cases = {
        {"2-5,7", false, {"L6", "L8", "L9"}},
        {"7,2-5", false, {"L6", "L8", "L9"}},
        {"2 - 5 , 7", false, {"L6", "L8", "L9"}},
        {"2-5,7", true, {"L1", "L6", "L8", "L9"}},
        {"", false, {"L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}},
        {"0-2", false, {"L4", "L5", "L6", "L7", "L8", "L9"}},   // line 3 is the heading
        {",", false, {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}},
        {"5-2", false, {"L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9"}},
    };
    for (const Case& c : cases) {
        // The list is cut back to its header row plus one blank row, so each case is checked
        // against only its own rows.
        L.NameGrid.SetRows(1);
        L.空白行追加();
        ASSERT_TRUE(choose(path));
        R.Check1 = c.check1;
        ScriptedUi ui;
        importWith({{2, "1列目"}}, c.noImp);
        EXPECT_EQ(listColumn(RcName), c.rows) << c.noImp;
    }
    // Only the first and last pieces of a range count: "2-9-4" is read as 2-4, giving 2, 3, 4.
    R.SkipRows_Parse("2-9-4");   // the pieces between the first and the last are ignored
    EXPECT_EQ(R.SkipRows, (std::vector<Integer>{2, 3, 4}));
}

TEST_F(ImportTest, ValidationRefusesBeforeAnyChange)
{
    ASSERT_TRUE(choose(write("v.csv", "a,b,c,d,e,f,g,h,i\r\nx,y\r\n")));   // ten preview columns
    struct Case {
        std::map<int, QString> targets;
        const char* noImp;
        const char* message;
        bool focus;
    };
    // Only rows-text errors put the focus on the rows box. "01" is read as 1, the heading, and
    // "40000" is refused along with "3-" and "a".
    const std::vector<Case> cases = {
        {{{2, ""}}, "", " 選手名の入力がありません", false},
        {{{2, "1列目"}}, "1", "1行目は見出しのため、\nｲﾝﾎﾟｰﾄしない行に、指定できません。", true},
        {{{2, "1列目"}}, "1-3", "1行目は見出しのため、", true},
        {{{2, "1列目"}}, "4, 01", "1行目は見出しのため、", true},
        {{{2, "1列目"}}, "3-", "ｲﾝﾎﾟｰﾄしない行の指定が正しくありません", true},
        {{{2, "1列目"}}, "a", "ｲﾝﾎﾟｰﾄしない行の指定が正しくありません", true},
        {{{2, "1列目"}}, "40000", "ｲﾝﾎﾟｰﾄしない行の指定が正しくありません", true},
        {{{2, "12列目"}}, "", "12列目が存在しません", false},
        {{{2, "10列目"}}, "", "10列目が存在しません", false},
        {{{2, "a"}, {3, "A列目"}}, "", "A列目が存在しません", false},
        {{{2, "z"}}, "", "zの見出しが存在しません", false},
        // The heading row is line 3 here: "a" of line 1 is no heading then.
        {{{2, "a"}}, "0-2", "aの見出しが存在しません", false},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= 6; ++i) R.TxtIX[size_t(i)].clear();
        ScriptedUi ui;
        ui.ExpectMsgBox(QString::fromUtf8(c.message), MsgResult::OK);
        importWith(c.targets, c.noImp);
        EXPECT_EQ(R.NoImpFocus, c.focus) << c.message;
        // Each refusal comes before any change: the list keeps its two rows, undo stays off and
        // the window stays open.
        EXPECT_EQ(L.NameGrid.Rows(), 2) << c.message;
        EXPECT_FALSE(L.CmdUndoEnabled) << c.message;
        EXPECT_TRUE(R.Visible);
    }
    EXPECT_EQ(d.Undo.UndoCaption[1], "");
}

TEST_F(ImportTest, TransferAppendsTheAssignedFieldsWithBothUndoSteps)
{
    L.NameGrid.SetText(1, RcName, "前からの行");
    L.空白行追加();
    // In the expected names, a missing field (row 2 has only three) adds nothing, and an empty
    // first field adds no line feed. An empty later field still leaves the feed, so row 4 gives
    // "c\n".
    ASSERT_TRUE(choose(write("t.csv", "h1,h2,h3,h4,h5\r\na,b,c,d,e\r\na,b,c\r\na,b,,d,e\r\na,b,c,d,\r\n")));
    ScriptedUi ui;
    // Target 1 is empty and target 4 takes the h1 column, so each row's seed is "a". The new rows
    // follow the row already in the list.
    importWith({{1, ""}, {2, "3列目\n5列目"}, {4, "h1"}});
    EXPECT_EQ(listColumn(RcName), (QStringList{"前からの行", "c\ne", "c", "e", "c\n"}));
    EXPECT_EQ(listColumn(RcSeed), (QStringList{"", "a", "a", "a", "a"}));
    EXPECT_EQ(listColumn(RcRowNo), (QStringList{"1", "2", "3", "4", "5"}));
    // After the transfer the list still ends with a blank row.
    EXPECT_EQ(L.NameGrid.Text(L.NameGrid.Rows() - 1, RcName), "");
    EXPECT_EQ(L.CmdUndoTip, "インポートのやり直し");
    EXPECT_EQ(d.Undo.UndoCaption[1], "データインポート");
    EXPECT_FALSE(R.Visible);
    EXPECT_EQ(L.Label1, "入力数=5\r\n" + ListHint(2));
    EXPECT_FALSE(L.NoFlg);

    // The list's undo takes the import back.
    L.CmdUndo_Click();
    EXPECT_EQ(listColumn(RcName), QStringList{"前からの行"});
}

TEST_F(ImportTest, AnUnreadableSourceChangesNothing)
{
    // The file went away after the preview: a message, no undo step, the window stays.
    const QString path = write("gone.csv", "名前\r\nx\r\n");
    ASSERT_TRUE(choose(path));
    QFile::remove(path);
    const QString before = d.Undo.UndoCaption[1];
    // Undo is set off before the import, so seeing it still off proves that the failed read added
    // no undo step.
    L.UndoNo = 0;
    L.CmdUndoEnabled = false;
    ScriptedUi ui;
    ui.ExpectMsgBox("処理を中止します", MsgResult::OK);
    importWith({{2, "1列目"}});
    // The message holds the fixed unreadable text, the path and the system's not-found reason,
    // each on its own line.
    EXPECT_EQ(ui.Asked().back().Text,
        RosterTextUnreadableMessage + "\n" + path + "\nファイルまたはフォルダが見つかりません。");
    EXPECT_EQ(L.NameGrid.Rows(), 2);
    EXPECT_FALSE(L.CmdUndoEnabled);
    EXPECT_EQ(d.Undo.UndoCaption[1], before);
    EXPECT_TRUE(R.Visible);
}

TEST_F(ImportTest, WithoutANoColumnTheFramesNumbersShowTheirEntryNumbers)
{
    // Two frames of one group: the second starts at entry 5.
    addFrame({.entries = 4, .firstEntry = 1});
    addFrame({.entries = 4, .firstEntry = 5});
    Roster_Redim(d, 8);
    // Frame 2 is made current and shows its numbers, and no target 1 is given below.
    Roster_ToWaku(d, 1, 1, 2);
    d.Waku[2].NumbersShown = -1;
    d.CurWaku = 2;
    ASSERT_TRUE(choose(write("n.csv", "名前\r\nx\r\n")));
    ScriptedUi ui;
    importWith({{2, "名前"}});
    QStringList numbers, states;
    for (int row = 1; row <= 4; ++row) {
        const TextItem& t = d.NameItem[size_t(d.NameIndex.Get(2, row, ColNI))];
        numbers << t.Text;
        states << t.State;
    }
    // With no number column, frame 2's number items take its entry numbers starting at its first
    // entry, 5, giving 5 to 8, each with state "0".
    EXPECT_EQ(numbers, (QStringList{"5", "6", "7", "8"}));
    EXPECT_EQ(states, (QStringList{"0", "0", "0", "0"}));
}

TEST_F(ImportTest, AnImportPastTheListsLimitIsRefusedWhole)
{
    // The list is one row short of ListRowLimit, apart from the blank row.
    L.NameGrid.SetRows(ListRowLimit + 1);   // ListRowLimit - 1 rows and the blank row
    ASSERT_TRUE(choose(write("big.csv", "x\r\na\r\nb\r\n")));
    ScriptedUi ui;
    ui.ExpectMsgBox("32766", MsgResult::OK);
    // With "," all three lines are data, and three more rows would pass the limit. The whole
    // import is refused, and the message names 32766.
    importWith({{2, "1列目"}}, ",");   // three rows, no heading
    EXPECT_EQ(L.NameGrid.Rows(), ListRowLimit + 1);
    EXPECT_FALSE(L.CmdUndoEnabled);
}

TEST_F(ImportTest, DatabaseTablesImportEveryRecordAndNullsAddNothing)
{
    MemoryTable t;
    t.FieldNames = {"ID", "氏名", "ふりがな"};
    t.Rows.push_back({QString("1"), QString("山田"), std::nullopt});
    t.Rows.push_back({QString("2"), std::nullopt, QString("すずき")});
    t.Rows.push_back({QString("3"), QString("佐藤"), QString("さとう")});
    // OpenSource replaces the reader, so the table comes from memory. The lambda's last parameter
    // carries an error text back when it returns nothing.
    R.OpenSource = [t](RosterKind, const QString&, QString&) {
        return std::make_unique<MemorySource>(std::vector<std::pair<QString, MemoryTable>>{{"名簿", t}});
    };
    ASSERT_TRUE(choose(dir.filePath("r.mdb")));
    EXPECT_EQ(R.Label3, "テーブルを選択して下さい");
    EXPECT_EQ(R.List1, QStringList{"名簿"});
    R.List1_Click(0);
    // Tables have no line-number column and no rows-not-to-import frame, and a null field shows as
    // an empty cell.
    EXPECT_EQ(R.PreviewFixedCols, 0);
    EXPECT_FALSE(R.Frame4Visible);
    EXPECT_EQ(previewRow(0), (QStringList{"ID", "氏名", "ふりがな"}));
    EXPECT_EQ(previewRow(2), (QStringList{"2", "", "すずき"}));
    EXPECT_FALSE(R.MSFlexGrid1_MouseDown(1, 0));

    {
        ScriptedUi ui;
        ui.ExpectMsgBox("IDの見出しが存在しません", MsgResult::OK);
        // The test expects "ID" in target 2 to be refused as a missing heading, and "1" in the
        // rows text to be refused for a table too.
        importWith({{2, "ID"}});
        ui.ExpectMsgBox("1行目は見出しのため、", MsgResult::OK);
        importWith({{2, "氏名\nふりがな"}}, "1");
    }
    ScriptedUi ui;
    // For a table the rows text "2-5" is ignored and all three records come in. "0列目" is the first
    // field, ID, which gives the numbers 1 to 3.
    importWith({{1, "0列目"}, {2, "氏名\nふりがな"}}, "2-5");
    EXPECT_EQ(listColumn(RcNo), (QStringList{"1", "2", "3"}));
    // A null field adds nothing: record 2 has only すずき, and record 1 has no trailing line feed.
    EXPECT_EQ(listColumn(RcName), (QStringList{"山田", "すずき", "佐藤\nさとう"}));
    EXPECT_TRUE(L.NoFlg);
}

TEST_F(ImportTest, ADatabaseTheReaderCannotOpenListsNothing)
{
    R.OpenSource = [](RosterKind, const QString&, QString& e) {
        // A null source with RosterOpenFailedMessage leads to the cannot-open message, and the
        // list and label stay empty.
        e = RosterOpenFailedMessage;
        return std::unique_ptr<RosterSource>();
    };
    ScriptedUi ui;
    ui.ExpectOpenFile(dir.filePath("x.xls"));
    ui.ExpectMsgBox("ファイルをオープンできません\n処理を中止します", MsgResult::OK);
    EXPECT_FALSE(R.CmdOpen_Click());
    EXPECT_TRUE(R.List1.isEmpty());
    EXPECT_EQ(R.Label3, "");
}

TEST_F(ImportTest, ClosingKeepsTheSettingsOnlyWhenAskedTo)
{
    R.NoImp = "2-5";
    R.Check1 = true;
    R.TxtIX[2] = "名前";
    d.Sv.KmkStr[2] = "名前";
    // With NextCheck off, unloading clears the saved rows text, the Check1 flag and the remembered
    // targets.
    R.NextCheck = false;
    R.Form_Unload();
    EXPECT_EQ(d.Sv.NextFlg, 0);
    EXPECT_EQ(d.Sv.Nogyo, "");
    EXPECT_EQ(d.Sv.ImpYes, 0);
    EXPECT_EQ(d.Sv.KmkStr[2], "");

    // A second window on the same d and L shows that the settings live in d.Sv; with NextCheck on,
    // unloading saves them.
    RosterImport again{d, L};
    again.Form_Load();
    again.NoImp = "7";
    again.Check1 = true;
    again.TxtIX[3] = "所属\n2列目";
    again.NextCheck = true;
    again.Form_Unload();
    EXPECT_EQ(d.Sv.NextFlg, 1);
    EXPECT_EQ(d.Sv.Nogyo, "7");
    EXPECT_EQ(d.Sv.ImpYes, 1);
    EXPECT_EQ(d.Sv.KmkStr[3], "所属\n2列目");
}

TEST_F(ImportTest, ExportWritesTheListAndReadsBackAsARoster)
{
    L.NameGrid.SetRows(5);
    auto row = [&](int r, const char* no, const char* name, const char* syozoku, const char* seed) {
        L.NameGrid.SetText(r, RcNo, QString::fromUtf8(no));
        L.NameGrid.SetText(r, RcName, QString::fromUtf8(name));
        L.NameGrid.SetText(r, RcSyozoku, QString::fromUtf8(syozoku));
        L.NameGrid.SetText(r, RcSeed, QString::fromUtf8(seed));
    };
    row(1, "1", "山田", "東高", "1");
    // Row 2 has only a name and row 3 only a school. The expected file below holds rows 1 and 3
    // and not row 2.
    row(2, "", "名前だけ", "", "");
    row(3, "", "", "西高", "");
    const QString path = dir.filePath("list.csv");
    {
        ScriptedUi ui;
        ui.ExpectSaveFile(path);
        L.DataSave_Click();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every field is quoted and lines end in CR LF. The column order is No, 所属, 選手名, シード, その他,
    // 登録選手, and the bytes are code page 932.
    EXPECT_EQ(f.readAll(),
        cp932::Encode("\"No\",\"所属\",\"選手名\",\"シード\",\"その他\",\"登録選手\"\r\n"
                      "\"1\",\"東高\",\"山田\",\"1\",\"\",\"\"\r\n"
                      "\"\",\"西高\",\"\",\"\",\"\",\"\"\r\n"));
    f.close();
    // The export path is remembered in d.Sv.FilePath[4], and the next save dialog opens there.
    EXPECT_EQ(d.Sv.FilePath[4], path);

    // The second export starts at the first file.
    {
        ScriptedUi ui;
        ui.ExpectSaveFile(std::nullopt);
        L.DataSave_Click();
        EXPECT_EQ(ui.Asked().back().File.InitialPath, path);
    }

    // Read back: the headings are assigned, 登録選手 is not.
    ASSERT_TRUE(choose(path));
    EXPECT_EQ(R.TxtIX[1], "No");
    EXPECT_EQ(R.TxtIX[2], "選手名");
    EXPECT_EQ(R.TxtIX[3], "所属");
    EXPECT_EQ(R.TxtIX[4], "シード");
    EXPECT_EQ(R.TxtIX[5], "その他");
    // Headings read back fill targets 1 to 5, but 登録選手 matches none, so target 6 stays empty.
    EXPECT_EQ(R.TxtIX[6], "");
}

TEST_F(ImportTest, AFailedExportSaysSo)
{
    ScriptedUi ui;
    // The folder "missing" does not exist, so the write fails.
    ui.ExpectSaveFile(dir.filePath("missing/list.csv"), QStringLiteral("ｴｸｽﾎﾟｰﾄ"));
    ui.ExpectMsgBox("書込み中エラーが発生しました\n", MsgResult::OK);
    L.DataSave_Click();
    // The message holds the write error, the path and the not-found reason, and no partial file is
    // left behind.
    EXPECT_EQ(ui.Asked().back().Text,
        QStringLiteral("書込み中エラーが発生しました\n") + dir.filePath("missing/list.csv")
            + QStringLiteral("\nファイルまたはフォルダが見つかりません。"));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/list.csv")));
}

// Roster text from any editor: UTF-8 with or without its mark, code page 932,
// lines ended by CR LF or by LF alone; an empty file and one that is no text
// are refused before the window changes, naming the file.
TEST_F(ImportTest, TextRostersInEachEncodingOrRefused)
{
    const QString text = QStringLiteral("No,選手名,所属\r\n1,山田　太郎,東高①\r\n2,ｽｽﾞｷ,西高～\r\n");
    const QStringList names{QStringLiteral("山田　太郎"), QStringLiteral("ｽｽﾞｷ")};
    auto file = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    // Each case is either imported or refused with a message starting with the unreadable text and
    // the path. A file holding nothing but the UTF-8 mark counts as empty, and the last case is a
    // short run of bytes that is no text.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* refusal;   // nullptr: imported
    } cases[] = {
        {"utf8bom.csv", "\xEF\xBB\xBF" + text.toUtf8(), nullptr},
        {"utf8.csv", text.toUtf8(), nullptr},
        {"cp932.csv", cp932::Encode(text), nullptr},
        {"lf.csv", QString(text).remove(u'\r').toUtf8(), nullptr},
        {"empty.csv", QByteArray(), "ファイルが空です。"},
        {"bom-only.txt", "\xEF\xBB\xBF", "ファイルが空です。"},
        {"binary.csv", QByteArray("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0", 14), "テキストファイルとして読めません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What the window showed before stays when a file is refused.
        ASSERT_TRUE(choose(write("before.csv", "選手名\r\n前\r\n")));
        const QString path = file(c.name, c.bytes);
        if (c.refusal) {
            ScriptedUi ui;
            ui.ExpectOpenFile(path, QStringLiteral("選手インポート"));
            ui.ExpectMsgBox(QString::fromUtf8(c.refusal), MsgResult::OK);
            EXPECT_FALSE(R.CmdOpen_Click());
            const QString m = ui.Asked().back().Text;
            EXPECT_TRUE(m.startsWith(RosterTextUnreadableMessage + "\n" + path + "\n")) << m.toStdString();
            EXPECT_EQ(R.List1, QStringList{"before.csv"});
            EXPECT_EQ(R.Preview.Get(1, 1), QStringLiteral("前"));
            EXPECT_EQ(L.NameGrid.Rows(), 2);
            continue;
        }
        ASSERT_TRUE(choose(path));
        EXPECT_EQ(R.Preview.Rows, 3);
        EXPECT_EQ(R.TxtIX[2], QStringLiteral("選手名"));
        // 所属 is set by hand before importing, and the names and schools must match in every
        // readable encoding.
        R.TxtIX[3] = QStringLiteral("所属");
        {
            ScriptedUi ui;
            R.DBOK_Click();
        }
        EXPECT_EQ(listColumn(RcName), names);
        EXPECT_EQ(listColumn(RcSyozoku), (QStringList{QStringLiteral("東高①"), QStringLiteral("西高～")}));
        EXPECT_EQ(L.Label1.left(L.Label1.indexOf(u'\r')), QStringLiteral("入力数=2"));
        // The list is cut back to a header row and one blank row for the next case.
        L.NameGrid.SetRows(2);
    }
}

// A roster of 3000 rows comes in whole, counted as 3000; the bracket orders
// then say their limit instead of doing nothing, and change nothing.
TEST_F(ImportTest, ThreeThousandRowsAreCountedAndTheOrdersSayTheirLimit)
{
    QString text = QStringLiteral("No,選手名,所属\r\n");
    for (int i = 1; i <= 3000; ++i) text += QStringLiteral("%1,選手%1,所属%2\r\n").arg(i).arg(i % 40);
    ASSERT_TRUE(choose(write("3000.csv", text)));
    {
        ScriptedUi ui;
        R.DBOK_Click();
    }
    // All 3000 rows come in, and the count line reports 3000.
    EXPECT_EQ(L.DataRows(), 3000);
    EXPECT_TRUE(L.Label1.startsWith(QStringLiteral("入力数=3000\r\n")));
    d.CurWaku = addFrame({.entries = 16});
    const QString first = L.NameGrid.Text(1, RcName), last = L.NameGrid.Text(3000, RcName);
    // Both sort orders run through the same checks by member pointer. Each refuses with a message
    // giving the 2048 limit and the list's 3000, and leaves the first and last rows and the blank
    // row after them unchanged.
    for (auto sort : {&PlayerList::CmdSort_Click, &PlayerList::CmdSortSd_Click}) {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("並び替えできるのは2048件までです（一覧は3000件）。"), MsgResult::OK);
        (L.*sort)();
        EXPECT_EQ(L.DataRows(), 3000);
        EXPECT_TRUE(L.Label1.startsWith(QStringLiteral("入力数=3000\r\n")));
        EXPECT_EQ(L.NameGrid.Text(1, RcName), first);
        EXPECT_EQ(L.NameGrid.Text(3000, RcName), last);
        EXPECT_TRUE(L.NameGrid.Text(3001, RcName).isEmpty());
    }
}
