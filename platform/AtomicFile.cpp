/*
 * Writes files whole through temporary files that are renamed into place. A single file uses
 * QSaveFile with no fallback to writing in place. A pair writes both temporary files through to
 * the disk, runs the ready step, then puts the second in place (or removes it) and then the first,
 * removing the temporary files whenever a stage before the first rename fails. The recorded
 * variant makes its ready step a record file, which File_PairFinish reads later to finish a pair
 * whose writer was killed between the two renames.
 */
#include "platform/AtomicFile.h"

#include "platform/LeftoverFiles.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The whole bytes in a new file at path, on the disk before it returns.
QString writeThrough(const QString& path, const QByteArray& bytes)
{
    // NewOnly refuses an existing file, so any stale temporary is removed first.
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return f.errorString();
    bool ok = f.write(bytes) == bytes.size() && f.flush();
    QString error = ok ? QString() : f.errorString();
    // fsync after the flush puts the bytes on the disk before any rename can expose them.
    if (ok && ::fsync(f.handle()) != 0) {
        ok = false;
        error = systemError();
    }
    f.close();
    if (!ok) QFile::remove(path);
    return error;
}

QString renameOver(const QString& from, const QString& to)
{
    // Returns "" on success; otherwise the text of errno.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return QString();
    return systemError();
}

}   // namespace

QString File_WriteAtomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    // Without this, a folder where no temporary file can be made would get the file written in
    // place.
    f.setDirectWriteFallback(false);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit()) return QString();
    QString error = f.errorString();
    // Keeps the answer non-empty, because callers read "" as success.
    if (error.isEmpty()) error = QStringLiteral("Unknown error");
    f.cancelWriting();
    return error;
}

QString File_PairTemp(const QString& path, const QString& tag)
{
    // For example "a.dat" with tag "x" gives "a.dat.x.new".
    return path + u'.' + tag + QStringLiteral(".new");
}

QString File_WritePair(const QString& first, const QByteArray& firstBytes, const QString& second,
    const QByteArray& secondBytes, const QString& tag, const std::function<QString()>& ready,
    const std::function<void(int)>& step)
{
    const QString t1 = File_PairTemp(first, tag), t2 = File_PairTemp(second, tag);
    // A null array removes second, while an empty non-null one writes an empty file.
    const bool hasSecond = !secondBytes.isNull();
    QString error = hasSecond ? writeThrough(t2, secondBytes) : QString();
    if (error.isEmpty()) error = writeThrough(t1, firstBytes);
    if (error.isEmpty() && ready) error = ready();
    if (!error.isEmpty()) {
        QFile::remove(t1);
        QFile::remove(t2);
        return error;
    }
    if (step) step(1);
    if (hasSecond) {
        error = renameOver(t2, second);
    } else if (QFile::exists(second) && !QFile::remove(second)) {
        error = QFile(second).errorString();
        if (error.isEmpty()) error = systemError();
    }
    if (!error.isEmpty()) {
        QFile::remove(t1);
        QFile::remove(t2);
        return error;
    }
    if (step) step(2);
    // Reached only once second is in place; if this rename fails, second keeps its new state.
    error = renameOver(t1, first);
    if (!error.isEmpty()) QFile::remove(t1);
    else if (step) step(3);
    return error;
}

QString File_PairRecord(const QString& first, const QString& tag)
{
    return first + u'.' + tag + QStringLiteral(".pair");
}

namespace {

// A record is whole only with its last line: a writer killed while writing
// it has not begun to put its pair in place.
const QByteArray RecordSecond = "pair\r\nsecond=write\r\nend\r\n";
const QByteArray RecordNoSecond = "pair\r\nsecond=remove\r\nend\r\n";

}   // namespace

QString File_WritePairRecorded(const QString& first, const QByteArray& firstBytes, const QString& second,
    const QByteArray& secondBytes, const std::function<void(int)>& step)
{
    const QString tag = FileTag_This();
    const QString record = File_PairRecord(first, tag);
    const QString error = File_WritePair(
        first, firstBytes, second, secondBytes, tag,
        [&] { return writeThrough(record, secondBytes.isNull() ? RecordNoSecond : RecordSecond); }, step);
    QFile::remove(record);
    return error;
}

void File_PairFinish(const QString& first, const QString& second)
{
    for (const TaggedFile& r : File_Tagged(first, QStringLiteral(".pair"))) {
        // Records of writers still running are left alone.
        if (!FileTag_Ended(r.Tag, r.AgeMs)) continue;
        QFile f(r.Path);
        // A record matching neither constant, such as a partial one, is removed without renaming
        // anything.
        const QByteArray record = f.open(QIODevice::ReadOnly) ? f.read(256) : QByteArray();
        f.close();
        const QString t1 = File_PairTemp(first, r.Tag), t2 = File_PairTemp(second, r.Tag);
        // Done as the writer would have: the second, then the first. A file
        // already put in place is not there any more.
        if (record == RecordSecond || record == RecordNoSecond) {
            if (record == RecordSecond && QFile::exists(t2)) renameOver(t2, second);
            else if (record == RecordNoSecond && QFile::exists(t1)) QFile::remove(second);
            if (QFile::exists(t1)) renameOver(t1, first);
        }
        QFile::remove(r.Path);
    }
    // Remaining ".new" temporaries of ended writers are cleared after all records are handled.
    File_RemoveLeftovers({first, second}, {QStringLiteral(".new")});
}
