// Entering every result of a bracket round by round, as the result window does
// it: the round's grid set up and filled from the lines, every match decided
// in the grid, the grid turned into result records and the round applied to
// the chart (scores, winner lines, the line into the next round, winner texts,
// name boxes, names and advancing names). The undo snapshot and the redraw of
// a commit have benchmarks of their own and are left out. Beside it a raw pass
// that only appends the same result records and score texts.
#include "ResultsBracket.h"

#include "bracket/BracketLines.h"
#include "model/Indexes.h"
#include "results/ResultApply.h"
#include "results/ResultCommit.h"
#include "results/ResultGrid.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ResultsAllRounds(benchmark::State& state)
{
    const int entries = int(state.range(0));
    const ResultsBracket pristine(entries);
    int decided = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Document d = pristine.d;
        FakeMeasure measure;
        d.MeasurePic = &measure;
        state.ResumeTiming();
        decided = enterAllRounds(d, pristine.rounds);
        benchmark::DoNotOptimize(d.KekkaList.data());
    }
    if (decided != entries - 1) state.SkipWithError("not every match was decided");
    state.counters["matches"] = double(decided);
    state.SetComplexityN(entries);
}
BENCHMARK(BM_ResultsAllRounds)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ResultsAppendRaw(benchmark::State& state)
{
    const int entries = int(state.range(0));
    for (auto _ : state) {
        Document d;
        int n = entries, round = 1;
        while (n > 1) {
            for (int m = 1; m <= n / 2; ++m)
                for (int side = 0; side < 2; ++side) {
                    KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
                    k->Waku = 1;
                    k->Round = Integer(round);
                    k->No = Integer(2 * m - 1 + side);
                    k->WinMark = side == 0 ? QStringLiteral("*") : QString();
                    k->Score = side == 0 ? QStringLiteral("2") : QStringLiteral("1");
                    k->PairNo = Integer(2 * m - 1);
                    TextItem* t = List_Append(d.TpItem, d.Counts.KindCounts[5]);
                    t->No = d.Counts.KindCounts[5];
                    t->Kind = "TP";
                    t->Waku = 1;
                    t->Row = k->No;
                    t->Round = k->Round;
                    t->Text = k->Score;
                }
            n /= 2;
            ++round;
        }
        benchmark::DoNotOptimize(d.KekkaList.data());
        benchmark::DoNotOptimize(d.TpItem.data());
    }
    state.SetComplexityN(entries);
}
BENCHMARK(BM_ResultsAppendRaw)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond)->Complexity();

}   // namespace
