// libFuzzer target: any bytes as the reader program's answer (what the
// program reads back over the pipe) are checked whole and refused, or read
// row by row within their bounds.
#include "platform/ReaderStream.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReaderAnswer a;
    if (!ReaderAnswer_Parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), a)) return 0;
    for (const ReaderTable& t : a.Tables) {
        ReaderRows rows(a, t);
        ReaderRow row;
        qsizetype n = 0;
        while (rows.Next(row)) {
            if (row.size() < t.Columns) std::abort();
            ++n;
        }
        if (n != t.RowCount) std::abort();
    }
    return 0;
}
