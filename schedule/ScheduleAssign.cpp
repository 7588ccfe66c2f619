/*
 * Gives matches a time and a place on a grid of times by places taken from a block's lists.
 * Schedule_Assign either hands whole sub-trees to places, or splits each round's next-round lines
 * into runs per place. Schedule_AssignGroup then walks each group's rounds and places each match
 * through Schedule_PlaceMatch and Schedule_FindTime. lineTime holds, for each line, the latest
 * time of a match that feeds it, so a match is placed only after its feeders. The kept MatchSlots
 * become texts in Schedule_EmitTexts, and the final boxes of a two-sided frame are placed last.
 */
#include "schedule/ScheduleAssign.h"

#include "model/Indexes.h"
#include "model/Kinds.h"

#include <algorithm>

namespace {

// The slots of a comma list ("3,4,"), in order.
template <class F> void forEachSlot(const QString& rows, F f)
{
    // Collects digits and ignores every other character except the comma. Empty entries are
    // skipped, so "12,,5" yields 12 and then 5.
    int v = 0;
    bool any = false;
    for (QChar c : rows) {
        if (c == QLatin1Char(',')) {
            if (any) f(v);
            v = 0;
            any = false;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            v = v * 10 + (c.unicode() - '0');
            any = true;
        }
    }
    if (any) f(v);
}

const LineItem* lineOf(const Document& d, Long i)
{
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

Long lineTimeOf(const LineTimes& lt, Long line)
{
    // -1 means no time has been recorded, or the line is outside the table.
    return line >= 0 && size_t(line) < lt.size() ? lt[size_t(line)] : -1;
}

void lineTimeRaise(LineTimes& lt, Long line, int t)
{
    if (line > 0 && size_t(line) < lt.size() && lt[size_t(line)] < t) lt[size_t(line)] = t;
}

// Flags over the bracket lines, cleared between rounds by the lines set.
class LineFlags {
public:
    // Clear resets only the flags that Set turned on, so the cost of clearing between rounds
    // follows the number of lines set.
    explicit LineFlags(size_t n) : on_(n, 0) {}
    bool Test(Long i) const { return i >= 0 && size_t(i) < on_.size() && on_[size_t(i)]; }
    void Set(Long i)
    {
        if (i < 0 || size_t(i) >= on_.size() || on_[size_t(i)]) return;
        on_[size_t(i)] = 1;
        set_.push_back(i);
    }
    void Clear()
    {
        for (Long i : set_) on_[size_t(i)] = 0;
        set_.clear();
    }

private:
    std::vector<char> on_;
    std::vector<Long> set_;
};

}   // namespace

RoundTable Schedule_RoundLines(const Document& d, int first, int last)
{
    // The table is sized from the first frame's RoundsL plus 10. Lines of later rounds are
    // dropped.
    const int top = List_Has(d.Waku, d.Counts.WakuCount, first) ? d.Waku[size_t(first)].RoundsL + 10 : 10;
    RoundTable table(size_t(std::max(top, 0)) + 1);
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku < first || l.Waku > last) continue;
        // Keeps L1 lines in state '0', and L3 lines in any state.
        if (!(KindIs(l.Kind, "L1") && CharIs(l.State, '0')) && !KindIs(l.Kind, "L3")) continue;
        const int r = l.Round;
        if (r == 0 || r < 0 || size_t(r) >= table.size()) continue;
        ++table[size_t(r)].Count;
        table[size_t(r)].Lines.push_back(Long(i));
    }
    return table;
}

int Schedule_FirstFreeTime(const SlotGrid& grid, int place)
{
    // A place out of range, or with no free time, gives 0.
    if (place < 0 || place >= grid.Places()) return 0;
    for (int t = 0; t < grid.Times(); ++t)
        if (grid.Free(t, place)) return t;
    return 0;
}

void MatchSlots_Append(std::vector<MatchSlot>& list, Long outLine, Long nextLine)
{
    // A new entry starts with status 0, time 0 and place 0, and the caller fills in the place and
    // time.
    list.push_back(MatchSlot{outLine, nextLine, 0, 0, 0});
}

