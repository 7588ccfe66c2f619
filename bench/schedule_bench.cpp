// The schedule and match numbering over a one-sided 2048-entry bracket drawn
// up to its final: places and start times for every match (16 places, 300
// start times), the match numbers of 8 venues, and the area numbering of the
// whole frame; each beside a raw pass over the same lines.
#include "BenchFrame.h"

#include "bracket/BracketLines.h"
#include "model/Indexes.h"
#include "schedule/MatchNoArea.h"
#include "schedule/MatchNoText.h"
#include "schedule/ScheduleAssign.h"
#include "schedule/VenueNumbers.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Entries = 2048;
// 2^11 = 2048, so eleven rounds carry the bracket from 2048 names to its final.
constexpr int Rounds = 11;

// One frame shared through Sample() by every benchmark in this file; ClearTexts resets what the
// timed calls add to it.
struct Bracket {
    Document d;
    FakeMeasure measure;
    Bracket()
    {
        WakuRec& w = Bench_ListFrame(d, measure, Entries, Rounds, Single(100 * (Entries + 2)));
        w.X = w.Y = 0;
        w.Width = 12000;
        w.NormalLineStyle = 1;
        w.WinnerBoxHidden = "0";
        w.MatchNoShown = -1;
        w.VenueCount = 8;
        d.WakuMetricsList[1].PitchX = 400;
        Bench_NameRows(d, Entries);
        Index_Lines(d);
        Index_NameItems(d);
        Waku_BuildLines(d, 1, 1);
        // Waku_BuildLines adds the bracket's lines, so the line index is rebuilt once it has run.
        Index_Lines(d);
        d.CurWaku = 1;
    }
    // Empties the match texts and the schedule table back to their slot 0, so each timed pass
    // starts with no texts and the Entries - 1 checks count one pass only.
    void ClearTexts()
    {
        d.ToItem.assign(1, TextItem{});
        d.Counts.KindCounts[3] = 0;
        d.ScheduleTable.assign(1, ScheduleSlot{});
        d.Counts.ScheduleCount = 0;
    }
};

Bracket& Sample()
{
    static Bracket b;
    return b;
}

// The lines of the round table visited once, with the line each match leaves by.
void BM_RoundTableWalkRaw2048(benchmark::State& state)
{
    Bracket& b = Sample();
    // The round table is built once, outside the timing.
    const RoundTable table = Schedule_RoundLines(b.d, 1, 1);
    for (auto _ : state) {
        long sum = 0;
        for (const RoundLineSet& r : table)
            for (Long i : r.Lines) sum += b.d.LnItem[size_t(i)].Round + b.d.LnItem[size_t(i)].FirstRow;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RoundTableWalkRaw2048)->Unit(benchmark::kMillisecond);

void BM_ScheduleAssign2048(benchmark::State& state)
{
    Bracket& b = Sample();
    QStringList places, times;
    for (int i = 1; i <= 16; ++i) places << QStringLiteral("第%1コート").arg(i);
    // 300 start times from 00:00 to 04:59, one minute apart; i = 75 gives 01:15.
    for (int i = 0; i < 300; ++i)
        times << QStringLiteral("%1:%2").arg(i / 60, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0'));
    const RoundTable table = Schedule_RoundLines(b.d, 1, 1);
    CategoryFont_Apply(b.d, b.measure, 6);
    for (auto _ : state) {
        state.PauseTiming();
        b.ClearTexts();
        ScheduleBlock block;
        block.Date = "2014/11/05";
        block.FromRound = 1;
        block.ToRound = Rounds;
        block.Lines = places.join('\n');
        block.TimeLines = times.join('\n');
        // Matches the 16 place lines joined into block.Lines.
        block.PlaceCount = 16;
        state.ResumeTiming();
        Schedule_Assign(b.d, block, b.measure, 1, 1, table, true, true);
        benchmark::DoNotOptimize(b.d.ToItem.data());
    }
    // A knockout of 2048 entries has 2047 matches, one text each.
    if (b.d.Counts.KindCounts[3] != Entries - 1) state.SkipWithError("not every match was scheduled");
    state.counters["texts"] = double(b.d.Counts.KindCounts[3]);
}
BENCHMARK(BM_ScheduleAssign2048)->Unit(benchmark::kMillisecond);

// Every bracket line of the frame visited once.
void BM_LinesWalkRaw2048(benchmark::State& state)
{
    Bracket& b = Sample();
    for (auto _ : state) {
        long sum = 0;
        // LnItem is read from index 1 up to LineCounts[1].
        for (int i = 1; i <= b.d.Counts.LineCounts[1]; ++i) {
            const LineItem& l = b.d.LnItem[size_t(i)];
            // Only lines of frame 1 whose State is "0" are summed.
            if (l.Waku == 1 && l.State == QLatin1String("0")) sum += l.StepCount + l.FirstRow;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LinesWalkRaw2048)->Unit(benchmark::kMillisecond);

void BM_NumberByVenue2048(benchmark::State& state)
{
    Bracket& b = Sample();
    std::vector<Integer> counts;
    int hi = 0, lo = 0;
    // Round counts and the hi and lo values are worked out once; only the numbering is timed.
    FormX_RoundCounts(b.d, 1, 1, counts, hi, lo);
    for (auto _ : state) {
        state.PauseTiming();
        b.ClearTexts();
        state.ResumeTiming();
        // Reset to 0 on every pass.
        Integer start = 0;
        FormX_NumberByVenue(b.d, 1, 1, start, QStringLiteral("8"), QStringLiteral("Ａ"), counts, hi);
        benchmark::DoNotOptimize(b.d.ToItem.data());
    }
    if (b.d.Counts.KindCounts[3] != Entries - 1) state.SkipWithError("not every match was numbered");
    state.counters["texts"] = double(b.d.Counts.KindCounts[3]);
}
BENCHMARK(BM_NumberByVenue2048)->Unit(benchmark::kMillisecond);

void BM_MatchNoAssign2048(benchmark::State& state)
{
    Bracket& b = Sample();
    // The view spans x from -1000 to 19000 and y from -1000 to 299000, wider than the frame's
    // 12000 width.
    b.d.View.Grp = {.Left = -1000, .Top = -1000, .Width = 20000, .Height = 300000};
    for (auto _ : state) {
        state.PauseTiming();
        b.ClearTexts();
        state.ResumeTiming();
        // Numbering restarts from 1 on every pass.
        Integer number = 1;
        MatchNo_Assign(b.d, number, QStringLiteral("A"));
        benchmark::DoNotOptimize(b.d.ToItem.data());
    }
    if (b.d.Counts.KindCounts[3] != Entries - 1) state.SkipWithError("not every match was numbered");
    state.counters["texts"] = double(b.d.Counts.KindCounts[3]);
}
BENCHMARK(BM_MatchNoAssign2048)->Unit(benchmark::kMillisecond);

}   // namespace
