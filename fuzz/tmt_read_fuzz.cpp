// libFuzzer target: any bytes given to the tournament file reader either read
// whole or are refused, and a refused read leaves the document as it was.
#include "model/tmt/Tmt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
QByteArray Snapshot(Document& d)
{
    QByteArray out;
    Tmt_Write(d, out, TmtMode::Snapshot);
    return out;
}
}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Document base;
    static const QByteArray baseState = Snapshot(base);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (TmtMode mode : {TmtMode::File, TmtMode::Snapshot}) {
        Document d = base;
        TmtResult r = Tmt_Read(d, bytes, mode);
        if (!r.Ok && Snapshot(d) != baseState) std::abort();
        if (r.Ok) {
            // What was read writes back (as a save does, in the current
            // version) and reads again.
            d.PageSetup.FileVersion = 510;
            QByteArray again;
            if (Tmt_Write(d, again, mode).Ok) {
                Document e;
                TmtResult r2 = Tmt_Read(e, again, mode);
                if (!r2.Ok) {
                    fprintf(stderr, "REREAD %d: %s\n", int(mode), qPrintable(r2.Error));
                    std::abort();
                }
            }
        }
    }
    return 0;
}
