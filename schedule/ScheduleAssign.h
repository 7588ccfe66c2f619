// Places and start times for the matches of a frame range, one schedule
// block (a date, its rounds, its places and start times) at a time. A match
// is found by the line that rises out of it; each place plays a sub-tree when
// the bracket divides evenly among the places, otherwise the places share
// each round; no match starts before the matches that feed it, and the final
// of a two-sided frame is placed through its winner box.
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"
#include "schedule/ScheduleLists.h"
#include "schedule/ScheduleTable.h"

#include <vector>

// The lines that start in one round: L1 lines that are live and L3 lines in
// any state, in list order.
struct RoundLineSet {
    Integer Count = 0;
    std::vector<Long> Lines;
};
// Indexed by round, 0 .. the first frame's left round count + 10.
using RoundTable = std::vector<RoundLineSet>;

// One placed match: its outgoing line, the line out of the match its winner
// plays next (0 none), open (0) or dropped (2), and its slot.
struct MatchSlot {
    Long OutLine = 0;
    Long NextLine = 0;
    Integer Status = 0;
    Integer TimeNo = 0;
    Integer PlaceNo = 0;
};

// The taken cells of one block: one per start time and place.
class SlotGrid {
public:
    SlotGrid(int times, int places) : times_(times), places_(places), cells_(size_t(times) * size_t(places), 0) {}
    int Times() const { return times_; }
    int Places() const { return places_; }
    bool In(int t, int p) const { return t >= 0 && t < times_ && p >= 0 && p < places_; }
    // A cell outside the grid counts as free.
    bool Free(int t, int p) const { return !In(t, p) || cells_[at(t, p)] == 0; }
    void Mark(int t, int p)
    {
        if (In(t, p)) cells_[at(t, p)] = 1;
    }
    void Clear(int t, int p)
    {
        if (In(t, p)) cells_[at(t, p)] = 0;
    }

private:
    size_t at(int t, int p) const { return size_t(t) * size_t(places_) + size_t(p); }
    int times_, places_;
    std::vector<char> cells_;
};

// Per bracket line: the latest time number of a match that feeds the match
// out of which the line rises; -1 none.
using LineTimes = std::vector<Long>;

RoundTable Schedule_RoundLines(const Document& d, int first, int last);

// Schedules one block over frames first..last and writes its schedule
// texts. The surface carries the match-number font. A block without places,
// or a range without bracket lines, schedules nothing.
void Schedule_Assign(Document& d, ScheduleBlock& block, MeasureSurface& surface, int first, int last,
    const RoundTable& table, bool showPlaces, bool showTimes);

// The smallest free time number at a place; 0 when none is free.
int Schedule_FirstFreeTime(const SlotGrid& grid, int place);
void MatchSlots_Append(std::vector<MatchSlot>& list, Long outLine, Long nextLine);
// Finds and places, round by round from r1 to r2, the matches over the
// slots of the group's lines.
void Schedule_AssignGroup(const Document& d, const std::vector<Long>& group, int& timePtr, int& placePtr, int r1,
    int r2, std::vector<MatchSlot>& list, SlotGrid& grid, LineTimes& lineTime);
// Places a match at the place pointer, after the time pointer: a match some
// other place already holds moves after this place's pointer (keeping its
// place) or stays where it is.
void Schedule_PlaceMatch(std::vector<MatchSlot>& list, Long outLine, Long nextLine, int& timePtr, int placePtr,
    SlotGrid& grid, LineTimes& lineTime);
// The first time from the pointer at which the place is free and every
// feeding match has been played; past the time list when there is none.
void Schedule_FindTime(
    SlotGrid& grid, LineTimes& lineTime, const MatchSlot& match, int& timePtr, int place, int entryPlace);
// One schedule text per open match of the list.
void Schedule_EmitTexts(
    Document& d, const std::vector<MatchSlot>& list, MeasureSurface& surface, const ScheduleTextParts& parts);
// The finals of two-sided frames, at their winner boxes.
void Schedule_TwoSidedFinal(Document& d, const ScheduleBlock& block, MeasureSurface& surface, int first, int last,
    SlotGrid& grid, const ScheduleTextParts& parts);
// The latest time number among the live schedule texts of the matches that
// feed a winner box; -1 none.
int Schedule_LatestTime(const Document& d, const LineItem& box);
// The first free cell from (t, p) on, the next place's times after the last
// time; nothing marked (p past the places, t 0) when none is left.
void Schedule_FindFreeSlot(SlotGrid& grid, int& t, int& p);
