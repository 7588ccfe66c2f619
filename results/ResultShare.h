// The sharing steps of a commit: the results other PCs wrote to the shared
// files are merged into this PC's before the round is applied, and this PC's
// results and details are written to the shared files under the lock file
// once the chart is committed. Both act only while 結果を共有する is checked.
#pragma once

#include "results/ResultGrid.h"

// Before the round is applied. False ends the commit with the windows enabled
// again and the chart unchanged.
bool Form8_ShareMerge(Document& d, Form8State& s);
// After the final and placement-match frames followed the round.
void Form8_ShareWrite(Document& d, Form8State& s);
