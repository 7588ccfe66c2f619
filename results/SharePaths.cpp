/*
 * Derives the three share paths from the saved tournament file, and clears them, which also
 * restarts the share sync state.
 */
#include "results/SharePaths.h"

#include "results/ShareSync.h"

QString SharePath_Derive(const QString& tournament, const QString& ext)
{
    if (tournament.isEmpty()) return QString();
    const qsizetype slash = std::max(tournament.lastIndexOf(u'/'), tournament.lastIndexOf(u'\\'));
    const qsizetype dot = tournament.lastIndexOf(u'.');
    // A dot that starts the file name ("/x/.tmt") begins no suffix.
    const bool suffix = dot > slash + 1;
    const QString path = (suffix ? tournament.left(dot) : tournament) + ext;
    // A tournament named "cup.DAT1" would give its own path when ".dat1" is derived (the
    // comparison ignores case), so "" is returned.
    if (path.compare(tournament, Qt::CaseInsensitive) == 0) return QString();
    return path;
}

void SharePaths_Set(Document& d)
{
    const QString& file = d.Sv.FilePath[1];
    if (file.isEmpty()) return;
    d.ShareResultPath = SharePath_Derive(file, QStringLiteral(".dat1"));
    d.ShareDetailPath = SharePath_Derive(file, QStringLiteral(".dat2"));
    d.ShareLockPath = SharePath_Derive(file, QStringLiteral(".loc"));
}

void SharePaths_Clear(Document& d)
{
    d.ShareResultPath.clear();
    d.ShareDetailPath.clear();
    d.ShareLockPath.clear();
    ShareSync_Reset(d);
}
