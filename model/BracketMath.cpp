/*
 * Derives bracket sizes from an entry count by scanning Pow2 for the power of two that equals or
 * encloses it. Results stay 0 when no index matches.
 */
#include "model/BracketMath.h"

void Bracket_Size(int n, Integer& base, Integer& firstRound, Integer& byes)
{
    base = firstRound = byes = 0;
    for (int k = 1; k <= 11; ++k) {
        if (n == Pow2[k]) {
            base = Integer(n);
            firstRound = Integer(n);
            byes = 0;
            return;
        }
        if (Pow2[k] <= n && n < Pow2[k + 1]) {
            base = Pow2[k];
            // Example: n = 12 gives base 8, firstRound 8 and byes 4. The eight players leave four
            // winners, who join the four byes in a bracket of 8.
            firstRound = Integer(2 * (n - base));
            byes = Integer(n - firstRound);
            return;
        }
    }
}

Integer Pow2_Ceil(int n)
{
    if (n == 1) return 1;
    for (int k = 1; k <= 11; ++k) {
        if (n == Pow2[k]) return Pow2[k];
        if (Pow2[k] <= n && n < Pow2[k + 1]) return Pow2[k + 1];
    }
    return 0;
}

Integer Rounds_Of(int n)
{
    if (n <= 1) return 0;
    // k starts at 0 because Pow2[0] is 0, so n = 2 gives 1 round; n = 5 gives 3.
    for (int k = 0; k <= 11; ++k)
        if (Pow2[k] < n && n <= Pow2[k + 1]) return Integer(k + 1);
    return 0;
}

Integer Rounds_Diff(int entries, int pairs, int pages)
{
    return Integer(Rounds_Of(entries) - Rounds_Of(pairs) - Rounds_Of(pages));
}
