// The sections of the current frame's bracket: the round with a given number
// of sections, and the balancing of an item table over one round's sections.
#include "entries/transfer/Sections.h"

#include "model/DocDefaults.h"

#include <gtest/gtest.h>

namespace {

struct SectionsTest : ::testing::Test {
    Document d;
    SectionsTest()
    {
        Doc_InitDefaults(d);
        d.Counts.WakuCount = 2;
        d.Waku.resize(3);
        d.Waku[1].RoundsR = 5;
        d.CurWaku = 1;
    }
    // A shown first-round line of the current frame reaching `round` and
    // joining `rows` rows.
    void line(int round, int rows, const char* kind = "L1", int waku = 1, const char* state = "0")
    {
        LineItem l;
        l.Kind = kind;
        l.Waku = Integer(waku);
        l.State = state;
        l.StepCount = Integer(round);
        for (int i = 0; i < rows; ++i) l.RowList += QString::number(i + 1) + ",";
        d.LnItem.push_back(l);
        d.Counts.LineCounts[1] = Integer(d.LnItem.size() - 1);
    }
    // Tallies 8, 4, 2, 1 for the rounds 2 to 5.
    void bracket()
    {
        for (auto [round, n] : {std::pair{2, 8}, {3, 4}, {4, 2}, {5, 1}})
            for (int i = 0; i < n; ++i) line(round, 1 << (round - 1), round == 2 ? "L1" : "L3");
        line(3, 4, "L1", 2);        // another frame
        line(3, 4, "L1", 1, "2");   // deleted
        line(12, 4, "L3");          // beyond the tally
    }
    static SectionTable table(std::vector<std::vector<int>> marks, std::vector<std::vector<int>> fixed = {})
    {
        SectionTable t;
        t.Resize(int(marks.size()), int(marks[0].size()));
        for (int k = 0; k < t.Sections; ++k)
            for (int i = 0; i < t.Items; ++i)
                t.Set(k + 1, i + 1,
                    {Integer(marks[size_t(k)][size_t(i)]), Integer(fixed.empty() ? 0 : fixed[size_t(k)][size_t(i)])});
        return t;
    }
    static std::vector<std::vector<int>> marks(const SectionTable& t)
    {
        std::vector<std::vector<int>> out(size_t(t.Sections), std::vector<int>(size_t(t.Items)));
        for (int k = 1; k <= t.Sections; ++k)
            for (int i = 1; i <= t.Items; ++i) out[size_t(k - 1)][size_t(i - 1)] = t.Get(k, i).Mark;
        return out;
    }
};

}   // namespace

TEST_F(SectionsTest, FindRound)
{
    Integer round = 0, n = 0;
    Sections_FindRound(d, 2, round, n);
    EXPECT_EQ(round, 3);   // no sections at all
    EXPECT_EQ(n, 1);
    bracket();
    for (auto [count, r, s] : {std::tuple{2, 4, 2}, {3, 3, 4}, {5, 3, 1}, {1, 5, 1}, {4, 3, 4}}) {
        Sections_FindRound(d, Integer(count), round, n);
        EXPECT_EQ(round, r) << count;
        EXPECT_EQ(n, s) << count;
    }
}

TEST_F(SectionsTest, BalanceChoosesTheRoundFromTheItemCount)
{
    // Round 2: two sections of 1 row; round 3: one of 2 rows; round 7: one of 3.
    line(2, 1);
    line(2, 1);
    line(3, 2);
    line(7, 3);
    d.Waku[1].RoundsR = 3;   // round 7 lies beyond the tally but still counts here
    struct Case {
        int N, R, expectR, expectC;
    } cases[] = {{2, 9, 2, 2}, {3, 9, 3, 3}, {4, 9, 3, 4}, {7, 7, 7, 7}, {7, 5, 5, 7}};
    for (const Case& k : cases) {
        SectionTable t;
        t.Resize(1, k.N);
        Integer C = 1, R = Integer(k.R);
        Sections_Balance(d, Integer(k.N), t, C, R);
        EXPECT_EQ(R, k.expectR) << k.N;
        EXPECT_EQ(C, k.expectC) << k.N;
    }
}

TEST_F(SectionsTest, BalanceMovesItemsFromFullToShortSectionsButNeverFixedCells)
{
    // Round 2: sections of sizes 2, 1, 1.
    line(2, 2);
    line(2, 1);
    line(2, 1);
    // Items 1..4 all in section 1.
    SectionTable t = table({{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    Integer C = 3, R = 2;
    Sections_Balance(d, 4, t, C, R);   // N = 4 takes round 3: no sections there
    EXPECT_EQ(C, 4);
    R = 2;
    t = table({{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    Sections_Balance(d, 5, t, C, R);   // round 2 stays; C = 5, sections 4 and 5 lie outside the table
    EXPECT_EQ(C, 5);
    EXPECT_EQ(marks(t), (std::vector<std::vector<int>>{{0, 0, 1, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}}));

    // Balanced already: unchanged.
    SectionTable even = table({{1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    const auto before = marks(even);
    C = 3;
    R = 2;
    Sections_Balance(d, 5, even, C, R);
    EXPECT_EQ(marks(even), before);

    // A fixed cell is never exchanged: item 1 stays in section 1.
    t = table({{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
    R = 2;
    Sections_Balance(d, 5, t, C, R);
    EXPECT_EQ(t.Get(1, 1).Fixed, 1);
    EXPECT_EQ(marks(t), (std::vector<std::vector<int>>{{1, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}}));
}

TEST_F(SectionsTest, BalanceAutoTakesRoundThreeForFourItems)
{
    line(2, 1);
    line(3, 2);
    line(3, 2);
    SectionTable t = table({{1, 1, 1, 1}, {0, 0, 0, 0}});
    Sections_BalanceAuto(d, 4, t);
    EXPECT_EQ(marks(t), (std::vector<std::vector<int>>{{0, 0, 1, 1}, {1, 1, 0, 0}}));
}
