// The seed entry window's logic: loading from the list, moving players into
// and out of the seed list, ｼｰﾄﾞのみセット and its check, dragging, the
// player grid's sort by headings, and シードﾞ更新.
#include "ListFixture.h"

#include "entries/dialogs/SeedEntry.h"
#include "model/Undo.h"

namespace {

struct SeedTest : ListFixture {
    SeedEntry S{d};
    // Players A, B, C, … with No 1.. and the given ｼｰﾄﾞ cells.
    void players(std::initializer_list<const char*> seeds)
    {
        names(int(seeds.size()));
        int r = 0;
        for (const char* s : seeds) L.NameGrid.SetText(++r, RcSeed, QString::fromUtf8(s));
        S.Form_Load(L.NameGrid);
    }
    QStringList grid1(int c) const
    {
        QStringList out;
        for (int r = 1; r < S.MSFlexGrid1.Rows(); ++r) out << S.MSFlexGrid1.Text(r, c);
        return out;
    }
    QStringList seeds() const
    {
        QStringList out;
        for (int r = 1; r < S.MSFlexGrid2.Rows(); ++r)
            out << S.MSFlexGrid2.Text(r, SlSeed) + ":" + S.MSFlexGrid2.Text(r, SlName);
        return out;
    }
};

}   // namespace

