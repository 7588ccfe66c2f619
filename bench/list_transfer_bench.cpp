// Moves between the player list and a 2048-entry frame: 一覧に全て戻す and
// 全ドロップ of the whole frame, and one "→次 " step of the name editor with
// its store alone, each beside Waku_Relayout of the same frame.
#include "bench/BenchFrame.h"
#include "bracket/BracketLines.h"
#include "entries/dialogs/NameEditor.h"
#include "entries/list/PlayerList.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "model/Indexes.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int Entries = 2048;
constexpr int Rounds = 11;

struct Sample {
    Document d;
    FakeMeasure measure;
    PlayerList L{d};
    Sample()
    {
        // The frame is built with 2048 entries and 11 rounds, then filled with roster, lines and
        // line index. The backups of frame 1 and its metrics are taken last, from the finished
        // frame.
        WakuRec* w = &Bench_ListFrame(d, measure, Entries, Rounds, 640000);
        w->BlockGap = 340.2f;
        w->NameDir = "2";
        w->SepAlign = "1";
        // BlockRows gets two elements, both equal to Entries. BlockTable holds a single cell set
        // to Entries.
        d.BlockRows.assign(2, Integer(Entries));
        d.BlockTable.Redim({1, 8, 2});
        d.BlockTable.Set(Integer(Entries), 1, 1, 1);
        d.CurWaku = 1;
        Roster_Redim(d, Entries);
        Roster_ToWaku(d, 1, 0, 1);
        Waku_BuildLines(d, 1, 1);
        Index_Lines(d);
        d.Undo.UndoGrid.Resize(3, 7);
        L.Rnd = [] { return 0.0; };
        L.Form_Load();
        d.WakuBackup = d.Waku[1];
        d.MetricsBackup = d.WakuMetricsList[1];
    }
    // names() finds each row's NN text through NameIndex column ColNN and writes 選手r into it.
    void names()
    {
        for (int r = 1; r <= Entries; ++r)
            d.NameItem[size_t(d.NameIndex.Get(1, r, ColNN))].Text = QStringLiteral("選手%1").arg(r);
    }
    // list() grows the list grid to Entries + 2 rows and names rows 1 .. 2048.
    void list()
    {
        L.NameGrid.SetRows(Entries + 2);
        for (int r = 1; r <= Entries; ++r) L.NameGrid.SetText(r, RcName, QStringLiteral("選手%1").arg(r));
    }
};

void BM_WakuRelayout2048(benchmark::State& state)
{
    Sample s;
    s.names();
    for (auto _ : state) {
        Waku_Relayout(s.d, 1);
        benchmark::DoNotOptimize(s.d.NameItem.data());
    }
}
BENCHMARK(BM_WakuRelayout2048)->Unit(benchmark::kMillisecond);

void BM_AllUp2048(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) {
        state.PauseTiming();
        s.names();
        // The list is cut to 2 rows before All-up, the same count the DownAll check expects once
        // the list has been poured out.
        s.L.NameGrid.SetRows(2);
        state.ResumeTiming();
        s.L.CmdAllUp_Click();
        benchmark::DoNotOptimize(s.L.NameGrid.Cells.Cells.data());
    }
    // The check reads only the state after the last iteration. Entries + 2 rows means every frame
    // row came back as one list row.
    if (s.L.NameGrid.Rows() != Entries + 2) state.SkipWithError("not every row came back");
}
BENCHMARK(BM_AllUp2048)->Unit(benchmark::kMillisecond);

void BM_DownAll2048(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) {
        state.PauseTiming();
        // All NN texts are cleared and the list is refilled with timing paused, so every pass
        // pours a full list into an empty frame.
        for (int r = 1; r <= Entries; ++r) s.d.NameItem[size_t(s.d.NameIndex.Get(1, r, ColNN))].Text.clear();
        s.list();
        state.ResumeTiming();
        s.L.CmdDownAll_Click();
        benchmark::DoNotOptimize(s.d.NameItem.data());
    }
    if (s.L.NameGrid.Rows() != 2) state.SkipWithError("the list was not poured");
}
BENCHMARK(BM_DownAll2048)->Unit(benchmark::kMillisecond);

void BM_NameEditorStep2048(benchmark::State& state)
{
    Sample s;
    s.names();
    NameEditor e(s.d);
    e.NameRow_Load(1000);
    for (auto _ : state) {
        // CurRow is set back to 1000 before each step, so every pass starts from the same row.
        e.CurRow = 1000;
        e.CmdNext_Click();
        benchmark::DoNotOptimize(s.d.NameItem.data());
    }
}
BENCHMARK(BM_NameEditorStep2048)->Unit(benchmark::kMillisecond);

void BM_NameEditorStore2048(benchmark::State& state)
{
    Sample s;
    s.names();
    NameEditor e(s.d);
    e.NameRow_Load(1000);
    for (auto _ : state) {
        // Only the store is timed, run again and again on row 1000, which was loaded once before
        // the loop.
        e.NameRow_Store();
        benchmark::DoNotOptimize(s.d.NameItem.data());
    }
}
BENCHMARK(BM_NameEditorStore2048)->Unit(benchmark::kMillisecond);

}   // namespace
