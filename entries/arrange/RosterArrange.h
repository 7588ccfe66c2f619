// Roster arrangement: puts the data rows of a roster grid into bracket
// position order (seeds at their seed positions, the others filling the rest),
// optionally spreading the members of one affiliation over the bracket with
// the spare byes going to the largest affiliations as extra seeds; then the
// repair and the report of the affiliation clashes that remain.
#pragma once

#include "entries/arrange/RosterGrid.h"
#include "model/Document.h"

#include <QString>
#include <vector>

// One affiliation of the roster: its text, member count and smallest seed
// (NoSeed when none of its members is seeded).
struct AffilRec {
    QString Name;
    Integer Count = 0;
    Integer BestSeed = 0;
};
constexpr Integer NoSeed = 9999;

// A range of bracket positions, first..last.
struct PosRange {
    Integer First = 0;
    Integer Last = 0;
};

// Counts the row into the table entry of its affiliation (column 所属),
// appending the entry when the affiliation is new. seed is the row's seed
// number, or NoSeed when the row counts as unseeded.
void Affil_Add(std::vector<AffilRec>& table, const FlexGrid& grid, int row, int seed = NoSeed);
// The member count of the affiliation name, 0 when the table lacks it.
Integer Affil_Count(const QString& name, const std::vector<AffilRec>& table);

// The bracket weights of n positions: 2 at the positions of seeds
// 1..byes (the entries that skip the first round), 1 elsewhere; index 1..n.
std::vector<int> Roster_Weights(int n, const std::vector<Integer>& seedPos);

// The sections over which the members of a group of size g are dealt, in
// dealing order: positions 1..n cut into Pow2_Ceil(g) runs of equal weight
// (fewer when a weight-2 position steps over a cut). Empty when n or g is 0.
// priority: the frame's seed priority ("0" seeds first, "1" match order first).
std::vector<PosRange> Roster_Sections(int n, int g, const std::vector<int>& weights, const QString& priority);

// Exchanges, in each section (for the largest group size maxCnt), one member
// of a clashing pair of equal affiliations with an unseeded entry of another
// section that brings no clash of its own. The grid's rows 1..n are in
// position order.
void Roster_FixDup(int n, int maxCnt, const std::vector<int>& weights, FlexGrid& grid, const QString& priority);
// Appends one line "j ：k 重複" per clash that remains (lines joined by CR).
// True when no line was written.
bool Roster_ReportDup(
    int n, int maxCnt, const std::vector<int>& weights, QString& log, FlexGrid& grid, const QString& priority);

// Arranges a roster grid (headings, rows 1..n, a trailing blank row; n from 1
// to 2048) by the seed order of the current frame:
//  - spread on: the blank row is taken off, rows 1..n come out in position
//    order with seven columns; the clashes that remain after the repair are
//    reported into log, and errLog (the player list's error log, when given)
//    is emptied first. A ｼｰﾄﾞ cell that is no seed of 1..n, or repeats a seed
//    an earlier row holds, is arranged as unseeded and keeps its text.
//  - spread off: the blank row is taken off, column 7 holds each row's
//    position as four digits and the rows are in position order; log is
//    untouched.
// work is the scratch table (row copies, keys and extra seeds stay in it).
// False, with nothing changed, when the grid has no data row, more than 2048
// or there is no current frame.
bool Roster_Arrange(
    const Document& d, FlexGrid& grid, FlexGrid& work, int spread, QString& log, QString* errLog = nullptr);
