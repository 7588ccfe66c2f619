// Committing a round: the grid becomes result records, the round goes onto
// the chart (scores, winner lines, the line into the next round, advancing
// names, winner text and box, strike-outs) and one undo snapshot is recorded.
#include "ResultFixture.h"

#include "layout/StrikeLines.h"
#include "model/Kinds.h"
#include "results/ResultApply.h"

TEST_F(ResultTest, EveryEntrantOfEveryRowGetsARecordAndACommitReplacesOnlyItsRound)
{
    const int f = block(8);
    KekkaRec* other = List_Append(d.KekkaList, d.Counts.KekkaCount);
    *other = KekkaRec{Integer(f), 2, 1, "*", "9", 1};
    open(f);
    s.Grid.SetText(rowOfKey(5), 9, "*");
    s.Grid.SetText(rowOfKey(5), 8, "3");
    s.Grid.SetText(rowOfKey(7), 3, "* ");   // not exactly "*"
    Kekka_FromGrid(d, s);
    std::vector<KekkaRec> r1 = records(f, 1);
    ASSERT_EQ(r1.size(), 8u);
    auto rec = [&](int no) {
        for (const KekkaRec& k : r1)
            if (k.No == no) return k;
        return KekkaRec{};
    };
    EXPECT_EQ(rec(5).WinMark, "");
    EXPECT_EQ(rec(5).PairNo, 5);
    EXPECT_EQ(rec(6).WinMark, "*");
    EXPECT_EQ(rec(6).Score, "3");
    EXPECT_EQ(rec(6).PairNo, 5);
    EXPECT_EQ(rec(7).WinMark, "");
    EXPECT_EQ(rec(1).Score, "");
    ASSERT_EQ(records(f, 2).size(), 1u);

    // Committed again with another winner: round 1 replaced, round 2 kept.
    s.Grid.SetText(rowOfKey(5), 9, "");
    s.Grid.SetText(rowOfKey(5), 3, "*");
    commit();
    EXPECT_EQ(records(f, 1).size(), 8u);
    EXPECT_EQ(records(f, 2).size(), 1u);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "試合結果更新");
    EXPECT_FALSE(s.updtF);
}

TEST_F(ResultTest, TheWinnersLinesAndTheLineIntoTheNextRoundFollowTheWinner)
{
    const int f = block(8);
    d.Waku[size_t(f)].ShowDigits = -1;
    open(f);
    result(3, 1, "2");
    commit();
    const WakuRec& w = d.Waku[size_t(f)];
    EXPECT_EQ(li(f, 1, 1, 3)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 1, 3)->StyleNo, w.WinLineStyle);
    EXPECT_EQ(li(f, 2, 1, 3)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 1, 4)->WinFlag, "0");
    EXPECT_EQ(li(f, 1, 2, 3)->WinRow, 3);
    EXPECT_EQ(li(f, 1, 2, 3)->WinFlag, "1");
    auto tp = scores(f, 1);
    ASSERT_EQ(tp.size(), 1u);
    EXPECT_EQ(tp[0]->Text, "2");
    EXPECT_EQ(tp[0]->Side, "*");
    EXPECT_EQ(tp[0]->Row, 3);
    EXPECT_EQ(tp[0]->State, "0");

    result(3, 2, "", "1");
    commit();
    EXPECT_EQ(li(f, 1, 1, 3)->WinFlag, "0");
    EXPECT_EQ(li(f, 1, 1, 3)->StyleNo, w.NormalLineStyle);
    EXPECT_EQ(li(f, 2, 1, 3)->WinFlag, "0");
    EXPECT_EQ(li(f, 1, 1, 4)->WinFlag, "1");
    EXPECT_EQ(li(f, 2, 1, 4)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 2, 4)->WinRow, 4);
    tp = scores(f, 1);
    ASSERT_EQ(tp.size(), 1u);
    EXPECT_EQ(tp[0]->Row, 4);

    // Winner lines not shown: flagged, normal style; scores hidden.
    d.Waku[size_t(f)].ShowDigits = 0;
    result(1, 1, "5", "4");
    commit();
    EXPECT_EQ(li(f, 1, 1, 1)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 1, 1)->StyleNo, w.NormalLineStyle);
    EXPECT_EQ(scores(f, 1).size(), 3u);
    for (const TextItem* t : scores(f, 1))
        if (t->Row <= 2) EXPECT_EQ(t->State, "1");
}

