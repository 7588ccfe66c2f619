// The result window's file commands: every result exported to X.csv / X.ssv
// and imported again, the round-by-round result list, and the entrants of the
// round shown sent to the player list.
#include "ShareFixture.h"

#include "entries/list/PlayerList.h"
#include "model/Indexes.h"
#include "model/Utils.h"
#include "results/ResultExport.h"
#include "results/ResultList.h"
#include "results/ResultPlayers.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class ExportTest : public ShareTest {
protected:
    std::vector<bool> enabled;   // SetEnabled calls in order
    void SetUp() override
    {
        s.Calls.SetEnabled = [this](bool on) { enabled.push_back(on); };
    }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    // A frame of four rows whose round-1 match of rows 3 and 4 holds row 3
    // alone (a bye with its line).
    int byeFrame()
    {
        const int f = block(4);
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
            LineItem& l = d.LnItem[size_t(i)];
            if (l.Waku == f && l.RowList == "3,4,") l.RowList = "3,";
        }
        Index_Lines(d);
        return f;
    }
};

TEST_F(ExportTest, PairNamesChangeOnlyTheFileNamesFinalSuffix)
{
    struct Case {
        QString chosen, csv, ssv;
    };
    for (const Case& c : std::vector<Case>{{"/t/x.csv", "/t/x.csv", "/t/x.ssv"}, {"/t/X.CSV", "/t/X.CSV", "/t/X.ssv"},
             {"/t/x", "/t/x.csv", "/t/x.ssv"}, {"/t/a.csv/x", "/t/a.csv/x.csv", "/t/a.csv/x.ssv"},
             {"/t/.csv", "/t/.csv.csv", "/t/.csv.ssv"}}) {
        QString csv, ssv;
        ExportPair_Paths(c.chosen, csv, ssv);
        EXPECT_EQ(csv, c.csv) << c.chosen.toStdString();
        EXPECT_EQ(ssv, c.ssv) << c.chosen.toStdString();
    }
    EXPECT_EQ(ImportDetail_Path("/t/a.csv/x.CSV"), "/t/a.csv/x.ssv");
}

TEST_F(ExportTest, ExportWritesTheGridsRoundSortedWithoutChangingTheDocument)
{
    const int f = block(4);
    addRecord(f, 2, 3, "", "0", 1);
    addRecord(f, 2, 1, "*", "4", 1);
    addRecord(f, 1, 1, "", "9", 1);   // replaced by the grid's round 1
    open(f);
    result(3, 2, "", "5");   // shown, not committed
    s.Grid.SetText(rowOfKey(1), 4, "");
    ScriptedUi ui;
    ui.ExpectSaveFile(path("out"));
    ui.ExpectMsgBox("全データエクスポート終了", MsgResult::OK);
    put(path("out.ssv"), "old");
    Form8_全データエクスポート(d, s);
    EXPECT_EQ(ui.Asked().front().File.Filter, "csv|*.csv");
    EXPECT_EQ(ui.Asked().front().File.InitialPath, path("cup"));
    // Round 1's first match holds no mark and no score: not written.
    EXPECT_EQ(
        lines(path("out.csv")), QStringList({" 3 ", ResultFileHeading, "1,1,4,*,5,3", "1,2,1,*,4,1", "1,2,3,,0,1"}));
    EXPECT_FALSE(QFile::exists(path("out.ssv")));   // no detail text: the old one is gone
    EXPECT_EQ(d.Counts.KekkaCount, 3);
    EXPECT_EQ(record(f, 1, 1)->Score, "9");
    EXPECT_EQ(d.Sv.FilePath[6], path("out.csv"));

    // The next dialog starts there; a write error says so and nothing more.
    ui.ExpectSaveFile(path("missing/out.csv"));
    ui.ExpectMsgBox("書込み中エラーが発生しました", MsgResult::OK);
    Form8_全データエクスポート(d, s);
    EXPECT_EQ(ui.Asked()[2].File.InitialPath, path("out"));
    // Cancel: nothing.
    ui.ExpectSaveFile(std::nullopt);
    Form8_全データエクスポート(d, s);
    EXPECT_EQ(d.Sv.FilePath[6], path("missing/out.csv"));
}

