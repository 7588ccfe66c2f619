// libFuzzer target over the settings file as the program finds it at start-up
// (damaged, edited by hand, left by another version): read into the
// settings, written back as the program leaves it at exit, and read once
// more. What the second start reads writes the same file again, so a
// damaged file settles after one start.
#include "app/IniSettings.h"
#include "model/DocDefaults.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Stop(const char* what)
{
    fprintf(stderr, "%s\n", what);
    std::abort();
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) Stop("a saved settings file could not be read");
    return f.readAll();
}

// A start and an exit: the file read into fresh settings and written back.
QByteArray StartAndExit(const QString& path)
{
    Document d;
    Doc_InitDefaults(d);
    IniFile f(path);
    Ini_Load(d, f, QStringLiteral("/"));
    Ini_Save(d, f);
    if (!f.Save()) Stop("the settings file could not be saved");
    return Bytes(path);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Init.ini"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QByteArray first = StartAndExit(path);
    if (StartAndExit(path) != first) Stop("a second start changed the settings file again");
    return 0;
}
