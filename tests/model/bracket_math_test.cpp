/*
 * Tests Bracket_Size, Pow2_Ceil, Rounds_Of, Rounds_Diff and the Pow2 table against a reference
 * computed with loops over powers of two, for every count from −3 to 2100. Counts outside 2..2048
 * give zeros, except that Pow2_Ceil(1) is 1.
 */
#include "model/BracketMath.h"
#include <gtest/gtest.h>

namespace {
// Reference answers computed by plain bit arithmetic, independent of the table.
struct Ref {
    int base, first, byes, ceil, rounds;
};
Ref reference(int n)
{
    // Worked: n = 5 gives base 4, first 2 × (5 − 4) = 2 entries that play in the first round, 3
    // byes, ceiling 8 and 3 rounds.
    if (n < 2 || n > 2048) return {0, 0, 0, n == 1 ? 1 : 0, 0};
    int base = 1;
    while (base * 2 <= n) base *= 2;
    int ceil = base == n ? n : base * 2;
    int rounds = 0;
    while ((1 << rounds) < n) ++rounds;
    int first = base == n ? n : 2 * (n - base);
    return {base, first, n - first, ceil, rounds};
}
}   // namespace

TEST(BracketMath, TableOfPowers)
{
    // Entries 1 to 11 hold 2 to 2048; index 0 and index 12 hold 0.
    const std::array<Integer, 13> want{0, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 0};
    EXPECT_EQ(Pow2, want);
}

TEST(BracketMath, EveryCountAgreesWithReference)
{
    for (int n = -3; n <= 2100; ++n) {
        // Outputs are preset to 9 so that a call that left them unset would not match the
        // reference.
        Integer base = 9, first = 9, byes = 9;
        Bracket_Size(n, base, first, byes);
        const Ref r = reference(n);
        ASSERT_EQ(base, r.base) << n;
        ASSERT_EQ(first, r.first) << n;
        ASSERT_EQ(byes, r.byes) << n;
        ASSERT_EQ(Pow2_Ceil(n), r.ceil) << n;
        ASSERT_EQ(Rounds_Of(n), r.rounds) << n;
    }
}

TEST(BracketMath, KnownCases)
{
    struct C {
        int n, base, first, byes, ceil, rounds;
    };
    const C cases[] = {
        {-1, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 1, 0},
        {2, 2, 2, 0, 2, 1},
        {3, 2, 2, 1, 4, 2},
        {5, 4, 2, 3, 8, 3},
        {6, 4, 4, 2, 8, 3},
        {7, 4, 6, 1, 8, 3},
        {8, 8, 8, 0, 8, 3},
        {1025, 1024, 2, 1023, 2048, 11},
        {2047, 1024, 2046, 1, 2048, 11},
        {2048, 2048, 2048, 0, 2048, 11},
        {2049, 0, 0, 0, 0, 0},
        {40000, 0, 0, 0, 0, 0},
    };
    for (const C& c : cases) {
        Integer base, first, byes;
        Bracket_Size(c.n, base, first, byes);
        EXPECT_EQ(base, c.base) << c.n;
        EXPECT_EQ(first, c.first) << c.n;
        EXPECT_EQ(byes, c.byes) << c.n;
        EXPECT_EQ(Pow2_Ceil(c.n), c.ceil) << c.n;
        EXPECT_EQ(Rounds_Of(c.n), c.rounds) << c.n;
    }
}

TEST(BracketMath, RoundsDiff)
{
    // In each case here the result equals Rounds_Of of the first count minus Rounds_Of of the
    // second: 4 − 1, 2 − 3 and 0 − 0.
    EXPECT_EQ(Rounds_Diff(16, 2, 1), 3);
    EXPECT_EQ(Rounds_Diff(4, 8, 1), -1);
    EXPECT_EQ(Rounds_Diff(2049, 1, 1), 0);
}
