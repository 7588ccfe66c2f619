/*
 * Places n seeds into the rows of a knockout bracket. FullBracket lays out the seed at each of M
 * positions by repeated halving. Sheed_Order keeps, in position order, the positions whose seed is
 * at most n as rows, and lets MatchOrder swap rows when priority is "1". It then inverts the rows
 * into order(seed) = row.
 */
#include "bracket/SeedOrder.h"
#include "model/BracketMath.h"
#include "platform/Runtime.h"

#include <utility>

namespace {

struct Interval {
    int first, last;
};

// The full bracket of M positions by halving: the two ends of every interval
// of pass p hold seeds that add up to 2^p + 1.
std::vector<int> FullBracket(int M)
{
    // pos[p] is the seed at position p, 0 while still unknown; seed 1 always takes position 1.
    std::vector<int> pos(size_t(M) + 1, 0);
    pos[1] = 1;
    std::vector<Interval> pass{{1, M}};
    int pairSum = 3;
    int count = 1;
    while (count < M) {
        std::vector<Interval> next;
        next.reserve(pass.size() * 2);
        for (const Interval& iv : pass) {
            // Every interval has one end already known, and that end fixes the other: with M = 4
            // the passes set pos[4] = 3 - 1 = 2, then pos[2] = 5 - 1 = 4 and pos[3] = 5 - 2 = 3,
            // giving 1, 4, 3, 2.
            if (pos[size_t(iv.first)] != 0) pos[size_t(iv.last)] = pairSum - pos[size_t(iv.first)];
            else if (pos[size_t(iv.last)] != 0) pos[size_t(iv.first)] = pairSum - pos[size_t(iv.last)];
            const int h = (iv.first + iv.last - 1) / 2;
            next.push_back({iv.first, h});
            next.push_back({h + 1, iv.last});
        }
        pass.swap(next);
        count *= 2;
        pairSum += count;
    }
    return pos;
}

// Regroups the preliminary matches so that they are played in bracket order.
// rows(1..n) holds the seed of each row; s is the number of seeds with a bye.
void MatchOrder(std::vector<int>& rows, int n, int M, int r, int s)
{
    const int e = r / 2;
    if (e <= 0) return;
    // L is the width of a group in full-bracket positions, and G is the number of groups that may
    // be rearranged.
    const int L = e > 2 ? 8 : M / e;
    if (L <= 0) return;
    const int G = M / L;

    std::vector<Interval> groups;
    // filled starts above L so row 1 opens the first group; a seed of at most s counts for two
    // positions, as it stands with its bye, and any other seed counts for one.
    int filled = L + 1;
    for (int i = 1; i <= n; ++i) {
        if (filled >= L) {
            groups.push_back({i, i});
            filled = 0;
        }
        groups.back().last = i;
        filled += rows[size_t(i)] > s ? 1 : 2;
    }

    auto pairAt = [&](int i) { return i >= 1 && i + 1 <= n && std::abs(rows[size_t(i)] - rows[size_t(i + 1)]) == 1; };
    for (int g = 0; g < int(groups.size()) && g < G; ++g) {
        const int a = groups[size_t(g)].first, b = groups[size_t(g)].last;
        const int c = b - a + 1;
        if (c == 5) {
            std::swap(rows[size_t(a + 1)], rows[size_t(a + 3)]);
        } else if (c >= 9) {
            // j is the last pair at or before the midpoint m whose first seed is above s, f is the
            // first pair at or after m, and the two pairs trade rows.
            const int m = int(rt::CInt((a + b) / 2.0));
            int j = 0;
            for (int i = a; i <= m; ++i)
                if (pairAt(i) && rows[size_t(i)] > s) j = i;
            if (j == 0) continue;
            int f = 0;
            for (int i = m; i <= b; ++i)
                if (pairAt(i)) {
                    f = i;
                    break;
                }
            if (f == 0) continue;
            std::swap(rows[size_t(j)], rows[size_t(f)]);
            std::swap(rows[size_t(j + 1)], rows[size_t(f + 1)]);
        }
    }
}

}   // namespace

bool Sheed_Order(int n, std::vector<Integer>& order, const QString& priority)
{
    if (n <= 1) {
        order.assign(2, 0);
        order[1] = 1;
        return true;
    }
    Integer q = 0, r = 0, s = 0;
    Bracket_Size(n, q, r, s);
    const int M = q == n ? q : 2 * q;
    if (M <= 1) {
        order.clear();
        return false;
    }
    const std::vector<int> pos = FullBracket(M);
    std::vector<int> rows(size_t(n) + 1, 0);
    int k = 0;
    // With M = 4 and n = 3, positions 1, 4, 3, 2 give rows 1, 3, 2, so order(1) = 1, order(3) = 2
    // and order(2) = 3; entries above n stay 0.
    for (int p = 1; p <= M; ++p)
        if (pos[size_t(p)] <= n && k < n) rows[size_t(++k)] = pos[size_t(p)];

    if (priority == QLatin1String("1")) MatchOrder(rows, n, M, r, s);

    order.assign(size_t(M) + 1, 0);
    for (int i = 1; i <= n; ++i) order[size_t(rows[size_t(i)])] = Integer(i);
    return true;
}
