// Writing and reading the tournament file and an undo snapshot of a document
// holding one 2048-entry bracket, each beside a raw baseline that writes or
// reads the same number of bytes.
#include "model/Undo.h"
#include "model/tmt/Tmt.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {
constexpr int Entries = 2048;
constexpr int Rounds = 11;

// One frame of 2048 entries: NI, NN, NS and NO texts, a name box and a score
// text per row, and per round the L1 / L3 lines and L2 joins, each with the
// row list of the rows it joins.
Document bracketDocument()
{
    Document d;
    d.PageSetup.FileVersion = 510;
    d.Counts.PageCount = 1;
    WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
    w->No = 1;
    w->Page = 1;
    w->State = "0";
    w->Type = "2";
    w->EntryCount = Entries;
    w->RoundsL = Rounds;
    w->TreeLevels = Rounds;
    d.WakuSchedule.resize(2);
    const char* kinds[] = {"NI", "NN", "NS", "NO"};
    for (int row = 1; row <= Entries; ++row) {
        for (const char* k : kinds) {
            TextItem* t = List_Append(d.NameItem, d.Counts.KindCounts[1]);
            t->No = d.Counts.KindCounts[1];
            t->Kind = k;
            t->Waku = 1;
            t->State = "0";
            t->Row = Integer(row);
            t->Text = QStringLiteral("選手%1").arg(row);
        }
        LineItem* b = List_Append(d.OnItem, d.Counts.LineCounts[3]);
        b->No = d.Counts.LineCounts[3];
        b->Kind = "ON";
        b->Waku = 1;
        b->State = "0";
        b->Row = Integer(row);
        // Row lists are comma-terminated: row 7 gives "7,".
        b->RowList = QString::number(row) + u',';
    }
    for (int r = 1; r <= Rounds; ++r) {
        // span = 2^(r-1) rows per group: round 1 has 2048 groups of one row, round 11 has 2 groups
        // of 1024, 4094 groups in all.
        const int span = 1 << (r - 1);
        for (int first = 1; first <= Entries; first += span) {
            QString rows;
            // For round 3 and first 5 this gives "5,6,7,8,".
            for (int s = first; s < first + span; ++s) rows += QString::number(s) + u',';
            // Two lines per group, L1 in round 1 and L3 in later rounds, each followed by an L2,
            // 8188 lines in all.
            for (const char* kind : {r == 1 ? "L1" : "L3", "L2"}) {
                LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
                l->No = d.Counts.LineCounts[1];
                l->Kind = kind;
                l->Waku = 1;
                l->State = "0";
                l->Round = Integer(r);
                l->StepCount = Integer(r);
                l->Row = Integer(first);
                l->FirstRow = Integer(first);
                l->WinFlag = "0";
                l->RowList = rows;
            }
        }
    }
    return d;
}

const Document& sample()
{
    // Built on first use; each benchmark takes its own copy, so runs do not change one another's
    // input.
    static const Document d = bracketDocument();
    return d;
}

const QByteArray& fileBytes()
{
    // The file bytes are produced once, and every baseline sizes its work and its byte count from
    // them.
    static const QByteArray b = [] {
        Document d = sample();
        QByteArray out;
        Tmt_Write(d, out, TmtMode::File);
        return out;
    }();
    return b;
}

QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// ---- in memory ----

void BM_Tmt_Write(benchmark::State& state)
{
    Document d = sample();
    QByteArray out;
    for (auto _ : state) {
        Tmt_Write(d, out, TmtMode::File);
        benchmark::DoNotOptimize(out.data());
    }
    // Bytes processed use the size of the last write.
    state.SetBytesProcessed(state.iterations() * out.size());
}
BENCHMARK(BM_Tmt_Write)->Unit(benchmark::kMillisecond);