void Schedule_FindTime(
    SlotGrid& grid, LineTimes& lineTime, const MatchSlot& match, int& timePtr, int place, int entryPlace)
{
    const int last = grid.Times() - 1;
    int t = timePtr;
    for (;;) {
        // The slot must be free at `place`, and the match's line out must have a recorded time
        // strictly before `t`. An OutLine of 0 skips this second test.
        if (grid.Free(t, place) && (match.OutLine == 0 || lineTimeOf(lineTime, match.OutLine) < t)) {
            // The booking goes to entryPlace. When that differs from `place`, the tested cell is
            // cleared.
            if (entryPlace == place) {
                grid.Mark(t, place);
            } else {
                grid.Mark(t, entryPlace);
                grid.Clear(t, place);
            }
            lineTimeRaise(lineTime, match.NextLine, t);
            timePtr = t;
            return;
        }
        ++t;
        // Past the last time, `t` equals Times(), which is beyond the list.
        if (t > last) {
            // No time left: the match goes past the time list, and so does
            // every match it feeds.
            lineTimeRaise(lineTime, match.NextLine, t);
            timePtr = t;
            return;
        }
    }
}

void Schedule_PlaceMatch(std::vector<MatchSlot>& list, Long outLine, Long nextLine, int& timePtr, int placePtr,
    SlotGrid& grid, LineTimes& lineTime)
{
    int place = placePtr;
    bool remembered = false;
    for (MatchSlot& e : list) {
        if (e.Status != 0 || e.OutLine != outLine) continue;
        if (timePtr >= e.TimeNo) {
            e.Status = 2;
            if (!remembered) {
                remembered = true;
                place = e.PlaceNo;
            }
        } else {
            return;   // the place that holds it keeps it
        }
    }
    MatchSlots_Append(list, outLine, nextLine);
    list.back().PlaceNo = Integer(place);
    // The free-slot search runs at placePtr, while the booking lands at the place that was lent,
    // if any.
    Schedule_FindTime(grid, lineTime, list.back(), timePtr, placePtr, place);
    list.back().TimeNo = Integer(std::clamp(timePtr, -32768, 32767));
}

void Schedule_AssignGroup(const Document& d, const std::vector<Long>& group, int& timePtr, int& placePtr, int r1,
    int r2, std::vector<MatchSlot>& list, SlotGrid& grid, LineTimes& lineTime)
{
    // Every slot of every line in the group, paired with that line's frame.
    std::vector<std::pair<int, int>> cells;   // (slot, frame)
    for (Long i : group)
        if (const LineItem* l = lineOf(d, i)) forEachSlot(l->RowList, [&](int s) { cells.emplace_back(s, l->Waku); });
    const size_t n = size_t(d.Counts.LineCounts[1]) + 1;
    LineFlags outTaken(n), partTaken(n);
    std::vector<std::pair<Long, Long>> all, twoRound, other;
    for (int k = r1; k <= r2; ++k) {
        all.clear();
        twoRound.clear();
        other.clear();
        outTaken.Clear();
        partTaken.Clear();
        for (const auto& cell : cells) {
            const int s = cell.first, f = cell.second;   // a lambda below uses f
            // For slot `s` in round `k`, the line at round k+1 leads out of its match, and the
            // line at k+2 is the one the winner feeds.
            const Long out = d.LineIndex.Get(f, int(LkRound), k + 1, s);
            const Long next = d.LineIndex.Get(f, int(LkRound), k + 2, s);
            // outTaken stops two slots of one match from placing it twice in a round.
            if (out == 0 || outTaken.Test(out)) continue;
            outTaken.Set(out);
            const LineItem* o = lineOf(d, out);
            if (!o) continue;
            bool any = false, allTwo = true;
            // The step-k lines under the match are its parts. partTaken counts each part once. A
            // match is two-round only when every part spans exactly two rounds (StepCount - Round
            // + 1 == 2).
            forEachSlot(o->RowList, [&](int t) {
                const Long part = d.LineIndex.Get(f, int(LkStep), k, t);
                if (part == 0 || partTaken.Test(part)) return;
                partTaken.Set(part);
                any = true;
                const LineItem* p = lineOf(d, part);
                if (!p || p->StepCount - p->Round + 1 != 2) allTwo = false;
            });
            // A match whose parts were all taken already is skipped.
            if (!any) continue;
            (allTwo ? twoRound : other).emplace_back(out, next);
            all.emplace_back(out, next);
        }
        // One match of winners among matches of entries that skip a round
        // goes in the middle of them.
        std::vector<std::pair<Long, Long>> order;
        // For example, with 5 matches of which 4 are two-round, h = 2 and the order is T0, T1, O,
        // T2, T3. Because `all` has at least two entries, the single other match is always
        // inserted.
        if (other.size() == 1 && all.size() > 1) {
            const size_t h = all.size() / 2;
            for (size_t j = 0; j < twoRound.size(); ++j) {
                order.push_back(twoRound[j]);
                if (j + 1 == h) order.push_back(other[0]);
            }
        } else {
            order = all;
        }
        // timePtr carries from one match to the next and across rounds, so each search starts at
        // the previous match's time.
        for (const auto& [out, next] : order) Schedule_PlaceMatch(list, out, next, timePtr, placePtr, grid, lineTime);
    }
}

