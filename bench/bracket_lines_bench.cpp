// Building the lines of a 2048-entry bracket from scratch (first-round lines,
// eleven levels of joins, the winner text), beside a raw pass that only appends
// the same number of line records.
#include "bracket/BracketLines.h"
#include "model/BlockTable.h"
#include "model/DocDefaults.h"
#include "model/Indexes.h"
#include "platform/FakeMeasure.h"

#include <benchmark/benchmark.h>

namespace {
// Times building the lines of a 2048-entry bracket on a fixed sample document, against a loop that
// only appends the same number of line records. Sample sets up one frame whose single block holds
// every entry, with one ON line and one entry record per row. Reset empties the three lists the
// build fills, so each iteration starts from the same state. BM_BuildLines2048 then checks that
// the last build made exactly LinesBuilt lines.
constexpr int Entries = 2048;
// 2^11 = 2048, so eleven rounds bring every entry to one winner; TreeLevels is set one higher.
constexpr int Rounds = 11;
// 2048 + 3 × 2047 = 8189 lines, which is the count the build must reach and the count the raw loop
// appends.
constexpr int LinesBuilt = Entries + 3 * (Entries - 1);

struct Sample {
    Document d;
    FakeMeasure measure;
    Sample()
    {
        Doc_InitDefaults(d);
        d.MeasurePic = &measure;
        WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
        w->No = 1;
        w->Page = 1;
        w->Type = "2";
        w->EntryCount = Entries;
        w->RoundsL = Rounds;
        w->RoundsR = Rounds;
        w->TreeLevels = Rounds + 1;
        w->BlocksAcross = 1;
        w->BlocksDown = 1;
        w->NormalLineStyle = 1;
        w->WinnerBoxHidden = "0";
        d.WakuMetricsList.resize(2);
        d.WakuMetricsList[1].PitchX = 400;
        d.WakuSchedule.resize(2);
        d.WakuColumnsList.resize(2);
        BlockTableT work;
        work.Redim({1, 8, 2});
        work.Set(Integer(Entries), 1, 1, 1);
        BlockTable_CopyWaku(d, 1, 0, d.BlockTable, d.BlockRows);
        BlockTable_SetWaku(d, work, 1);
        Coords_Resize(d, 1);
        d.BracketCoords.Set(500, 1, 1, 1, 1);
        for (int r = 1; r <= Entries; ++r) {
            LineItem* b = List_Append(d.OnItem, d.Counts.LineCounts[3]);
            b->No = d.Counts.LineCounts[3];
            b->Kind = "ON";
            b->Waku = 1;
            b->Page = 1;
            b->Row = Integer(r);
            // Rows are 100 apart (row 3 at Y 300) and each box is 80 tall.
            b->Y = Single(100 * r);
            b->dY = 80;
            EntryRec* e = List_Append(d.EntryList, d.Counts.EntryCount);
            e->No = d.Counts.EntryCount;
            e->Waku = 1;
            e->Row = Integer(r);
            e->LineSteps = 1;
        }
        Index_NameItems(d);
    }
    void Reset()
    {
        // Each list keeps a blank record at index 0, with records running from 1 to their count,
        // so every count goes back to 0 along with its list.
        d.LnItem.assign(1, LineItem{});
        d.Counts.LineCounts[1] = 0;
        d.TvItem.assign(1, TextItem{});
        d.Counts.KindCounts[2] = 0;
        d.BvItem.assign(1, LineItem{});
        d.Counts.LineCounts[2] = 0;
    }
};

void BM_BuildLines2048(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) {
        s.Reset();
        Waku_BuildLines(s.d, 1, 1);
        benchmark::DoNotOptimize(s.d.LnItem.data());
    }
    // This runs after the loop, so it checks only the last iteration's build.
    if (s.d.Counts.LineCounts[1] != LinesBuilt) state.SkipWithError("unexpected line count");
    state.counters["lines"] = double(s.d.Counts.LineCounts[1]);
}
BENCHMARK(BM_BuildLines2048)->Unit(benchmark::kMillisecond);

void BM_AppendLinesRaw2048(benchmark::State& state)
{
    Document d;
    for (auto _ : state) {
        d.LnItem.assign(1, LineItem{});
        d.Counts.LineCounts[1] = 0;
        for (int i = 1; i <= LinesBuilt; ++i) {
            LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
            l->No = i;
            l->Kind = "L1";
            // Each record gets a row list made from its own number, for example "5,", so the raw
            // loop also builds one string per line.
            l->RowList = QString::number(i) + u',';
        }
        benchmark::DoNotOptimize(d.LnItem.data());
    }
    state.counters["lines"] = double(d.Counts.LineCounts[1]);
}
BENCHMARK(BM_AppendLinesRaw2048)->Unit(benchmark::kMillisecond);

}   // namespace
