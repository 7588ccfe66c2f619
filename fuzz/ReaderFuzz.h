// The shared body of the reader program's fuzz targets: the bytes written to
// a file of the given name and read through Reader_Run with short limits (a
// database's first table read as well); anything but a whole answer, a
// refusal or a message naming the file aborts.
#pragma once

#include "platform/ReaderProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

inline void ReaderFuzz_Check(const ReaderResult& r, const QString& name)
{
    if (r.Failure == ReaderFailure::None || r.Failure == ReaderFailure::Refused) {
        if (!r.Answer) std::abort();
        for (const ReaderTable& t : r.Answer->Tables) {
            ReaderRows rows(*r.Answer, t);
            ReaderRow row;
            qsizetype n = 0;
            while (rows.Next(row)) ++n;
            if (n != t.RowCount) std::abort();
        }
        return;
    }
    if (r.Failure == ReaderFailure::Missing || !r.Message.contains(name)) std::abort();
}

inline void ReaderFuzz_One(ReaderKind kind, const QString& name, const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ReaderLimits limits;
    limits.Seconds = 3;   // below the run's own time-out per input
    const ReaderResult r = Reader_Run(kind, path, std::nullopt, limits);
    ReaderFuzz_Check(r, name);
    if (kind == ReaderKind::Mdb && r.Failure == ReaderFailure::None && !r.Answer->Names.isEmpty())
        ReaderFuzz_Check(Reader_Run(kind, path, r.Answer->Names.first(), limits), name);
}
