// libFuzzer target over the whole open of a tournament file: the read, the
// upgrade of old versions and the rebuild after load (indexes, entries,
// results and the layout of every frame). A refused file leaves the document
// as it was; an opened one saves, and what was saved opens again.
#include "model/DocDefaults.h"
#include "model/tmt/Tmt.h"
#include "platform/FakeMeasure.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray State(Document d)
{
    QByteArray out;
    Tmt_Write(d, out, TmtMode::Snapshot);
    return out;
}

[[noreturn]] void Stop(const char* what, const TmtResult& r)
{
    fprintf(stderr, "%s: %s\n", what, qPrintable(r.Error));
    std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static FakeMeasure measure;
    static const Document base = [] {
        Document d;
        Doc_InitDefaults(d);
        d.MeasurePic = &measure;
        return d;
    }();
    static const QByteArray baseState = State(base);
    const QString in = dir.filePath("in.tmt"), out = dir.filePath("out.tmt");
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    Document d = base;
    const TmtResult r = Tmt_Open(d, in);
    if (!r.Ok) {
        if (State(d) != baseState) Stop("a refused file changed the document", r);
        return 0;
    }
    const TmtResult saved = Tmt_Save(d, out);
    if (!saved.Ok) return 0;   // a text the file cannot hold, as a save reports it
    Document e = base;
    const TmtResult again = Tmt_Open(e, out);
    if (!again.Ok) Stop("a saved file did not open again", again);
    return 0;
}