void BM_Raw_CopyBytes(benchmark::State& state)
{
    const QByteArray& src = fileBytes();
    QByteArray out;
    for (auto _ : state) {
        out.resize(src.size());
        // Copies the same number of bytes one write produces, with no serialization.
        std::memcpy(out.data(), src.constData(), size_t(src.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * src.size());
}
BENCHMARK(BM_Raw_CopyBytes)->Unit(benchmark::kMillisecond);

void BM_Tmt_Read(benchmark::State& state)
{
    const QByteArray& src = fileBytes();
    Document d = sample();
    for (auto _ : state) {
        // Reads into the same document on every pass.
        TmtResult r = Tmt_Read(d, src, TmtMode::File);
        benchmark::DoNotOptimize(r.Ok);
    }
    state.SetBytesProcessed(state.iterations() * src.size());
}
BENCHMARK(BM_Tmt_Read)->Unit(benchmark::kMillisecond);

// ---- on disk ----

void BM_Tmt_Save(benchmark::State& state)
{
    Document d = sample();
    // tmp() hands every on-disk benchmark the same directory; each uses its own file name.
    const QString path = tmp().filePath("bench.tmt");
    for (auto _ : state) {
        TmtResult r = Tmt_Save(d, path);
        benchmark::DoNotOptimize(r.Ok);
    }
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}
BENCHMARK(BM_Tmt_Save)->Unit(benchmark::kMillisecond);

void BM_Raw_FileWrite(benchmark::State& state)
{
    const QByteArray& src = fileBytes();
    const QString path = tmp().filePath("raw.bin");
    for (auto _ : state) {
        QSaveFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(src);
        // commit sits inside DoNotOptimize so its result is used; QSaveFile writes to a temporary
        // file and replaces the target only on commit.
        benchmark::DoNotOptimize(f.commit());
    }
    state.SetBytesProcessed(state.iterations() * src.size());
}
BENCHMARK(BM_Raw_FileWrite)->Unit(benchmark::kMillisecond);

// Opening includes the rebuild after load (indexes, entries, results, layout).
void BM_Tmt_Open(benchmark::State& state)
{
    Document d = sample();
    const QString path = tmp().filePath("open.tmt");
    // Saved once before the loop so each Tmt_Open reads an unchanged file.
    Tmt_Save(d, path);
    for (auto _ : state) {
        TmtResult r = Tmt_Open(d, path);
        benchmark::DoNotOptimize(r.Ok);
    }
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}
BENCHMARK(BM_Tmt_Open)->Unit(benchmark::kMillisecond);

void BM_Raw_FileRead(benchmark::State& state)
{
    const QString path = tmp().filePath("raw-read.bin");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(fileBytes());
    }
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QByteArray b = f.readAll();
        benchmark::DoNotOptimize(b.data());
    }
    state.SetBytesProcessed(state.iterations() * fileBytes().size());
}
BENCHMARK(BM_Raw_FileRead)->Unit(benchmark::kMillisecond);

// ---- undo snapshots ----

void BM_Undo_Save(benchmark::State& state)
{
    Document d = sample();
    // Undo_Init runs before any save, and Undo_Close after the loop.
    Undo_Init(d);
    QByteArray snap;
    // The snapshot is written once only to learn its size for the byte count.
    Undo_WriteSnapshot(d, snap);
    for (auto _ : state) benchmark::DoNotOptimize(Undo_Save(d, "罫線追加"));
    state.SetBytesProcessed(state.iterations() * snap.size());
    Undo_Close(d);
}
BENCHMARK(BM_Undo_Save)->Unit(benchmark::kMillisecond);

// Restoring includes the rebuild after load.
void BM_Undo_Restore(benchmark::State& state)
{
    Document d = sample();
    Undo_Init(d);
    // One save made up front gives snapshot 1, which every pass restores.
    Undo_Save(d, "初期表示");
    QByteArray snap;
    Undo_WriteSnapshot(d, snap);
    for (auto _ : state) benchmark::DoNotOptimize(Undo_Restore(d, 1));
    state.SetBytesProcessed(state.iterations() * snap.size());
    Undo_Close(d);
}
BENCHMARK(BM_Undo_Restore)->Unit(benchmark::kMillisecond);

}   // namespace
