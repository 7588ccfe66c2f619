/*
 * Finds the sections of the current frame's bracket and spreads a table of items over one round's
 * sections. The sections helper reads the shown "L1" and "L3" lines of the current frame as
 * (round, size) pairs. Sections_FindRound counts sections per round to pick a round. The two
 * balance entry points pick a round R, take that round's section sizes as 1-based targets and let
 * balance swap marks inside the SectionTable until each section's count of marked items matches
 * its target. SectionTable keeps its cells in one flat vector, section-major.
 */
#include "entries/transfer/Sections.h"

#include <algorithm>

namespace {

struct Section {
    Integer Round = 0;
    int Size = 0;
};

// The current frame's sections in line order: shown "L1" and "L3" lines
// with a row list; the size is the number of rows the line joins.
std::vector<Section> sections(const Document& d)
{
    std::vector<Section> out;
    const int n = d.Counts.LineCounts[1];
    for (int i = 1; List_Has(d.LnItem, n, i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if ((l.Kind != QLatin1String("L1") && l.Kind != QLatin1String("L3")) || l.Waku != d.CurWaku
            || l.State != QLatin1String("0") || l.RowList.isEmpty())
            continue;
        // The round is the line's StepCount, and the size is the number of comma-separated fields
        // minus one: a row list "3,4,5" splits into 3 fields and gives size 2.
        out.push_back({l.StepCount, int(l.RowList.split(QLatin1Char(',')).size()) - 1});
    }
    return out;
}

// The tally runs over rounds 0 .. the right-hand rounds + 5; sections of a
// round beyond are left out.
int tallySize(const Document& d)
{
    // When RoundsR is 4 the tally has 10 slots, for rounds 0 through 9; a missing frame gives 6
    // slots, and the max keeps a negative sum at zero.
    const int r = List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)].RoundsR : 0;
    return std::max(0, r + 6);
}

std::vector<int> sizesOfRound(const std::vector<Section>& all, Integer R)
{
    // Slot 0 is a placeholder so that S[k] is the target of section k, counted from 1.
    std::vector<int> s{0};
    for (const Section& x : all)
        if (x.Round == R) s.push_back(x.Size);
    return s;
}

// Moves items from sections holding too many into sections holding too few,
// one item column at a time, for a fixed number of passes.
void balance(Integer N, SectionTable& T, Integer C, std::vector<int> S, int passes)
{
    // S is padded with zeros up to C + 1, so sections beyond the round's own count target zero
    // items.
    S.resize(size_t(std::max<int>(C, 0)) + 1, 0);
    std::vector<int> visit;
    // Only items with at least one unmarked cell are visited; an item marked in every section has
    // nowhere to move.
    for (int i = 1; i <= N; ++i)
        for (int k = 1; k <= C; ++k)
            if (T.Get(k, i).Mark == 0) {
                visit.push_back(i);
                break;
            }
    int position = 0;
    int cur = visit.empty() ? 1 : visit[0];
    std::vector<int> count(size_t(std::max<int>(C, 0)) + 1);
    // Each pass first recounts the marks of every section; once every count meets its target, the
    // remaining passes change nothing.
    for (int pass = 0; pass < passes; ++pass) {
        bool even = true;
        for (int k = 1; k <= C; ++k) {
            int c = 0;
            for (int i = 1; i <= N; ++i) c += T.Get(k, i).Mark != 0;
            count[size_t(k)] = c;
            even &= c == S[size_t(k)];
        }
        if (even) continue;
        int shortK = 0, fullK = 0;
        // At the current item, picks the first non-fixed section still below its target where the
        // item is unmarked and the first non-fixed section above its target where it is marked.
        for (int k = 1; k <= C && (!shortK || !fullK); ++k) {
            const SectionCell c = T.Get(k, cur);
            if (c.Fixed != 0) continue;
            if (!shortK && count[size_t(k)] < S[size_t(k)] && c.Mark == 0) shortK = k;
            if (!fullK && count[size_t(k)] > S[size_t(k)] && c.Mark != 0) fullK = k;
        }
        // Swapping the two cells moves the item from the full section to the short one, and cur
        // stays on the same item for the next pass; when no such pair exists, cur moves cyclically
        // to the next visited item.
        if (shortK && fullK) {
            const SectionCell a = T.Get(fullK, cur), b = T.Get(shortK, cur);
            T.Set(fullK, cur, b);
            T.Set(shortK, cur, a);
        } else {
            position = visit.empty() ? 0 : (position + 1) % int(visit.size());
            cur = visit.empty() ? 1 : visit[size_t(position)];
        }
    }
}

}   // namespace

