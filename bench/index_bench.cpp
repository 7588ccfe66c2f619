// Building the lookup indexes of a document holding one 2048-entry bracket,
// beside a raw pass over the same element arrays into flat tables of the same size.
#include "model/Indexes.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {
constexpr int Entries = 2048;
constexpr int Rounds = 11;

// One frame of 2048 entries: NI, NN, NS and NO texts and an ON box per row, and
// per round r the L1 (r = 1) or L3 lines, each joining 2^(r-1) rows.
Document bracketDocument()
{
    Document d;
    WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
    w->No = 1;
    w->Page = 1;
    w->EntryCount = Entries;
    w->RoundsL = Rounds;
    const char* kinds[] = {"NI", "NN", "NS", "NO"};
    for (int row = 1; row <= Entries; ++row) {
        for (const char* k : kinds) {
            TextItem* t = List_Append(d.NameItem, d.Counts.KindCounts[1]);
            t->No = d.Counts.KindCounts[1];
            t->Kind = k;
            t->Waku = 1;
            t->Row = Integer(row);
            t->Text = QStringLiteral("選手%1").arg(row);
        }
        LineItem* b = List_Append(d.OnItem, d.Counts.LineCounts[3]);
        b->No = d.Counts.LineCounts[3];
        b->Kind = "ON";
        b->Waku = 1;
        b->Row = Integer(row);
    }
    for (int r = 1; r <= Rounds; ++r) {
        const int span = 1 << (r - 1);
        for (int first = 1; first <= Entries; first += span) {
            LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
            l->No = d.Counts.LineCounts[1];
            l->Kind = r == 1 ? "L1" : "L3";
            l->Waku = 1;
            l->Round = Integer(r);
            l->StepCount = Integer(r);
            l->Row = Integer(first);
            l->FirstRow = Integer(first);
            QString rows;
            for (int s = first; s < first + span; ++s) rows += QString::number(s) + u',';
            l->RowList = rows;
        }
    }
    return d;
}

const Document& sample()
{
    static const Document d = bracketDocument();
    return d;
}

void BM_Index_NameItems(benchmark::State& state)
{
    Document d = sample();
    for (auto _ : state) {
        Index_NameItems(d);
        benchmark::DoNotOptimize(d.NameIndex.Get(1, Entries, 5));
    }
    state.SetItemsProcessed(state.iterations() * (d.Counts.KindCounts[1] + d.Counts.LineCounts[3]));
}
BENCHMARK(BM_Index_NameItems)->Unit(benchmark::kMicrosecond);

void BM_Index_Lines(benchmark::State& state)
{
    Document d = sample();
    for (auto _ : state) {
        Index_Lines(d);
        benchmark::DoNotOptimize(d.LineIndex.Get(1, 1, Rounds, Entries));
    }
    state.SetItemsProcessed(state.iterations() * d.Counts.LineCounts[1]);
}
BENCHMARK(BM_Index_Lines)->Unit(benchmark::kMicrosecond);

void BM_Index_LinesWaku(benchmark::State& state)
{
    Document d = sample();
    for (auto _ : state) {
        Index_LinesWaku(d, 1);
        benchmark::DoNotOptimize(d.LineIndexWaku.Get(1, Rounds, Entries));
    }
}
BENCHMARK(BM_Index_LinesWaku)->Unit(benchmark::kMicrosecond);

// What a document rebuild after a load does: the name index and the line index.
void BM_Index_All(benchmark::State& state)
{
    Document d = sample();
    for (auto _ : state) {
        Index_NameItems(d);
        Index_Lines(d);
        benchmark::DoNotOptimize(d.LineIndex.Get(1, 1, Rounds, Entries));
    }
}
BENCHMARK(BM_Index_All)->Unit(benchmark::kMicrosecond);

// Baseline for BM_Index_All: fresh flat tables of the same cell counts, filled by
// one pass over the same arrays with no bounds checks and a hand-written row parser.
void BM_Raw_Baseline(benchmark::State& state)
{
    const Document& d = sample();
    const int W = d.Counts.WakuCount, R = Entries, M = Rounds;
    const size_t nameCells = size_t(W + 1) * (R + 1) * 6;
    const size_t lineCells = size_t(W + 1) * 4 * (M + 3) * (R + 1);
    for (auto _ : state) {
        std::vector<int16_t> names(nameCells, 0);
        std::vector<int32_t> lines(lineCells, 0);
        for (int i = 1; i <= d.Counts.KindCounts[1]; ++i) {
            const TextItem& t = d.NameItem[size_t(i)];
            const QChar c = t.Kind.size() == 2 ? t.Kind[1] : QChar();
            const int col = c == u'I' ? 1 : c == u'N' ? 2 : c == u'S' ? 3 : 4;
            names[(size_t(t.Waku) * (R + 1) + t.Row) * 6 + col] = int16_t(i);
        }
        for (int i = 1; i <= d.Counts.LineCounts[3]; ++i) {
            const LineItem& b = d.OnItem[size_t(i)];
            names[(size_t(b.Waku) * (R + 1) + b.Row) * 6 + 5] = int16_t(i);
        }
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
            const LineItem& l = d.LnItem[size_t(i)];
            int s = 0;
            for (QChar ch : l.RowList) {
                if (ch == u',') {
                    lines[((size_t(l.Waku) * 4 + 1) * (M + 3) + l.StepCount) * (R + 1) + s] = l.No;
                    lines[((size_t(l.Waku) * 4 + 3) * (M + 3) + l.Round) * (R + 1) + s] = l.No;
                    s = 0;
                } else {
                    s = s * 10 + (ch.unicode() - u'0');
                }
            }
        }
        benchmark::DoNotOptimize(names.data());
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_Raw_Baseline)->Unit(benchmark::kMicrosecond);
}   // namespace
