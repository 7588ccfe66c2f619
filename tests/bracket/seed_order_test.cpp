/*
 * Tests Sheed_Order, which fills order so that order[k] is the row of seed k, with index 0 unused
 * and order.size() - 1 a power of two of at least n. It returns false and empties order above 2048
 * entries, and gives the single row 1 for n of 1 or below. The option changes the layout only when
 * n is not a power of two.
 */
#include "bracket/SeedOrder.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> RowsOfSeeds(int n, const QString& option)
{
    std::vector<Integer> order;
    EXPECT_TRUE(Sheed_Order(n, order, option));
    // Drops index 0 and keeps seeds 1..n, the slots past n being byes.
    return std::vector<int>(order.begin() + 1, order.begin() + 1 + n);
}

}   // namespace

TEST(SheedOrder, WorkedExamples)
{
    struct Case {
        int n;
        const char* option;
        std::vector<int> rows;
    };
    // For example, n = 4 with option "0" puts seed 1 on row 1, seed 2 on row 4, seed 3 on row 3
    // and seed 4 on row 2.
    const std::vector<Case> cases = {
        {2, "0", {1, 2}},
        {3, "1", {1, 3, 2}},
        {4, "0", {1, 4, 3, 2}},
        {5, "0", {1, 5, 4, 3, 2}},
        {5, "1", {1, 5, 2, 3, 4}},
        {6, "0", {1, 6, 4, 3, 2, 5}},
        {6, "1", {1, 6, 4, 3, 2, 5}},
        {8, "1", {1, 8, 5, 4, 3, 6, 7, 2}},
        {9, "0", {1, 9, 6, 5, 4, 7, 8, 3, 2}},
        {9, "1", {1, 9, 3, 2, 4, 7, 8, 6, 5}},
        {10, "1", {1, 10, 6, 5, 2, 9, 8, 3, 4, 7}},
        {12, "0", {1, 12, 7, 6, 4, 9, 10, 3, 2, 11, 8, 5}},
        {12, "1", {1, 12, 7, 6, 4, 9, 10, 3, 2, 11, 8, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(RowsOfSeeds(c.n, c.option), c.rows) << c.n << " option " << c.option;
}

TEST(SheedOrder, PermutationForEveryCountAndOption)
{
    for (const char* option : {"0", "1"}) {
        for (int n = 2; n <= 2048; ++n) {
            std::vector<Integer> order;
            ASSERT_TRUE(Sheed_Order(n, order, option));
            // M is the bracket's slot count; M & (M - 1) is 0 only for powers of two, e.g. 8 & 7 =
            // 0 but 12 & 11 = 8.
            const int M = int(order.size()) - 1;
            ASSERT_GE(M, n);
            ASSERT_EQ(M & (M - 1), 0) << n;   // a power of two
            std::vector<char> seen(size_t(n) + 1, 0);
            for (int k = 1; k <= n; ++k) {
                const int row = order[size_t(k)];
                // Each seed must land on a distinct row within 1..n.
                ASSERT_TRUE(row >= 1 && row <= n && !seen[size_t(row)]) << "n=" << n << " option " << option;
                seen[size_t(row)] = 1;
            }
        }
    }
}

TEST(SheedOrder, PowersOfTwoIgnoreTheOption)
{
    for (int n : {2, 4, 8, 16, 64, 1024, 2048}) {
        EXPECT_EQ(RowsOfSeeds(n, "0"), RowsOfSeeds(n, "1")) << n;
    }
}

TEST(SheedOrder, Limits)
{
    // Existing contents are replaced: both 2048 and 1025 give 2049 entries, a 2048-slot bracket.
    std::vector<Integer> order{5, 5, 5};
    EXPECT_TRUE(Sheed_Order(2048, order, "0"));
    EXPECT_EQ(order.size(), 2049u);
    EXPECT_TRUE(Sheed_Order(1025, order, "0"));
    EXPECT_EQ(order.size(), 2049u);
    // 2049 is past the limit, so the call fails and leaves order empty.
    EXPECT_FALSE(Sheed_Order(2049, order, "0"));
    EXPECT_TRUE(order.empty());
    // Zero, one and negative counts all succeed with one slot holding row 1.
    for (int n : {0, 1, -3}) {
        EXPECT_TRUE(Sheed_Order(n, order, "1"));
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(order[1], 1);
    }
}

TEST(SheedOrder, ByesGoToTheBestSeedsOppositeEmptyPositions)
{
    // 1025 entries: 1023 byes. Seeds 1..1023 stand alone in their first-round
    // pair of the 2048-slot bracket; the two others meet each other.
    std::vector<Integer> order;
    ASSERT_TRUE(Sheed_Order(1025, order, "0"));
    // Inverted: seedAt[row] is the seed on that row.
    std::vector<int> seedAt(1026, 0);
    for (int k = 1; k <= 1025; ++k) seedAt[size_t(order[size_t(k)])] = k;
    // Counts neighbouring rows both held by seeds 1024 and 1025, which must meet in the one real
    // first-round pair.
    int preliminaryPairs = 0;
    for (int row = 1; row < 1025; ++row)
        if (seedAt[size_t(row)] > 1023 && seedAt[size_t(row + 1)] > 1023) ++preliminaryPairs;
    EXPECT_EQ(preliminaryPairs, 1);
    // n = 3: seed 1 has the bye at row 1; seeds 2 and 3 meet.
    EXPECT_EQ(RowsOfSeeds(3, "0"), (std::vector<int>{1, 3, 2}));
}
