/*
 * Implements the lock file. The owner record is written as key=value lines, and an exclusive
 * create publishes a fully written text. The taking loop waits with doubling sleeps and, once per
 * take, offers to take over a left-over lock. Marking a commit replaces the lock's text by a
 * rename. Releasing and marking both re-read the file and compare token and process id, so a lock
 * found to be another's is neither removed nor marked.
 */
#include "results/ShareLock.h"

#include "platform/LeftoverFiles.h"
#include "platform/ProcessAlive.h"
#include "platform/Prompts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path, bool* exists = nullptr)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    // A file that stands there but cannot be opened still counts as existing, so the caller treats
    // it as taken rather than free. At most 4096 bytes are read.
    if (exists) *exists = ok || QFileInfo::exists(path);
    return ok ? f.read(4096) : QByteArray();
}

bool writeNew(const QString& path, const QByteArray& bytes, QString& error)
{
    QFile f(path);
    // NewOnly fails when the name exists. On any failure the partly written file is removed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(bytes) != bytes.size() || !f.flush()) {
        error = f.errorString();
        f.close();
        QFile::remove(path);
        return false;
    }
    f.close();
    return true;
}

QByteArray local8(const QString& path)
{
    return QFile::encodeName(path);
}

// Creates path holding bytes only when no file stands there: the text goes
// to a file of its own that is linked to the lock's name (which fails when
// the name is taken), or, where the folder has no links, the name is created
// exclusively and written. 1 made, 0 taken by another, -1 failed.
int createWith(const QString& path, const QByteArray& bytes, const QString& token, QString& error)
{
    const QString own = path + u'.' + token;
    // If this process's own file cannot be written, the result is 0 when a lock appeared meanwhile
    // (the caller then judges it) and -1 otherwise.
    if (!writeNew(own, bytes, error)) return QFileInfo::exists(path) ? 0 : -1;
    // link fails with EEXIST when the name is taken, so the lock name only ever appears with its
    // whole text in it.
    const int rc = ::link(local8(own).constData(), local8(path).constData());
    const int err = errno;
    // The own name is removed whatever link did. On success the lock's name still holds the text.
    QFile::remove(own);
    if (rc == 0) return 1;
    if (err == EEXIST) return 0;
    // For any link error other than EEXIST, the name is created exclusively and then written.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const bool ok = f.write(bytes) == bytes.size() && f.flush();
        error = f.errorString();
        f.close();
        if (ok) return 1;
        QFile::remove(path);
        return -1;
    }
    if (QFileInfo::exists(path)) return 0;
    error = f.errorString();
    return -1;
}

// Moves a left-over lock out of the way when it still holds what was judged;
// a lock that another PC made meanwhile is put back.
void removeLeftOver(const QString& path, const QByteArray& judged, const QString& token)
{
    const QString aside = path + u'.' + token + QStringLiteral(".old");
    // The rename moves the lock aside in one step. If another PC replaced it after it was read,
    // the contents differ and the link puts it back, unless a new lock already took the name.
    if (std::rename(local8(path).constData(), local8(aside).constData()) != 0) return;
    if (readAll(aside) != judged) (void)::link(local8(aside).constData(), local8(path).constData());
    QFile::remove(aside);
}

}   // namespace

QByteArray LockOwner_Bytes(const LockOwner& o)
{
    QByteArray b = "lock\r\n";
    b += "host=" + o.Host.toUtf8() + "\r\n";
    b += "pid=" + QByteArray::number(o.Pid) + "\r\n";
    b += "start=" + QByteArray::number(o.Start) + "\r\n";
    b += "time=" + o.Time.toString(Qt::ISODateWithMs).toUtf8() + "\r\n";
    b += "token=" + o.Token.toUtf8() + "\r\n";
    // Only "commit=details" sets Details; any other value sets only Committing.
    if (o.Committing) b += QByteArray("commit=") + (o.Details ? "details" : "results") + "\r\n";
    return b;
}

LockOwner LockOwner_Parse(const QByteArray& bytes)
{
    LockOwner o;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        // This skips lines without '=' or with an empty key, such as the leading "lock" line.
        if (eq <= 0) continue;
        const QByteArray key = line.left(eq), value = line.mid(eq + 1);
        if (key == "host") o.Host = QString::fromUtf8(value);
        else if (key == "pid") o.Pid = value.toLongLong();
        else if (key == "start") o.Start = value.toULongLong();
        else if (key == "time") o.Time = QDateTime::fromString(QString::fromUtf8(value), Qt::ISODateWithMs);
        else if (key == "token") o.Token = QString::fromUtf8(value);
        else if (key == "commit") {
            o.Committing = true;
            o.Details = value == "details";
        }
    }
    // Only a token of plain letters and digits names files.
    o.Known = FileTag_Valid(o.Token) && o.Pid > 0 && !o.Host.isEmpty();
    // A file holding "lock" alone has no host and pid 0, so it is not Known. The reset also drops
    // any fields that were parsed, so callers never see a partial owner.
    if (!o.Known) o = LockOwner{};
    return o;
}

LockOwner LockOwner_This()
{
    LockOwner o;
    o.Known = true;
    o.Host = QSysInfo::machineHostName();
    o.Pid = Process_Id();
    // Recording the start ticks lets Process_Running tell a reused process id from the owner.
    o.Start = Process_StartTicks(o.Pid);
    o.Time = QDateTime::currentDateTimeUtc();
    o.Token = FileTag_This();
    return o;
}