void Schedule_EmitTexts(
    Document& d, const std::vector<MatchSlot>& list, MeasureSurface& surface, const ScheduleTextParts& parts)
{
    for (const MatchSlot& e : list) {
        // Superseded entries (status 2) produce no text.
        if (e.Status != 0) continue;
        const LineItem* l = lineOf(d, e.OutLine);
        if (!l) continue;
        const LineItem out = *l;
        // The text's round is one below the round of the line out.
        Schedule_AddText(d, Integer(out.Round - 1), out.Waku, e.PlaceNo, e.TimeNo, out, surface, parts);
    }
}

int Schedule_LatestTime(const Document& d, const LineItem& box)
{
    // A deleted box gives -1.
    if (CharIs(box.State, '2')) return -1;
    int latest = -1;
    for (int i = 1; List_Has(d.ToItem, d.Counts.KindCounts[3], i); ++i) {
        const TextItem& t = d.ToItem[size_t(i)];
        if (!KindIs(t.Kind, "TY") || CharIs(t.State, '2') || t.Waku != box.Waku) continue;
        // Takes the latest TimeNo among the live TY texts of the box's frame and pair in round
        // StepCount - 1.
        if (t.Round != box.StepCount - 1 || t.PairNo != box.PairNo) continue;
        if (const ScheduleSlot* s = ScheduleTable_Get(d, t.ScheduleNo)) latest = std::max<int>(latest, s->TimeNo);
    }
    return latest;
}

void Schedule_FindFreeSlot(SlotGrid& grid, int& t, int& p)
{
    for (;;) {
        // Once past the last place, `t` becomes 0 and nothing is marked.
        if (p < 0 || p >= grid.Places()) {
            t = 0;
            return;
        }
        // When the times run out, the search moves to the next place and starts again from time 0.
        if (t >= grid.Times()) {
            ++p;
            t = 0;
            continue;
        }
        if (grid.Free(t, p)) {
            grid.Mark(t, p);
            return;
        }
        ++t;
    }
}

void Schedule_TwoSidedFinal(Document& d, const ScheduleBlock& block, MeasureSurface& surface, int first, int last,
    SlotGrid& grid, const ScheduleTextParts& parts)
{
    // Only applies when the first frame is two-sided and the block has its final flag set.
    if (!List_Has(d.Waku, d.Counts.WakuCount, first) || !CharIs(d.Waku[size_t(first)].Type, '3') || !block.FinalFlag)
        return;
    std::vector<int> boxes;
    for (int f = first; f <= last; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f) || !CharIs(d.Waku[size_t(f)].State, '0')) continue;
        for (int b = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], b); ++b)
            if (d.BvItem[size_t(b)].Waku == f && !CharIs(d.BvItem[size_t(b)].State, '2')) boxes.push_back(b);
    }
    if (boxes.empty() || block.PlaceCount < 1) return;
    // When the block starts at RoundsL, each place starts at time 0. Otherwise it starts at its
    // first free time, and each box then waits until after its latest feeding TY time.
    const bool fromStart = block.FromRound == d.Waku[size_t(first)].RoundsL;
    // For example, 5 boxes and 2 places give 2 per place, so the fifth box moves on to p = 2.
    const int perPlace = std::max<int>(1, int(boxes.size()) / block.PlaceCount);
    int t = 0, p = -1, counter = perPlace;
    for (int b : boxes) {
        const LineItem box = d.BvItem[size_t(b)];
        if (counter == perPlace) {
            counter = 0;
            ++p;
            t = fromStart ? 0 : Schedule_FirstFreeTime(grid, p);
        }
        if (!fromStart) {
            const int latest = Schedule_LatestTime(d, box);
            if (latest != -1) t = latest + 1;
        }
        Schedule_FindFreeSlot(grid, t, p);
        // The text's round is the RoundsL of the box's own frame, and 0 for a frame not in the
        // list.
        const Integer round = List_Has(d.Waku, d.Counts.WakuCount, box.Waku) ? d.Waku[size_t(box.Waku)].RoundsL : 0;
        Schedule_AddText(
            d, round, box.Waku, Integer(std::min(p, 32767)), Integer(std::min(t, 32767)), box, surface, parts);
        ++counter;
    }
}

