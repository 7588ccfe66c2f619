// Placement-match frames (決定戦) of a frame group: inserted beside the bracket,
// built with their rows, size, lines and heading, and filled with the losers
// of their source round or the labels of its undecided matches.
#pragma once

#include "model/Document.h"

#include <QString>
#include <QStringList>
#include <vector>

// The rows of one fill: Kind "1" a decided loser (Ref "frame,row"), "2" an
// undecided match (Ref its label followed by "の敗者"); rows 1..N.
struct LoserRow {
    QString Kind;
    QString Ref;
};
using LoserList = std::vector<LoserRow>;

// The caption and heading of a placement level (3, 5, 7, 12; "" otherwise):
// also the items of the main window's 決定戦挿入 submenu.
QString PlayoffWaku_Caption(int level);

// Source level ("0" the block frames, "5" the fifth-place frame) and round
// size N of a placement level.
void PlayoffWaku_Source(int level, QString& source, int& n);
// Fills placement frame p with the losers of its source round.
void PlayoffWaku_FillLosers(Document& d, int p);
// Examines round r of frame f: counts its participants and appends its
// decided losers and labelled undecided matches to list.
void PlayoffWaku_CollectLosers(
    Document& d, int f, int r, int& participants, int& used, LoserList& list, const Table<Integer, 3>& index);
// The label of a match from its match-number text.
QString PlayoffWaku_MatchLabel(const Document& d, const TextItem& x);
// Writes rows 1..n of list into placement frame p.
void PlayoffWaku_PutLosers(Document& d, int n, const LoserList& list, int p);

// Entry count and round count of a level (unchanged for another level).
void PlayoffWaku_LevelSize(int level, Integer& entries, Integer& rounds);
// Replaces the level-L frame of block frame b's group by a new one at the last
// mouse press on the current page. b = 0 does nothing.
void PlayoffWaku_Insert(Document& d, int b, int level);
// Rebuilds rows, size, lines, losers and heading of placement frame f.
void PlayoffWaku_Build(Document& d, int f, int level);
Single PlayoffWaku_Width(const Document& d, int f);
Single PlayoffWaku_Height(const Document& d, int f);
void PlayoffWaku_Heading(Document& d, int f);
// Refills every placement frame of frame f's group.
void PlayoffWaku_RefreshAll(Document& d, int f);