TEST_F(ExportTest, AnExportThatCannotPutItsPairInPlaceLeavesTheOldPairWhole)
{
    const int f = block(4);
    addRecord(f, 1, 1, "*", "3", 1);
    addDetail(f, 1, 1, "a#$#%");
    open(f);
    put(path("out.csv"), "old results");
    QDir(dir.path()).mkpath("out.ssv/busy");   // the details' name is taken by a folder
    ScriptedUi ui;
    ui.ExpectSaveFile(path("out.csv"));
    ui.ExpectMsgBox("書込み中エラーが発生しました", MsgResult::OK);
    Form8_全データエクスポート(d, s);
    EXPECT_EQ(bytes(path("out.csv")), "old results");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"out.csv"}));   // no temporary file left
}

TEST_F(ExportTest, ImportTakesWhatItCanReadOnceAndEnablesTheWindowsOnEveryPath)
{
    const int f = block(4);
    open(f);
    putLines(path("in.csv"), {" 2 ", ResultFileHeading, "1,1,3,,1,3", "1,1,4,*,3,3"});
    ScriptedUi ui;
    ui.ExpectOpenFile(path("in.csv"));
    Form8_全データインポート(d, s);
    EXPECT_EQ(lastCaption(), "試合結果インポート");
    EXPECT_EQ(s.Grid.Text(rowOfKey(3), 9), "*");
    EXPECT_EQ(li(f, 1, 1, 4)->WinFlag, "1");
    EXPECT_EQ(enabled, std::vector<bool>({false, true}));
    // The same pair again: the same records as once.
    ui.ExpectOpenFile(path("in.csv"));
    Form8_全データインポート(d, s);
    EXPECT_EQ(d.Counts.KekkaCount, 2);

    // A foreign results file beside good details: the message, the details in.
    putLines(path("in.csv"), {" 1 ", "枠番号,回戦,No,勝,得点", "1,1,1,*,3,1"});
    putLines(path("in.ssv"), {" 1 ", DetailFileHeading, "1,1,1,1,1,a#$#%,1,0,0"});
    const int undo = d.Undo.UndoCount;
    ui.ExpectOpenFile(path("in.csv"));
    ui.ExpectMsgBox("ファイルが違うようです。\r処理を中止します。", MsgResult::OK);
    Form8_全データインポート(d, s);
    EXPECT_EQ(d.Counts.KindCounts[9], 1);
    EXPECT_EQ(d.Undo.UndoCount, undo + 1);

    // Neither read: the message and no snapshot; cancel changes nothing.
    enabled.clear();
    ui.ExpectOpenFile(path("none.csv"));
    ui.ExpectMsgBox("インポートできませんでした", MsgResult::OK);
    Form8_全データインポート(d, s);
    EXPECT_EQ(d.Undo.UndoCount, undo + 1);
    ui.ExpectOpenFile(std::nullopt);
    Form8_全データインポート(d, s);
    EXPECT_EQ(enabled, std::vector<bool>({false, true, true}));
    EXPECT_TRUE(s.GridVisible);
}

TEST_F(ExportTest, TheResultListRoundByRoundWithItsHeadingsAndRoundEnds)
{
    const int f = block(4);
    auto name = [&](int row, const QString& no, const QString& nn, const QString& club) {
        setText(f, row, ColNI, no);
        setText(f, row, ColNN, nn);
        setText(f, row, ColNS, club);
    };
    name(1, "12", "山田", "A");
    name(2, "15", "佐藤", "（B）");
    addRecord(f, 1, 1, "*", "3", 1);
    addRecord(f, 1, 2, "", "1", 1);
    addRecord(f, 2, 1, "*", "", 1);
    const int placement = block(4);
    d.Waku[size_t(placement)].Level = 3;
    addRecord(placement, 1, 1, "*", "7", 1);
    d.CurWaku = Integer(f);
    const QString list = cp932::Decode(ResultList_Bytes(d));
    const QString club1 = Kakko_Add(d, "A");
    EXPECT_TRUE(list.startsWith("1回戦\r\nNo, 名前, 所属, 勝, 得点, VS,No, 名前, 所属, 勝, 得点\r\n12,山田," + club1
        + ",*,3,,15,佐藤,（B）,,1,\r\n"))
        << list.toStdString();
    EXPECT_EQ(list.count("\r\r\n"), 4);
    EXPECT_TRUE(list.endsWith("\r\r\n\r\r\n"));
    EXPECT_TRUE(list.contains("2回戦\r\n"));
    EXPECT_FALSE(list.contains(",7,"));   // the placement-match frame is never listed
    EXPECT_TRUE(Kekka_HasRound(d, f, 2));
    EXPECT_FALSE(Kekka_HasRound(d, f, 3));

    ScriptedUi ui;
    ui.ExpectSaveFile(path("list"));
    ui.ExpectMsgBox("一覧出力完了", MsgResult::OK);
    Form8_一覧出力(d, s);
    EXPECT_EQ(cp932::Decode(bytes(path("list"))), list);
    EXPECT_EQ(d.Sv.FilePath[8], path("list"));
    ui.ExpectSaveFile(path("missing/list.csv"));
    ui.ExpectMsgBox("書込み中エラーが発生しました", MsgResult::OK);
    Form8_一覧出力(d, s);
    ui.ExpectSaveFile(std::nullopt);
    Form8_一覧出力(d, s);
    EXPECT_EQ(enabled, std::vector<bool>({false, true, false, true, true}));

    // No records at all: an empty file.
    d.Counts.KekkaCount = 0;
    ui.ExpectSaveFile(path("empty.csv"));
    ui.ExpectMsgBox("一覧出力完了", MsgResult::OK);
    Form8_一覧出力(d, s);
    EXPECT_EQ(bytes(path("empty.csv")), QByteArray());
}

