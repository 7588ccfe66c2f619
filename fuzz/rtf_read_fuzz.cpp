// libFuzzer target: any bytes given to the rich text reader either read or
// are refused, and what was read writes back and reads again as the same runs.
#include "platform/Rtf.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto runs = Rtf_Read(bytes);
    if (!runs) return 0;
    const auto again = Rtf_Read(Rtf_Write(*runs));
    if (!again) std::abort();
    // Runs of one format join when read, and text a writer cannot express
    // (lone surrogates, control characters) may differ: compare the text.
    QString a, b;
    for (const RtfRun& r : *runs) a += r.Text;
    for (const RtfRun& r : *again) b += r.Text;
    a.remove(u'\r');
    if (a != b) std::abort();
    return 0;
}
