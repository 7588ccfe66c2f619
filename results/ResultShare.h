// Results shared between PCs through the tournament's folder: the commit's
// sharing steps (the other PCs' results merged in before the round is
// applied; once the chart is committed, under the ".loc" lock file
// (ShareLock.h), the files merged in again and this PC's changes
// (ShareSync.h) written into ".dat1" / ".dat2" as a pair (SharePair.h)),
// 他の試合結果更新 and 設定 > 結果を共有する.
#pragma once

#include "results/ResultGrid.h"

#include <functional>

// Before any record is replaced: false, after the message that asks to save
// the tournament in the shared folder, when sharing has no share paths.
bool Form8_ShareReady(Document& d, Form8State& s);
// Before the round is applied: the shared files read in share merge, the
// grid rebuilt when one was read. False ends the commit.
bool Form8_ShareMerge(Document& d, Form8State& s);
// After the final and placement-match frames followed the round: under the
// lock, the shared files merged in once more and written with this PC's
// changes. False when they were not written (the user has been told).
bool Form8_ShareWrite(Document& d, Form8State& s);

// When the window opens with sharing on: what commits killed on this
// machine left beside the shared files goes (SharePair_RemoveLeftovers).
void Form8_ShareTidy(const Document& d, const Form8State& s);

// 他の試合結果更新: the shared files taken in without writing; what this PC
// changed and has not shared yet stays.
void Form8_cmdUpdt(Document& d, Form8State& s);
// 設定 > 結果を共有する: the check, the button and the document's share flag.
void Form8_結果を共有する(Document& d, Form8State& s);

// The busy message of a commit that could not write the shared files.
extern const QString ShareBusyMessage;
