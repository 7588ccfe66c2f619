// Deleting bracket lines: one line with the lines above it through its row,
// a joining line giving its joined line back as an open line, free lines
// alone, a line group with its winner box, and the winner shown at a chosen
// line replacing the boxes it covers.
#include "CommandFixture.h"

#include "commands/LineDeletions.h"
#include "model/Kinds.h"
#include "model/Utils.h"

#include <set>

namespace {

class LineDeletionsTest : public CommandTest {
protected:
    int f = 0;
    void SetUp() override
    {
        CommandTest::SetUp();
        f = block(8);   // rounds left 3; the top line reaches round 4
        select(f);
    }
    // The live bracket lines of frame w.
    std::set<int> live(int w) const
    {
        std::set<int> out;
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i)
            if (d.LnItem[size_t(i)].Waku == w && d.LnItem[size_t(i)].State != "2") out.insert(i);
        return out;
    }
    // The line of frame f of a kind reaching round step whose first row is row.
    int lineAt(const char* kind, int step, int row) const
    {
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
            const LineItem& l = d.LnItem[size_t(i)];
            if (l.Waku == f && l.Kind == QLatin1String(kind) && l.StepCount == step && l.FirstRow == row) return i;
        }
        return 0;
    }
    void hit(int i) { d.Canvas.HitLine = d.LnItem[size_t(i)]; }
    std::vector<int> liveBoxes(int w) const
    {
        std::vector<int> out;
        for (int i = 1; i <= d.Counts.LineCounts[2]; ++i)
            if (d.BvItem[size_t(i)].Waku == w && d.BvItem[size_t(i)].State != "2") out.push_back(i);
        return out;
    }
    int liveWinnerTexts(int w) const
    {
        int n = 0;
        for (int i = 1; i <= d.Counts.KindCounts[2]; ++i)
            if (d.TvItem[size_t(i)].Waku == w && d.TvItem[size_t(i)].State != "2") ++n;
        return n;
    }
};

}   // namespace

TEST_F(LineDeletionsTest, AFirstRoundLineTakesTheLinesAboveItsRowUpToTheFramesRounds)
{
    const std::set<int> before = live(f);
    const int first = lineAt("L3", 1, 5);
    ASSERT_NE(first, 0);
    hit(first);
    罫線削除_Click(d);
    std::set<int> expectGone;
    for (int i : before) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (CsvList_Contains(l.RowList, 5) && l.StepCount <= d.Waku[size_t(f)].RoundsL) expectGone.insert(i);
    }
    ASSERT_EQ(expectGone.size(), 6u);
    for (int i : before) EXPECT_EQ(live(f).count(i), expectGone.count(i) ? 0u : 1u) << "line " << i;
    EXPECT_EQ(d.LineIndex.Get(f, int(LkStep), 1, 5), 0);   // the index was rebuilt
    EXPECT_EQ(lastCaption(), QStringLiteral("罫線削除"));
    EXPECT_TRUE(s.Enabled);
}

TEST_F(LineDeletionsTest, AJoiningLineReopensTheLineItJoinedAndTakesOnlyHigherRounds)
{
    const int joining = lineAt("L2", 2, 5);
    const int joined = lineAt("L3", 2, 5);
    ASSERT_NE(joining, 0);
    ASSERT_NE(joined, 0);
    const std::set<int> gone = {joining, lineAt("L3", 3, 5), lineAt("L2", 3, 5), lineAt("L1", 4, 1)};
    const std::set<int> before = live(f);
    hit(joining);
    罫線削除_Click(d);
    EXPECT_EQ(d.LnItem[size_t(joined)].Kind, QStringLiteral("L1"));
    for (int i : before) EXPECT_EQ(live(f).count(i), gone.count(i) ? 0u : 1u) << "line " << i;
}

TEST_F(LineDeletionsTest, AFreeOrScheduleLineGoesAlone)
{
    for (const char* kind : {"L5", "BL"}) {
        LineItem* l = List_Append(d.L5Item, d.Counts.LineCounts[5]);
        l->No = d.Counts.LineCounts[5];
        l->Kind = QString::fromLatin1(kind);
        l->Waku = Integer(f);
        l->FirstRow = 5;
        l->RowList = "5,";
        const std::set<int> before = live(f);
        d.Canvas.HitLine = *l;
        罫線削除_Click(d);
        EXPECT_EQ(d.L5Item[size_t(d.Counts.LineCounts[5])].State, QStringLiteral("2"));
        EXPECT_EQ(live(f), before);
    }
}

TEST_F(LineDeletionsTest, AGroupTakesItsWinnerBoxWithItsTextAndEndsTheSelection)
{
    const int top = lineAt("L1", 4, 1);
    ASSERT_EQ(liveBoxes(f).size(), 1u);
    d.SelCount = 2;
    d.SelList.resize(3);
    d.SelList[1].Kind = "BV";
    d.SelList[1].ElemNo = liveBoxes(f)[0];
    d.SelList[2].Kind = "L1";
    d.SelList[2].ElemNo = top;
    d.View.Grp.Visible = true;
    const size_t lines = live(f).size();
    グループ削除_Click(d);
    EXPECT_TRUE(liveBoxes(f).empty());
    EXPECT_EQ(liveWinnerTexts(f), 0);
    EXPECT_EQ(live(f).size(), lines - 1);
    EXPECT_EQ(d.SelCount, 0);
    EXPECT_FALSE(d.View.Grp.Visible);
    EXPECT_EQ(lastCaption(), QStringLiteral("罫線削除"));
}

TEST_F(LineDeletionsTest, TheWinnerAtAChosenLineReplacesTheBoxesItCoversOnly)
{
    const int g = block(8, 2);
    select(f);
    const int oldBox = liveBoxes(f)[0];
    const LineItem old = d.BvItem[size_t(oldBox)];

    // On the line that carries the box: the box and text are replaced in place.
    hit(lineAt("L1", 4, 1));
    優勝者表示_Click(d);
    ASSERT_EQ(liveBoxes(f).size(), 1u);
    const LineItem& again = d.BvItem[size_t(liveBoxes(f)[0])];
    EXPECT_NE(liveBoxes(f)[0], oldBox);
    EXPECT_EQ(again.X, old.X);
    EXPECT_EQ(again.Y, old.Y);
    EXPECT_EQ(liveWinnerTexts(f), 1);
    EXPECT_EQ(lastCaption(), QStringLiteral("優勝者表示"));

    // Lower down, on rows 1..4: the box over all eight rows stays.
    hit(lineAt("L3", 3, 1));
    優勝者表示_Click(d);
    EXPECT_EQ(liveBoxes(f).size(), 2u);
    EXPECT_EQ(liveWinnerTexts(f), 2);
    EXPECT_EQ(d.Waku[size_t(f)].TreeLevels, 3);

    // At the top again: both boxes lie within its rows and go.
    hit(lineAt("L1", 4, 1));
    優勝者表示_Click(d);
    ASSERT_EQ(liveBoxes(f).size(), 1u);
    EXPECT_EQ(d.BvItem[size_t(liveBoxes(f)[0])].RowList, d.LnItem[size_t(lineAt("L1", 4, 1))].RowList);
    EXPECT_EQ(liveWinnerTexts(f), 1);
    EXPECT_EQ(d.Waku[size_t(f)].TreeLevels, 4);
    // The other frame's box with the same rows is never touched.
    EXPECT_EQ(liveBoxes(g).size(), 1u);
    EXPECT_EQ(liveWinnerTexts(g), 1);
}
