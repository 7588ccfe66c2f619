#include "results/SharePair.h"

#include "platform/AtomicFile.h"
#include "platform/LeftoverFiles.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <sys/stat.h>

namespace {

// Which file a name stood for while it was read.
struct Identity {
    bool Exists = false;
    dev_t Dev = 0;
    ino_t Ino = 0;
    off_t Size = 0;
    qint64 MtimeNs = 0, CtimeNs = 0;
    bool operator==(const Identity&) const = default;
};

Identity identityOf(const struct stat& st)
{
    Identity i;
    i.Exists = true;
    i.Dev = st.st_dev;
    i.Ino = st.st_ino;
    i.Size = st.st_size;
    i.MtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    i.CtimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return i;
}

Identity identityAt(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return Identity{};
    return identityOf(st);
}

// The whole file and what it was; false when it could not be opened though it
// stands there (or, with mustExist, though it stood there a moment ago).
bool readFile(const QString& path, QByteArray& bytes, Identity& id, bool mustExist = false)
{
    bytes.clear();
    id = Identity{};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return !mustExist && !QFile::exists(path);
    bytes = f.readAll();
    struct stat st;
    if (::fstat(f.handle(), &st) == 0) id = identityOf(st);
    return true;
}

struct LockState {
    Identity Id;
    QByteArray Bytes;
    bool operator==(const LockState&) const = default;
};

LockState lockState(const QString& path)
{
    LockState s;
    readFile(path, s.Bytes, s.Id);
    return s;
}

}   // namespace

bool SharePair_Read(const SharePaths& p, PairBytes& out)
{
    QElapsedTimer timer;
    timer.start();
    for (int sleepMs = 1;; sleepMs = std::min(sleepMs * 2, 16)) {
        const bool late = timer.elapsed() >= ShareLock_Timing().ReadWaitMs;
        const LockState before = lockState(p.Lock);
        const LockOwner owner = LockOwner_Parse(before.Bytes);
        // An earlier build writes both files in place while it holds its
        // lock; one left over for longer than any commit is not waited for.
        const bool fresh = before.Id.Exists
            && QDateTime::currentMSecsSinceEpoch() - before.Id.MtimeNs / 1000000 <= ShareLock_Timing().MaxHoldMs;
        if (fresh && !owner.Known && !late) {
            QThread::msleep(ulong(sleepMs));
            continue;
        }
        QString results = p.Results, details = p.Details;
        bool detailsGone = false;
        if (owner.Known && owner.Committing) {
            const QString t1 = File_PairTemp(p.Results, owner.Token), t2 = File_PairTemp(p.Details, owner.Token);
            if (QFile::exists(t1)) results = t1;
            if (!owner.Details) detailsGone = true;
            else if (QFile::exists(t2)) details = t2;
        }
        Identity id1, id2;
        bool ok = readFile(results, out.Results, id1, results != p.Results);
        out.HasResults = id1.Exists;
        if (detailsGone) {
            out.Details.clear();
            out.HasDetails = false;
        } else {
            ok = readFile(details, out.Details, id2, details != p.Details) && ok;
            out.HasDetails = id2.Exists;
        }
        // A temporary file put in place between the test and the opening.
        if (ok && !(lockState(p.Lock) == before)) ok = false;
        // Without a commit under way the names must still stand for what was read.
        if (ok && !(owner.Known && owner.Committing))
            ok = identityAt(p.Results) == id1 && (detailsGone || identityAt(p.Details) == id2);
        if (ok) return true;
        if (late) return false;
        QThread::msleep(ulong(sleepMs));
    }
}

QString SharePair_Write(LockHeld& held, const SharePaths& p, const QByteArray& results, const QByteArray& details,
    const std::function<void(int)>& step)
{
    const bool hasDetails = !details.isNull();
    return File_WritePair(
        p.Results, results, p.Details, details, held.Owner.Token,
        [&] {
            QString error;
            ShareLock_MarkCommit(held, hasDetails, error);
            return error;
        },
        step);
}

void SharePair_Recover(const SharePaths& p, const LockOwner& owner)
{
    if (!owner.Known) return;
    const QString t1 = File_PairTemp(p.Results, owner.Token), t2 = File_PairTemp(p.Details, owner.Token);
    const auto move = [](const QString& from, const QString& to) {
        if (QFile::exists(from)) std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData());
    };
    if (!owner.Committing) {
        QFile::remove(t1);
        QFile::remove(t2);
        return;
    }
    // Done as the owner would have: the details, then the results. A file
    // already moved is not there any more and is left as it is.
    if (owner.Details) move(t2, p.Details);
    else if (QFile::exists(t1)) QFile::remove(p.Details);
    move(t1, p.Results);
}

void SharePair_RemoveLeftovers(const SharePaths& p)
{
    QStringList keep;
    const LockOwner owner = LockOwner_Parse(lockState(p.Lock).Bytes);
    if (owner.Known) keep << owner.Token;
    File_RemoveLeftovers({p.Results, p.Details}, {QStringLiteral(".new")}, keep);
    File_RemoveLeftovers({p.Lock}, {QString(), QStringLiteral(".old")}, keep);
}