ShareLockTiming& ShareLock_Timing()
{
    static ShareLockTiming t;
    return t;
}

LockLeft ShareLock_Left(const LockOwner& o, qint64 ageMs)
{
    // Only a lock made on this machine can have its process tested. Another PC's lock is judged by
    // age alone; for example, at MaxHoldMs 5000 a 6000 ms old lock is TooOld.
    if (o.Known && o.Host == QSysInfo::machineHostName() && !Process_Running(o.Pid, o.Start))
        return LockLeft::OwnerEnded;
    if (ageMs > ShareLock_Timing().MaxHoldMs) return LockLeft::TooOld;
    return LockLeft::No;
}

QString ShareLock_LeftQuestion(const QString& path, const LockOwner& o, LockLeft why)
{
    QString who = QStringLiteral("（持ち主の記録はありません）");
    if (o.Known)
        who = QStringLiteral("（PC %1、プロセス %2、%3 から）")
                  .arg(o.Host)
                  .arg(o.Pid)
                  .arg(o.Time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    const QString reason = why == LockLeft::OwnerEnded ? QStringLiteral("ロックしたプログラムは既に終了しています。")
                                                       : QStringLiteral("更新に掛かる時間を過ぎても残っています。");
    return QStringLiteral("共有の結果ファイルのロックファイルが残っています\r\n%1\r\n%2\r\n%3\r\n"
                          "ロックを解除して更新しますか？")
        .arg(path, who, reason);
}

ShareLock ShareLock_Take(const QString& path, LockHeld& held, QString& error, const std::function<void(int)>& retry,
    const std::function<void(const LockOwner&)>& recover)
{
    held = LockHeld{};
    const LockOwner self = LockOwner_This();
    const QByteArray mine = LockOwner_Bytes(self);
    // The timing is copied once, so the whole take uses the same limits.
    const ShareLockTiming timing = ShareLock_Timing();
    QElapsedTimer waited;
    waited.start();
    bool asked = false;
    int failures = 0, sleepMs = 1;
    for (int attempt = 0;; ++attempt) {
        // retry receives the attempt numbers 1, 2, 3, and so on.
        if (attempt > 0 && retry) retry(attempt);
        const int made = createWith(path, mine, self.Token, error);
        if (made == 1) {
            held = LockHeld{path, self};
            return ShareLock::Taken;
        }
        if (made < 0) {
            // Failures are counted over the whole take, not in a row; the third one ends it.
            if (++failures >= 3) return ShareLock::Failed;
            continue;
        }
        bool exists = false;
        const QByteArray judged = readAll(path, &exists);
        // The lock was let go between the create and the read, so the create is tried again at
        // once, without sleeping.
        if (!exists) continue;   // let go meanwhile
        const QFileInfo info(path);
        const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
        const LockOwner owner = LockOwner_Parse(judged);
        const LockLeft left = ShareLock_Left(owner, age);
        // The user is asked at most once per take. A later left-over judgement in the same take
        // just waits until WaitMs.
        if (left != LockLeft::No && !asked) {
            asked = true;
            if (UI().MsgBox(ShareLock_LeftQuestion(path, owner, left), MsgButtons::YesNoDefaultNo) != MsgResult::Yes)
                return ShareLock::Declined;
            // The owner's pair is recovered while the lock still stands. removeLeftOver then
            // removes the lock only if it still holds the judged text, and the loop tries to
            // create it again.
            if (recover) recover(owner);
            removeLeftOver(path, judged, self.Token);
            continue;
        }
        // The wait is measured from the start of the take, so time spent on the question counts
        // too. The sleeps go 1, 2, 4, 8, 16, 16, ... ms.
        if (waited.elapsed() >= timing.WaitMs) return ShareLock::Busy;
        QThread::msleep(ulong(sleepMs));
        sleepMs = std::min(sleepMs * 2, 16);
    }
}

bool ShareLock_IsHeld(const LockHeld& held)
{
    if (held.Path.isEmpty()) return false;
    const LockOwner o = LockOwner_Parse(readAll(held.Path));
    // The token and pid must both match what this process wrote; any unreadable text is not held.
    return o.Known && o.Token == held.Owner.Token && o.Pid == held.Owner.Pid;
}

bool ShareLock_MarkCommit(LockHeld& held, bool details, QString& error)
{
    if (!ShareLock_IsHeld(held)) {
        error = QStringLiteral("ロックファイルが他のPCに解除されました");
        return false;
    }
    LockOwner o = held.Owner;
    o.Committing = true;
    o.Details = details;
    // The new text goes to the same token-named file that createWith uses. It is removed first
    // because writeNew creates only new files.
    const QString next = held.Path + u'.' + o.Token;
    QFile::remove(next);
    if (!writeNew(next, LockOwner_Bytes(o), error)) return false;
    // rename replaces the lock in one step, so the lock name never stands missing or half-written.
    if (std::rename(local8(next).constData(), local8(held.Path).constData()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(next);
        return false;
    }
    // Only the commit fields change, so a later ShareLock_IsHeld still matches token and pid.
    held.Owner = o;
    return true;
}

void ShareLock_Release(const LockHeld& held)
{
    if (ShareLock_IsHeld(held)) QFile::remove(held.Path);
}
