// The card and list exports end to end on the fake spreadsheet: sheets,
// cells, borders and the refusals.
#include "commands/KindDeletions.h"
#include "excel/CardExport.h"
#include "excel/ListExport.h"

#include "../schedule/ScheduleFixture.h"
#include "ExcelFixture.h"
#include "support/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test builds a frame, puts a template book into `fake.app.Files`, drives the form handlers,
// and then finds the saved book by file name through `saved()`. The fake scope is a member, so it
// installs its maker for the whole test.
class ExportsTest : public ScheduleTest {
protected:
    QTemporaryDir dir;
    FakeSpreadsheetScope fake;
    QString tmpl;
    QStringList status;

    // A one-byte file is written at the template path because the forms check that this file
    // exists. CardRefusalsChangeNothing shows that a path with no file is refused. The sheet
    // contents come from setTemplate's entry under the same path.
    void SetUp() override
    {
        ScheduleTest::SetUp();
        tmpl = dir.path() + QStringLiteral("/Judge.xls");
        QFile f(tmpl);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        // The saved books checked below ("大会対戦表.xls", "大会A1対戦表.xls", "大会対戦一覧.xls") all begin with
        // "大会", the base name of this file.
        d.Sv.FilePath[1] = dir.path() + QStringLiteral("/大会.tmt");
        d.Sv.Range = QStringLiteral("A1:Z200");
        // ListRowsBordersAndSheet checks that Range2 still reads "A3:K3" after its run.
        d.Sv.Range2 = QStringLiteral("A3:K3");
    }
    void setTemplate(const std::vector<std::pair<QString, QString>>& cells)
    {
        // This replaces any earlier template with a single sheet named "Sheet1" that holds the
        // given address/text pairs.
        fake.app.Files[tmpl] = FakeBook_Make(QStringLiteral("Sheet1"), cells);
    }
    // The match uses '/' + name, so a path whose file name only ends in `name` is not taken. The
    // function returns nullptr when nothing matches. The pointer refers into `fake.app.Saved` and
    // is only good until Saved changes.
    const FakeBook* saved(const QString& name) const
    {
        for (const auto& [path, book] : fake.app.Saved)
            if (path.endsWith(u'/' + name)) return &book;
        return nullptr;
    }
    void addTO(int f, int r, int row, const QString& text)
    {
        // The item's No is read from KindCounts[3] after the append, so it takes the count that
        // List_Append leaves.
        TextItem* t = List_Append(d.ToItem, d.Counts.KindCounts[3]);
        t->No = d.Counts.KindCounts[3];
        t->Kind = QStringLiteral("TO");
        t->Waku = Integer(f);
        t->Round = Integer(r);
        t->Row = Integer(row);
        t->Text = text;
    }
};

// The template holds two card blocks per sheet. Keys with the suffix _1 sit in rows 2–4 and keys
// with _2 sit in rows 12–14. D1 has no suffix and is copied as it stands; the test expects "タイトル"
// at row 1, column 4.
const std::vector<std::pair<QString, QString>> CardTemplate = {{"A2", "試合番号_1"}, {"B2", "回戦_1"}, {"A3", "No1_1"},
    {"B3", "チーム名1_1"}, {"C3", "所属1_1"}, {"A4", "No2_1"}, {"B4", "チーム名2_1"}, {"C4", "所属2_1"},
    {"A12", "試合番号_2"}, {"B12", "回戦_2"}, {"A13", "No1_2"}, {"B13", "チーム名1_2"}, {"C13", "所属1_2"},
    {"A14", "No2_2"}, {"B14", "チーム名2_2"}, {"C14", "所属2_2"}, {"D1", "タイトル"}};

