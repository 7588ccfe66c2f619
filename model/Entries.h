// Entry records of a bracket: created in seed order with their byes, cut into
// the blocks and pages of a frame group, and stored into the document; plus the
// frame-list queries the same callers use.
#pragma once

#include "model/BlockTable.h"
#include "model/Document.h"

#include <QString>
#include <vector>

// The largest entry count a bracket can hold.
constexpr int MaxBracketEntries = 2048;
// The most rounds a side of a frame takes (回戦数 accepts 1..20).
constexpr int MaxBracketRounds = 20;

// Fills list(1..n) with the n records of one bracket in seed order: record r
// has number and row r and the frame's number; the best `byes` seeds get line
// step count 2. base and byes receive the bracket base and bye count. More
// than 2048 entries are refused (false) before anything changes.
bool Entries_Create(int n, std::vector<EntryRec>& list, Integer& base, Integer& byes, const WakuRec& frame);

// Cuts the frame's entries into blocks: table(page, pair, side) counts the
// entries of each block, and each record gets its page (in the frame field),
// its number and its row on that page. Mode 2 creates the records afresh;
// mode 1 keeps the caller's records (and their step counts) when it has any.
// False (nothing changed) when the frame has more than 2048 entries.
bool Entries_Distribute(const WakuRec& frame, BlockTableT& table, std::vector<EntryRec>& list, int mode);

// Appends src(1..) to dest.
void Entries_Append(std::vector<EntryRec>& dest, const std::vector<EntryRec>& src);

// Replaces the records of the frames first..max(oldLast, newLast) in EntryList
// by new records for first..newLast, block by block as BlockTable counts them,
// taking the step counts of list in order.
void Entries_Store(Document& d, const std::vector<EntryRec>& list, int first, int oldLast, int newLast);

// Clears the elements of the frames with entries in first..oldLast, then
// distributes the frame's entries and stores them.
void BlockTable_Build(Document& d, const WakuRec& frame, int first, int oldLast, int newLast,
    std::vector<EntryRec>& list, BlockTableT& table, bool keepResults);

// Frames p..q (any state) with entries, as a comma list of frame numbers.
QString WakuList_WithEntries(const Document& d, int p, int q);
// The frames of group g that are not deleted, as a comma list.
QString WakuGroup_List(const Document& d, Integer g);
// The highest group id of the frames that are not deleted (0 when none).
Integer WakuGroup_Max(const Document& d);