void SectionTable::Resize(int sections, int items)
{
    // Negative sizes clamp to zero, and every cell is reset to unmarked and not fixed.
    Sections = std::max(0, sections);
    Items = std::max(0, items);
    Cells.assign(size_t(Sections) * size_t(Items), SectionCell{});
}

SectionCell SectionTable::Get(int k, int i) const
{
    // A cell outside the table reads as {0, 1}, unmarked and fixed, so balance never selects it.
    if (!Has(k, i)) return {0, 1};
    return Cells[size_t(k - 1) * size_t(Items) + size_t(i - 1)];
}

void SectionTable::Set(int k, int i, SectionCell c)
{
    if (Has(k, i)) Cells[size_t(k - 1) * size_t(Items) + size_t(i - 1)] = c;
}

void Sections_FindRound(const Document& d, Integer count, Integer& round, Integer& sectionsOut)
{
    std::vector<int> tally(size_t(tallySize(d)), 0);
    int maxRound = 0;
    for (const Section& s : sections(d)) {
        if (s.Round < 0 || s.Round >= int(tally.size())) continue;
        ++tally[size_t(s.Round)];
        maxRound = std::max<int>(maxRound, s.Round);
    }
    // The first loop looks for a round from 3 upward with exactly `count` sections.
    round = 3;
    sectionsOut = 1;
    for (int i = 3; i <= maxRound; ++i)
        if (tally[size_t(i)] == count) {
            round = Integer(i);
            sectionsOut = count;
            return;
        }
    // Otherwise it takes the first round whose previous round has more than `count` sections while
    // this round has at least `count`: with tally[3] = 8, tally[4] = 6 and count 5, the result is
    // round 4 with 6 sections.
    for (int i = 3; i <= maxRound; ++i)
        if (tally[size_t(i - 1)] > count && tally[size_t(i)] >= count) {
            round = Integer(i);
            sectionsOut = Integer(tally[size_t(i)]);
            return;
        }
}

void Sections_Balance(const Document& d, Integer N, SectionTable& T, Integer& C, Integer& R)
{
    // R comes from N only when N is 1 to 4; for any other N the caller's R is kept.
    if (N == 1 || N == 2) R = N;
    else if (N == 3 || N == 4) R = 3;
    const std::vector<int> S = sizesOfRound(sections(d), R);
    const int m = int(S.size()) - 1;
    // C is raised to at least the number of sections in round R and to N; it is never lowered.
    C = Integer(std::max<int>(std::max<int>(C, m), N));
    balance(N, T, C, S, 600);
}

void Sections_BalanceAuto(const Document& d, Integer N, SectionTable& T)
{
    const std::vector<Section> all = sections(d);
    Integer R = 3;
    if (N == 1 || N == 2) {
        R = N;
    } else if (N == 3 || N == 4) {
        R = 3;
    } else {
        // W holds the largest section size of each round. The round chosen is the first one from 3
        // upward with W[i−1] + 1 ≤ N ≤ W[i] + 1: W[2] = 2, W[3] = 4 and N = 5 give round 3. R
        // stays 3 when no round fits.
        std::vector<int> W(size_t(tallySize(d)), 0);
        int maxRound = 0;
        for (const Section& s : all) {
            if (s.Round < 0 || s.Round >= int(W.size())) continue;
            W[size_t(s.Round)] = std::max(W[size_t(s.Round)], s.Size);
            maxRound = std::max<int>(maxRound, s.Round);
        }
        for (int i = 3; i <= maxRound; ++i)
            if (W[size_t(i - 1)] + 1 <= N && N <= W[size_t(i)] + 1) {
                R = Integer(i);
                break;
            }
    }
    const std::vector<int> S = sizesOfRound(all, R);
    const int m = int(S.size()) - 1;
    // The table itself is not resized here: sections beyond T.Sections read as fixed.
    const Integer C = Integer(std::max(std::max(T.Sections, m), int(N)));
    balance(N, T, C, S, 700);
}
