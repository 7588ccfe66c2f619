// The roster arrangement with affiliations spread (並替2) on 2048 entries in
// 64 affiliations of mixed sizes with 16 seeds, beside a raw pass that only
// sorts the same 2048 rows by one key with std::stable_sort.
#include "entries/arrange/RosterArrange.h"

#include "model/DocDefaults.h"

#include <benchmark/benchmark.h>
#include <algorithm>

namespace {
constexpr int Entries = 2048;

struct Sample {
    Document d;
    FlexGrid grid;
    Sample()
    {
        Doc_InitDefaults(d);
        WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
        w->State = "0";
        w->Priority = "0";
        w->EntryCount = Entries;
        d.CurWaku = 1;
        RosterGrid_Init(d, grid);
        grid.SetRows(Entries + 2);
        // Rounds through the 64 affiliations, affiliation k taking (k % 8) + 1
        // rows each round: groups from 5 to 57 members.
        std::vector<int> affOfRow;
        for (int k = 0; affOfRow.size() < size_t(Entries); k = (k + 1) % 64)
            for (int m = 0; m < (k % 8) + 1 && affOfRow.size() < size_t(Entries); ++m) affOfRow.push_back(k);
        for (int r = 1; r <= Entries; ++r) {
            grid.SetText(r, RcNo, QString::number(r));
            grid.SetText(r, RcName, QStringLiteral("選手%1").arg(r));
            grid.SetText(r, RcSyozoku, QStringLiteral("所属%1").arg(affOfRow[size_t(r - 1)]));
            if (r % 128 == 0) grid.SetText(r, RcSeed, QString::number(r / 128));
        }
    }
};

void BM_RosterArrangeSpread2048(benchmark::State& state)
{
    Sample s;
    FlexGrid work;
    QString log;
    for (auto _ : state) {
        state.PauseTiming();
        FlexGrid g = s.grid;
        log.clear();
        state.ResumeTiming();
        Roster_Arrange(s.d, g, work, 1, log);
        benchmark::DoNotOptimize(g.Cells.Cells.data());
    }
}
BENCHMARK(BM_RosterArrangeSpread2048)->Unit(benchmark::kMillisecond);

void BM_StableSortRows2048Raw(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::vector<QString>> rows(Entries);
        for (int r = 0; r < Entries; ++r)
            for (int c = 0; c < RosterCols; ++c) rows[size_t(r)].push_back(s.grid.Text(r + 1, c));
        state.ResumeTiming();
        std::stable_sort(
            rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a[RcSyozoku] < b[RcSyozoku]; });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_StableSortRows2048Raw)->Unit(benchmark::kMillisecond);

}   // namespace
