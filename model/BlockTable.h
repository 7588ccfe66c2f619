// The per-frame block table (entries per block), its row list and the bracket
// coordinate table: operations that grow, shrink, copy and move them with frames.
// Cells outside a table are skipped; nothing is reported.
#pragma once

#include "model/Document.h"

#include <QString>
#include <vector>

using BlockTableT = Table<Integer, 3>;   // (frame or page, pair 0..8, side 0..2)

// Copies page j (1..) of work into the plane of frame first + j - 1 of
// d.BlockTable (frames beyond the table are skipped); recomputes d.BlockRows.
void BlockTable_SetWaku(Document& d, const BlockTableT& work, int first);

// Empties frame f's plane; recomputes the row list.
void BlockTable_ClearWaku(Document& d, int f, BlockTableT& table, std::vector<Integer>& rows);

// Resizes to frames 0..dest keeping the planes that fit, then copies the plane
// of frame src into frame dest when dest >= src (src 0 gives an empty plane).
void BlockTable_CopyWaku(Document& d, int dest, int src, BlockTableT& table, std::vector<Integer>& rows);

// Resizes to frames 0..n keeping the planes that fit; the row list becomes all 0.
void BlockTable_Resize(Document& d, int n, BlockTableT& table, std::vector<Integer>& rows);

// Moves frame src's plane into frame dest and empties src's plane.
void BlockTable_MoveWaku(Document& d, int dest, int src, BlockTableT& table, std::vector<Integer>& rows);

// Drops the planes of the frames in the comma list and closes the gaps.
void BlockTable_DeleteWakus(Document& d, const QString& list, BlockTableT& table, std::vector<Integer>& rows);

// Re-dimensions d.BracketCoords for frames 0..n (pairs and levels from the largest
// blocks across and rounds left of frames 1..n), keeping every cell that fits.
void Coords_Resize(Document& d, int n);

// Copies every cell of frame src to frame dest (both 1..frame upper bound).
void Coords_Copy(Document& d, int dest, int src);

// Coords_Resize(WakuCount), then Coords_Copy(dest, src).
void Coords_CopyWaku(Document& d, int dest, int src);

// Drops frame 0 and the frames in the comma list and closes the gaps.
void Coords_DeleteWakus(Document& d, const QString& list);
