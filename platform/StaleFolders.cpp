/*
 * Names per-process temporary folders and removes those left by processes that no longer run. Each
 * folder name is "<prefix><pid>-<suffix>"; the sweep reads the pid back from the name and checks
 * it with Process_Running.
 */
#include "platform/StaleFolders.h"

#include "platform/ProcessAlive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

QString StaleFolders_Name(const QString& prefix)
{
    return prefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
}

int StaleFolders_Remove(
    const QString& tempDir, const QString& prefix, const std::function<void(const QString&)>& beforeRemove)
{
    int removed = 0;
    const QDir dir(tempDir);
    const QStringList names =
        dir.entryList({prefix + QStringLiteral("*-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& name : names) {
        // The part after the prefix must split into exactly two pieces on '-'. With prefix
        // "undo-", "undo-4242-a1b2c3" gives pid 4242; a suffix that holds its own '-' makes the
        // name skipped.
        const QStringList parts = name.mid(prefix.size()).split(u'-');
        bool ok = false;
        const qint64 pid = parts.size() == 2 ? parts[0].toLongLong(&ok) : 0;
        // Folders of the running process are kept, as are names whose pid is not a positive
        // number.
        if (!ok || pid <= 0 || pid == QCoreApplication::applicationPid()) continue;
        const QFileInfo info(dir.filePath(name));
        // Symbolic links, non-folders and folders owned by another user are left alone.
        if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(getuid())) continue;
        if (Process_Running(pid)) continue;
        if (beforeRemove) beforeRemove(info.filePath());
        // A folder counts only when the whole tree was removed.
        if (QDir(info.filePath()).removeRecursively()) ++removed;
    }
    return removed;
}
