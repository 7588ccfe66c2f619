// Committing a full round of a 2048-entry bracket (1024 matches, each with a
// result detail) with 結果を共有する on, every match changed by the commit:
// the whole commit (the shared pair merged in, the round applied, the lock
// taken, the pair merged again and written with this PC's changes); the part
// done while holding the lock alone, which bounds how old a lock may grow
// before it counts as left over; and beside them the same two files written
// raw.
#include "ResultsBracket.h"

#include "results/ResultFiles.h"
#include "results/ResultShare.h"
#include "results/SharePaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Entries = 2048;

struct SharedRound {
    ResultsBracket b{Entries};
    QTemporaryDir dir;
    Form8State s;
    int flip = 0;
    SharedRound()
    {
        b.d.MeasurePic = &b.measure;
        enterAllRounds(b.d, b.rounds);
        b.d.Sv.FilePath[1] = dir.filePath("cup.tmt");
        SharePaths_Set(b.d);
        b.d.CurWaku = 1;
        s.NowFight = 1;
        s.ShareChecked = true;
        ResultGrid_Setup(b.d, s, 1, 1);
        ResultGrid_Fill(b.d, s, 1, 1);
        // A detail text for every match of the round.
        for (int row = 1; row < s.Grid.Rows(); ++row) {
            TextItem* t = List_Append(b.d.TdItem, b.d.Counts.KindCounts[9]);
            if (!t) break;
            t->No = b.d.Counts.KindCounts[9];
            t->Kind = QStringLiteral("TD");
            t->Waku = 1;
            t->Round = 1;
            t->Row = Integer(s.Grid.Text(row, 6).toInt());
            t->PairNo = t->Row;
            t->FontNo = 1;
            t->Page = 1;
            t->State = QStringLiteral("0");
            t->Text = QStringLiteral("団体#$1-0#$#%");
        }
        change();
        Form8_CmdOK(b.d, s);   // the shared files as the first commit leaves them
    }
    // Every match of the round gets another score, so that the commit changes all.
    void change()
    {
        flip ^= 1;
        for (int row = 1; row < s.Grid.Rows(); ++row)
            s.Grid.SetText(row, 4, flip ? QStringLiteral("3") : QStringLiteral("2"));
        s.updtF = true;
    }
};

SharedRound& shared()
{
    static SharedRound x;
    return x;
}

void BM_ShareCommitFullRound(benchmark::State& state)
{
    SharedRound& x = shared();
    for (auto _ : state) {
        state.PauseTiming();
        x.change();
        state.ResumeTiming();
        if (!Form8_CmdOK(x.b.d, x.s)) state.SkipWithError("not committed");
    }
    state.counters["matches"] = double(x.s.Grid.Rows() - 1);
}
BENCHMARK(BM_ShareCommitFullRound)->Unit(benchmark::kMillisecond);

// What runs while the lock is held: the pair read and merged, written back.
void BM_ShareWriteUnderLock(benchmark::State& state)
{
    SharedRound& x = shared();
    for (auto _ : state) {
        state.PauseTiming();
        x.change();
        Kekka_FromGrid(x.b.d, x.s);
        for (int row = 1; row < x.s.Grid.Rows(); ++row) ShareSync(x.b.d).Pending.insert(ShareKey(1, 1, row));
        state.ResumeTiming();
        if (!Form8_ShareWrite(x.b.d, x.s)) state.SkipWithError("not written");
    }
}
BENCHMARK(BM_ShareWriteUnderLock)->Unit(benchmark::kMillisecond);

// The same two files' bytes, only written over the old ones.
void BM_ShareWriteRaw(benchmark::State& state)
{
    SharedRound& x = shared();
    QByteArray results, details;
    for (const auto& [path, bytes] :
        {std::pair{x.b.d.ShareResultPath, &results}, std::pair{x.b.d.ShareDetailPath, &details}}) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) *bytes = f.readAll();
    }
    const QString r = x.dir.filePath("raw.dat1"), t = x.dir.filePath("raw.dat2");
    for (auto _ : state) {
        QFile a(r), b(t);
        if (!a.open(QIODevice::WriteOnly | QIODevice::Truncate) || a.write(results) != results.size()
            || !b.open(QIODevice::WriteOnly | QIODevice::Truncate) || b.write(details) != details.size())
            state.SkipWithError("not written");
    }
    state.counters["bytes"] = double(results.size() + details.size());
}
BENCHMARK(BM_ShareWriteRaw)->Unit(benchmark::kMillisecond);

}   // namespace
