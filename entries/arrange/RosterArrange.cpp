/*
 * Turns a roster grid's data rows into bracket position order and spreads the members of each
 * affiliation across the bracket. Roster_Arrange checks the current frame's seed order, then
 * either places rows plainly or builds an affiliation table, sorts a copy of the rows in the work
 * grid by group size and best seed, and hands out the spare byes as extra seeds. It then deals the
 * unseeded rows over the sections of their group size, sorts the grid by the resulting positions,
 * and finally calls Roster_FixDup and Roster_ReportDup. Those two rebuild the sections from the
 * largest group size and read the grid's rows as positions.
 */
#include "entries/arrange/RosterArrange.h"

#include "bracket/SeedOrder.h"
#include "model/BracketMath.h"
#include "model/Entries.h"
#include "model/Utils.h"
#include "platform/Runtime.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <optional>

namespace {

// The pattern is width zeros, so the number is zero-padded, e.g. 37 at width 4 reads 0037.
QString digits(int v, int width)
{
    return rt::Format(v, QString(width, QLatin1Char('0')));
}

}   // namespace

void Affil_Add(std::vector<AffilRec>& table, const FlexGrid& grid, int row, int seed)
{
    const QString name = grid.Text(row, RcSyozoku);
    // Linear search by affiliation text; an empty text is an affiliation like any other.
    for (AffilRec& a : table) {
        if (a.Name != name) continue;
        ++a.Count;
        // NoSeed (9999) stands for no seed, so the first real seed always replaces it and later
        // ones only when smaller.
        if (seed != NoSeed && (a.BestSeed == NoSeed || seed < a.BestSeed)) a.BestSeed = Integer(seed);
        return;
    }
    table.push_back(AffilRec{name, 1, Integer(seed)});
}

Integer Affil_Count(const QString& name, const std::vector<AffilRec>& table)
{
    for (const AffilRec& a : table)
        if (a.Name == name) return a.Count;
    return 0;
}

std::vector<int> Roster_Weights(int n, const std::vector<Integer>& seedPos)
{
    // Index 0 has weight 0 and no position; every position 1..n starts at 1.
    std::vector<int> w(size_t(std::max(n, 0)) + 1, 1);
    w[0] = 0;
    Integer q = 0, r = 0, byes = 0;
    Bracket_Size(n, q, r, byes);
    // Only seeds that seedPos covers are weighted, and a position outside 1..n is ignored.
    for (int s = 1; s <= byes && size_t(s) < seedPos.size(); ++s) {
        const int p = seedPos[size_t(s)];
        if (p >= 1 && p <= n) w[size_t(p)] = 2;
    }
    return w;
}

std::vector<PosRange> Roster_Sections(int n, int g, const std::vector<int>& weights, const QString& priority)
{
    std::vector<PosRange> cut;
    if (n <= 0 || g <= 0) return cut;
    const int P = Pow2_Ceil(g);
    if (P <= 0) return cut;
    Integer q = 0, r = 0, byes = 0;
    Bracket_Size(n, q, r, byes);
    // The target weight of one section is (2·byes + r) / P, rounded half to even.
    const int w = int(rt::RoundHalfEven((2.0 * byes + r) / P));
    int start = 1, sum = 0, made = 1;   // the open section counts as made
    for (int j = 1; j <= n; ++j) {
        sum += size_t(j) < weights.size() ? weights[size_t(j)] : 1;
        // The cut comes only when the sum hits w exactly. With w = 4, n = 8, all weights 1 and P =
        // 2, the cut falls after position 4 and 5..8 is left for the trailing section. A weight of
        // 2 that jumps past w means no later cut happens.
        if (sum == w && made < P) {
            cut.push_back(PosRange{Integer(start), Integer(j)});
            start = j + 1;
            sum = 0;
            ++made;
        }
    }
    if (start <= n) cut.push_back(PosRange{Integer(start), Integer(n)});

    // Dealing order: the sections at the first four seed positions of a
    // bracket of as many entries, then the odd-numbered ones, then the rest.
    const int cnt = int(cut.size());
    std::vector<Integer> order;
    Sheed_Order(cnt, order, priority);
    // rankAt[position] is the seed number that Sheed_Order puts at that position of a bracket of
    // cnt entries; 0 when none.
    std::vector<int> rankAt(size_t(cnt) + 1, 0);
    for (int s = 1; s <= cnt && size_t(s) < order.size(); ++s)
        if (order[size_t(s)] >= 1 && order[size_t(s)] <= cnt) rankAt[size_t(order[size_t(s)])] = s;
    std::vector<PosRange> list;
    std::vector<bool> listed(size_t(cnt) + 1, false);
    // A section is dealt once only; a rankAt of 0 or a repeat is skipped.
    auto add = [&](int k) {
        if (k < 1 || k > cnt || listed[size_t(k)]) return;
        listed[size_t(k)] = true;
        list.push_back(cut[size_t(k - 1)]);
    };
    // The sections numbered by the seeds at positions 1..4 come first, then the odd-numbered ones,
    // then the rest.
    for (int i = 1; i <= std::min(4, cnt); ++i) add(rankAt[size_t(i)]);
    for (int k = 1; k <= cnt; k += 2) add(k);
    for (int k = 1; k <= cnt; ++k) add(k);
    return list;
}

