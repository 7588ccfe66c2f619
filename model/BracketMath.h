// Bracket arithmetic: bracket base, first-round and bye counts, the enclosing power
// of two and the round count of a single-elimination bracket of 2..2048 entries.
// Every answer is 0 outside that range. No side effects.
#pragma once

#include "model/Records.h"
#include <array>

// Powers of two 2..2048 at indexes 1..11; indexes 0 and 12 hold 0 (the 0 at 12
// makes every range test for counts above 2048 fail).
inline constexpr std::array<Integer, 13> Pow2 = [] {
    std::array<Integer, 13> t{};
    t[1] = 2;
    for (int k = 2; k <= 12 && t[k - 1] <= 2047; ++k) t[k] = Integer(t[k - 1] * 2);
    return t;
}();

// base: largest power of two not above n; firstRound: entries that play in the
// first round; byes: entries that skip it. All 0 when n is outside 2..2048.
void Bracket_Size(int n, Integer& base, Integer& firstRound, Integer& byes);

// Smallest power of two not below n (1 for n = 1); 0 outside 1..2048.
Integer Pow2_Ceil(int n);

// Number of rounds for n entries: log2(n) rounded up; 0 outside 2..2048.
Integer Rounds_Of(int n);

// Rounds_Of(entries) - Rounds_Of(pairs) - Rounds_Of(pages): the rounds played
// inside one block of one page. May be zero or negative.
Integer Rounds_Diff(int entries, int pairs, int pages);
