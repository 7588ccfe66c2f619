// libFuzzer target: any bytes given as an Access database go to the reader
// program, run as the program runs it: its tables listed and the first one
// read, or the file refused, or the reader's end told in a message naming the
// file; this process goes on whatever libmdb does.
#include "ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReaderFuzz_One(ReaderKind::Mdb, QStringLiteral("fuzz.mdb"), data, size);
    return 0;
}
