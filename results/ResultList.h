// The result list of the result window's ファイル > 一覧出力: round by round,
// block frames first and final frames second, every match that has result
// records with its entrants' No, name, affiliation, win mark and score, as a
// comma-separated file for notices and reports.
#pragma once

#include "results/ResultGrid.h"

// True when some result record belongs to frame f and round r.
bool Kekka_HasRound(const Document& d, int f, int r);

// The list's bytes (code page 932, CR LF): per pass and round the heading
// "1回戦", the column heading, one line per match and the round end (CR CR LF).
// Empty when there is no result record.
QByteArray ResultList_Bytes(const Document& d);

// ファイル > 一覧出力.
void Form8_一覧出力(Document& d, Form8State& s);
