/*
 * Tests WinLine_Mark, which flags a winner's lines, styles them according to the frame's
 * ShowDigits and records the winning row on the next round's lines, and Score_Add, which puts a
 * score text beside a line and hides it when ShowDigits turns scores off.
 */
#include "BracketFixture.h"

#include "bracket/BracketLines.h"
#include "bracket/WinLine.h"

#include <gtest/gtest.h>

using bx::Frame;

TEST(WinLine, MarksTheWinnersLinesAndClaimsTheNextRound)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3);
    Waku_BuildLines(t.d, f, f);
    // With ShowDigits at -1, marked lines take style 2.
    t.d.Waku[size_t(f)].ShowDigits = -1;
    // 1-4 first round; 5, 6 connectors of rows 1, 2; 7 their upper line; 11 the
    // level-2 connector of rows 1-2.
    WinLine_Mark(t.d, f, 1, 1, 1);
    // Marking row 1 flags its first-round line, its connector and the upper line, and leaves row
    // 2's lines unflagged.
    for (int i : {1, 5, 7}) {
        EXPECT_EQ(t.Ln(i).WinFlag, "1") << i;
        EXPECT_EQ(t.Ln(i).StyleNo, 2) << i;
    }
    EXPECT_EQ(t.Ln(2).WinFlag, "0");
    EXPECT_EQ(t.Ln(6).WinFlag, "0");
    EXPECT_EQ(t.Ln(7).Row, 1);
    EXPECT_EQ(t.Ln(7).WinRow, 1);
    EXPECT_EQ(t.Ln(11).RowList, "1,2,");
    EXPECT_EQ(t.Ln(11).WinRow, 1);

    // Winner lines hidden by the display switches: flagged, normal style.
    t.d.Waku[size_t(f)].ShowDigits = 11011;
    // Under ShowDigits 11011 the line is flagged yet keeps style 1.
    WinLine_Mark(t.d, f, 1, 4, 1);
    EXPECT_EQ(t.Ln(4).WinFlag, "1");
    EXPECT_EQ(t.Ln(4).StyleNo, 1);
}

TEST(WinLine, ScoreTextsBesideTheLine)
{
    Frame t;
    const int f = t.Add("2", {{2}}, 1, 1, 2);
    Waku_BuildLines(t.d, f, f);
    t.d.Waku[size_t(f)].ShowDigits = 10;   // "00010": scores shown
    // An empty score adds no text.
    Score_Add(t.d, f, 1, 1, "", "");
    EXPECT_EQ(t.d.Counts.KindCounts[5], 0);
    Score_Add(t.d, f, 1, 1, "3", "*");
    ASSERT_EQ(t.d.Counts.KindCounts[5], 1);
    const TextItem& s = t.d.TpItem[1];
    EXPECT_EQ(s.Kind, "TP");
    EXPECT_EQ(s.State, "0");
    EXPECT_EQ(s.Side, "*");
    EXPECT_EQ(s.Round, 1);
    EXPECT_EQ(s.Row, 1);
    // The text is 100 by 200 twips at (500, 1000), beside row 1's line.
    EXPECT_FLOAT_EQ(s.W, 100);
    EXPECT_FLOAT_EQ(s.H, 200);
    EXPECT_FLOAT_EQ(s.X, 500);
    EXPECT_FLOAT_EQ(s.Y, 1000);
    t.d.Waku[size_t(f)].ShowDigits = 0;
    // With ShowDigits 0 a new score is still added, but hidden with State "1".
    Score_Add(t.d, f, 1, 2, "1", "");
    EXPECT_EQ(t.d.TpItem[2].State, "1");
    // No line reaches round 3, so nothing is added and the count stays at 2.
    Score_Add(t.d, f, 3, 2, "1", "");   // no line reaches round 3
    EXPECT_EQ(t.d.Counts.KindCounts[5], 2);
}