TEST_F(ExportTest, AByeRowListsItsEntrantAlone)
{
    const int f = byeFrame();
    addRecord(f, 1, 1, "*", "", 1);
    d.CurWaku = Integer(f);
    open(f);
    int bye = 0;
    for (int r = 1; r < s.Grid.Rows(); ++r)
        if (s.RowEntrantCount[size_t(r)] == 1) bye = s.Grid.Text(r, 5).toInt();
    ASSERT_GT(bye, 0);
    const QString list = cp932::Decode(ResultList_Bytes(d));
    EXPECT_TRUE(
        list.contains("\r\n" + text(f, bye, ColNI).replace("<none>", "") + "," + text(f, bye, ColNN) + ",,,,\r\n"))
        << list.toStdString();
}

TEST_F(ExportTest, EntrantsGoToThePlayerListAndItsUndoTakesThemBack)
{
    const int f = byeFrame();
    setText(f, 1, ColNI, "12");
    TextItem* other = List_Append(d.NameItem, d.Counts.KindCounts[1]);
    other->No = d.Counts.KindCounts[1];
    other->Kind = "NO";
    other->Waku = Integer(f);
    other->Row = 2;
    other->Text = "補欠";
    Index_NameItems(d);
    open(f);
    PlayerList L(d);
    L.Form_Load();
    const int before = L.NameGrid.Rows();
    s.Calls.PlayerListOpen = [&] { return &L; };
    Form8_選手一覧へ送る(d, s);
    ASSERT_EQ(L.NameGrid.Rows(), before + 3);            // a bye row adds one, the other two
    EXPECT_EQ(L.NameGrid.Text(before - 1, RcNo), "1");   // the row, not its number text "12"
    EXPECT_EQ(L.NameGrid.Text(before - 1, RcName), text(f, 1, ColNN));
    EXPECT_EQ(L.NameGrid.Text(before - 1, RcSeed), "");
    EXPECT_EQ(L.NameGrid.Text(before, RcNo), "2");
    EXPECT_EQ(L.NameGrid.Text(before, RcOther), "補欠");             // その他 from the chart
    EXPECT_EQ(L.NameGrid.Text(L.NameGrid.Rows() - 1, RcName), "");   // one empty last row
    EXPECT_EQ(L.GridUndoCaption[size_t(L.GridUndoSlot[size_t(L.UndoNo)])].isEmpty(), false);
    Form8_選手一覧へ送る(d, s);
    EXPECT_EQ(L.NameGrid.Rows(), before + 6);
    EXPECT_EQ(enabled, std::vector<bool>({false, true, false, true}));
    L.CmdUndo_Click();
    EXPECT_EQ(L.NameGrid.Rows(), before + 3);
}

