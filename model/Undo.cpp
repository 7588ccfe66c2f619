#include "model/Undo.h"

#include "model/Rebuild.h"
#include "model/tmt/RecordIO.h"
#include "model/tmt/TmtInternal.h"
#include "platform/StaleFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Depth = UndoHistory::Depth;
constexpr int Slots = UndoHistory::Slots;

// Snapshots are private scratch files: the bytes go out in one write with no
// forced sync, to a temporary file renamed over the old snapshot, so a failed
// write leaves the snapshot that was there.
bool writeFileRenamed(const QString& path, const QByteArray& bytes)
{
    const QString part = path + QStringLiteral(".part");
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
    const bool written = f.write(bytes) == bytes.size();
    f.close();
    if (!written || f.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

enum class InPlace { Written, NotTried, Damaged };

// A snapshot goes to a file no position refers to. When that file has no
// second name (no position shares it through Undo_SaveUnchanged) it is
// written over in place: its pages are reused instead of a new file's being
// allocated and the old file's freed by the rename, which for a big bracket
// costs more than the bytes themselves. Damaged: the write broke off; the
// file is emptied so that it never holds parts of two snapshots.
InPlace overwriteFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return InPlace::NotTried;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return InPlace::NotTried;
    }
    bool ok = true;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    off_t at = 0;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, size_t(left), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= n;
        at += n;
    }
    if (ok && st.st_size > bytes.size()) ok = ::ftruncate(fd, off_t(bytes.size())) == 0;
    if (!ok) (void)::ftruncate(fd, 0);   // never half of one snapshot and half of another
    ok = ::close(fd) == 0 && ok;
    return ok ? InPlace::Written : InPlace::Damaged;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty()) return false;
    if (overwriteFile(path, bytes) == InPlace::Written) return true;
    return writeFileRenamed(path, bytes);
}

// The player list part after section 18 of a snapshot.
struct GridPart {
    Integer ListFlag = 0;
    Integer ResultFlag = 0;
    StringGrid Grid;
};

bool readGridPart(const QByteArray& bytes, qsizetype pos, GridPart& g)
{
    tmt::Reader in(bytes, pos);
    g.ListFlag = in.I16();
    g.ResultFlag = in.I16();
    if (g.ListFlag == 1) {
        int rows = in.I16(), cols = in.I16();
        if (!in.CheckCount(rows, 0, "行") || !in.CheckCount(cols, 0, "列")
            || !in.CheckCount(rows * cols, tmt::MinString, "セル"))
            return false;
        g.Grid.Resize(rows, cols);
        for (int c = 0; c < cols && in.Ok(); ++c)
            for (int r = 0; r < rows && in.Ok(); ++r) g.Grid.Set(r, c, in.Str());
    }
    return in.Ok();
}

}   // namespace

bool Undo_Init(Document& d)
{
    UndoHistory& u = d.Undo;
    Undo_Close(d);
    // The process id in the name lets a later start tell a folder left by a
    // killed program from one of a program still running.
    auto dir = std::make_shared<QTemporaryDir>(
        QDir::tempPath() + QLatin1Char('/') + StaleFolders_Name(QStringLiteral("tnn-")) + QStringLiteral("XXXXXX"));
    if (!dir->isValid()) return false;
    QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    u.Folder = dir;
    for (int s = 1; s <= Slots; ++s) {
        u.UndoFile[size_t(s)] = dir->filePath(QStringLiteral("tnn%1.tmp").arg(s));
        QFile f(u.UndoFile[size_t(s)]);
        if (f.open(QIODevice::WriteOnly)) f.close();
    }
    Undo_Reset(d);
    return true;
}

void Undo_Close(Document& d)
{
    UndoHistory& u = d.Undo;
    if (u.Folder) u.Folder->remove();
    u.Folder.reset();
    u.UndoFile.fill(QString());
}

int Undo_RemoveStale(const QString& tempDir)
{
    return StaleFolders_Remove(tempDir, QStringLiteral("tnn-"));
}

void Undo_Reset(Document& d)
{
    UndoHistory& u = d.Undo;
    u.UndoRing = 0;
    u.UndoCount = 0;
    u.UndoSlot.fill(0);
    u.UndoCaption.fill(QString());
}