TEST_F(ResultTest, RoundTwoShowsTheWinnersAndItsCommitKeepsRoundOnesLinesMarked)
{
    const int f = block(8);
    d.Waku[size_t(f)].ShowDigits = -1;
    open(f);
    result(1, 2);
    result(3, 1);
    result(5, 1);
    result(7, 2);
    commit();
    round(2);
    ASSERT_EQ(s.Grid.Rows(), 3);
    EXPECT_EQ(s.Grid.Text(1, 5), "2");
    EXPECT_EQ(s.Grid.Text(1, 12), "3");
    EXPECT_EQ(s.Grid.Text(2, 5), "5");
    EXPECT_EQ(s.Grid.Text(2, 12), "8");
    EXPECT_EQ(s.Caption, "第1枠　(第2回戦) 試合結果入力");
    // Advancing names at round 2 for the four winners of round 1.
    auto tk = advancing(f, 1);
    ASSERT_EQ(tk.size(), 4u);
    EXPECT_EQ(tk[0]->Text, "F1-2");

    s.Grid.SetText(1, 9, "*");
    commit();
    // The round-1 winner's line into round 2 is marked again after the reset.
    EXPECT_EQ(li(f, 1, 2, 3)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 2, 3)->StyleNo, d.Waku[size_t(f)].WinLineStyle);
    EXPECT_EQ(li(f, 1, 3, 3)->WinRow, 3);
    // Winner lines hidden: the lines marked again keep the normal style too.
    d.Waku[size_t(f)].ShowDigits = 0;
    commit();
    EXPECT_EQ(li(f, 1, 2, 3)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 2, 3)->StyleNo, d.Waku[size_t(f)].NormalLineStyle);
}

TEST_F(ResultTest, AdvancingNamesOfByesBracketsAndTheLastRound)
{
    const int f = seeded({1, 1, 2});   // rows 1-2 meet in round 1, row 3 passes it
    d.Waku[size_t(f)].ShowDigits = -1;
    d.Counts.KTSheed = 0;
    d.Counts.KTKakko = 0;
    open(f);
    ASSERT_EQ(s.Grid.Rows(), 2);
    result(1, 1);
    commit();
    std::vector<const TextItem*> tk = advancing(f, 1);
    ASSERT_EQ(tk.size(), 2u);
    const TextItem* bye = tk[0]->Link == 1 ? tk[0] : tk[1];
    const TextItem* won = tk[0]->Link == 1 ? tk[1] : tk[0];
    EXPECT_EQ(bye->Row, 3);
    EXPECT_EQ(bye->State, "2");   // KTSheed 0: the bye's name is not drawn
    EXPECT_EQ(won->Row, 1);
    EXPECT_EQ(won->State, "0");
    EXPECT_EQ(won->Text, "F1-1");
    EXPECT_EQ(won->Kind, "TK");

    d.Counts.KTSheed = -1;
    d.Counts.KTKakko = -1;
    commit();
    tk = advancing(f, 1);
    ASSERT_EQ(tk.size(), 2u);
    for (const TextItem* t : tk) {
        EXPECT_EQ(t->State, "0");
        EXPECT_TRUE(t->Text.startsWith('(') && t->Text.endsWith(')')) << t->Text.toStdString();
    }

    // The last round: no advancing names; the winner text names the winner.
    round(2);
    result(1, 2);
    commit();
    EXPECT_TRUE(advancing(f, 2).empty());
    bool named = false;
    for (int i = 1; i <= d.Counts.KindCounts[2]; ++i)
        if (d.TvItem[size_t(i)].Waku == f && d.TvItem[size_t(i)].State != "2"
            && d.TvItem[size_t(i)].Text.contains("F1-3"))
            named = true;
    EXPECT_TRUE(named);
}

TEST_F(ResultTest, AWalkoverStrikesTheNameOutAndDecidesNothingByItself)
{
    const int f = block(4);
    d.Waku[size_t(f)].ShowDigits = -1;
    open(f);
    result(1, 0, WalkoverMark, "");
    commit();
    auto tp = scores(f, 1);
    ASSERT_EQ(tp.size(), 1u);
    EXPECT_EQ(tp[0]->Text, WalkoverMark);
    EXPECT_EQ(tp[0]->Side, " ");
    EXPECT_EQ(li(f, 1, 1, 1)->WinFlag, "0");
    EXPECT_EQ(li(f, 1, 1, 2)->WinFlag, "0");
    int struck = 0;
    for (int i = 1; i <= d.Counts.LineCounts[4]; ++i)
        if (d.LjItem[size_t(i)].Waku == f && d.LjItem[size_t(i)].State != "2") ++struck;
    EXPECT_GT(struck, 0);
}

TEST_F(ResultTest, AReaderAppliesAnotherRoundByThatRoundsOwnMatches)
{
    const int f = block(8);
    d.Waku[size_t(f)].ShowDigits = -1;
    open(f);
    result(1, 1);
    result(3, 1);
    commit();
    round(2);
    s.Grid.SetText(1, 3, "*");
    commit();
    EXPECT_EQ(li(f, 2, 2, 1)->WinFlag, "1");
    // The window now shows another frame; round 2 of the first is taken again
    // from changed records (slot 3 wins it) and reset by its own matches.
    const int g = block(4, 1, 2);
    open(g);
    for (int i = 1; i <= d.Counts.KekkaCount; ++i) {
        KekkaRec& k = d.KekkaList[size_t(i)];
        if (k.Waku == f && k.Round == 2) k.WinMark = k.No == 3 ? "*" : "";
    }
    Results_ApplyRound(d, f, 2);
    EXPECT_EQ(li(f, 2, 2, 1)->WinFlag, "0");
    EXPECT_EQ(li(f, 2, 2, 3)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 3, 3)->WinRow, 3);
    EXPECT_EQ(li(f, 1, 3, 3)->WinFlag, "1");
    EXPECT_EQ(li(f, 1, 1, 1)->WinFlag, "1");   // round 1 untouched
}
