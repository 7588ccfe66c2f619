// The page's gestures on a 2048-entry bracket, each beside the raw work it
// must stay close to: a burst of 1,000 drag-overs of a text beside a loop
// moving one rectangle; a frame-handle drop beside laying the frame out again
// alone; a one-click line beside rebuilding the line index alone; a band over
// the whole page taking 2047 match numbers (with the alignment-item check)
// beside a raw touch test and pairwise comparison of the same rectangles.
// The drop and the click end with an undo snapshot of the whole document,
// measured alone beside them.
#include "bench/BenchFrame.h"
#include "bracket/BracketLines.h"
#include "canvas/Band.h"
#include "canvas/Drop.h"
#include "canvas/OneClick.h"
#include "canvas/Press.h"
#include "render/Seiretu.h"
#include "canvas/Sizing.h"
#include "canvas/Track.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "model/Indexes.h"
#include "model/Select.h"
#include "model/Undo.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {
constexpr int Entries = 2048;
constexpr int Rounds = 11;

// A names-only list bracket of 2048 rows on page 1, its view as the window
// sizes it.
struct Sample {
    Document d;
    FakeMeasure measure;
    explicit Sample(bool lines = false)
    {
        WakuRec& w = Bench_ListFrame(d, measure, Entries, Rounds, 1500000);
        w.NameDir = "2";
        w.Placement = "3";
        w.NormalLineStyle = 1;
        Bench_NameRows(d, Entries);
        if (lines) Waku_BuildLines(d, 1, 1);
        Index_Lines(d);
        WakuShape_Show(d, 1);
        ViewState& v = d.View;
        v.用紙 = {.Left = 0, .Top = 0, .Width = 210, .Height = 297, .ScaleWidth = 11904, .ScaleHeight = 16836};
        v.ContainerWidth = 200;
        v.ContainerHeight = 150;
        v.VScroll1 = {.Visible = true, .Value = 0, .Max = 200};
        v.HScroll1 = {.Visible = true, .Value = 0, .Max = 40, .Height = 5};
        Undo_Init(d);
    }
    ~Sample() { Undo_Close(d); }
};

TextItem& addText(Document& d, int list, const char* kind, Single x, Single y)
{
    return Bench_AddText(d, list, QString::fromLatin1(kind), QStringLiteral("1"), x, y, 300, 200);
}

// ---- drag-over -------------------------------------------------------------------

void BM_DragOverBurst1000(benchmark::State& state)
{
    Sample s;
    addText(s.d, 6, "CT", 2000, 2000);
    CanvasMenus m;
    用紙_MouseDown(s.d, m, 1, 0, 2100, 2100);
    if (s.d.Canvas.DragMode != QLatin1String("CCT")) state.SkipWithError("the comment was not pressed");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) 用紙_DragOver(s.d, Single(3000 + i), Single(4000 + i % 300));
        benchmark::DoNotOptimize(s.d.View.Unt[1].Left);
    }
}
BENCHMARK(BM_DragOverBurst1000)->Unit(benchmark::kMicrosecond);

void BM_DragOverRawRect1000(benchmark::State& state)
{
    ShapeRect r{.Width = 600, .Height = 300};
    const Single ox = 100, oy = 100;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            r.Left = Single(3000 + i) - ox;
            r.Top = Single(4000 + i % 300) - oy;
            r.Visible = true;
            benchmark::DoNotOptimize(r);
        }
    }
}
BENCHMARK(BM_DragOverRawRect1000)->Unit(benchmark::kMicrosecond);

// ---- frame resize ----------------------------------------------------------------

void BM_HandleDrop2048(benchmark::State& state)
{
    Sample s;
    Document& d = s.d;
    int i = 0;
    for (auto _ : state) {
        // The right handle, one way then back, so that every drop changes the frame.
        const ShapeRect& h = d.View.Handles[4];
        const Single x = h.Left + h.Width / 2, y = h.Top + h.Height / 2;
        四角_MouseDown(d, 4, 1, 0, x, y);
        if (!用紙_DragDrop(d, DragSource::四角, x + ((i++ & 1) ? -200 : 200), y)) state.SkipWithError("no resize");
    }
}
BENCHMARK(BM_HandleDrop2048)->Unit(benchmark::kMillisecond);

void BM_HandleDropRelayoutAlone2048(benchmark::State& state)
{
    Sample s;
    Document& d = s.d;
    int i = 0;
    for (auto _ : state) {
        d.WakuBackup = d.Waku[1];
        d.MetricsBackup = d.WakuMetricsList[1];
        d.Waku[1].Width += (i++ & 1) ? -200 : 200;
        Waku_Relayout(d, 1);
    }
}
BENCHMARK(BM_HandleDropRelayoutAlone2048)->Unit(benchmark::kMillisecond);