void Schedule_Assign(Document& d, ScheduleBlock& block, MeasureSurface& surface, int first, int last,
    const RoundTable& table, bool showPlaces, bool showTimes)
{
    ScheduleTextParts parts;
    parts.PlaceItems = block.Lines.split(QLatin1Char('\n'));
    parts.TimeItems = block.TimeLines.split(QLatin1Char('\n'));
    parts.ShowPlaces = showPlaces;
    parts.ShowTimes = showTimes;
    // A block without a place schedules nothing.
    const int P = block.PlaceCount;
    if (P < 1) return;
    int top = -1;
    for (int r = int(table.size()) - 1; r >= 0; --r)
        if (table[size_t(r)].Count != 0) {
            top = r;
            break;
        }
    // With no lines in any round there is nothing to schedule.
    if (top < 0) return;

    SlotGrid grid(int(parts.TimeItems.size()), int(parts.PlaceItems.size()));
    // One entry per bracket line, where -1 means no time yet.
    LineTimes lineTime(size_t(d.Counts.LineCounts[1]) + 1, -1);
    std::vector<MatchSlot> list;

    // Sub-trees when the top round divides among the places, or a lower
    // round has one line per place.
    int target = -1, chunk = 1;
    const int C = table[size_t(top)].Count;
    // For example, C = 8 and P = 4 give sub-trees of 2 top lines each. C = 6 and P = 4 find no
    // target and fall back to round by round. When P >= C, the search looks from the top down to
    // round 2 for a round whose count equals P.
    if (P < C) {
        if (C % P == 0) {
            target = top;
            chunk = C / P;
        }
    } else {
        for (int r = int(table.size()) - 1; r >= 2; --r)
            if (table[size_t(r)].Count != 0 && table[size_t(r)].Count == P) {
                target = r;
                break;
            }
    }

    if (target >= 0) {
        const std::vector<Long>& lines = table[size_t(target)].Lines;
        int n = 0;
        // The n-th run of `chunk` consecutive lines goes to place n, with times starting at -1.
        for (size_t i = 0; i < lines.size(); i += size_t(chunk), ++n) {
            const std::vector<Long> group(
                lines.begin() + long(i), lines.begin() + long(std::min(lines.size(), i + size_t(chunk))));
            int t = -1, p = n;
            Schedule_AssignGroup(d, group, t, p, block.FromRound, block.ToRound, list, grid, lineTime);
        }
    } else {
        // With FinalFlag set, the last round is left for Schedule_TwoSidedFinal.
        const int lastRound = block.FinalFlag ? block.ToRound - 1 : block.ToRound;
        for (int k = block.FromRound; k <= lastRound; ++k) {
            if (k + 1 < 0 || size_t(k + 1) >= table.size()) continue;   // beyond the table: not scheduled
            const RoundLineSet& next = table[size_t(k + 1)];
            const int M = next.Count;
            // The M lines of the next round are split over U = min(P, M) places. For example, M =
            // 7 and P = 3 give q = 2 and r = 1, so odd rounds get {3, 2, 2} and even rounds get
            // {2, 2, 3}. When M < P, each place gets one line.
            const int U = std::min(P, M);
            int q = 1, r = 0;
            if (M >= P) {
                q = M / P;
                r = M % P;
            }
            std::vector<int> per(size_t(std::max(U, 0)), 0);
            // Odd rounds give the extra matches to the first places, even
            // rounds to the last.
            for (int j = 0; j < U; ++j) {
                const int place = k % 2 == 1 ? j : U - 1 - j;
                per[size_t(place)] = r > 0 ? q + 1 : q;
                --r;
            }
            size_t at = 0;
            int p = -1;
            // Each place takes the next consecutive run of lines, and the places are numbered from
            // 0.
            for (int place = 1; place <= U; ++place) {
                if (place > M || at >= next.Lines.size()) continue;
                const size_t end = std::min(next.Lines.size(), at + size_t(per[size_t(place - 1)]));
                const std::vector<Long> group(next.Lines.begin() + long(at), next.Lines.begin() + long(end));
                at = end;
                ++p;
                // The search for a place starts one below that place's first free time.
                int t = Schedule_FirstFreeTime(grid, p) - 1;
                Schedule_AssignGroup(d, group, t, p, k, k, list, grid, lineTime);
            }
        }
    }
    Schedule_EmitTexts(d, list, surface, parts);
    // The final runs after the other texts are made, so it sees the grid cells the groups marked.
    Schedule_TwoSidedFinal(d, block, surface, first, last, grid, parts);
}
