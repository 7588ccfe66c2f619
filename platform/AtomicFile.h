// Replacing a file whole: the bytes go to a temporary file in the same folder
// that is renamed over the old file, so a failed write keeps the old file and
// a reader never meets a half-written one. Two files that belong together
// (results and their details) are written as a pair: both temporary files
// whole first, then the second and the first put in place one right after the
// other, so that a failed write replaces neither. A pair that no lock file
// guards (an export) also writes a record of its own once both temporary
// files are whole, so that the next write or read of the pair finishes a
// pair whose writer was killed between the two renames.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// "" when written; otherwise the platform's description of the error.
QString File_WriteAtomic(const QString& path, const QByteArray& bytes);

// The temporary file of path that File_WritePair uses with tag.
QString File_PairTemp(const QString& path, const QString& tag);

// Writes first and second (a null second removes the file at second) as a
// pair: both go to their temporary files (File_PairTemp with tag, written
// through to the disk) before either is put in place; then ready runs (may
// be empty; a non-empty answer stops, nothing is replaced, and it is the
// error), then second is put in place (or removed), then first. step (may be
// empty) runs after each of the three stages (1 written, 2 second, 3 first).
// "" when done; otherwise the reason, and no temporary file is left.
QString File_WritePair(const QString& first, const QByteArray& firstBytes, const QString& second,
    const QByteArray& secondBytes, const QString& tag, const std::function<QString()>& ready = {},
    const std::function<void(int)>& step = {});

// The record of a pair written with File_WritePairRecorded under tag.
QString File_PairRecord(const QString& first, const QString& tag);

// File_WritePair under a fresh tag of this process (platform/LeftoverFiles.h)
// whose ready step writes the pair's record (which says whether second goes
// in place or is removed); the record goes once both are in place.
QString File_WritePairRecorded(const QString& first, const QByteArray& firstBytes, const QString& second,
    const QByteArray& secondBytes, const std::function<void(int)>& step = {});

// Before the pair first / second is written or read: a pair whose record
// was left by a writer that has ended is put in place as that writer would
// have, and the temporary files and records of writers that have ended are
// removed, so that the pair stands as one write left it.
void File_PairFinish(const QString& first, const QString& second);