// The undo snapshot that every drop ends with, alone on the same document.
void BM_HandleDropUndoAlone2048(benchmark::State& state)
{
    Sample s;
    for (auto _ : state) benchmark::DoNotOptimize(Undo_Save(s.d, QStringLiteral("サイズ変更")));
}
BENCHMARK(BM_HandleDropUndoAlone2048)->Unit(benchmark::kMillisecond);

// ---- one-click line --------------------------------------------------------------

// Every row but the last has its first-round line.
void firstRoundLines(Document& d)
{
    for (int r = 1; r < Entries; ++r) {
        LineItem* l = Lines_Append(d);
        l->Kind = "L1";
        l->State = "0";
        l->Page = 1;
        l->Waku = 1;
        l->Row = l->FirstRow = Integer(r);
        l->RowList = QString::number(r) + u',';
        l->Round = 1;
        l->StepCount = 1;
    }
    Index_Lines(d);
}

void BM_OneClick2048(benchmark::State& state)
{
    Sample s;
    Document& d = s.d;
    firstRoundLines(d);
    const LineItem& box = d.OnItem[Entries];
    const Single x = box.X + box.dX / 2, y = box.Y + box.dY / 2;
    CanvasMenus m;
    const Integer lines = d.Counts.LineCounts[1];
    for (auto _ : state) {
        用紙_MouseDown(d, m, 1, 0, x, y);
        用紙_MouseUp(d, m, x, y);
        state.PauseTiming();
        if (d.Counts.LineCounts[1] != lines + 1) {
            state.SkipWithError("no line drawn");
            break;
        }
        d.Counts.LineCounts[1] = lines;   // the click's line goes again
        List_Resize(d.LnItem, lines);
        Index_Lines(d);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneClick2048)->Unit(benchmark::kMicrosecond);

void BM_OneClickIndexAlone2048(benchmark::State& state)
{
    Sample s;
    firstRoundLines(s.d);
    for (auto _ : state) Index_Lines(s.d);
}
BENCHMARK(BM_OneClickIndexAlone2048)->Unit(benchmark::kMicrosecond);

// The undo snapshot that every click ends with, alone on the same document.
void BM_OneClickUndoAlone2048(benchmark::State& state)
{
    Sample s;
    firstRoundLines(s.d);
    for (auto _ : state) benchmark::DoNotOptimize(Undo_Save(s.d, QStringLiteral("開始罫線追加")));
}
BENCHMARK(BM_OneClickUndoAlone2048)->Unit(benchmark::kMicrosecond);

// ---- band ------------------------------------------------------------------------

// One match number per match, placed like a bracket's: by round across, by
// match down.
void matchNumbers(Document& d)
{
    const WakuRec w = d.Waku[1];
    int matches = Entries / 2, round = 1;
    while (matches >= 1) {
        const double pitch = double(w.Height) / matches;
        for (int k = 0; k < matches; ++k)
            addText(d, 3, "TO", Single(w.X + 2000 + 700 * round), Single(w.Y + pitch * (k + 0.5)));
        matches /= 2;
        ++round;
    }
}

void BM_BandMatchNumbers2047(benchmark::State& state)
{
    Sample s;
    Document& d = s.d;
    matchNumbers(d);
    CanvasMenus m;
    const WakuRec w = d.Waku[1];
    for (auto _ : state) {
        d.View.Grp = {
            .Left = 0, .Top = 0, .Width = w.X + w.Width + 100, .Height = w.Y + w.Height + 100, .Visible = true};
        if (!Band_Select(d, m) || d.SelCount != Entries - 1) state.SkipWithError("the match numbers were not grouped");
    }
}
BENCHMARK(BM_BandMatchNumbers2047)->Unit(benchmark::kMillisecond);

void BM_BandRawRects2047(benchmark::State& state)
{
    Sample s;
    Document& d = s.d;
    matchNumbers(d);
    const WakuRec w = d.Waku[1];
    const Single l = 0, t = 0, r = w.X + w.Width + 100, b = w.Y + w.Height + 100;
    std::vector<const TextItem*> taken;
    for (auto _ : state) {
        taken.clear();
        for (int i = 1; i <= d.Counts.KindCounts[3]; ++i) {
            const TextItem& x = d.ToItem[size_t(i)];
            if (x.Y + x.H >= t && x.X <= r && x.Y <= b && x.X + x.W >= l) taken.push_back(&x);
        }
        int column = 0, row = 0;
        for (size_t i = 0; i + 1 < taken.size(); ++i)
            for (size_t j = i + 1; j < taken.size(); ++j) {
                const TextItem& p = *taken[i];
                const TextItem& q = *taken[j];
                column += std::fabs(p.X - q.X) < 180 && std::fabs(p.X + p.W - q.X - q.W) < 180;
                row += std::fabs(p.Y - q.Y) < 180 && std::fabs(p.Y + p.H - q.Y - q.H) < 180;
            }
        benchmark::DoNotOptimize(column + row);
    }
}
BENCHMARK(BM_BandRawRects2047)->Unit(benchmark::kMillisecond);

}   // namespace
