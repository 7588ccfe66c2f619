// The group commands and the name drops on big documents, each beside the raw
// work it must stay close to: even spacing of 2048 comments (the page not
// drawn) beside an exchange sort of 2048 floats; a player dropped on a name
// box of a 2048-entry frame beside laying that frame out again alone; 1,000
// drag-overs of a list name over the frame's 2048 name boxes.
#include "bench/BenchFrame.h"
#include "canvas/Drop.h"
#include "canvas/GroupCommands.h"
#include "canvas/Track.h"
#include "entries/list/PlayerList.h"
#include "layout/Relayout.h"
#include "model/Indexes.h"
#include "model/Selection.h"
#include "model/Undo.h"
#include "render/Handles.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {
constexpr int Members = 2048;
constexpr int Entries = 2048;

// Positions that come in no order: a fixed scramble of 0 .. 2047 × 50.
Single scrambled(int i)
{
    return Single((i * 1237) % Members) * 50;
}

// ---- even spacing ----------------------------------------------------------------

// 2048 comments of page 1 as one "GC" group, shown with its markers.
struct Comments {
    Document d;
    FakeMeasure measure;
    Comments()
    {
        Bench_ListFrame(d, measure, 0, 0, 20000);
        d.CurPage = 1;
        d.CurWaku = 1;
        d.View.Grp = {.Left = 0, .Top = 0, .Width = 110000, .Height = 20000, .Visible = true};
        d.View.GrpTag = "GC";
        d.SelList.assign(1, SelEntry{});
        for (int i = 0; i < Members; ++i) {
            TextItem& t = Bench_AddText(d, 6, "CT", QStringLiteral("c"), scrambled(i), 1000, 40, 200);
            SelEntry e;
            Sel_FromText(d, t, e);
            d.SelList.push_back(e);
        }
        d.SelCount = Members;
        Sel_ShowMarks(d);
        Undo_Init(d);
    }
    ~Comments() { Undo_Close(d); }
};

void BM_LRKintou2048(benchmark::State& state)
{
    Comments c;
    for (auto _ : state)
        if (!LRKintou_Click(c.d)) state.SkipWithError("not spread");
}
BENCHMARK(BM_LRKintou2048)->Unit(benchmark::kMillisecond);

void BM_LRKintouRawSort2048(benchmark::State& state)
{
    std::vector<float> x(Members);
    for (auto _ : state) {
        for (int i = 0; i < Members; ++i) x[size_t(i)] = scrambled(i);
        for (int i = 0; i < Members - 1; ++i)
            for (int j = i + 1; j < Members; ++j)
                if (x[size_t(i)] > x[size_t(j)]) std::swap(x[size_t(i)], x[size_t(j)]);
        benchmark::DoNotOptimize(x.data());
    }
}
BENCHMARK(BM_LRKintouRawSort2048)->Unit(benchmark::kMillisecond);

// ---- name drops ------------------------------------------------------------------

// A names-only frame of 2048 named rows on page 1 and a player list of one row.
struct Names {
    Document d;
    FakeMeasure measure;
    PlayerList list{d};
    Names()
    {
        WakuRec& w = Bench_ListFrame(d, measure, Entries, 11, 1500000);
        w.NameDir = "2";
        w.Placement = "3";
        w.NameBoxHidden = "0";
        Bench_NameRows(d, Entries);
        Index_NameItems(d);
        d.CurPage = 1;
        d.Counts.PageCount = 1;
        d.Undo.UndoGrid.Resize(3, RosterCols);
        list.Form_Load();
        list.NameGrid.SetRows(3);
        list.NameGrid.SetText(1, RcName, QStringLiteral("山田"));
        list.NameGrid.SetText(1, RcSyozoku, QStringLiteral("東高"));
        list.NameGrid.Row = 1;
        Undo_Init(d);
    }
    ~Names() { Undo_Close(d); }
    // The middle of row r's name box.
    std::pair<Single, Single> box(int r) const
    {
        const LineItem& b = d.OnItem[size_t(d.NameIndex.Get(1, r, ColON))];
        return {Single(b.X + b.dX / 2), Single(b.Y + b.dY / 2)};
    }
};

// The list's player exchanged with the last row's, over and over.
void BM_NameDrop2048(benchmark::State& state)
{
    Names n;
    const auto [x, y] = n.box(Entries);
    for (auto _ : state) {
        n.d.Canvas.DragMode = "ND";
        if (!用紙_DragDrop(n.d, DragSource::NameGrid, x, y, DropData{.List = &n.list})) state.SkipWithError("no box");
    }
}
BENCHMARK(BM_NameDrop2048)->Unit(benchmark::kMillisecond);

void BM_NameDropRelayoutAlone2048(benchmark::State& state)
{
    Names n;
    for (auto _ : state) {
        n.d.WakuBackup = n.d.Waku[1];
        n.d.MetricsBackup = n.d.WakuMetricsList[1];
        Waku_Relayout(n.d, 1);
    }
}
BENCHMARK(BM_NameDropRelayoutAlone2048)->Unit(benchmark::kMillisecond);

// The undo snapshot that the drop ends with, alone on the same document.
void BM_NameDropUndoAlone2048(benchmark::State& state)
{
    Names n;
    for (auto _ : state) benchmark::DoNotOptimize(Undo_Save(n.d, QStringLiteral("名前ドロップ")));
}
BENCHMARK(BM_NameDropUndoAlone2048)->Unit(benchmark::kMillisecond);

// 1,000 drag-overs walking down the frame's name boxes.
void BM_NameDragOver1000(benchmark::State& state)
{
    Names n;
    n.d.Canvas.DragMode = "ND";
    std::vector<std::pair<Single, Single>> points;
    for (int i = 0; i < 1000; ++i) points.push_back(n.box(1 + (i * 2) % Entries));
    for (auto _ : state)
        for (const auto& [x, y] : points) benchmark::DoNotOptimize(用紙_DragOver(n.d, x, y));
}
BENCHMARK(BM_NameDragOver1000)->Unit(benchmark::kMillisecond);

}   // namespace
