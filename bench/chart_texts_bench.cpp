// The chart's text commands over a one-sided 2048-entry bracket: the merge of
// a match number, a schedule text and a word on every match into one text,
// beside one raw pass over the three lists; and 全て送る of the frame's rows
// into a player list of 10,000 rows, beside a raw append of the same rows
// without the duplicate test.
#include "BenchFrame.h"

#include "bracket/BracketLines.h"
#include "commands/TextMerge.h"
#include "entries/transfer/ChartToList.h"
#include "model/Indexes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Entries = 2048;
constexpr int Rounds = 11;

struct Bracket {
    Document d;
    FakeMeasure measure;
    std::vector<TextItem> to, cw;
    Integer toCount = 0, cwCount = 0;
    Bracket()
    {
        WakuRec& w = Bench_ListFrame(d, measure, Entries, Rounds, Single(100 * (Entries + 2)));
        w.X = w.Y = 0;
        w.Width = 12000;
        w.NormalLineStyle = 1;
        d.WakuMetricsList[1].PitchX = 400;
        Bench_NameRows(d, Entries);
        Index_Lines(d);
        Index_NameItems(d);
        Waku_BuildLines(d, 1, 1);
        Index_Lines(d);
        d.CurWaku = 1;
        // A match number, a schedule text and a word on every match.
        for (int r = 1, step = 2; r <= Rounds; ++r, step *= 2)
            for (int a = 1; a <= Entries; a += step) {
                for (const char* kind : {"TO", "TY"}) {
                    TextItem& t = Bench_AddText(d, 3, kind, QStringLiteral("%1-%2").arg(r).arg(a), 0, 0, 300, 200);
                    t.Round = Integer(r);
                    t.Row = Integer(a);
                }
                TextItem& c = Bench_AddText(d, 7, "CW", QStringLiteral("第%1コート").arg(a % 16), 0, 0, 600, 200);
                c.Round = Integer(r);
                c.Row = Integer(a);
            }
        to = d.ToItem;
        cw = d.CwItem;
        toCount = d.Counts.KindCounts[3];
        cwCount = d.Counts.KindCounts[7];
    }
    void Restore()
    {
        d.ToItem = to;
        d.CwItem = cw;
        d.Counts.KindCounts[3] = toCount;
        d.Counts.KindCounts[7] = cwCount;
    }
};

Bracket& Sample()
{
    static Bracket b;
    return b;
}

// One pass over the match numbers, schedule texts and words, reading each text.
void BM_MergeListsWalkRaw2048(benchmark::State& state)
{
    Bracket& b = Sample();
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int i = 1; i <= b.toCount; ++i) chars += b.to[size_t(i)].Text.size() + b.to[size_t(i)].Row;
        for (int i = 1; i <= b.cwCount; ++i) chars += b.cw[size_t(i)].Text.size() + b.cw[size_t(i)].Row;
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_MergeListsWalkRaw2048)->Unit(benchmark::kMillisecond);

// 文字統合 over the frame: every match's schedule text and word into its number.
void BM_MergeTexts2048(benchmark::State& state)
{
    Bracket& b = Sample();
    for (auto _ : state) {
        state.PauseTiming();
        b.Restore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Texts_MergeIntoMatchNumbers(b.d, 1, 1));
    }
}
BENCHMARK(BM_MergeTexts2048)->Unit(benchmark::kMillisecond);

// A player list of 10,000 filled rows and the empty last row.
struct List {
    static constexpr int Filled = 10000;
    PlayerList L;
    explicit List(Document& d) : L(d)
    {
        d.Undo.UndoGrid.Resize(3, 7);   // the start-up placeholder
        L.Rnd = [] { return 0.0; };
        L.Form_Load();
        L.NameGrid.SetRows(Filled + 2);
        for (int r = 1; r <= Filled; ++r) {
            L.NameGrid.SetText(r, RcNo, QString::number(r));
            L.NameGrid.SetText(r, RcName, QStringLiteral("登録%1").arg(r));
            L.NameGrid.SetText(r, RcSyozoku, QStringLiteral("クラブ%1").arg(r % 97));
        }
    }
    void Restore()
    {
        L.NameGrid.SetRows(Filled + 1);
        L.NameGrid.AddRow();   // an empty last row again
        L.UndoNo = 0;
    }
};

List& SampleList()
{
    static List l(Sample().d);
    return l;
}

// The frame's 2048 rows appended to the list as they are, without the duplicate test.
void BM_SendAllAppendRaw2048(benchmark::State& state)
{
    Bracket& b = Sample();
    List& l = SampleList();
    for (auto _ : state) {
        state.PauseTiming();
        l.Restore();
        state.ResumeTiming();
        FlexGrid& g = l.L.NameGrid;
        for (int r = 1; r <= Entries; ++r) {
            const NameRowTexts t = NameRow_Texts(b.d, 1, r);
            const int at = g.Rows() - 1;
            g.SetText(at, RcNo, t.No);
            g.SetText(at, RcName, t.Name);
            g.SetText(at, RcSyozoku, t.Syozoku);
            g.SetText(at, RcOther, t.Other);
            g.AddRow();
        }
        benchmark::DoNotOptimize(g.Rows());
    }
}
BENCHMARK(BM_SendAllAppendRaw2048)->Unit(benchmark::kMillisecond);

// 全て送る of the frame into the 10,000-row list: its undo step, the duplicate
// test against every data row and the rows appended.
void BM_SendAllToList2048(benchmark::State& state)
{
    Bracket& b = Sample();
    List& l = SampleList();
    for (auto _ : state) {
        state.PauseTiming();
        l.Restore();
        state.ResumeTiming();
        BestRows_SendToList(l.L, 99, 1, 1);
        benchmark::DoNotOptimize(l.L.NameGrid.Rows());
    }
    state.counters["rows"] = double(l.L.NameGrid.Rows());
    (void)b;
}
BENCHMARK(BM_SendAllToList2048)->Unit(benchmark::kMillisecond);

}   // namespace