bool Undo_WriteSnapshot(Document& d, QByteArray& out, QString* error)
{
    QByteArray body;
    TmtResult r = Tmt_Write(d, body, TmtMode::Snapshot);
    if (!r.Ok) {
        if (error) *error = r.Error;
        return false;
    }
    tmt::Writer w(std::move(body));
    const Integer listOpen = d.View.FormOpen[7];
    w.I16(listOpen);
    w.I16(d.View.FormOpen[8]);
    if (listOpen == 1) {
        if (d.Hooks.Form7_GridTexts) d.Undo.UndoGrid = d.Hooks.Form7_GridTexts();
        const StringGrid& g = d.Undo.UndoGrid;
        if (g.Rows > MaxListCount || g.Cols > MaxListCount) {
            if (error) *error = QStringLiteral("選手一覧が大きすぎて記録できません。");
            return false;
        }
        w.I16(Integer(g.Rows));
        w.I16(Integer(g.Cols));
        for (int c = 0; c < g.Cols; ++c)
            for (int r = 0; r < g.Rows; ++r) w.Str(g.Get(r, c));
    }
    if (!w.Ok()) {
        if (error) *error = w.Error;
        return false;
    }
    out = w.Take();
    return true;
}

namespace {

// Records the next position under the caption; put(path) puts its snapshot
// into the file of the ring slot chosen for it. The position after the
// current one is used and a full history drops its oldest. When put fails the
// history is left as it was.
template <class Put> bool recordPosition(Document& d, const QString& caption, Put put)
{
    UndoHistory& u = d.Undo;
    int count = u.UndoCount + 1;
    auto posSlots = u.UndoSlot;
    auto captions = u.UndoCaption;
    if (count > Depth) {
        count = Depth;
        for (int i = 1; i < Depth; ++i) {
            posSlots[size_t(i)] = posSlots[size_t(i + 1)];
            captions[size_t(i)] = captions[size_t(i + 1)];
        }
    }
    // The next ring slot that no position refers to, not even one this
    // snapshot drops (a redo position, the oldest of a full history): a
    // snapshot that cannot be written leaves every position's file as it was.
    int slot = u.UndoRing;
    for (int tries = 0; tries < Slots; ++tries) {
        slot = slot % Slots + 1;
        bool used = false;
        for (int i = 1; i <= Depth + 1; ++i) used |= u.UndoSlot[size_t(i)] == slot;
        if (!used) break;
    }
    if (!put(u.UndoFile[size_t(slot)])) return false;

    posSlots[size_t(count)] = Integer(slot);
    captions[size_t(count)] = caption;
    for (int i = count + 1; i <= Depth + 1; ++i) {
        posSlots[size_t(i)] = 0;
        if (i <= Depth) captions[size_t(i)] = QString();
    }
    u.UndoSlot = posSlots;
    u.UndoCaption = captions;
    u.UndoRing = Integer(slot);
    u.UndoCount = Integer(count);
    Undo_SetButtons(d);
    return true;
}

// Gives path the same bytes as the snapshot file from, as a second name of
// that file. A snapshot file with a second name is only ever replaced by a
// rename, never written in place, so the two names keep their bytes whatever
// happens to the other.
bool linkFile(const QString& from, const QString& path)
{
    if (from.isEmpty() || path.isEmpty()) return false;
    const QByteArray part = QFile::encodeName(path + QStringLiteral(".part"));
    ::unlink(part.constData());
    if (::link(QFile::encodeName(from).constData(), part.constData()) != 0) return false;
    if (std::rename(part.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(part.constData());
        return false;
    }
    return true;
}

// What Undo_Save notes in the document before its snapshot is taken.
void markSaved(Document& d)
{
    d.Modified = -1;
    d.PrevWaku = d.CurWaku;
    d.PrevPage = d.CurPage;
}

}   // namespace

bool Undo_Save(Document& d, const QString& caption)
{
    markSaved(d);
    if (!d.Undo.Folder && !Undo_Init(d)) return false;

    QByteArray bytes;
    if (!Undo_WriteSnapshot(d, bytes)) return false;
    return recordPosition(d, caption, [&bytes](const QString& path) { return writeFile(path, bytes); });
}

bool Undo_SaveUnchanged(Document& d, const QString& caption)
{
    const UndoHistory& u = d.Undo;
    const int cur = u.UndoCount;
    const int from = cur >= 1 && cur <= Depth ? int(u.UndoSlot[size_t(cur)]) : 0;
    // The marks Undo_Save sets are part of the snapshot: they must still hold.
    if (!u.Folder || from < 1 || from > Slots || d.PrevWaku != d.CurWaku || d.PrevPage != d.CurPage)
        return Undo_Save(d, caption);
    d.Modified = -1;
    const QString source = u.UndoFile[size_t(from)];
    if (recordPosition(d, caption, [&source](const QString& path) { return linkFile(source, path); })) return true;
    return Undo_Save(d, caption);
}

void Undo_SetButtons(Document& d)
{
    UndoHistory& u = d.Undo;
    const int n = u.UndoCount;
    u.RedoEnabled = n + 1 <= Depth && u.UndoSlot[size_t(n + 1)] != 0;
    if (u.RedoEnabled) u.RedoTip = u.UndoCaption[size_t(n + 1)] + QStringLiteral("に戻す");
    u.UndoEnabled = n >= 2;
    if (u.UndoEnabled) u.UndoTip = u.UndoCaption[size_t(n)] + QStringLiteral("をやり直す");
    ShellHooks::Call(d.Hooks.UndoButtons_Changed);
}

bool Undo_Undo(Document& d)
{
    UndoHistory& u = d.Undo;
    if (u.UndoCount < 1) return false;
    u.UndoCount = Integer(std::max(1, u.UndoCount - 1));
    Undo_SetButtons(d);
    return Undo_Restore(d, u.UndoCount);
}

bool Undo_Redo(Document& d)
{
    UndoHistory& u = d.Undo;
    if (u.UndoCount < 1) return false;
    // Nothing recorded beyond the position: there is nothing to redo.
    if (u.UndoCount < Depth && u.UndoSlot[size_t(u.UndoCount + 1)] == 0) return false;
    u.UndoCount = Integer(std::min(Depth, u.UndoCount + 1));
    Undo_SetButtons(d);
    return Undo_Restore(d, u.UndoCount);
}

bool Undo_Restore(Document& d, int q)
{
    UndoHistory& u = d.Undo;
    if (q < 1 || q > Depth) return false;
    const int slot = u.UndoSlot[size_t(q)];
    if (slot < 1 || slot > Slots) return false;
    QFile f(u.UndoFile[size_t(slot)]);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    f.close();

    Document next = tmt::CopyToReadInto(d);
    qsizetype end = 0;
    tmt::ListPlaces lists;
    if (!tmt::ReadInto(next, bytes, TmtMode::Snapshot, &end, &lists).Ok) return false;
    GridPart g;
    if (!readGridPart(bytes, end, g)) return false;
    // The snapshot is whole: its text and line lists are read over the
    // document's own, most of whose records a step back leaves as they are.
    tmt::ReadListsInto(next, bytes, lists, d);
    tmt::Replace(d, std::move(next));

    // The player list: refilled, opened or closed to match the snapshot.
    if (g.ListFlag == 1) {
        d.Undo.UndoGrid = g.Grid;
        if (d.View.FormOpen[7] != 0) ShellHooks::Call(d.Hooks.Form7_GridRestore, d.Undo.UndoGrid);
        else ShellHooks::Call(d.Hooks.Form7_Show);
        ShellHooks::Call(d.Hooks.Form7_StatusBar_Set, 3);
    } else if (d.View.FormOpen[7] == 1) {
        ShellHooks::Call(d.Hooks.Form7_Unload);
    }
    Doc_RebuildAfterLoad(d);
    Form8_Reopen(d);
    return true;
}

void Form8_Reopen(Document& d)
{
    if (d.View.FormOpen[8] != 1) return;
    ShellHooks::Call(d.Hooks.Form8_Unload);
    ShellHooks::Call(d.Hooks.Form8_Show);
}