void Roster_FixDup(int n, int maxCnt, const std::vector<int>& weights, FlexGrid& grid, const QString& priority)
{
    const std::vector<PosRange> secs = Roster_Sections(n, maxCnt, weights, priority);
    auto aff = [&](int p) { return grid.Text(p, RcSyozoku); };
    auto unseeded = [&](int p) { return grid.Text(p, RcSeed).isEmpty(); };
    for (size_t s = 0; s < secs.size(); ++s) {
        const PosRange S = secs[s];
        bool done = false;
        // Only the first clashing pair (j, k) of each section is considered for a repair.
        for (int j = S.First; j < S.Last && !done; ++j) {
            const QString a = aff(j);
            if (a.isEmpty()) continue;
            for (int k = j + 1; k <= S.Last && !done; ++k) {
                if (aff(k) != a) continue;
                for (size_t t = 0; t < secs.size() && !done; ++t) {
                    if (t == s) continue;
                    const PosRange T = secs[t];
                    // A section that already holds an unseeded member of the
                    // affiliation would only get the clash.
                    bool holds = false;
                    // This checks only the unseeded rows of T; a seeded member of the same
                    // affiliation does not rule T out.
                    for (int m = T.First; m <= T.Last && !holds; ++m) holds = unseeded(m) && aff(m) == a;
                    if (holds) continue;
                    for (int m = T.First; m <= T.Last && !done; ++m) {
                        if (!unseeded(m)) continue;
                        const QString am = aff(m);
                        bool inS = false;
                        // Row m's affiliation must not occur anywhere in S, k's own affiliation
                        // included, so the swap brings no new clash into S.
                        for (int p = S.First; p <= S.Last && !inS; ++p) inS = aff(p) == am;
                        if (inS) continue;
                        // Columns 0..RcMember of rows m and k trade places. Because the rows are
                        // positions, m's entry moves into S and k's into T. done ends the search
                        // for this section after one swap.
                        grid.SwapCells(m, k, 0, RcMember);
                        done = true;
                    }
                }
            }
        }
    }
}

bool Roster_ReportDup(
    int n, int maxCnt, const std::vector<int>& weights, QString& log, FlexGrid& grid, const QString& priority)
{
    bool none = true;
    for (const PosRange& S : Roster_Sections(n, maxCnt, weights, priority))
        for (int j = S.First; j < S.Last; ++j) {
            const QString a = grid.Text(j, RcSyozoku);
            if (a.isEmpty()) continue;
            for (int k = j + 1; k <= S.Last; ++k) {
                if (grid.Text(k, RcSyozoku) != a) continue;
                // CR goes between lines, never before the first, so each line becomes a paragraph
                // in Form10.
                if (!log.isEmpty()) log += QChar(13);
                // Every equal pair in a section is reported, so three members of one affiliation
                // in a section give three lines.
                log += QString::number(j) + QStringLiteral(" ：") + QString::number(k) + QStringLiteral(" 重複");
                none = false;
            }
        }
    return none;
}

namespace {

// Without spreading: seeds at their positions, the other rows in list order
// into the free positions from 1 upward; column 7 keeps the positions.
void arrangePlain(FlexGrid& grid, int n, const std::vector<Integer>& seedPos)
{
    // taken[p] is set once a seed holds position p.
    std::vector<bool> taken(size_t(n) + 1, false);
    for (int i = 1; i <= n; ++i) {
        const auto s = Roster_SeedOf(grid.Text(i, RcSeed));
        if (!s || *s < 1 || *s > n) continue;
        const int p = seedPos[size_t(*s)];
        if (taken[size_t(p)]) continue;   // a repeated seed: arranged as unseeded
        taken[size_t(p)] = true;
        grid.SetText(i, 7, digits(p, 4));
    }
    // next only moves forward, so the unseeded rows take the free positions in list order.
    int next = 1;
    for (int i = 1; i <= n; ++i) {
        if (!grid.Text(i, 7).isEmpty()) continue;
        while (next <= n && taken[size_t(next)]) ++next;
        grid.SetText(i, 7, digits(next, 4));
        ++next;
    }
    // Column 7 is the column that SetCols(8) adds, so it starts empty for every row. The
    // four-digit texts sort as numbers.
    grid.SortRows(1, n, {7});
}

}   // namespace

