// Structural operations on a large document: 32 frames of 128 entries, each
// with its name texts, boxes, lines and results; deleting one frame (close-up
// and renumbering of every list), clearing one frame's names, and the purge
// before a save.
#include "model/Delete.h"
#include "model/Purge.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int Frames = 32;
constexpr int Entries = 128;

// Each of the 32 frames gets 128 rows. Each row adds three name texts (NI, NN, NS), one ON box,
// one L1 line, one entry record and one result record. That makes 12,288 name texts and 4,096 of
// each other kind in all.
Document largeDocument()
{
    Document d;
    for (int f = 1; f <= Frames; ++f) {
        WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
        w->No = Integer(f);
        w->Page = Integer(f);
        w->EntryCount = Entries;
        // The three per-frame lists are resized to d.Waku.size() after every append, so one frame
        // number indexes all four lists.
        d.WakuMetricsList.resize(d.Waku.size());
        d.WakuSchedule.resize(d.Waku.size());
        d.WakuColumnsList.resize(d.Waku.size());
        for (int row = 1; row <= Entries; ++row) {
            for (const char* k : {"NI", "NN", "NS"}) {
                TextItem* t = List_Append(d.NameItem, d.Counts.KindCounts[1]);
                // No is copied from the kind count as it stands after the append, so it matches
                // the text's place in NameItem.
                t->No = d.Counts.KindCounts[1];
                t->Kind = k;
                t->Waku = Integer(f);
                t->Row = Integer(row);
                // Only rows 7, 14, …, 126 get State "2", which is 18 rows or 54 name texts per
                // frame and 1,728 over the document. Every other name text is "0".
                t->State = row % 7 == 0 ? "2" : "0";
                t->Text = QStringLiteral("選手%1").arg(row);
            }
            LineItem* b = List_Append(d.OnItem, d.Counts.LineCounts[3]);
            b->No = d.Counts.LineCounts[3];
            b->Kind = "ON";
            b->Waku = Integer(f);
            LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
            l->No = d.Counts.LineCounts[1];
            l->Kind = "L1";
            l->Waku = Integer(f);
            // RowList names one row with a trailing comma, for example "5," for row 5.
            l->RowList = QString::number(row) + u',';
            EntryRec* e = List_Append(d.EntryList, d.Counts.EntryCount);
            e->No = d.Counts.EntryCount;
            e->Waku = Integer(f);
            KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
            k->Waku = Integer(f);
        }
    }
    return d;
}

const Document& sample()
{
    // The document is built once, on the first call, and every benchmark copies it.
    static const Document d = largeDocument();
    return d;
}

void BM_WakuDelete(benchmark::State& state)
{
    for (auto _ : state) {
        // The copy is made with timing paused, so only the operation on it is measured.
        state.PauseTiming();
        Document d = sample();
        state.ResumeTiming();
        // "16" picks a frame halfway through the 32, so frames remain on both sides of it.
        benchmark::DoNotOptimize(Waku_Delete(d, "16"));
    }
}
BENCHMARK(BM_WakuDelete)->Unit(benchmark::kMillisecond);

void BM_ItemsDeleteByKindNames(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Document d = sample();
        state.ResumeTiming();
        Items_DeleteByKind(d, "N,O", "16");
        // Passing the name count to DoNotOptimize keeps the deletion's result observed.
        benchmark::DoNotOptimize(d.Counts.KindCounts[1]);
    }
}
BENCHMARK(BM_ItemsDeleteByKindNames)->Unit(benchmark::kMillisecond);

void BM_ItemsPurgeDeleted(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Document d = sample();
        state.ResumeTiming();
        Items_PurgeDeleted(d);
        benchmark::DoNotOptimize(d.Counts.KindCounts[1]);
    }
}
BENCHMARK(BM_ItemsPurgeDeleted)->Unit(benchmark::kMillisecond);

}   // namespace
