// The reader program quillox-reader: reads one foreign roster or league file
// for the program, which starts it with a time and memory limit and reads its
// answer (platform/ReaderStream.h) from the standard output.
//   quillox-reader xls <path> [sheet]
//   quillox-reader mdb <path> [table]
// Exit code 0 with a whole answer; 2 for wrong arguments; 3 when memory ran
// out. A crash of a library here ends only this process.
#include "platform/ReaderDump.h"

#include <QString>

#include <cstdio>
#include <new>
#include <unistd.h>

namespace {

constexpr int NoMemoryCode = 3;

[[noreturn]] void outOfMemory()
{
    _exit(NoMemoryCode);
}

bool writeAll(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size_t(left));
        if (n < 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    std::set_new_handler(outOfMemory);
    if (argc < 3 || argc > 4) {
        std::fputs("usage: quillox-reader xls|mdb <path> [sheet or table]\n", stderr);
        return 2;
    }
    const QByteArray kind(argv[1]);
    if (kind != "xls" && kind != "mdb") return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    std::optional<QString> table;
    if (argc == 4) table = QString::fromUtf8(argv[3]);
    QByteArray out;
    Reader_Dump(kind == "xls" ? ReaderKind::Xls : ReaderKind::Mdb, path, table, out);
    // Ends at once: the libraries' leftovers go with the process.
    _exit(writeAll(out) ? 0 : 1);
}
