// Private temporary folders named after the process that made them
// ("<prefix><process id>-XXXXXX": undo snapshots, LibreOffice profiles): a
// folder whose process no longer runs is left over from a run that ended
// without removing it, and is removed by the next run.
#pragma once

#include <QString>
#include <functional>

// The name pattern's start for this process: prefix followed by its id and "-".
QString StaleFolders_Name(const QString& prefix);
// Removes the folders of this user in tempDir whose process no longer runs;
// before each goes, beforeRemove (when given) is called with its path. The
// number removed.
int StaleFolders_Remove(
    const QString& tempDir, const QString& prefix, const std::function<void(const QString&)>& beforeRemove = {});
