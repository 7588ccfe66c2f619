// libFuzzer target: any bytes given as a workbook go to the reader program,
// run as the program runs it (platform/ReaderProcess.h): its answer is read
// whole, or the file is refused, or the reader's crash, time-out or memory
// blow-up comes back as a message naming the file. This process never
// crashes and never waits past the limit, whatever freexl does.
#include "ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReaderFuzz_One(ReaderKind::Xls, QStringLiteral("fuzz.xls"), data, size);
    return 0;
}
