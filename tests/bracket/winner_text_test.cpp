#include "BracketFixture.h"

#include "bracket/BracketLines.h"
#include "bracket/WinnerText.h"

#include <gtest/gtest.h>

using bx::Frame;

TEST(WinnerText, LabelsOfEntries)
{
    Frame t;
    const int f = t.Add("2", {{4}}, 2, 2, 3);
    t.Name(1, "山田\n太郎", "東高");
    t.Name(2, "佐藤", "");
    t.Name(3, "", "");
    EXPECT_EQ(Entry_Label(t.d, 1, f), "東高 山田 太郎");
    EXPECT_EQ(Entry_Label(t.d, 2, f), "佐藤");
    EXPECT_EQ(Entry_Label(t.d, 3, f), WinnerPlaceholder);
    EXPECT_EQ(Entry_Label(t.d, 0, f), "　　　　　　");

    t.d.Waku[size_t(f)].Level = 1;   // a final shows affiliations only when asked to
    t.d.Waku[size_t(f)].FinalSyozoku = "0";
    EXPECT_EQ(Entry_Label(t.d, 1, f), "山田 太郎");
    t.d.Waku[size_t(f)].FinalSyozoku = "1";
    EXPECT_EQ(Entry_Label(t.d, 1, f), "東高 山田 太郎");
    EXPECT_EQ(Entry_Label(t.d, 2, f), "佐藤");
}

TEST(WinnerText, TextsFallbacksAndBoxesFollowTheirTexts)
{
    Frame t;
    const int f = t.Add("2", {{8}}, 3, 3, 4);
    t.Name(1, "山田", "東高");
    ASSERT_TRUE(Waku_BuildLines(t.d, f, f));
    ASSERT_EQ(t.d.Counts.KindCounts[2], 1);
    ASSERT_EQ(t.d.Counts.LineCounts[2], 1);

    // No entry has reached the top: the placeholder, written downwards.
    const TextItem& tv = t.d.TvItem[1];
    EXPECT_EQ(tv.Text, "　　　　　　");
    EXPECT_EQ(tv.Dir, "V");
    EXPECT_EQ(tv.Link, 1);
    EXPECT_EQ(tv.Round, 4);
    EXPECT_EQ(tv.Placement, "3");
    // Six full-width characters of 200 twips plus 10% spacing each; one column wide.
    EXPECT_FLOAT_EQ(tv.H, 1320);
    EXPECT_FLOAT_EQ(tv.W, 220);
    // Beyond the top line's end (X 1700 + 400), centred on its Y (2150).
    EXPECT_NEAR(tv.X, 2128.35, 0.01);
    EXPECT_NEAR(tv.Y, 1490, 0.01);
    const LineItem& bv = t.d.BvItem[1];
    EXPECT_EQ(bv.Kind, "BV");
    EXPECT_EQ(bv.RowList, "1,2,3,4,5,6,7,8,");
    EXPECT_EQ(bv.FirstRow, 1);
    EXPECT_EQ(bv.StyleNo, t.d.VicterBoxStyle.Index);
    EXPECT_NEAR(bv.X, 2100, 0.01);
    EXPECT_NEAR(bv.Y, 1461.65, 0.01);
    EXPECT_NEAR(bv.dX, 276.7, 0.01);
    EXPECT_NEAR(bv.dY, 1376.7, 0.01);

    // With the champion on the top line, its label; a fallback is not used.
    t.d.LnItem[29].WinRow = 1;
    WordRec look;
    WinnerBox_Set(t.d, t.d.LnItem[29], "1,", look, f, "A");
    EXPECT_EQ(t.d.TvItem[2].Text, "東高 山田");
    // Nobody yet: the fallback when one is given.
    t.d.LnItem[29].WinRow = 0;
    WinnerBox_Set(t.d, t.d.LnItem[29], "1,", look, f, "A");
    EXPECT_EQ(t.d.TvItem[3].Text, "A");

    // A rebuild removes the old texts and boxes and makes the same one again.
    Waku_RefreshWinnerTexts(t.d, f, 3);
    ASSERT_EQ(t.d.Counts.KindCounts[2], 1);
    EXPECT_EQ(t.d.TvItem[1].Text, "　　　　　　");
    EXPECT_EQ(t.d.Counts.LineCounts[2], 1);
    EXPECT_NEAR(t.d.BvItem[1].Y, 1461.65, 0.01);
}

TEST(WinnerText, RebuildFollowsRoundCountsHiddenLinesAndBoxFlag)
{
    {   // Three blocks built completely: one pair per block top line.
        Frame t;
        const int f = t.Add("2", {{2}, {2}, {2}}, 1, 1, 2);
        t.d.Waku[size_t(f)].WinnerBoxHidden = "1";
        Waku_BuildLines(t.d, f, f);
        EXPECT_EQ(t.d.Counts.KindCounts[2], 3);
        EXPECT_EQ(t.d.Counts.LineCounts[2], 3);
        EXPECT_EQ(t.d.BvItem[1].State, "1");
        EXPECT_EQ(t.d.TvItem[1].State, "0");
        // A hidden top line gets nothing.
        t.d.LnItem[t.d.Counts.LineCounts[1]].State = "1";
        Waku_RefreshWinnerTexts(t.d, f, 1);
        EXPECT_EQ(t.d.Counts.KindCounts[2], 2);
        // One round below the maximum: the texts go and none are made.
        t.d.Waku[size_t(f)].RoundsR = 2;
        Waku_RefreshWinnerTexts(t.d, f, 1);
        EXPECT_EQ(t.d.Counts.KindCounts[2], 0);
        EXPECT_EQ(t.d.Counts.LineCounts[2], 0);
    }
    {   // A two-sided block whose right half has no top line yet gets nothing.
        Frame t;
        const int f = t.Add("3", {{2, 2}}, 2, 2, 2);
        Waku_BuildLines(t.d, f, f);
        ASSERT_EQ(t.d.Counts.KindCounts[2], 1);
        t.d.LnItem[10].State = "2";
        Index_Lines(t.d);
        Waku_RefreshWinnerTexts(t.d, f, 2);
        EXPECT_EQ(t.d.Counts.KindCounts[2], 0);
        // A winner on the right half makes the right line the source.
        t.d.LnItem[10].State = "0";
        t.d.LnItem[10].WinFlag = "1";
        t.d.LnItem[10].WinRow = 3;
        t.Name(3, "鈴木", "");
        Index_Lines(t.d);
        Waku_RefreshWinnerTexts(t.d, f, 2);
        ASSERT_EQ(t.d.Counts.KindCounts[2], 1);
        EXPECT_EQ(t.d.TvItem[1].Text, "鈴木");
        EXPECT_EQ(t.d.TvItem[1].Side, "R");
    }
}
