// Opening and saving tournament files on disk.
#include "model/tmt/Tmt.h"

#include "model/CopyBuffer.h"
#include "model/Purge.h"
#include "model/Rebuild.h"
#include "model/tmt/TmtInternal.h"
#include "platform/FileErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// Largest tournament file the program opens.
constexpr qint64 MaxFileBytes = qint64(512) << 20;
}   // namespace

TmtResult Tmt_Open(Document& d, const QString& path)
{
    TmtResult res;
    QFile f(path);
    // The errors name no path: the caller's message names it once.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        res.Error = QStringLiteral("ファイルではありません。");
        return res;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        res.Error = FileError_Reason(f.errorString(), path);
        return res;
    }
    if (f.size() > MaxFileBytes) {
        res.Error = QStringLiteral("ファイルが大きすぎます（%1 MB まで）。").arg(MaxFileBytes >> 20);
        return res;
    }
    const QByteArray bytes = f.readAll();
    if (bytes.size() != f.size()) {
        res.Error = FileError_Reason(f.errorString(), path);
        return res;
    }
    f.close();

    Document next = tmt::CopyToReadInto(d);
    next.Sv.FilePath[1] = path;
    tmt::ListPlaces lists;
    res = tmt::ReadInto(next, bytes, TmtMode::File, nullptr, &lists);
    if (!res.Ok) return res;
    // The file is whole: its element lists are read over the records of the
    // document it replaces, which are neither made nor freed again.
    tmt::ReadListsInto(next, bytes, lists, d);
    tmt::Replace(d, std::move(next));
    d.CurWaku = 1;
    // A text copied from the document before names a place in its lists.
    CopyBuffer_Empty(d);
    Tmt_UpgradeOld(d);
    Doc_RebuildAfterLoad(d);
    return res;
}

TmtResult Tmt_Save(Document& d, const QString& path)
{
    d.PageSetup.FileVersion = ProgramFileVersion;
    Items_PurgeDeleted(d);
    QByteArray bytes;
    TmtResult res = Tmt_Write(d, bytes, TmtMode::File, Tmt_PictureFolder(path));
    if (!res.Ok) return res;
    QSaveFile f(path);
    bool ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    if (ok) ok = f.commit();
    else f.cancelWriting();
    if (!ok) {
        res.Ok = false;
        res.Error = FileError_Reason(f.errorString(), path);
        return res;
    }
    d.Modified = 0;
    return res;
}