bool Roster_Arrange(const Document& d, FlexGrid& grid, FlexGrid& work, int spread, QString& log, QString* errLog)
{
    // A grid needs a heading row, at least one data row and the trailing blank row.
    if (grid.Rows() < 3) return false;
    const int n = grid.Rows() - 2;
    if (n > MaxBracketEntries || !List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return false;
    const QString priority = d.Waku[size_t(d.CurWaku)].Priority;
    std::vector<Integer> seedPos;
    Sheed_Order(n, seedPos, priority);
    // A seed order that is short or points outside 1..n leaves the grid untouched; the check comes
    // before any change.
    if (seedPos.size() <= size_t(n)) return false;
    for (int s = 1; s <= n; ++s)
        if (seedPos[size_t(s)] < 1 || seedPos[size_t(s)] > n) return false;
    Integer q = 0, r = 0, byes = 0;
    Bracket_Size(n, q, r, byes);
    const std::vector<int> weights = Roster_Weights(n, seedPos);

    // From here on the grid is changed, so each refusal has to come before this line.
    grid.RemoveRow(grid.Rows() - 1);
    grid.SetCols(8);
    if (!spread) {
        arrangePlain(grid, n, seedPos);
        return true;
    }

    // Seeds as typed, within 1..n; repeats are settled in dealing order below.
    std::vector<int> typed(size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const auto s = Roster_SeedOf(grid.Text(i, RcSeed));
        if (s && *s >= 1 && *s <= n) typed[size_t(i)] = *s;
    }

    // The affiliation table: seeded rows by seed number, then the others.
    std::vector<AffilRec> table;
    {
        // The seeded rows are added in seed order, so table entries for seeded affiliations come
        // first.
        std::vector<int> rows;
        for (int i = 1; i <= n; ++i)
            if (typed[size_t(i)]) rows.push_back(i);
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return typed[size_t(a)] < typed[size_t(b)]; });
        for (int i : rows) Affil_Add(table, grid, i, typed[size_t(i)]);
        for (int i = 1; i <= n; ++i)
            if (!typed[size_t(i)]) Affil_Add(table, grid, i);
    }
    QHash<QString, int> affId;
    // Names are unique in the table, so each name maps to its one index.
    for (size_t a = 0; a < table.size(); ++a) affId.insert(table[a].Name, int(a));
    int maxCnt = 0;
    std::map<int, std::vector<PosRange>> sections;
    for (const AffilRec& a : table) {
        maxCnt = std::max(maxCnt, int(a.Count));
        // The sections are computed once for each distinct group size of 2 or more; size-1 groups
        // need none.
        if (a.Count >= 2 && !sections.count(a.Count))
            sections[a.Count] = Roster_Sections(n, a.Count, weights, priority);
    }

    // The work grid: the rows with their group keys, larger groups first,
    // then the group with the better seed, then by affiliation and row.
    work.SetRows(0);
    work.SetCols(10);
    work.SetRows(n + 1);
    // Column 0 of the work grid keeps the original list row through the sort.
    for (int i = 0; i <= n; ++i) {
        work.SetText(i, 0, QString::number(i));
        for (int c = RcNo; c <= RcMember; ++c) work.SetText(i, c, grid.Text(i, c));
    }
    for (int i = 1; i <= n; ++i) {
        const AffilRec& a = table[size_t(affId.value(grid.Text(i, RcSyozoku)))];
        // For example, a group of 3 whose best seed is 2 gets 99960002. An unseeded group of 3
        // gets 99969999, so it sorts after that group but before every group of 2.
        work.SetText(i, 7, digits(9999 - a.Count, 4) + digits(a.BestSeed, 4));
        work.SetText(i, 8, a.Name);
        work.SetText(i, 9, digits(i, 4));
    }
    work.SortRows(1, n, {7, 8, 9});

    // By work row: the list row, its affiliation and its seed (0 unseeded).
    std::vector<int> listRow(size_t(n) + 1), aff(size_t(n) + 1), seed(size_t(n) + 1, 0);
    std::vector<bool> seedUsed(size_t(n) + 1, false);
    std::vector<int> seededIn(table.size(), 0);
    int maxSeed = 0;
    // In work order, the first row holding a seed keeps it; a later row with the same seed is
    // unseeded.
    for (int i = 1; i <= n; ++i) {
        listRow[size_t(i)] = work.Text(i, 0).toInt();
        aff[size_t(i)] = affId.value(work.Text(i, 8));
        const int s = typed[size_t(listRow[size_t(i)])];
        if (s && !seedUsed[size_t(s)]) {
            seedUsed[size_t(s)] = true;
            seed[size_t(i)] = s;
            ++seededIn[size_t(aff[size_t(i)])];
            maxSeed = std::max(maxSeed, s);
        }
        work.SetText(i, RcSeed, seed[size_t(i)] ? QString::number(seed[size_t(i)]) : QString());
    }

    // Spare byes as extra seeds, one more per affiliation and cycle, largest
    // affiliations first.
    if (maxSeed < byes) {
        // Rounded up: byes divided by the number of affiliations.
        const int cycles = (byes + int(table.size()) - 1) / int(table.size());
        // From n = 8 up, at most n / 8 seeds in total, e.g. 5 for n = 40.
        const int limit = n < 8 ? int(byes) : std::min(int(byes), n / 8);
        int k = maxSeed;
        bool stop = false;
        for (int a = 1; a <= cycles && !stop; ++a) {
            int prev = -1;
            for (int i = 1; i <= n && !stop; ++i) {
                const int g = aff[size_t(i)];
                // Skipping an affiliation equal to prev gives each group at most one extra seed
                // per cycle, and seededIn stops a group that already has a seeds.
                if (seed[size_t(i)] || table[size_t(g)].Name.isEmpty() || g == prev) continue;
                if (seededIn[size_t(g)] >= a) continue;
                // Numbers go on from the largest typed seed; the first number past the limit ends
                // all cycles.
                if (++k > limit) {
                    stop = true;
                    break;
                }
                seed[size_t(i)] = k;
                ++seededIn[size_t(g)];
                work.SetText(i, RcSeed, QString::number(k));
                prev = g;
            }
        }
    }

    // Placement: at[p] is the list row at position p (0 free).
    std::vector<int> at(size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        if (seed[size_t(i)]) at[size_t(seedPos[size_t(seed[size_t(i)])])] = listRow[size_t(i)];
    // Each failed pass starts again from the seeds-only layout.
    const std::vector<int> snapshot = at;
    std::vector<int> affOfRow(size_t(n) + 1, -1);
    for (int i = 1; i <= n; ++i) affOfRow[size_t(listRow[size_t(i)])] = aff[size_t(i)];

    auto place = [&](int p, int row) { at[size_t(p)] = row; };
    // rr carries over between rows, groups and passes, so dealing resumes at the next section
    // rather than always at the first.
    int rr = 0;
    for (int pass = 1; pass <= 3; ++pass) {
        int firstFree = 1;
        for (int i = 1; i <= n; ++i) {
            if (seed[size_t(i)]) continue;
            const int g = table[size_t(aff[size_t(i)])].Count;
            // Rows whose affiliation has one member fill the leftmost free positions; firstFree
            // only moves right within a pass.
            if (g <= 1) {
                while (firstFree <= n && at[size_t(firstFree)]) ++firstFree;
                if (firstFree <= n) place(firstFree, listRow[size_t(i)]);
                continue;
            }
            const std::vector<PosRange>& list = sections[g];
            const int P = Pow2_Ceil(g);
            // 2P turns visit every section twice; if none has room, the row stays unplaced in this
            // pass.
            for (int turn = 0; turn < 2 * P; ++turn) {
                if (++rr > P) rr = 1;
                if (rr > int(list.size())) continue;   // no such section: the turn passes on
                const PosRange sec = list[size_t(rr - 1)];
                // Passes 1 and 2 avoid a section that already holds the same affiliation; pass 3
                // accepts any free place.
                if (pass < 3) {
                    bool same = false;
                    for (int p = sec.First; p <= sec.Last && !same; ++p)
                        same = at[size_t(p)] && affOfRow[size_t(at[size_t(p)])] == aff[size_t(i)];
                    if (same) continue;
                }
                int p = sec.First;
                while (p <= sec.Last && at[size_t(p)]) ++p;
                if (p > sec.Last) continue;
                place(p, listRow[size_t(i)]);
                break;
            }
        }
        // The passes stop as soon as every position holds a row.
        if (std::all_of(at.begin() + 1, at.end(), [](int v) { return v != 0; })) break;
        at = snapshot;
    }

    // Rows into position order.
    std::vector<int> posOf(size_t(n) + 1, 0);
    for (int p = 1; p <= n; ++p)
        if (at[size_t(p)]) posOf[size_t(at[size_t(p)])] = p;
    // Five digits are used; a row without a position reads 00000.
    for (int i = 1; i <= n; ++i) grid.SetText(i, 7, digits(posOf[size_t(i)], 5));
    grid.SortRows(1, n, {7});
    grid.SetCols(7);

    // The player list passes the same string as log and errLog, so clearing must happen before the
    // report is appended.
    if (errLog) errLog->clear();
    // The repair runs on the rows in position order; the report lists only the clashes left after
    // it.
    Roster_FixDup(n, maxCnt, weights, grid, priority);
    Roster_ReportDup(n, maxCnt, weights, log, grid, priority);
    return true;
}
