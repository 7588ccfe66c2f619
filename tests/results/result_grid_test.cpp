// The result window's grid: the matches of a round found in the bracket lines,
// the two layouts, the stored results shown, the round list and the opening.
#include "ResultFixture.h"

#include "results/ResultApply.h"

TEST_F(ResultTest, RoundOneOfEightEntriesShowsFourMatchesSideBySide)
{
    const int f = block(8);
    open(f);
    // Eight entries give two entrants per match, so grid row 1 and rows 2 to 4 each hold one
    // match: a heading row plus four match rows makes 5.
    EXPECT_EQ(s.MinP, 2);
    EXPECT_EQ(s.Grid.Rows(), 5);
    // Each entrant takes a block of seven columns after column 0, and the detail column comes
    // last: 1 + 7 * 2 + 1 = 16.
    EXPECT_EQ(s.Grid.Cols(), 16);
    // Entrants are kept under the match's first row, so row 2, which only joins match 1, has no
    // list of its own.
    EXPECT_EQ(s.MatchEntrants[1], "1,2");
    EXPECT_EQ(s.MatchEntrants[3], "3,4");
    EXPECT_EQ(s.MatchEntrants[2], "");
    // In the first block, column 6 holds the match key and column 5 the entrant's row; in the
    // second block the same values sit at columns 13 and 12.
    EXPECT_EQ(s.Grid.Text(2, 6), "3");
    EXPECT_EQ(s.Grid.Text(2, 13), "3");
    EXPECT_EQ(s.Grid.Text(2, 2), "F1-3");
    EXPECT_EQ(s.Grid.Text(2, 10), "F1-4");
    EXPECT_EQ(s.Grid.Text(2, 5), "3");
    EXPECT_EQ(s.Grid.Text(2, 12), "4");
    EXPECT_EQ(s.Grid.Text(2, 15), "詳細");
    EXPECT_EQ(s.Caption, "第1枠　(第1回戦) 試合結果入力");
    EXPECT_EQ(s.StatusText, "第1回戦・・ (4)試合");
    EXPECT_EQ(s.RoundItems, QStringList({"第1回戦", "第2回戦", "第3回戦"}));
    EXPECT_FALSE(s.updtF);
    // Headings, colours and hidden columns.
    EXPECT_EQ(s.Grid.Text(0, 4), "得点");
    EXPECT_EQ(s.Grid.Text(0, 15), "詳細");
    // Heading colours alternate block by block, and the detail column keeps the standard colour.
    EXPECT_EQ(s.Grid.HeadColor[1], ResultHeadBlue);
    EXPECT_EQ(s.Grid.HeadColor[11], ResultHeadGreen);
    EXPECT_EQ(s.Grid.HeadColor[15], ResultHeadStandard);
    // Column 0 and the last three columns of each block are hidden.
    for (int c : {0, 5, 6, 7, 12, 13, 14}) EXPECT_EQ(s.Grid.ColWidth[size_t(c)], 0) << c;
    EXPECT_EQ(s.Grid.ColWidth[2], d.Sv.GridColWidth8[1]);
}

