// Automatic bracket lines: first-round lines from the name boxes, then, level by
// level, the connectors and upper lines of each block's tree. The build only adds
// what is missing, so lines drawn by hand survive it.
#pragma once

#include "model/Document.h"

#include <QString>
#include <vector>

// One open end of a block at one level, in anchor-row order.
struct M5Entry {
    Integer AnchorRow = 0;
    QString RowList;
    Single EndY = 0;
    Single EndX = 0;
    Single StemDY = 0;
    Single StemDX = 0;
    QString Side;
};

// The message a command shows when the line list cannot take the lines a build or
// join needs.
extern const QString LinesFullMessage;

// Builds the lines of frames p..q (nothing when p > q) and their winner texts.
// Returns false, with the lines and winner texts as they were, when the line list
// would pass its limit; the calling command tells the user (LinesFullMessage).
bool Waku_BuildLines(Document& d, int p, int q);

// The first-round lines of frame f: one per row with a name box and no shown line.
// `firstLine`: where frame f's lines begin in d.LnItem (the next free place
// when it has none); 0 looks it up.
void Lines_BuildFirstRound(Document& d, int f, int firstLine = 0);

// The connectors and upper lines of frame f, level 1 to tree levels - 1.
// `firstLine` as for Lines_BuildFirstRound.
void Lines_BuildTree(Document& d, int f, int firstLine = 0);

// Joins the open ends list[1..count] of block a at level i of frame f, pair by pair.
void Lines_JoinPairs(Document& d, int f, int i, int a, int count, const std::vector<M5Entry>& list);

// Appends a zero-filled bracket line numbered by its place in the list; nullptr
// (nothing changed) when the list is full.
LineItem* Lines_Append(Document& d);

// The row pitch of frame f along its bracket (the vertical pitch when
// vertical); 0 for a frame without metrics.
Single Waku_Pitch(const Document& d, int f, bool vertical);