// The frame holds 8 entries, which gives 4 first-round, 2 second-round and 1 third-round match, 7
// cards in all. At two cards per sheet that makes 4 sheets, and the last one has its second card
// blank.
TEST_F(ExportsTest, CardsOfEveryMatchTwoPerSheet)
{
    const int f = frame(8, 4);
    const int aff = d.NameIndex.Get(f, 1, int(ColNS));
    // The affiliation is stored with full-width parentheses and is expected on the card without
    // them, as "東高".
    if (aff > 0) d.NameItem[size_t(aff)].Text = QStringLiteral("（東高）");
    setTemplate(CardTemplate);
    ScriptedUi ui;
    FormHState s;
    ASSERT_TRUE(FormH_Load(d, s));
    EXPECT_FALSE(s.OptAll2Enabled);
    EXPECT_FALSE(s.Label7Visible);
    s.TxtPath = tmpl;
    TemplateRun run;
    FormH_CmdOpen_Click(d, s, run, QDate(2024, 11, 5));
    const FakeBook* b = saved(QStringLiteral("大会対戦表.xls"));
    ASSERT_TRUE(b);
    QStringList names;
    for (const FakeSheet& sh : b->Sheets) names << sh.Name;
    EXPECT_EQ(names, QStringList({"枠1～1_1", "枠1～1_2", "枠1～1_3", "枠1～1_4"}));
    const FakeSheet& s1 = b->Sheets[0];
    EXPECT_EQ(s1.Value(2, 2), QStringLiteral("1回戦"));
    EXPECT_EQ(s1.Value(3, 2), d.NameItem[size_t(d.NameIndex.Get(f, 1, int(ColNN)))].Text);
    if (aff > 0) EXPECT_EQ(s1.Value(3, 3), QStringLiteral("東高"));
    EXPECT_EQ(s1.Value(1, 4), QStringLiteral("タイトル"));
    // Round 2 before any result: round and match number only.
    const FakeSheet& s3 = b->Sheets[2];
    EXPECT_EQ(s3.Value(2, 2), QStringLiteral("2回戦"));
    EXPECT_EQ(s3.Value(3, 2), QString());
    // Round 3: one card; the second stays blank.
    EXPECT_EQ(b->Sheets[3].Value(12, 2), QString());
    // After a run of all cards, the test expects CardMode to be left at 1.
    EXPECT_EQ(d.Sv.CardMode, 1);
}

TEST_F(ExportsTest, DecidedCardsOfSelectedNumbersOnly)
{
    const int f = frame(8, 4);
    d.CurWaku = Integer(f);
    addTO(f, 1, 1, QStringLiteral("A1\n10:00"));
    addTO(f, 1, 3, QStringLiteral("A2"));
    addTO(f, 2, 1, QStringLiteral("A3"));
    // The match numbers are listed by their first line and trimmed, so "A1\n10:00" lists as "A1",
    // and "  A2 " merges with "A2". That leaves three entries.
    addTO(f, 1, 5, QStringLiteral("  A2 "));
    setTemplate(CardTemplate);
    ScriptedUi ui;
    FormHState s;
    ASSERT_TRUE(FormH_Load(d, s));
    QStringList listed;
    for (const ListEntry& e : s.LstNo) listed << e.Text;
    EXPECT_EQ(listed, QStringList({"A1", "A2", "A3"}));
    // Choosing "2回戦" narrows the list to the one round-2 item, A3. Clearing the choice restores
    // the list before the selection steps.
    s.CmbFight = QStringLiteral("2回戦");
    FormH_CmbFight_Click(d, s);
    ASSERT_EQ(s.LstNo.size(), 1u);
    s.CmbFight.clear();
    FormH_CmbFight_Click(d, s);
    // "全て選択" chooses the decided-only mode; "全て出力" clears the choice.
    FormH_CmdSelect_Click(d, s);
    EXPECT_EQ(s.OptAll, 2);
    // Choosing option 1 deselects every entry, so it is the selection in the next step that moves
    // OptAll back to 2.
    FormH_OptAll_Click(d, s, 1);
    EXPECT_TRUE(std::none_of(s.LstNo.begin(), s.LstNo.end(), [](const ListEntry& e) { return e.Selected; }));
    // A1 decided (both sides are entrants), A3 not.
    s.LstNo[0].Selected = true;
    s.LstNo[2].Selected = true;
    FormH_LstNo_Click(d, s);
    EXPECT_EQ(s.OptAll, 2);
    s.TxtPath = tmpl;
    TemplateRun run;
    FormH_CmdOpen_Click(d, s, run, QDate(2024, 11, 5));
    const FakeBook* b = saved(QStringLiteral("大会A1対戦表.xls"));
    ASSERT_TRUE(b);
    ASSERT_EQ(b->Sheets.size(), 1u);
    EXPECT_EQ(b->Sheets[0].Name, QStringLiteral("枠%1_1").arg(f));
    EXPECT_EQ(b->Sheets[0].Value(2, 1), QStringLiteral("A1"));
    EXPECT_EQ(b->Sheets[0].Value(12, 1), QString());
}

