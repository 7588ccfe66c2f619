// libFuzzer target: any bytes given to the workbook reader (freexl, which
// reads files by path) either open or are refused; an opened workbook's
// sheets and cells read without a crash or a hang.
#include "platform/XlsReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.xls"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    XlsWorkbook book;
    if (!book.Open(path)) return 0;
    for (int s = 0; s < book.SheetNames().size(); ++s) {
        unsigned rows = 0, cols = 0;
        if (!book.Select(s, rows, cols)) continue;
        for (unsigned r = 0; r < rows && r < 200; ++r)
            for (unsigned c = 0; c < cols && c < 50; ++c) book.Cell(r, c);
    }
    return 0;
}
