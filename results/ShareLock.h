// The lock file beside the shared result files (".loc"): only one PC writes
// ".dat1" / ".dat2" at a time. It is created exclusively and records its
// owner (host, process and its start, time, a token naming the owner's
// temporary files: a file tag, platform/LeftoverFiles.h), beginning with the
// line "lock" that earlier builds write; they only test whether the file
// exists. Taking it waits by time with short sleeps; a lock whose owner on
// this machine no longer runs, or that is older than any commit takes, is
// reported naming the file and taken over once the user agrees. While the
// owner puts a written pair in place the lock says so ("commit"), so that
// readers and a PC taking over a killed owner's lock find the pair that was
// committed.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

struct LockOwner {
    bool Known = false;   // the file names its owner (an earlier build writes "lock" alone)
    QString Host;
    qint64 Pid = 0;
    quint64 Start = 0;         // the process's start in clock ticks since boot, 0 unknown
    QDateTime Time;            // when it was taken (UTC)
    QString Token;             // names the owner's temporary files
    bool Committing = false;   // the written pair is being put in place
    bool Details = false;      // committing: a details file goes in place (else the old one goes)
};

// The lock file's text and its reading (anything unreadable gives an owner
// that is not Known).
QByteArray LockOwner_Bytes(const LockOwner& o);
LockOwner LockOwner_Parse(const QByteArray& bytes);
// A new owner record for this process, with a fresh token.
LockOwner LockOwner_This();

// How long a commit waits for another PC's lock, and the longest a commit
// holds it: a commit of a full round of a 2048-entry bracket with a detail
// for every match holds it about 50 ms (bench/share_commit_bench.cpp, on a
// busy machine), so a lock older than 5 seconds is left over. A reader waits
// a moment for an earlier build's lock, which writes the files in place.
// Tests shorten them.
struct ShareLockTiming {
    int WaitMs = 3000;
    int MaxHoldMs = 5000;
    int ReadWaitMs = 1000;   // a reader's wait for an earlier build's lock
};
ShareLockTiming& ShareLock_Timing();

// Why a lock file cannot be its owner's any more: the owner ran on this
// machine and has ended, or the file is older than any commit holds it.
enum class LockLeft { No, OwnerEnded, TooOld };
LockLeft ShareLock_Left(const LockOwner& o, qint64 ageMs);

// The question before a left-over lock is taken over; it names the file.
QString ShareLock_LeftQuestion(const QString& path, const LockOwner& o, LockLeft why);

enum class ShareLock { Taken, Busy, Failed, Declined };

// A lock this process holds.
struct LockHeld {
    QString Path;
    LockOwner Owner;
};

// Takes the lock at path for this process. retry (may be empty) runs before
// every new test; recover runs on a left-over lock the user agreed to take
// over, before it is removed (it finishes or drops the owner's pair). Busy
// after the wait; Declined when the user kept a left-over lock; Failed (with
// the platform's reason) when no lock file can be made at all.
ShareLock ShareLock_Take(const QString& path, LockHeld& held, QString& error,
    const std::function<void(int)>& retry = {}, const std::function<void(const LockOwner&)>& recover = {});
// Records in the lock file that the written pair is being put in place
// (details: whether a details file goes in place). False, with the reason,
// when the lock is no longer this process's or cannot be written.
bool ShareLock_MarkCommit(LockHeld& held, bool details, QString& error);
// Removes the lock file if it is still this process's.
void ShareLock_Release(const LockHeld& held);
// Whether the lock file at path is the one held.
bool ShareLock_IsHeld(const LockHeld& held);
