/*
 * Tests the ranking of a block frame's best rows and the styling of its name boxes. GroupTest
 * builds the frames through the program's own roster and line code, and win() enters results match
 * by match. BestX_Rows returns the top n rows by name-box index, working from the highest decided
 * round downward. NameBoxes_Apply gives the best rows' boxes a separate style and sets box states
 * from the frame's hidden flag.
 */
#include "GroupFixture.h"

#include "bracket/BestX.h"

namespace {

// BestX_Rows fills the list from index 1; element 0 is dropped so the result compares against a
// plain vector.
std::vector<Integer> best(Document& d, int n, int f)
{
    std::vector<Integer> list;
    BestX_Rows(d, n, list, f);
    return {list.begin() + 1, list.end()};
}

// BestX_Rows reports rows by their name box's index, so expected rows are converted the same way.
int boxOf(Document& d, int f, int row)
{
    return d.NameIndex.Get(f, row, int(ColON));
}

}   // namespace

TEST_F(GroupTest, BestXFollowsTheResultsFromTheTopRoundDown)
{
    const int f = block(8);
    // Quarter-finals won by 1, 3, 5, 7; semi-finals by 1 and 5; final by 5.
    win(f, 1, 1, 2);
    win(f, 1, 3, 4);
    win(f, 1, 5, 6);
    win(f, 1, 7, 8);
    win(f, 2, 1, 3);
    win(f, 2, 5, 7);
    win(f, 3, 5, 1);
    auto rows = [&](std::initializer_list<int> r) {
        std::vector<Integer> out;
        for (int x : r) out.push_back(Integer(boxOf(d, f, x)));
        return out;
    };
    // Champion 5, runner-up 1 (who lost the final), then 3 and 7, the semi-final losers to 1 and
    // 5; asking for 32 gives the same four rows.
    EXPECT_EQ(best(d, 1, f), rows({5}));
    EXPECT_EQ(best(d, 2, f), rows({5, 1}));
    EXPECT_EQ(best(d, 3, f), rows({5, 1, 3}));
    EXPECT_EQ(best(d, 4, f), rows({5, 1, 3, 7}));
    EXPECT_EQ(best(d, 32, f), rows({5, 1, 3, 7}));
    EXPECT_TRUE(best(d, 0, f).empty());
}

TEST_F(GroupTest, BestXIsEmptyWhenTheTopRoundLiesBelowTheBestN)
{
    const int f = block(16);
    // Only round 1 is decided, so the eight round-1 winners are known but no order among them;
    // best 4 finds nothing and best 8 finds all eight.
    for (int a = 1; a <= 16; a += 2) win(f, 1, a, a + 1);   // 16 records, no later round
    EXPECT_TRUE(best(d, 4, f).empty());
    EXPECT_EQ(best(d, 8, f).size(), 8u);
}

TEST_F(GroupTest, NameBoxesTakeTheFrameStyleThenTheBestStyle)
{
    const int f = block(4);
    decideAll(f);   // champion 1, runner-up 3
    WakuRec& w = d.Waku[size_t(f)];
    w.NameBoxStyle = 4;
    w.BestLevel = 2;
    w.NameBoxHidden = "1";
    setText(f, 2, ColNN, QStringLiteral("  "));   // only spaces: counts as empty
    auto box = [&](int row) -> LineItem& { return d.OnItem[size_t(boxOf(d, f, row))]; };
    box(4).StyleNo = 9;

    // With BestLevel 2, the champion's and runner-up's boxes (rows 1 and 3) take style 7 and stay
    // shown; the rest take the frame style 4. With boxes hidden, row 4, which holds a name, is
    // hidden, while row 2's blank name leaves its box shown.
    NameBoxes_Apply(d, 7, "0", f);
    EXPECT_EQ(box(1).StyleNo, 7);
    EXPECT_EQ(box(1).State, "0");   // a best box shows though its row holds a name
    EXPECT_EQ(box(3).StyleNo, 7);
    EXPECT_EQ(box(2).StyleNo, 4);
    EXPECT_EQ(box(2).State, "0");
    EXPECT_EQ(box(4).StyleNo, 4);
    EXPECT_EQ(box(4).State, "1");

    // Best boxes hidden: every box keeps the frame's style; boxes shown again.
    w.NameBoxHidden = "0";
    NameBoxes_Apply(d, 7, "1", f);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(box(r).StyleNo, 4) << r;
        EXPECT_EQ(box(r).State, "0") << r;
    }
}

TEST_F(GroupTest, DeletedNameBoxesTakeTheStyleAndStayDeleted)
{
    const int f = block(4);
    decideAll(f);   // champion 1, runner-up 3
    WakuRec& w = d.Waku[size_t(f)];
    w.NameBoxStyle = 4;
    w.BestLevel = 2;
    auto box = [&](int row) -> LineItem& { return d.OnItem[size_t(boxOf(d, f, row))]; };
    // A box with State "2" keeps it under either hidden setting yet still takes its style: best
    // row 1 gets 7, row 2 gets 4.
    box(1).State = "2";   // a best box
    box(2).State = "2";
    for (const char* hidden : {"0", "1"}) {
        w.NameBoxHidden = hidden;
        NameBoxes_Apply(d, 7, "0", f);
        EXPECT_EQ(box(1).State, "2") << hidden;
        EXPECT_EQ(box(1).StyleNo, 7) << hidden;
        EXPECT_EQ(box(2).State, "2") << hidden;
        EXPECT_EQ(box(2).StyleNo, 4) << hidden;
        EXPECT_EQ(box(3).State, "0") << hidden;
    }
}
