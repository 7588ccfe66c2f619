// Replacing a file whole: the bytes go to a temporary file in the same folder
// that is renamed over the old file, so a failed write keeps the old file and
// a reader never meets a half-written one.
#pragma once

#include <QByteArray>
#include <QString>

// "" when written; otherwise the platform's description of the error.
QString File_WriteAtomic(const QString& path, const QByteArray& bytes);
