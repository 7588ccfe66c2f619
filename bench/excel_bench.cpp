// The spreadsheet exports: the placeholder scan of a one-page card template,
// the matches of every round of a frame of 256, 1024 and 2048 entries for the
// cards and for the list (without results and fully decided), and the whole
// match list of a 2048-entry frame written into the in-memory spreadsheet;
// each beside a raw pass over the same cells or lines.
#include "BenchFrame.h"

#include "bracket/BracketLines.h"
#include "excel/ListExport.h"
#include "excel/MatchSlots.h"
#include "excel/TemplateRun.h"
#include "model/Indexes.h"
#include "platform/FakeSpreadsheet.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// ---- the template scan -------------------------------------------------------

// A card page of 200 filled cells: 8 cards of the 8 placeholders with their
// suffixes, the rest captions.
struct CardPage {
    FakeSpreadsheet app;
    TemplateRun run;
    CardPage()
    {
        FakeBook book;
        FakeSheet sheet{QStringLiteral("Sheet1"), {}};
        const QStringList p = Placeholders_Cards();
        int filled = 0;
        for (int card = 1; card <= 8; ++card)
            for (int i = 1; i <= 8; ++i, ++filled)
                sheet.Cells[{card * 6 + i / 3, 1 + i % 3 * 2}].Text = p[i] + QStringLiteral("_%1").arg(card);
        for (int k = 0; filled < 200; ++k, ++filled)
            sheet.Cells[{60 + k / 10, 1 + k % 10}].Text = QStringLiteral("見出し%1").arg(k);
        book.Sheets.push_back(sheet);
        app.Start(nullptr);
        app.Books.push_back(book);
        run.Kind = TemplateKind::Cards;
        run.Placeholders = p;
        run.XlTemplateBook = 1;
    }
};

void BM_TemplateScanCards(benchmark::State& state)
{
    CardPage page;
    page.run.XlApp = std::make_unique<FakeSpreadsheet>(page.app);
    for (auto _ : state) {
        Template_Scan(page.run, 1, QStringLiteral("A1:IV65536"));
        benchmark::DoNotOptimize(page.run.CardsPerSheet);
    }
}
BENCHMARK(BM_TemplateScanCards)->Unit(benchmark::kMicrosecond);

// One pass over the page's cells, each compared with one placeholder.
void BM_TemplateCellsRaw(benchmark::State& state)
{
    CardPage page;
    for (auto _ : state) {
        int n = 0;
        for (const SheetCell& c : page.app.Cells(1, 1)) n += c.Text.contains(QStringLiteral("No1"));
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_TemplateCellsRaw)->Unit(benchmark::kMicrosecond);

// ---- the matches of every round ---------------------------------------------

struct Bracket {
    Document d;
    FakeMeasure measure;
    int rounds = 0;
    Bracket(int entries, bool decided)
    {
        for (int k = 1; k < entries; k *= 2) ++rounds;
        WakuRec& w = Bench_ListFrame(d, measure, entries, rounds, Single(100 * (entries + 2)));
        w.X = w.Y = 0;
        w.Width = 12000;
        w.NormalLineStyle = 1;
        w.GroupId = 1;
        w.State = "0";
        d.WakuMetricsList[1].PitchX = 400;
        Bench_NameRows(d, entries);
        Index_Lines(d);
        Index_NameItems(d);
        Waku_BuildLines(d, 1, 1);
        Index_Lines(d);
        d.CurWaku = 1;
        // Fully decided: the first row under every winner line wins.
        if (decided)
            for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
                LineItem& l = d.LnItem[size_t(i)];
                if (l.Round >= 2 && l.Waku == 1) l.Row = Integer(l.RowList.section(u',', 0, 0).toInt());
            }
    }
};

Bracket& Sample(int entries, bool decided)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Bracket>> cache;
    auto& b = cache[{entries, decided}];
    if (!b) b = std::make_unique<Bracket>(entries, decided);
    return *b;
}

