// The matches of one round of one frame, as the match-card and match-list
// exports need them: one descriptor per name row, the match number from the
// chart's match-number texts and, for the list, time and place from the
// schedule texts. Derived from the bracket lines alone; nothing is changed.
// A side is decided by its line's WinRow, the entrant row that result entry
// writes and the deletion of results clears (Row may keep an old winner).
#pragma once

#include "model/Records.h"
#include "model/Table.h"

#include <QString>
#include <vector>

struct Document;

// Text indexes by (row, round, frame): the index in ToItem, 0 none.
using TextKeyIndex = Table<Integer, 3>;

// ---- what both exports go through ------------------------------------------

// Whether frame f exists and is shown (state "0").
bool Export_Live(const Document& d, int f);
// The highest round count (left side) of the shown frames.
int Export_MaxRounds(const Document& d);
// The frames in export order: the shown block frames of each group id (empty
// for an id without one), then each shown final or placement frame alone.
std::vector<std::vector<int>> Export_FrameGroups(const Document& d);

// ---- the card window's copy ------------------------------------------------

// ToIndex from the "TO" texts not deleted (hidden and empty ones included).
void MatchNo_IndexCards(const Document& d, TextKeyIndex& toIndex);

struct CardSlots {
    std::vector<QString> SlotDesc;   // rows 1..E: "*", "a,b" ("0" undecided), "-x0"
    std::vector<QString> SlotMatchNo;
};
// Matches of round r of frame f (LineIndex must be current).
void Match_SlotsCards(const Document& d, const TextKeyIndex& toIndex, int r, int f, CardSlots& out);

// ---- the list window's copy ------------------------------------------------

// ToIndex and TyIndex from the "TO" and "TY" texts not deleted and not empty.
void MatchNo_IndexList(const Document& d, TextKeyIndex& toIndex, TextKeyIndex& tyIndex);

// The row lists of the bracket lines for one export, with the rows knocked
// out so far. A knocked-out row is marked once per frame instead of being cut
// out of the lists of every later winner line: the lists read the same.
struct RowListTable {
    std::vector<QString> Lists;           // by line of LnItem: its RowList without the final ","
    std::vector<std::vector<char>> Out;   // by frame, by row: knocked out
    // The rows of line k still in contention, in order.
    std::vector<int> Rows(int k, int frame) const;
};
RowListTable RowListTable_Make(const Document& d);

struct ListSlots {
    std::vector<QString> SlotDesc;   // rows 1..E: "*", sides joined by "," (undecided: rows joined by " "), ""
    std::vector<QString> SlotMatchNo;
    std::vector<QString> SlotTime;
    std::vector<QString> SlotPlace;
};
// Matches of round r of frame f; rounds of one frame asked in ascending order
// with the same table.
void Match_SlotsList(const Document& d, const TextKeyIndex& toIndex, const TextKeyIndex& tyIndex, int r, int f,
    RowListTable& table, ListSlots& out);
// The lines of a schedule text: those holding ":" to the time, others to the place.
void TimePlace_Split(const QString& text, QString& time, QString& place);
