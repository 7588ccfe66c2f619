// Bringing the chart of a frame in line with the result records of one round:
// score texts, winner lines and the line claimed for the next round, winner
// texts and boxes, best-X and name boxes, strike-outs, and the advancing-team
// names written at the next round.
#pragma once

#include "model/Document.h"

#include <vector>

// -1 when frame f is two-sided and its right round count differs from its
// left round count, or its left round count from its tree levels; else 0.
// The result window's round list is then one shorter, and the meeting of the
// halves is claimed without a winner line.
Integer RoundCut_Of(const Document& d, int f);

// Applies round q's result records to frame p: score texts anew, the lines of
// the round's matches reset and the winners' lines marked, winner texts and
// boxes, name boxes, names and strike-outs, and the previous round's winners
// marked again into round q. The matches are those of frame p and round q,
// found in its lines unless the result window shows that round and hands its
// own (shown, by key).
void Results_ApplyRound(Document& d, int p, int q, const std::vector<QString>* shown = nullptr);

// Resets the winner flags and styles of the lines of the entrants of the
// matches (by key, "5,6") of round q of frame p.
void Form8_ライン初期クリア(Document& d, int p, int q, const std::vector<QString>& matches);
// The lines into round q + 1 of round q's winners become winner lines again;
// the winner style only where the frame shows winner lines.
void Form8_勝者罫線復活(Document& d, int p, int q);
// The winner texts and boxes of frame p's open top lines that reach round q + 1
// are built anew.
void WinnerBoxes_Refresh(Document& d, int p, int q);
// Rebuilds the advancing-team texts of round q of frame p: one at round q + 1
// for every slot that won its match or passes the round by a bye.
void TkTexts_Build(Document& d, int p, int q);
