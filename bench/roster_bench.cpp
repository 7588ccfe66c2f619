// Generating the name texts and boxes of a 2048-entry list frame from the
// roster buffer (layout, removal of the old items, placement, name index) and
// laying its name rows out again, beside a raw pass that only appends the same
// number of text and box records.
#include "bench/BenchFrame.h"
#include "layout/NameRows.h"
#include "layout/Roster.h"
#include "model/BlockTable.h"
#include "model/DocDefaults.h"
#include "platform/FakeMeasure.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int Entries = 2048;

// One list frame of 2048 entries with the roster filled for entries 1 to 2048; each benchmark
// below builds its own Sample, so none sees another's items.
struct Sample {
    Document d;
    FakeMeasure measure;
    Sample()
    {
        WakuRec* w = &Bench_ListFrame(d, measure, Entries, 11, 400000);
        w->GroupId = 1;
        w->NumbersShown = -1;
        w->NameGap = 56.7f;
        w->SepAlign = "1";
        w->NoPosition = "0";
        BlockTable_CopyWaku(d, 1, 0, d.BlockTable, d.BlockRows);
        // The loop writes slots 1 to Entries, so the roster arrays are resized before it.
        Roster_Redim(d, Entries);
        for (int i = 1; i <= Entries; ++i) {
            d.RosterName[size_t(i)] = QStringLiteral("選手%1").arg(i);
            // Affiliations repeat every 37 entries, 所属0 to 所属36; entry 74, for example, gets 所属0.
            d.RosterSyozoku[size_t(i)] = QStringLiteral("所属%1").arg(i % 37);
        }
    }
};

void BM_RosterToWaku2048(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) {
        Roster_ToWaku(s.d, 1, 1, 1);
        benchmark::DoNotOptimize(s.d.NameItem.data());
    }
    // Each run replaces the frame's old items, so after any number of iterations the count stays
    // at four texts per entry, 4 × 2048 = 8192; texts piling up across runs would trip this check.
    if (s.d.Counts.KindCounts[1] != 4 * Entries) state.SkipWithError("unexpected text count");
    state.counters["texts"] = double(s.d.Counts.KindCounts[1]);
}
BENCHMARK(BM_RosterToWaku2048)->Unit(benchmark::kMillisecond);

void BM_NameRows2048(benchmark::State& state)
{
    Sample s;
    // The names are generated once before the loop, so only the row layout is timed.
    Roster_ToWaku(s.d, 1, 1, 1);
    for (auto _ : state) {
        Waku_NameRows(s.d, 1);
        benchmark::DoNotOptimize(s.d.NameItem.data());
    }
}
BENCHMARK(BM_NameRows2048)->Unit(benchmark::kMillisecond);

void BM_AppendNamesRaw2048(benchmark::State& state)
{
    Document d;
    for (auto _ : state) {
        // The lists go back to their lone slot 0 and the counts to zero each pass, so every pass
        // appends the same 8192 texts and 2048 boxes instead of growing.
        d.NameItem.assign(1, TextItem{});
        d.Counts.KindCounts[1] = 0;
        d.OnItem.assign(1, LineItem{});
        d.Counts.LineCounts[3] = 0;
        for (int r = 1; r <= Entries; ++r) {
            // Four texts and one box per row, the same make-up the 4 × Entries check above
            // expects.
            for (const char* k : {"NI", "NN", "NS", "NO"}) {
                TextItem* t = List_Append(d.NameItem, d.Counts.KindCounts[1]);
                t->Kind = QString::fromLatin1(k);
                t->Row = Integer(r);
                t->Text = QString::number(r);
            }
            LineItem* b = List_Append(d.OnItem, d.Counts.LineCounts[3]);
            b->Kind = "ON";
            b->Row = Integer(r);
        }
        benchmark::DoNotOptimize(d.NameItem.data());
    }
}
BENCHMARK(BM_AppendNamesRaw2048)->Unit(benchmark::kMillisecond);

}   // namespace