// A round-2 match decided by two results, then with the results deleted:
// only the decided match gets its card.
TEST_F(ExportsTest, DecidedCardsFollowDeletedResults)
{
    setTemplate(CardTemplate);
    // Each pass builds a new frame and clears Saved, so `saved()` cannot return the first pass's
    // book. Two first-round wins decide B1 from rows 1 and 3, and the card shows those rows'
    // names. With the results cleared, nothing is decided, the message is shown and no file is
    // saved.
    for (bool cleared : {false, true}) {
        fake.app.Saved.clear();
        const int f = frame(8, 4);
        d.CurWaku = Integer(f);
        addTO(f, 2, 1, QStringLiteral("B1"));
        win(f, 1, 1, 2);
        win(f, 1, 3, 4);
        if (cleared) Waku_ClearResults(d, Integer(f), Integer(f));
        ScriptedUi ui;
        FormHState s;
        ASSERT_TRUE(FormH_Load(d, s));
        s.TxtPath = tmpl;
        s.LstNo[0].Selected = true;
        FormH_LstNo_Click(d, s);
        if (cleared) ui.ExpectMsgBox(QStringLiteral("出力する対戦がありません"), MsgResult::OK);
        TemplateRun run;
        FormH_CmdOpen_Click(d, s, run, QDate(2024, 11, 5));
        const FakeBook* b = saved(QStringLiteral("大会B1対戦表.xls"));
        if (cleared) {
            EXPECT_FALSE(b);
            continue;
        }
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Sheets[0].Value(3, 2), text(f, 1, int(ColNN)));
        EXPECT_EQ(b->Sheets[0].Value(4, 2), text(f, 3, int(ColNN)));
    }
}

// There are three refusals. Loading before any frame exists shows a message and returns false. A
// template path with no file sets FocusBrowse and leaves TaisenPath.File unchanged. Decided-only
// mode with only the undecided A3 shows a message and saves nothing.
TEST_F(ExportsTest, CardRefusalsChangeNothing)
{
    FormHState s;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("先にトーナメント表を作成して、一旦保存してください。"), MsgResult::OK);
        EXPECT_FALSE(FormH_Load(d, s));
    }
    const int f = frame(8, 4);
    d.CurWaku = Integer(f);
    ScriptedUi ui;
    ASSERT_TRUE(FormH_Load(d, s));
    const TemplatePath before = d.Sv.TaisenPath;
    s.TxtPath = dir.path() + QStringLiteral("/none.xls");
    ui.ExpectMsgBox(QStringLiteral("元となるExcelファイルが存在しません"), MsgResult::OK);
    TemplateRun run;
    FormH_CmdOpen_Click(d, s, run, QDate(2024, 11, 5));
    EXPECT_TRUE(s.FocusBrowse);
    EXPECT_EQ(d.Sv.TaisenPath.File, before.File);
    // Decided-only with nothing decided: told, no file.
    setTemplate(CardTemplate);
    addTO(f, 2, 1, QStringLiteral("A3"));
    ASSERT_TRUE(FormH_Load(d, s));
    s.TxtPath = tmpl;
    s.LstNo[0].Selected = true;
    FormH_LstNo_Click(d, s);
    ui.ExpectMsgBox(QStringLiteral("出力する対戦がありません"), MsgResult::OK);
    FormH_CmdOpen_Click(d, s, run, QDate(2024, 11, 5));
    EXPECT_TRUE(fake.app.Saved.empty());
}

