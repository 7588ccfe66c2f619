// League import of a 2048-entry Sheet3: the sheet read into the roster grid,
// and the whole import (read, arrange, build). The workbook is written by
// tests/data/excel/make_league.py <path>; QX_BENCH_LEAGUE names it. Compare
// with BM_RosterToWaku2048 plus BM_BuildLines2048.
#include "BenchFrame.h"

#include "entries/arrange/RosterArrange.h"
#include "excel/LeagueImport.h"
#include "platform/XlsReader.h"

#include <benchmark/benchmark.h>

namespace {

QString sheet()
{
    return qEnvironmentVariable("QX_BENCH_LEAGUE");
}

void BM_LeagueReadSheet2048(benchmark::State& state)
{
    if (!XlsWorkbook::Available()) return state.SkipWithError("built without freexl");
    if (sheet().isEmpty()) return state.SkipWithError("QX_BENCH_LEAGUE names no workbook");
    int n = 0;
    for (auto _ : state) {
        FlexGrid g;
        g.SetCols(RosterCols);
        League_ReadSheet(sheet(), g, n);
        benchmark::DoNotOptimize(g.Cells.Rows);
    }
    if (n != 2048) state.SkipWithError("unexpected entry count");
}
BENCHMARK(BM_LeagueReadSheet2048)->Unit(benchmark::kMillisecond);

void BM_LeagueImport2048(benchmark::State& state)
{
    if (!XlsWorkbook::Available()) return state.SkipWithError("built without freexl");
    if (sheet().isEmpty()) return state.SkipWithError("QX_BENCH_LEAGUE names no workbook");
    FakeMeasure measure;
    Document start;
    // One page holds the 2048 rows, as in the baselines' frame.
    WakuRec& w = Bench_ListFrame(start, measure, 0, 0, 2048 * 200);
    w.EntryCount = 0;
    start.CurWaku = 1;
    start.Sv.Tnmtype = "2";
    start.Sv.Navi = 0;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        Document d = start;
        state.ResumeTiming();
        FlexGrid g, work;
        RosterGrid_Init(d, g);
        RosterGrid_Init(d, work);
        int n = 0;
        League_ReadSheet(sheet(), g, n);
        QString log;
        ok = Roster_Arrange(d, g, work, 1, log) && League_Build(d, g, n) && ok;
        benchmark::DoNotOptimize(d.Counts.LineCounts[1]);
    }
    if (!ok) state.SkipWithError("the import failed");
}
BENCHMARK(BM_LeagueImport2048)->Unit(benchmark::kMillisecond);

}   // namespace