// A results file edited elsewhere may come back in UTF-8, with or without its
// mark; an empty file or one that is no text is refused naming the file.
TEST_F(ExportTest, ImportReadsEachEncodingAndRefusesWhatIsNoText)
{
    const int f = block(4);
    open(f);
    const QString text = QStringLiteral(" 1 \r\n") + ResultFileHeading + QStringLiteral("\r\n1,1,4,*,一本,3\r\n");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* refusal;   // nullptr: imported
    } cases[] = {
        {"bom.csv", "\xEF\xBB\xBF" + text.toUtf8(), nullptr},
        {"utf8.csv", text.toUtf8(), nullptr},
        {"cp932.csv", cp932::Encode(text), nullptr},
        {"empty.csv", QByteArray(), "ファイルが空です。"},
        {"binary.csv", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "テキストファイルとして読めません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        d.Counts.KekkaCount = 0;
        put(path(c.name), c.bytes);
        ScriptedUi ui;
        ui.ExpectOpenFile(path(c.name), QStringLiteral("全データインポート"));
        if (c.refusal) {
            ui.ExpectMsgBox(QString::fromUtf8(c.refusal), MsgResult::OK);
            ui.ExpectMsgBox("インポートできませんでした", MsgResult::OK);
        }
        Form8_全データインポート(d, s);
        if (c.refusal) {
            EXPECT_TRUE(ui.Asked()[1].Text.startsWith(
                QStringLiteral("ファイルが違うようです。\r処理を中止します。\n") + path(c.name) + u'\n'))
                << ui.Asked()[1].Text.toStdString();
            EXPECT_EQ(d.Counts.KekkaCount, 0);
        } else {
            ASSERT_EQ(d.Counts.KekkaCount, 1);
            EXPECT_EQ(record(f, 1, 4)->Score, QStringLiteral("一本"));
        }
    }
}

// An export killed while it put its pair in place (before either file, or
// between the details and the results): the next import reads the pair that
// export wrote, the next export leaves its own; never one file of each, and
// nothing of the killed export behind.
TEST_F(ExportTest, AnExportKilledBetweenItsRenamesIsFinishedByTheNextImportOrExport)
{
    const int f = block(4);
    open(f);
    const auto exportTo = [&](const QString& name) {
        ScriptedUi ui;
        ui.ExpectSaveFile(path(name));
        ui.ExpectMsgBox("全データエクスポート終了", MsgResult::OK);
        Form8_全データエクスポート(d, s);
    };
    // Killed at stage 1 (both written, neither in place) or 2 (details in place).
    const auto killedExport = [&](const QString& name, int stage) {
        const pid_t child = ::fork();
        if (child == 0) {
            ScriptedPrompts answers;
            answers.ExpectSaveFile(path(name));
            SetPrompts(&answers);
            s.Calls.ExportStep = [stage](int at) {
                if (at == stage) ::raise(SIGKILL);
            };
            Form8_全データエクスポート(d, s);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    };
    struct Case {
        int stage;
        bool details;   // the killed export writes details (else it removes the old ones)
        bool import;    // the next command: an import, else an export
    };
    for (const Case& c : {Case{1, true, true}, Case{2, true, true}, Case{2, false, true}, Case{2, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.stage << c.details << c.import);
        d.TdItem.assign(1, TextItem{});
        d.Counts.KindCounts[9] = 0;
        addDetail(f, 1, 1, "old#$#%");
        result(1, 1, "1");
        commit();
        exportTo("x.csv");
        const QByteArray oldCsv = bytes(path("x.csv"));
        // The killed export: another result, another detail or none.
        d.TdItem[1].Text = "new#$#%";
        if (!c.details) d.TdItem[1].State = "2";
        result(1, 1, "9");
        commit();
        killedExport("x.csv", c.stage);
        if (c.stage == 2) {   // one file of each for now
            EXPECT_EQ(bytes(path("x.csv")), oldCsv);
            EXPECT_EQ(QFile::exists(path("x.ssv")), c.details);
        }
        if (c.import) {
            result(1, 1, "5");
            commit();
            d.TdItem[1].Text = "other#$#%";
            d.TdItem[1].State = "0";
            ScriptedUi ui;
            ui.ExpectOpenFile(path("x.csv"));
            Form8_全データインポート(d, s);
            EXPECT_EQ(record(f, 1, 1)->Score, "9");
            EXPECT_EQ(d.TdItem[1].Text, c.details ? "new#$#%" : "other#$#%");
        } else {
            result(1, 1, "7");
            commit();
            exportTo("x.csv");
            EXPECT_TRUE(lines(path("x.csv")).contains("1,1,1,*,7,1"));
            EXPECT_EQ(lines(path("x.ssv")).value(2), "1,1,1,1,1,new#$#%,1,0,0");
        }
        EXPECT_EQ(QDir(dir.path()).entryList({"x.*"}, QDir::Files),
            c.details ? QStringList({"x.csv", "x.ssv"}) : QStringList({"x.csv"}));
    }
}