TEST_F(ExportsTest, ListRowsBordersAndSheet)
{
    const int f = frame(8, 4);
    // Row 3 is the row template named by "A3:K3"; A1 lies outside it and is kept as it stands.
    setTemplate({{"A3", "NO_1"}, {"B3", "回戦_1"}, {"C3", "試合番号_1"}, {"D3", "NO1_1"}, {"E3", "チーム名1_1"},
        {"F3", "所属1_1"}, {"G3", "NO2_1"}, {"H3", "チーム名2_1"}, {"I3", "所属2_1"}, {"K3", "会場_1"},
        {"J3", "時刻 (時刻_1)"}, {"A1", "一覧"}});
    ScriptedUi ui;
    Form12State s;
    ASSERT_TRUE(Form12_Load(d, s));
    s.TxtPath = tmpl;
    s.TxtRange = QStringLiteral("A3:K3");
    TemplateRun run;
    Form12_CmdOK_Click(d, s, run, QDate(2024, 11, 5));
    const FakeBook* b = saved(QStringLiteral("大会対戦一覧.xls"));
    ASSERT_TRUE(b);
    ASSERT_EQ(b->Sheets.size(), 1u);
    const FakeSheet& sh = b->Sheets[0];
    EXPECT_EQ(sh.Name, QStringLiteral("枠%1").arg(f));
    QStringList rounds;
    // The frame's 7 matches fill rows 3–9, numbered 1–7 in column A. Row 10 stays empty.
    for (int r = 3; r <= 9; ++r) {
        EXPECT_EQ(sh.Value(r, 1), QString::number(r - 2));
        rounds << sh.Value(r, 2);
    }
    EXPECT_EQ(rounds, QStringList({"1回戦", "1回戦", "1回戦", "1回戦", "2回戦", "2回戦", "3回戦"}));
    EXPECT_EQ(sh.Value(10, 1), QString());
    // Column 11 (K) has a dashed top border in rows 4–10: on every match row after the first, and
    // on the row just below the last.
    for (int r = 4; r <= 10; ++r) EXPECT_TRUE(sh.Cells.at({r, 11}).TopDashed) << r;
    // A side still open: its rows in the No cell, no name; four rows left-aligned.
    EXPECT_EQ(sh.Value(7, 4), QStringLiteral("1 2"));
    EXPECT_EQ(sh.Value(7, 5), QString());
    EXPECT_EQ(sh.Value(9, 4), QStringLiteral("1 2 3 4"));
    EXPECT_TRUE(sh.Cells.at({9, 4}).LeftAligned);
    EXPECT_FALSE(sh.Cells.at({7, 4}).LeftAligned);
    EXPECT_EQ(sh.Value(1, 1), QStringLiteral("一覧"));
    EXPECT_EQ(d.Sv.Range2, QStringLiteral("A3:K3"));
}

TEST_F(ExportsTest, ListRefusals)
{
    Form12State s;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("先にトーナメント表を作成して、一旦保存してください。"), MsgResult::OK);
        EXPECT_FALSE(Form12_Load(d, s));
    }
    // A one-round frame makes Form12_Load return false. The ScriptedUi here expects no message
    // box.
    frame(2, 2);   // one round only: closes without a message
    ScriptedUi ui;
    EXPECT_FALSE(Form12_Load(d, s));
}

}   // namespace