void BM_CardMatchSlots(benchmark::State& state)
{
    Bracket& b = Sample(int(state.range(0)), state.range(1) != 0);
    TextKeyIndex to;
    MatchNo_IndexCards(b.d, to);
    CardSlots s;
    for (auto _ : state)
        for (int r = 1; r <= b.rounds; ++r) {
            Match_SlotsCards(b.d, to, r, 1, s);
            benchmark::DoNotOptimize(s.SlotDesc.data());
        }
}
BENCHMARK(BM_CardMatchSlots)->ArgsProduct({{256, 1024, 2048}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_ListMatchSlots(benchmark::State& state)
{
    Bracket& b = Sample(int(state.range(0)), state.range(1) != 0);
    TextKeyIndex to, ty;
    MatchNo_IndexList(b.d, to, ty);
    ListSlots s;
    for (auto _ : state) {
        RowListTable t = RowListTable_Make(b.d);
        for (int r = 1; r <= b.rounds; ++r) {
            Match_SlotsList(b.d, to, ty, r, 1, t, s);
            benchmark::DoNotOptimize(s.SlotDesc.data());
        }
    }
}
BENCHMARK(BM_ListMatchSlots)->ArgsProduct({{256, 1024, 2048}, {0, 1}})->Unit(benchmark::kMillisecond);

// One pass over the line list per round, reading each line's rows.
void BM_MatchLinesRaw(benchmark::State& state)
{
    Bracket& b = Sample(int(state.range(0)), false);
    for (auto _ : state)
        for (int r = 1; r <= b.rounds; ++r) {
            long n = 0;
            for (int i = 1; i <= b.d.Counts.LineCounts[1]; ++i) {
                const LineItem& l = b.d.LnItem[size_t(i)];
                if (l.StepCount == r) n += l.RowList.size() + l.Row;
            }
            benchmark::DoNotOptimize(n);
        }
}
BENCHMARK(BM_MatchLinesRaw)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

// ---- the whole list written ---------------------------------------------------

std::vector<std::pair<QString, QString>> listTemplate()
{
    return {{"A3", "NO_1"}, {"B3", "回戦_1"}, {"C3", "試合番号_1"}, {"D3", "NO1_1"}, {"E3", "チーム名1_1"},
        {"F3", "所属1_1"}, {"G3", "NO2_1"}, {"H3", "チーム名2_1"}, {"I3", "所属2_1"}, {"J3", "時刻_1"},
        {"K3", "会場_1"}};
}

void BM_ListExport2048(benchmark::State& state)
{
    Bracket& b = Sample(2048, state.range(0) != 0);
    for (auto _ : state) {
        TemplateRun run;
        run.Kind = TemplateKind::List;
        run.Placeholders = Placeholders_List();
        auto app = std::make_unique<FakeSpreadsheet>();
        app->Start(nullptr);
        app->Books.push_back(FakeBook_Make(QStringLiteral("Sheet1"), listTemplate()));
        run.XlApp = std::move(app);
        run.XlTemplateBook = run.XlTemplateSheet = 1;
        run.OutFolder = QStringLiteral("/nonexistent/");
        run.OutName = QStringLiteral("bench.xls");
        Template_Scan(run, 1, QStringLiteral("A3:K3"));
        benchmark::DoNotOptimize(List_Export(b.d, run, 3, QStringLiteral("A3:K3")));
    }
}
BENCHMARK(BM_ListExport2048)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same number of rows of eleven cells and a border written directly.
void BM_ListCellsRaw2048(benchmark::State& state)
{
    for (auto _ : state) {
        FakeSpreadsheet app;
        app.Start(nullptr);
        const int book = app.AddBook();
        for (int row = 3; row < 3 + 2047; ++row) {
            app.SetCellNumber(book, 1, row, 1, row - 2);
            for (int c = 2; c <= 11; ++c) app.SetCellText(book, 1, row, c, QStringLiteral("選手%1").arg(row));
            app.SetTopBorderDashed(book, 1, row + 1, 1, 11);
        }
        benchmark::DoNotOptimize(app.Books.size());
    }
}
BENCHMARK(BM_ListCellsRaw2048)->Unit(benchmark::kMillisecond);

}   // namespace