TEST_F(SeedTest, LoadsTheListWithoutItsBlankRow)
{
    d.Sv.GridColWidth7[2] = 1500.5f;
    S.Form_Load(L.NameGrid);
    EXPECT_EQ(S.MSFlexGrid1.Rows(), 1);
    EXPECT_EQ(S.StatusText, "ﾚｺｰﾄﾞ数:0");
    EXPECT_FALSE(S.CmdSheedUpdtEnabled);
    fill({{"5", "A", "東", "2", "x", "団"}, {}, {"7", "C"}});
    S.Form_Load(L.NameGrid);
    EXPECT_EQ(S.MSFlexGrid1.Rows(), 4);   // the blank list row in the middle stays
    EXPECT_EQ(S.MSFlexGrid1.Cols(), 6);
    EXPECT_EQ(S.MSFlexGrid1.Text(0, RcName), "選手名");
    EXPECT_EQ(grid1(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(grid1(RcSeed), QStringList({"2", "", ""}));
    EXPECT_EQ(S.MSFlexGrid1.ColWidth[2], 1500);
    EXPECT_EQ(S.MSFlexGrid2.Text(0, SlSeed), "ｼｰﾄﾞ");
    EXPECT_EQ(S.MSFlexGrid2.ColWidth[SlName], 1400);
    EXPECT_EQ(S.StatusText, "ﾚｺｰﾄﾞ数:3");
}

TEST_F(SeedTest, DoubleClicksMovePlayersInAndOut)
{
    players({"", "", "", ""});
    S.MSFlexGrid1_DblClick(0);   // the heading: nothing
    S.MSFlexGrid1_DblClick(1);   // A
    S.MSFlexGrid1_DblClick(1);   // B
    S.MSFlexGrid1_DblClick(1);   // C
    EXPECT_EQ(seeds(), QStringList({"1:A", "2:B", "3:C"}));
    EXPECT_EQ(S.StatusText, "ﾚｺｰﾄﾞ数:1");
    EXPECT_TRUE(S.CmdSheedUpdtEnabled);
    S.MSFlexGrid1_Click(0, RcNo);   // No descending: D stays alone
    S.MSFlexGrid2_DblClick(2);      // B back; the player grid sorted by No (descending now)
    EXPECT_EQ(seeds(), QStringList({"1:A", "2:C"}));
    EXPECT_EQ(grid1(RcName), QStringList({"D", "B"}));
    S.MSFlexGrid2_DblClick(0);   // the heading: nothing
    EXPECT_EQ(seeds().size(), 2);

    S.CmdBack_Click();   // everyone back, in list order, with the seed text of the opening
    EXPECT_EQ(grid1(RcName), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(S.MSFlexGrid2.Rows(), 1);
    EXPECT_FALSE(S.CmdSheedUpdtEnabled);
    EXPECT_EQ(S.StatusText, "ﾚｺｰﾄﾞ数:4");
    EXPECT_TRUE(S.Enabled);
}

TEST_F(SeedTest, HeadingClicksFlipTheDirectionBeforeSorting)
{
    fill({{"1", "B"}, {"2", "C"}, {"3", "A"}, {"4", "10"}, {"5", "2"}});
    S.Form_Load(L.NameGrid);
    S.MSFlexGrid1_Click(0, RcName);   // first click: descending, texts before numbers
    EXPECT_EQ(grid1(RcName), QStringList({"C", "B", "A", "10", "2"}));
    S.MSFlexGrid1_Click(0, RcName);   // second: ascending, numbers first, 2 before 10
    EXPECT_EQ(grid1(RcName), QStringList({"2", "10", "A", "B", "C"}));
    S.MSFlexGrid1_Click(2, RcName);   // a data cell flips without sorting
    EXPECT_EQ(S.SortOrder[RcName], 2);
    S.MSFlexGrid1_Click(0, RcName);   // ascending again
    EXPECT_EQ(grid1(RcName), QStringList({"2", "10", "A", "B", "C"}));
}

TEST_F(SeedTest, SeedOnlySetChecksTheSequence)
{
    struct Case {
        std::vector<const char*> cells;
        int listed;           // players double-clicked first
        QStringList expect;   // seed list afterwards; empty: nothing moves
        bool message;
    } cases[] = {
        {{"", "3", "x", "1", "2"}, 0, {"1:D", "2:E", "3:B"}, false},
        {{"", "", "3", "4", ""}, 2, {"1:A", "2:B", "3:C", "4:D"}, false},
        {{"", "", "1", "2", ""}, 2, {}, true},
        {{"1", "3", "", "", ""}, 0, {}, true},
        {{"1", "2", "2", "", ""}, 0, {}, true},
        {{"0", "1", "", "", ""}, 0, {}, true},
        {{"", "", "", "", ""}, 0, {}, true},
        {{"1", "99", "", "", ""}, 0, {}, false},
        {{"1", "-1", "", "", ""}, 0, {}, false},
    };
    for (const Case& k : cases) {
        names(5);
        for (int r = 1; r <= 5; ++r) L.NameGrid.SetText(r, RcSeed, QString::fromUtf8(k.cells[size_t(r - 1)]));
        S.Form_Load(L.NameGrid);
        for (int i = 0; i < k.listed; ++i) S.MSFlexGrid1_DblClick(1);
        const QStringList before = seeds();
        ScriptedUi ui;
        if (k.message) ui.ExpectMsgBox("シート番号が連続していません", MsgResult::OK);
        S.CmdSheedSet_Click();
        EXPECT_EQ(seeds(), k.expect.isEmpty() ? before : k.expect) << k.cells[0] << k.cells[1];
        EXPECT_TRUE(S.Enabled);
    }
}

TEST_F(SeedTest, DragExchangesPlayersAndUpdateWritesSeedsIntoTheList)
{
    fill({{"1", "A", "", "", "", "甲"}, {"2", "B"}, {"3", "C", "", "2"}, {"4", "D"}});
    S.Form_Load(L.NameGrid);
    S.MSFlexGrid1_DblClick(1);                     // A
    S.MSFlexGrid1_DblClick(1);                     // B
    S.MSFlexGrid1_DblClick(2);                     // D
    EXPECT_FALSE(S.MSFlexGrid2_MouseDown(2, 1));   // another button: no drag
    EXPECT_FALSE(S.MSFlexGrid2_MouseDown(1, 0));   // the heading: no drag
    ASSERT_TRUE(S.MSFlexGrid2_MouseDown(1, 1));
    S.MSFlexGrid2_DragDrop(3);
    EXPECT_EQ(seeds(), QStringList({"1:D", "2:B", "3:A"}));
    ASSERT_TRUE(S.MSFlexGrid2_MouseDown(1, 2));
    S.MSFlexGrid2_DragDrop(2);   // onto itself: nothing
    S.MSFlexGrid2_DragDrop(0);
    EXPECT_EQ(seeds(), QStringList({"1:D", "2:B", "3:A"}));

    Undo_Save(d, "start");
    S.CmdSheedUpdt_Click(L.NameGrid);
    EXPECT_EQ(column(RcSeed), QStringList({"3", "2", "2", "1", ""}));   // C keeps its 2
    EXPECT_EQ(column(RcMember), QStringList({"甲", "", "", "", ""}));
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "シード更新");
    EXPECT_EQ(L.UndoNo, 0);
}

TEST_F(SeedTest, UncalledHelpers)
{
    FlexGrid g;
    g.SetCols(2);
    g.SetRows(2);
    g.SetText(1, 1, "5");
    EXPECT_EQ(SeedEntry::Grid_EnsureBlankRow(g), 2);   // a number last: a row is added
    EXPECT_EQ(g.Text(2, 0), " ");
    EXPECT_EQ(SeedEntry::Grid_EnsureBlankRow(g), 2);   // its cell is no number: it stays
    SeedEntry::Grid_RemoveRow(g, 0);
    EXPECT_EQ(g.Rows(), 3);
    fill({{"3", "C"}, {"1", "A"}, {"2", "B"}});
    S.Form_Load(L.NameGrid);
    S.PlayerGrid_SortFocus(RcNo);
    EXPECT_EQ(grid1(RcName), QStringList({"A", "B", "C"}));
    EXPECT_EQ(S.FocusCol, RcNo);
    EXPECT_EQ(S.MSFlexGrid1.Row, 1);
}
