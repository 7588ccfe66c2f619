// The result files of a 2048-entry bracket with every round decided (about
// 4000 records): the share merge and the take-all read of the results file
// into a document holding as many records, the export of every result and
// detail and the round-by-round result list, each beside a raw baseline that
// only reads and splits, or only writes, the same bytes.
#include "ResultsBracket.h"

#include "platform/AtomicFile.h"
#include "platform/Codec932.h"
#include "results/ResultExport.h"
#include "results/ResultFiles.h"
#include "results/ResultList.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Entries = 2048;

// The bracket decided through the grid, its results file written once.
struct Decided {
    ResultsBracket b{Entries};
    FakeMeasure measure;
    QTemporaryDir dir;
    QString dat1;
    Form8State s;
    Decided()
    {
        b.d.MeasurePic = &measure;
        enterAllRounds(b.d, b.rounds);
        dat1 = dir.filePath("cup.dat1");
        ResultFile_Write(b.d, dat1);
        b.d.CurWaku = 1;
        s.NowFight = 1;
        ResultGrid_Setup(b.d, s, 1, 1);
        ResultGrid_Fill(b.d, s, 1, 1);
    }
};

Decided& decided()
{
    static Decided x;
    return x;
}

void readBench(benchmark::State& state, int mode)
{
    Decided& x = decided();
    Document d = x.b.d;
    d.MeasurePic = &x.measure;
    for (auto _ : state) {
        ResultFileRead info;
        info.Quiet = true;
        if (!ResultFile_Read(d, x.dat1, mode, &info)) state.SkipWithError("the file was refused");
        benchmark::DoNotOptimize(info.Taken);
    }
    state.counters["records"] = double(d.Counts.KekkaCount);
}

void BM_ResultFileShareMerge(benchmark::State& state)
{
    readBench(state, ReadShareMerge);
}
BENCHMARK(BM_ResultFileShareMerge)->Unit(benchmark::kMillisecond);

// Every line taken again and every round applied to the chart.
void BM_ResultFileTakeAll(benchmark::State& state)
{
    readBench(state, ReadTakeAll);
}
BENCHMARK(BM_ResultFileTakeAll)->Unit(benchmark::kMillisecond);

void BM_ResultFileReadRaw(benchmark::State& state)
{
    Decided& x = decided();
    for (auto _ : state) {
        QFile f(x.dat1);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("no file");
        const QString text = cp932::Decode(f.readAll());
        int fields = 0;
        for (QStringView line : QStringView(text).split(u'\n')) fields += int(line.split(u',').size());
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_ResultFileReadRaw)->Unit(benchmark::kMillisecond);

void BM_ResultExport(benchmark::State& state)
{
    Decided& x = decided();
    const QString csv = x.dir.filePath("all.csv"), ssv = x.dir.filePath("all.ssv");
    for (auto _ : state) {
        const std::vector<KekkaRec> records = Export_Records(x.b.d, x.s);
        bool ok = ResultFile_WriteList(records, int(records.size()) - 1, csv);
        ok = DetailFile_Write(x.b.d, ssv) && ok;
        if (!ok) state.SkipWithError("not written");
    }
    state.counters["records"] = double(x.b.d.Counts.KekkaCount);
}
BENCHMARK(BM_ResultExport)->Unit(benchmark::kMillisecond);

void BM_ResultList(benchmark::State& state)
{
    Decided& x = decided();
    const QString path = x.dir.filePath("list.csv");
    for (auto _ : state)
        if (!File_WriteAtomic(path, ResultList_Bytes(x.b.d)).isEmpty()) state.SkipWithError("not written");
}
BENCHMARK(BM_ResultList)->Unit(benchmark::kMillisecond);

// The same bytes as the export's results file and as the list, only written.
void BM_ResultWriteRaw(benchmark::State& state)
{
    Decided& x = decided();
    const QByteArray results = ResultFile_Bytes(x.b.d.KekkaList, x.b.d.Counts.KekkaCount);
    const QByteArray list = ResultList_Bytes(x.b.d);
    const QString path = x.dir.filePath("raw.csv");
    const QByteArray& bytes = state.range(0) == 0 ? results : list;
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            state.SkipWithError("not written");
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ResultWriteRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}   // namespace
