// Results shared between PCs through the tournament's folder: the commit's
// sharing steps (the other PCs' results merged in before the round is
// applied; this PC's written to ".dat1" / ".dat2" under the ".loc" lock file
// once the chart is committed), 他の試合結果更新 and 設定 > 結果を共有する.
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
// lock, the shared files merged in once more and both written.
void Form8_ShareWrite(Document& d, Form8State& s);

// 他の試合結果更新: the shared files taken in without writing.
void Form8_cmdUpdt(Document& d, Form8State& s);
// 設定 > 結果を共有する: the check, the button and the document's share flag.
void Form8_結果を共有する(Document& d, Form8State& s);

// The lock file: created exclusively, holding "lock"; tested again up to
// 10000 times while another PC holds it. retry (may be empty) runs before
// every new test.
enum class ShareLock { Taken, Busy, Failed };
ShareLock ShareLock_Take(const QString& path, const std::function<void(int)>& retry, QString& error);

// The busy message of a commit that could not write the shared files.
extern const QString ShareBusyMessage;
