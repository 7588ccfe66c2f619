// The player list's column sort of a 10,000-row list by two keys (所属, then
// No) beside a raw std::stable_sort of the same keys already read, and a row
// insert and a row delete in that list.
#include "entries/list/ColumnSort.h"
#include "entries/list/PlayerList.h"
#include "model/DocDefaults.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace {
constexpr int Rows = 10000;

void fillList(PlayerList& L)
{
    // The grid is cut to one row and grown to Rows + 2 rows, and rows 1 .. Rows then get data.
    L.NameGrid.SetRows(1);
    L.NameGrid.SetRows(Rows + 2);
    for (int r = 1; r <= Rows; ++r) {
        // 7919 shares no factor with 10000, so k takes each value 0 .. 9999 exactly once. For
        // example, r = 1 gives 7919, r = 2 gives 5838 and r = 10000 gives 0. 所属 uses k % 97, so
        // many rows share each group, and No must order the rows within a group.
        const int k = (r * 7919) % Rows;
        L.NameGrid.SetText(r, RcRowNo, QString::number(r));
        L.NameGrid.SetText(r, RcNo, QString::number(k));
        L.NameGrid.SetText(r, RcName, QStringLiteral("選手%1").arg(k));
        L.NameGrid.SetText(r, RcSyozoku, QStringLiteral("所属%1").arg(k % 97));
    }
}

struct Sample {
    Document d;
    PlayerList L{d};
    Sample()
    {
        Doc_InitDefaults(d);
        // Rnd is replaced by a function that always returns 0.0.
        L.Rnd = [] { return 0.0; };
        fillList(L);
    }
};

void BM_ListColumnSort10000(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) {
        state.PauseTiming();
        // The rows are refilled with timing paused, because the previous pass left them sorted.
        fillList(s.L);
        state.ResumeTiming();
        Grid_SortRows(s.L.NameGrid, 1, Rows, {RcSyozoku, RcNo}, false);
        benchmark::DoNotOptimize(s.L.NameGrid.Cells.Cells.data());
    }
}
BENCHMARK(BM_ListColumnSort10000)->Unit(benchmark::kMillisecond);

// The same two keys, read beforehand, ordered by std::stable_sort.
void BM_ListStableSortRaw10000(benchmark::State& state)
{
    Sample s;
    std::vector<std::pair<QString, double>> keys(Rows);
    for (int r = 1; r <= Rows; ++r)
        keys[size_t(r - 1)] = {s.L.NameGrid.Text(r, RcSyozoku), s.L.NameGrid.Text(r, RcNo).toDouble()};
    for (auto _ : state) {
        std::vector<int> order(Rows);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            // QString::compare orders by UTF-16 code units, as the first key.
            const int c = QString::compare(keys[size_t(a)].first, keys[size_t(b)].first);
            if (c != 0) return c < 0;
            return keys[size_t(a)].second < keys[size_t(b)].second;
        });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_ListStableSortRaw10000)->Unit(benchmark::kMillisecond);

void BM_ListRowInsertDelete10000(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) {
        // Row is set back to 5000 each pass. The insert and the delete that follow leave the row
        // count where it was.
        s.L.NameGrid.Row = 5000;
        s.L.行の上に挿入_Click();
        s.L.行の削除_Click();
        benchmark::DoNotOptimize(s.L.NameGrid.Cells.Cells.data());
    }
}
BENCHMARK(BM_ListRowInsertDelete10000)->Unit(benchmark::kMicrosecond);

}   // namespace
