// Hostile input: opening a small crafted tournament file, and loading and
// saving a 20,000-line settings file through the settings file engine, each
// beside a raw baseline that reads or writes the same bytes.
#include "model/tmt/Tmt.h"
#include "platform/Codec932.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString& slowFile()
{
    static const QString path = QStringLiteral(QX_SOURCE_DIR "/tests/data/repro/tmt-fuzz-open-slow-1371b.tmt");
    return path;
}

// Opening the 1,371-byte file whose frames claim 16752 entries and 512
// rounds: refused by the reader before anything is sized from them.
void BM_Open_CraftedSmallFile(benchmark::State& state)
{
    Document d;
    for (auto _ : state) {
        TmtResult r = Tmt_Open(d, slowFile());
        benchmark::DoNotOptimize(r.Ok);
    }
}
BENCHMARK(BM_Open_CraftedSmallFile)->Unit(benchmark::kMicrosecond);

void BM_Raw_ReadCraftedSmallFile(benchmark::State& state)
{
    for (auto _ : state) {
        QFile f(slowFile());
        f.open(QIODevice::ReadOnly);
        QByteArray b = f.readAll();
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(BM_Raw_ReadCraftedSmallFile)->Unit(benchmark::kMicrosecond);

// A settings file of 20,000 lines: ten sections of 1,999 numbered keys.
QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

constexpr int Sections = 10, KeysPerSection = 1999;

const QString& bigIni()
{
    static const QString path = [] {
        const QString p = tmp().filePath("big.ini");
        QByteArray bytes;
        for (int s = 1; s <= Sections; ++s) {
            bytes += "[Sec" + QByteArray::number(s) + "]\r\n";
            for (int k = 1; k <= KeysPerSection; ++k)
                bytes += "Key" + QByteArray::number(k) + "=value " + QByteArray::number(k) + "\r\n";
        }
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    }();
    return path;
}

// Reads every key, writes every key back (in place), and saves the file.
void BM_Ini_LoadAndSave20000Lines(benchmark::State& state)
{
    const QString out = tmp().filePath("out.ini");
    for (auto _ : state) {
        QFile::remove(out);
        QFile::copy(bigIni(), out);
        IniFile f(out);
        long long sum = 0;
        for (int s = 1; s <= Sections; ++s) {
            const QString sec = QStringLiteral("Sec%1").arg(s);
            for (int k = 1; k <= KeysPerSection; ++k) {
                const QString key = QStringLiteral("Key%1").arg(k);
                sum += f.GetString(sec, key, QString()).size();
                f.WriteString(sec, key, QStringLiteral("value %1").arg(k));
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(f.Save());
    }
}
BENCHMARK(BM_Ini_LoadAndSave20000Lines)->Unit(benchmark::kMillisecond);

// The same bytes read, decoded, split into lines and written back whole.
void BM_Raw_IniReadAndWrite20000Lines(benchmark::State& state)
{
    const QString out = tmp().filePath("raw.ini");
    for (auto _ : state) {
        QFile in(bigIni());
        in.open(QIODevice::ReadOnly);
        const QStringList lines = cp932::Decode(in.readAll()).split(QStringLiteral("\r\n"));
        QByteArray bytes;
        for (const QString& l : lines) bytes += cp932::Encode(l) + "\r\n";
        QSaveFile f(out);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        benchmark::DoNotOptimize(f.commit());
    }
}
BENCHMARK(BM_Raw_IniReadAndWrite20000Lines)->Unit(benchmark::kMillisecond);

}   // namespace
