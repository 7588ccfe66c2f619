// libFuzzer target: any bytes given to the database reader (libmdb, from
// memory) either open or are refused; an opened database's tables, fields and
// records read without a crash or a hang.
#include "platform/MdbReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    MdbDatabase db;
    if (!db.OpenBuffer(bytes)) return 0;
    for (const QString& t : db.Tables()) {
        QStringList fields;
        if (!db.Start(t, fields)) continue;
        std::vector<std::optional<QString>> row;
        for (int n = 0; n < 2000 && db.Next(row); ++n) {}
    }
    return 0;
}
