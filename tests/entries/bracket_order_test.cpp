// The player list's bracket orders 並替1 and 並替2: their questions, the
// order they give, the waiting state, the list's undo step and the error log.
#include "entries/list/PlayerList.h"

#include "model/DocDefaults.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

// ScriptedUi matches these texts against the asked questions, line breaks included.
const QString Sort1Question = QStringLiteral("一覧の並び順ができるだけ\n離れた位置にくるように並び替えます");
const QString Sort2Question = QStringLiteral("標準罫線の時、所属ができるだけ均等に\nなるように並び替えます");

// One frame of 8 entries with priority "0", made current. Rnd always returns 0, so the tested
// orders do not depend on chance.
struct OrderTest : ::testing::Test {
    Document d;
    PlayerList L{d};

    OrderTest()
    {
        Doc_InitDefaults(d);
        d.Undo.UndoGrid.Resize(3, 7);
        WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
        w->State = "0";
        w->Priority = "0";
        w->EntryCount = 8;
        d.CurWaku = 1;
        L.Rnd = [] { return 0.0; };
        L.Form_Load();
    }
    // Rows of (name, affiliation, seed) put into the list.
    void rows(std::initializer_list<std::tuple<const char*, const char*, const char*>> list)
    {
        // Each tuple fills the current last row, then 空白行追加 appends a new blank row, so the list
        // always ends in one blank row.
        for (auto [name, syozoku, seed] : list) {
            const int r = L.NameGrid.Rows() - 1;
            L.NameGrid.SetText(r, RcName, QString::fromUtf8(name));
            L.NameGrid.SetText(r, RcSyozoku, QString::fromUtf8(syozoku));
            L.NameGrid.SetText(r, RcSeed, QString::fromUtf8(seed));
            L.空白行追加();
        }
    }
    // Reads rows 1 to Rows()-2, which skips heading row 0 and the trailing blank row.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 1; r <= L.NameGrid.Rows() - 2; ++r) out << L.NameGrid.Text(r, c);
        return out;
    }
    // Checks every cell of the last row from RcNo through RcMember.
    bool lastRowBlank() const
    {
        const int last = L.NameGrid.Rows() - 1;
        for (int c = RcNo; c <= RcMember; ++c)
            if (!L.NameGrid.Text(last, c).isEmpty()) return false;
        return true;
    }
};

}   // namespace

TEST_F(OrderTest, Sort1PutsSeedsAtTheirPositionsAndSpreadsTheRestInListOrder)
{
    struct Case {
        const char* priority;
        std::vector<std::tuple<const char*, const char*>> rows;   // name, seed
        QStringList after;
    };
    // In an 8-entry frame, case 1 puts seed 1 (D) first and seed 2 (E) last, with the unseeded
    // rows spread between them in reverse list order. With priority "1", three rows come out as A,
    // C, B. In the gap case, seeds 1 and 5 give A then B, and C, D and E follow in list order.
    const std::vector<Case> cases = {
        {"0", {{"A", ""}, {"B", ""}, {"C", ""}, {"D", "1"}, {"E", "2"}}, {"D", "C", "B", "A", "E"}},
        {"1", {{"A", ""}, {"B", ""}, {"C", ""}}, {"A", "C", "B"}},
        {"0", {{"A", ""}}, {"A"}},
        // Seeds with a gap: the counter passes n; rows without a position follow.
        {"0", {{"C", ""}, {"B", "5"}, {"A", "1"}, {"D", ""}, {"E", ""}}, {"A", "B", "C", "D", "E"}},
    };
    for (const Case& c : cases) {
        // Resets the list to the heading row plus one blank row before each case.
        L.NameGrid.SetRows(1);
        L.空白行追加();
        for (auto [name, seed] : c.rows) rows({{name, "", seed}});
        d.Waku[1].Priority = c.priority;
        ScriptedUi ui;
        ui.ExpectMsgBox(Sort1Question, MsgResult::Yes);
        L.CmdSort_Click();
        EXPECT_EQ(column(RcName), c.after) << c.after.join(",").toStdString();
        EXPECT_EQ(L.NameGrid.Cols(), 7);
        EXPECT_TRUE(lastRowBlank());
        EXPECT_EQ(L.CmdUndoTip, "並び替え１のやり直し");
        EXPECT_TRUE(L.Enabled);
    }
}

TEST_F(OrderTest, Sort1AsksNothingWithoutRowsFrameOrEntriesAndNoChangesNothing)
{
    {
        // No question may come: the list has no rows, then the frame has 0 entries, then no frame
        // is current.
        ScriptedUi ui;   // no question expected
        L.CmdSort_Click();
        rows({{"A", "", ""}, {"B", "", ""}});
        d.Waku[1].EntryCount = 0;
        L.CmdSort_Click();
        d.Waku[1].EntryCount = 8;
        d.CurWaku = 0;
        L.CmdSort_Click();
    }
    d.CurWaku = 1;
    ScriptedUi ui;
    // Answering No leaves the order unchanged and takes no undo snapshot.
    ui.ExpectMsgBox(Sort1Question, MsgResult::No);
    L.CmdSort_Click();
    EXPECT_EQ(column(RcName), (QStringList{"A", "B"}));
    EXPECT_FALSE(L.CmdUndoEnabled);   // no snapshot
}

