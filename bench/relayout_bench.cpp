// Laying a 512-entry list bracket out again (name rows, lines, 512 scores, 64
// loose words snapped to the slot under them, winner text), and the slot hit
// test at the final's slot, where the top line joins every row of the frame.
#include "bench/BenchFrame.h"
#include "bracket/BracketLines.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "layout/SlotHitTest.h"
#include "layout/TextMeasure.h"
#include "model/DocDefaults.h"
#include "model/Indexes.h"
#include "platform/FakeMeasure.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int Entries = 512;
constexpr int Rounds = 9;

struct Sample {
    Document d;
    FakeMeasure measure;
    Sample()
    {
        WakuRec* w = &Bench_ListFrame(d, measure, Entries, Rounds, 160000);
        w->BlockGap = 340.2f;
        w->NameDir = "2";
        w->SepAlign = "1";
        w->Placement = "3";
        w->NormalLineStyle = 1;
        w->WinnerBoxHidden = "0";
        w->TokutenGap = 28.35f;
        Bench_NameRows(d, Entries);
        Waku_BuildLines(d, 1, 1);
        Index_Lines(d);
        for (int r = 1; r <= Entries; ++r) {
            TextItem* t = List_Append(d.TpItem, d.Counts.KindCounts[5]);
            t->No = d.Counts.KindCounts[5];
            t->Kind = "TP";
            t->Waku = 1;
            t->Text = "3";
            t->Dir = "H";
            t->FontNo = 5;
            t->Round = 1;
            t->Row = Integer(r);
            Text_Measure(d, *t);
        }
        for (int i = 0; i < 64; ++i) {
            TextItem* t = List_Append(d.CwItem, d.Counts.KindCounts[7]);
            t->No = d.Counts.KindCounts[7];
            t->Kind = "CW";
            t->Waku = 1;
            t->Text = "雨";
            t->Dir = "H";
            t->FontNo = 7;
            t->X = Single(1000 + 150 * i);
            t->Y = Single(600 + 2400 * i);
            Text_Measure(d, *t);
        }
        d.WakuBackup = d.Waku[1];
        d.MetricsBackup = d.WakuMetricsList[1];
    }
};

void BM_WakuRelayout512(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) {
        Waku_Relayout(s.d, 1);
        benchmark::DoNotOptimize(s.d.TpItem.data());
    }
    state.counters["texts"] = double(s.d.Counts.KindCounts[5] + s.d.Counts.KindCounts[7]);
}
BENCHMARK(BM_WakuRelayout512)->Unit(benchmark::kMillisecond);

void BM_SlotHitFinal512(benchmark::State& state)
{
    Sample s;
    // Between the two semi-final lines, in the last round's band.
    const Long top = s.d.LineIndex.Get(1, int(LkRound), Rounds + 1, 1);
    const LineItem& t = s.d.LnItem[size_t(top)];
    const Single x = Single(double(t.X) - 10);
    const Single y = t.Y;
    for (auto _ : state) benchmark::DoNotOptimize(Slot_HitTest(s.d, x, y));
    if (Slot_HitTest(s.d, x, y).Line != top) state.SkipWithError("the final's slot was not hit");
}
BENCHMARK(BM_SlotHitFinal512)->Unit(benchmark::kMicrosecond);

}   // namespace
