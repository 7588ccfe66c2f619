// The shared result files ".dat1" and ".dat2" as one pair: a commit writes
// both whole beside them, marks the lock file as committing and then puts the
// details and the results in place; a reader takes the two files of one commit
// (of a committing lock's owner, killed or not, the pair it committed), and a
// PC taking over a left-over lock finishes or drops its owner's pair.
#pragma once

#include "results/ShareLock.h"

#include <functional>

struct SharePaths {
    QString Results, Details, Lock;
};

struct PairBytes {
    bool HasResults = false, HasDetails = false;
    QByteArray Results, Details;
};

// The pair as one commit left it. A lock of an earlier build (which writes
// the files in place) is waited for a moment. False only when the files kept
// changing while they were read for longer than that; the last reading is in
// out all the same.
bool SharePair_Read(const SharePaths& p, PairBytes& out);

// Writes the pair under the held lock (null details bytes: the details file
// is removed). "" when done, else the reason; step as File_WritePair's.
QString SharePair_Write(LockHeld& held, const SharePaths& p, const QByteArray& results, const QByteArray& details,
    const std::function<void(int)>& step = {});

// A left-over lock's owner: the pair it was putting in place is finished, the
// temporary files of a pair it had not committed are removed.
void SharePair_Recover(const SharePaths& p, const LockOwner& owner);

// Removes what commits whose program has ended left beside the files (their
// temporary files, the lock's own texts, platform/LeftoverFiles.h), except
// those of the lock file's owner, which readers and the PC that takes the
// lock over still need.
void SharePair_RemoveLeftovers(const SharePaths& p);