TEST_F(OrderTest, Sort2ArrangesWithTheWaitingTextAndOneUndoStep)
{
    rows({{"a", "東高", ""}, {"b", "東高", ""}, {"c", "東高", ""}, {"d", "東高", "x"}, {"e", "西高", ""},
        {"f", "西高", ""}, {"g", "西高", ""}, {"h", "西高", ""}});
    const StringGrid before = L.NameGrid.Cells;
    QStringList seen;
    bool mainEnabled = true;
    d.Hooks.Form_SetEnabled = [&](bool on) { mainEnabled = on; };
    // Records the label, the list's enabled state and the main window's enabled state at each
    // DoEvents. The first record must show the waiting text with both windows disabled.
    L.DoEvents = [&] { seen << QString("%1 %2 %3").arg(L.Label1).arg(L.Enabled).arg(mainEnabled); };
    int logShown = 0;
    L.ShowErrLog = [&] { ++logShown; };
    ScriptedUi ui;
    ui.ExpectMsgBox(Sort2Question, MsgResult::Yes);
    L.CmdSortSd_Click();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), "しばらくお待ち下さい 0 0");
    EXPECT_TRUE(mainEnabled);
    EXPECT_TRUE(L.Enabled);
    EXPECT_FALSE(L.Busy);
    EXPECT_EQ(L.CmdUndoTip, "並び替え２のやり直し");
    EXPECT_EQ(L.NameGrid.Cols(), 7);
    // 10 rows: the heading, 8 entries and the blank row.
    EXPECT_EQ(L.NameGrid.Rows(), 10);
    EXPECT_TRUE(lastRowBlank());
    const QStringList affs = column(RcSyozoku);
    // Four 東高 rows (d among them) and four 西高 rows. Each pair of neighbouring entries, (0,1),
    // (2,3) and so on, must hold different affiliations.
    for (int p = 0; p < 8; p += 2) EXPECT_NE(affs[p], affs[p + 1]) << p;
    // The text "x" stays in its cell; the row was arranged as unseeded.
    const int d_row = int(column(RcName).indexOf("d")) + 1;
    EXPECT_EQ(L.NameGrid.Text(d_row, RcSeed), "x");
    EXPECT_EQ(logShown, 0);
    EXPECT_FALSE(L.エラーログEnabled);
    EXPECT_TRUE(L.Label1.startsWith("入力数=8"));

    // One undo step brings back exactly the cells held before the sort.
    L.CmdUndo_Click();
    EXPECT_EQ(L.NameGrid.Cells, before);
}

TEST_F(OrderTest, Sort2ShowsTheClashReportAndKeepsItForTheMenu)
{
    // Five of one school among six entries cannot be kept apart.
    rows({{"a", "東高", ""}, {"b", "東高", ""}, {"c", "東高", ""}, {"d", "西高", ""}, {"e", "東高", ""},
        {"f", "東高", ""}});
    // Counts each time the error log is shown. It is shown once by the sort, and once more by each
    // menu click while the report holds text.
    int logShown = 0;
    L.ShowErrLog = [&] { ++logShown; };
    ScriptedUi ui;
    ui.ExpectMsgBox(Sort2Question, MsgResult::Yes);
    L.CmdSortSd_Click();
    EXPECT_EQ(logShown, 1);
    EXPECT_FALSE(L.ErrLogText.isEmpty());
    EXPECT_TRUE(L.エラーログEnabled);
    L.エラーログ_Click();
    EXPECT_EQ(logShown, 2);

    // A clash-free arrangement empties the report: the menu does nothing.
    for (int r = 1; r <= 6; ++r) L.NameGrid.SetText(r, RcSyozoku, QString::number(r));
    ui.ExpectMsgBox(Sort2Question, MsgResult::Yes);
    L.CmdSortSd_Click();
    EXPECT_TRUE(L.ErrLogText.isEmpty());
    EXPECT_FALSE(L.エラーログEnabled);
    L.エラーログ_Click();
    EXPECT_EQ(logShown, 2);
}

TEST_F(OrderTest, Sort2WithoutRowsOrCurrentFrameAsksNothingAndChangesNothing)
{
    ScriptedUi ui;
    L.CmdSortSd_Click();
    // Rows() is 2 here: the heading and the blank row.
    EXPECT_EQ(L.NameGrid.Rows(), 2);
    rows({{"a", "A", ""}, {"b", "B", ""}});
    // With rows present but no current frame, nothing is asked and neither the cells nor the undo
    // state change.
    d.CurWaku = 0;
    const StringGrid before = L.NameGrid.Cells;
    L.CmdSortSd_Click();
    EXPECT_EQ(L.NameGrid.Cells, before);
    EXPECT_FALSE(L.CmdUndoEnabled);
    d.CurWaku = 1;
    ui.ExpectMsgBox(Sort2Question, MsgResult::No);
    L.CmdSortSd_Click();
    EXPECT_EQ(L.NameGrid.Cells, before);
}