TEST_F(ResultTest, MatchesWithOneOrThreeEntrantsAndRoundsWithoutMatches)
{
    // Rows 1-2 a match whose second line carries another row; 3-5 three entrants.
    const int f = handFrame(6, {{1, 2}, {3, 4, 5}, {6}});
    // The second row's line points at row 1, so row 2 drops out of match 1 and that match is left
    // with one entrant.
    d.LnItem[2].WinRow = 1;
    d.CurWaku = Integer(f);
    ResultGrid_Setup(d, s, f, 1);
    ResultGrid_Fill(d, s, f, 1);
    EXPECT_EQ(s.MatchEntrants[1], "1");
    EXPECT_EQ(s.MatchEntrants[3], "3,4,5");
    EXPECT_EQ(s.MatchEntrants[6], "6");
    EXPECT_EQ(s.MinP, 3);
    // The widest match sets MinP: 1 + 7 * 3 + 1 = 23 columns.
    EXPECT_EQ(s.Grid.Cols(), 23);
    EXPECT_EQ(s.Grid.HeadColor[1], ResultHeadBlue);
    EXPECT_EQ(s.Grid.HeadColor[8], ResultHeadGreen);
    EXPECT_EQ(s.Grid.HeadColor[15], ResultHeadBlue);
    EXPECT_EQ(s.Grid.Text(0, 22), "詳細");
    EXPECT_EQ(s.Grid.ColWidth[22], 0);
    ASSERT_EQ(s.Grid.Rows(), 4);
    EXPECT_EQ(s.RowEntrantCount[1], 1);
    EXPECT_EQ(s.RowEntrantCount[2], 3);
    // Column 20 is offset 6 of the third block, which is 14 + 6.
    EXPECT_EQ(s.Grid.Text(2, 20), "3");   // third entrant's match key

    // Every match single: the multi-entrant layout of one block.
    const int g = handFrame(2, {{1}, {2}});
    ResultGrid_Setup(d, s, g, 1);
    ResultGrid_Fill(d, s, g, 1);
    EXPECT_EQ(s.MinP, 1);
    // With MinP 1 there is a single block: 1 + 7 + 1 = 9 columns.
    EXPECT_EQ(s.Grid.Cols(), 9);

    // A round without lines into the next: headings only.
    ResultGrid_Setup(d, s, g, 2);
    ResultGrid_Fill(d, s, g, 2);
    EXPECT_EQ(s.MinP, 2);
    EXPECT_EQ(s.Grid.Rows(), 1);
    EXPECT_EQ(s.StatusText, "第2回戦・・ (0)試合");
}

TEST_F(ResultTest, StoredResultsShowTheLaterRecordOfARow)
{
    const int f = block(4);
    // Row 1 gets two records, and the later one, with "*" and "3", is the one the grid shows. Row
    // 40 lies outside a four-entry frame.
    for (auto [no, mark, score] :
        {std::tuple{1, "", "1"}, std::tuple{1, "*", "3"}, std::tuple{2, "", "0"}, std::tuple{40, "*", "9"}}) {
        KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
        *k = KekkaRec{Integer(f), 1, Integer(no), mark, score, 1};
    }
    open(f);
    EXPECT_EQ(s.Grid.Text(1, 3), "*");
    EXPECT_EQ(s.Grid.Text(1, 4), "3");
    // In the second block the score sits at column 8 and the mark at column 9.
    EXPECT_EQ(s.Grid.Text(1, 8), "0");
    EXPECT_EQ(s.Grid.Text(1, 9), "");
}

TEST_F(ResultTest, RoundListOfOneAndTwoSidedFrames)
{
    const int f = block(16);
    d.Waku[size_t(f)].RoundsL = 4;
    open(f);
    EXPECT_EQ(s.RoundItems.size(), 4);
    EXPECT_EQ(s.RoundItems.last(), "第4回戦");
    EXPECT_EQ(RoundCut_Of(d, f), 0);

    d.Waku[size_t(f)].Type = "3";
    d.Waku[size_t(f)].RoundsR = 3;
    // When the right side has fewer rounds than the left, the cut is -1 and the list takes the
    // right side's 3 rounds.
    EXPECT_EQ(RoundCut_Of(d, f), -1);
    Form8State t;
    ASSERT_EQ(Form8_Load(d, t), Form8Open::Opened);
    EXPECT_EQ(t.RoundItems.size(), 3);
    d.Waku[size_t(f)].RoundsR = 4;
    d.Waku[size_t(f)].TreeLevels = 4;
    EXPECT_EQ(RoundCut_Of(d, f), 0);
}

TEST_F(ResultTest, WiderColumnsCarryOverToLaterGrids)
{
    const int f = block(8);
    open(f);
    // Column 2 is stored in GridColWidth8[1] and column 4 in GridColWidth8[2].
    s.Grid.ColWidth[2] = 2000;
    s.Grid.ColWidth[4] = 700;
    commit();
    EXPECT_EQ(d.Sv.GridColWidth8[1], 2000);
    EXPECT_EQ(d.Sv.GridColWidth8[2], 700);
    round(2);
    // In the second block, the name column (10) and the score column (8) share the stored widths
    // of columns 2 and 4.
    EXPECT_EQ(s.Grid.ColWidth[10], 2000);
    EXPECT_EQ(s.Grid.ColWidth[8], 700);
}
