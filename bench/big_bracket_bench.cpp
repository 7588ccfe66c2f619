// The heavy edits of a big bracket at 256, 1024 and 2048 entries, each beside
// a raw baseline that does the bare work of the same size:
//  - 基本設定 OK creating the bracket (names, rows, lines, final page) beside
//    appending the same number of element records;
//  - 全↓ of n names into it, relayout included, beside copying the n rows'
//    texts into their name texts;
//  - Tmt_Save beside writing the same bytes through a synced temporary file;
//  - Undo_Save and restoring that snapshot beside writing and reading the
//    same bytes as a plain file;
//  - Tmt_Open, rebuild included, beside reading the file's bytes;
//  - every page drawn to an image beside QPainter drawing the same lines and
//    texts (one drawText per text), and every page printed to a PDF;
//  - the whole program started with the saved file beside starting it empty;
//  - every result entered through the result window (each round's grid shown,
//    filled with winners and scores, 更新OK), with and without the page
//    redrawn after each commit, and the first round's commit alone, beside
//    appending the result records and writing the winners' rows into the
//    line records directly.
#include "bench/BigBracket.h"

#include "model/tmt/Tmt.h"
#include "platform/PainterSurface_qt.h"
#include "render/Redraw.h"
#include "results/ResultCommit.h"
#include "results/ResultEdit.h"
#include "results/ResultWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

QTemporaryDir& tmp()
{
    static QTemporaryDir dir;
    return dir;
}

// One filled bracket per size, made once and shared by the benchmarks that
// only read it or write it out.
BigBracket& filled(int n)
{
    static std::map<int, std::unique_ptr<BigBracket>> made;
    auto& b = made[n];
    if (!b) b = std::make_unique<BigBracket>(n, true);
    return *b;
}

// The saved file of the filled bracket of n entries.
QString savedFile(int n)
{
    static std::map<int, QString> saved;
    QString& path = saved[n];
    if (path.isEmpty()) {
        path = tmp().filePath(QStringLiteral("big%1.tmt").arg(n));
        Tmt_Save(filled(n).d, path);
    }
    return path;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int elementCount(const Document& d)
{
    int n = 0;
    for (int k = 1; k <= 10; ++k) n += d.Counts.KindCounts[size_t(k)];
    for (int k = 1; k <= 5; ++k) n += d.Counts.LineCounts[size_t(k)];
    return n;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);
}

// ---- 基本設定 OK ----

void BM_Big_BasicSettingsOK(benchmark::State& state)
{
    const int n = int(state.range(0));
    int elements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<StartedDoc>();
        BasicSettings s = Bench_LoadSettings(doc->d, n);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Form2_CmdOK(doc->d, s));
        state.PauseTiming();
        elements = elementCount(doc->d);
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["elements"] = elements;
}
BENCHMARK(BM_Big_BasicSettingsOK)->Apply(sizes);

// The element records of the created bracket appended one by one to empty lists.
void BM_Big_BasicSettingsOK_Raw(benchmark::State& state)
{
    const int n = int(state.range(0));
    BigBracket made(n, false);
    const Document& src = made.d;
    Document d;
    for (auto _ : state) {
        for (int k = 1; k <= 10; ++k) {
            std::vector<TextItem>& to = *d.TextList(k);
            to.assign(1, TextItem{});
            Integer c = 0;
            const std::vector<TextItem>& from = *const_cast<Document&>(src).TextList(k);
            for (int i = 1; i <= src.Counts.KindCounts[size_t(k)]; ++i) *List_Append(to, c) = from[size_t(i)];
        }
        for (int k = 1; k <= 5; ++k) {
            std::vector<LineItem>& to = *d.LineList(k);
            to.assign(1, LineItem{});
            Integer c = 0;
            const std::vector<LineItem>& from = *const_cast<Document&>(src).LineList(k);
            for (int i = 1; i <= src.Counts.LineCounts[size_t(k)]; ++i) *List_Append(to, c) = from[size_t(i)];
        }
        benchmark::DoNotOptimize(d.NameItem.data());
    }
    state.counters["elements"] = elementCount(src);
}
BENCHMARK(BM_Big_BasicSettingsOK_Raw)->Apply(sizes);

// ---- 全↓ ----

void BM_Big_DropAll(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<BigBracket>(n, false);
        Bench_FillList(*b->list, n);
        state.ResumeTiming();
        Bench_DropAll(*b->list);
        state.PauseTiming();
        if (b->list->NameGrid.Rows() != 2) state.SkipWithError("names left in the list");
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Big_DropAll)->Apply(sizes);

// The n list rows' texts copied into their name texts, the list emptied.
void BM_Big_DropAll_Raw(benchmark::State& state)
{
    const int n = int(state.range(0));
    BigBracket b(n, false);
    Document& d = b.d;
    std::vector<int> nn, ns;
    for (int i = 1; i <= d.Counts.KindCounts[1]; ++i) {
        if (d.NameItem[size_t(i)].Kind == QLatin1String("NN")) nn.push_back(i);
        if (d.NameItem[size_t(i)].Kind == QLatin1String("NS")) ns.push_back(i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        Bench_FillList(*b.list, n);
        state.ResumeTiming();
        FlexGrid& g = b.list->NameGrid;
        for (size_t k = 0; k < nn.size() && int(k) < n; ++k) {
            d.NameItem[size_t(nn[k])].Text = g.Text(int(k) + 1, RcName);
            d.NameItem[size_t(ns[k])].Text = g.Text(int(k) + 1, RcSyozoku);
        }
        g.SetRows(2);
        benchmark::DoNotOptimize(d.NameItem.data());
    }
}
BENCHMARK(BM_Big_DropAll_Raw)->Apply(sizes);

// ---- Tmt_Save ----

void BM_Big_TmtSave(benchmark::State& state)
{
    const int n = int(state.range(0));
    Document& d = filled(n).d;
    const QString path = tmp().filePath(QStringLiteral("save%1.tmt").arg(n));
    for (auto _ : state) benchmark::DoNotOptimize(Tmt_Save(d, path).Ok);
    state.SetBytesProcessed(state.iterations() * readAll(path).size());
}
BENCHMARK(BM_Big_TmtSave)->Apply(sizes);

// The same bytes through a temporary file, synced and renamed over the old one.
void BM_Big_TmtSave_Raw(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QByteArray bytes = readAll(savedFile(n));
    const QString path = tmp().filePath(QStringLiteral("rawsave%1.tmt").arg(n));
    for (auto _ : state) {
        QSaveFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        benchmark::DoNotOptimize(f.commit());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Big_TmtSave_Raw)->Apply(sizes);

// ---- Undo_Save and restore ----

void BM_Big_UndoSave(benchmark::State& state)
{
    const int n = int(state.range(0));
    Document& d = filled(n).d;
    for (auto _ : state) benchmark::DoNotOptimize(Undo_Save(d, QStringLiteral("罫線追加")));
    QByteArray snap;
    Undo_WriteSnapshot(d, snap);
    state.SetBytesProcessed(state.iterations() * snap.size());
}
BENCHMARK(BM_Big_UndoSave)->Apply(sizes);

// The same bytes written to a plain file in one write, not synced.
void BM_Big_UndoSave_Raw(benchmark::State& state)
{
    const int n = int(state.range(0));
    QByteArray snap;
    Undo_WriteSnapshot(filled(n).d, snap);
    const QString path = tmp().filePath(QStringLiteral("rawsnap%1.tmp").arg(n));
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(f.write(snap));
    }
    state.SetBytesProcessed(state.iterations() * snap.size());
}
BENCHMARK(BM_Big_UndoSave_Raw)->Apply(sizes);

// Restoring includes the rebuild after load.
void BM_Big_UndoRestore(benchmark::State& state)
{
    const int n = int(state.range(0));
    Document& d = filled(n).d;
    Undo_Save(d, QStringLiteral("罫線追加"));
    for (auto _ : state) benchmark::DoNotOptimize(Undo_Restore(d, d.Undo.UndoCount));
}
BENCHMARK(BM_Big_UndoRestore)->Apply(sizes);

void BM_Big_UndoRestore_Raw(benchmark::State& state)
{
    const int n = int(state.range(0));
    QByteArray snap;
    Undo_WriteSnapshot(filled(n).d, snap);
    const QString path = tmp().filePath(QStringLiteral("rawsnapread%1.tmp").arg(n));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(snap);
    }
    for (auto _ : state) benchmark::DoNotOptimize(readAll(path).size());
}
BENCHMARK(BM_Big_UndoRestore_Raw)->Apply(sizes);

// ---- Tmt_Open ----

// Opening includes the rebuild after load (indexes, entries, results, layout).
void BM_Big_TmtOpen(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString path = savedFile(n);
    StartedDoc doc;
    for (auto _ : state) benchmark::DoNotOptimize(Tmt_Open(doc.d, path).Ok);
    state.SetBytesProcessed(state.iterations() * readAll(path).size());
}
BENCHMARK(BM_Big_TmtOpen)->Apply(sizes);

void BM_Big_TmtOpen_Raw(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString path = savedFile(n);
    for (auto _ : state) benchmark::DoNotOptimize(readAll(path).size());
    state.SetBytesProcessed(state.iterations() * readAll(path).size());
}
BENCHMARK(BM_Big_TmtOpen_Raw)->Apply(sizes);

// ---- every page drawn ----

void BM_Big_RenderPages(benchmark::State& state)
{
    const int n = int(state.range(0));
    Document& d = filled(n).d;
    PainterSurface page(15);
    const Integer keep = d.CurPage;
    for (auto _ : state) {
        for (int p = 1; p <= d.Counts.PageCount; ++p) {
            d.CurPage = Integer(p);
            Page_Redraw(d, page, QString());
            benchmark::DoNotOptimize(page.Image().constBits());
        }
    }
    d.CurPage = keep;
    state.counters["pages"] = d.Counts.PageCount;
}
BENCHMARK(BM_Big_RenderPages)->Apply(sizes);

// Every page printed through the PDF printer (the program's print-to-PDF
// printer at its resolution, 1200 dots per inch), beside BM_Big_RenderPages.
void BM_Big_PrintPdf(benchmark::State& state)
{
    const int n = int(state.range(0));
    Document& d = filled(n).d;
    d.PrintRangeOpt = 1;
    d.PrintCopies = 1;
    const QString pdf = tmp().filePath(QStringLiteral("big%1.pdf").arg(n));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        PainterSurface surface(&printer);
        benchmark::DoNotOptimize(Pages_Print(d, surface));
        surface.EndDoc();
    }
    state.counters["pages"] = d.Counts.PageCount;
    state.counters["MB"] = QFileInfo(pdf).size() / 1e6;
}
BENCHMARK(BM_Big_PrintPdf)->Apply(sizes);

// The same lines, boxes and texts of every page straight with QPainter, one
// drawText per text, on an image of the page's size.
void BM_Big_RenderPages_Raw(benchmark::State& state)
{
    const int n = int(state.range(0));
    Document& d = filled(n).d;
    const double k = 1 / 15.0;
    QImage img(int(d.PageSetup.PaperWidth * k + 0.5), int(d.PageSetup.PaperHeight * k + 0.5),
        QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    QFont font(QStringLiteral("IPAMincho"));
    font.setPointSizeF(9);
    for (auto _ : state) {
        for (int page = 1; page <= d.Counts.PageCount; ++page) {
            img.fill(Qt::white);
            QPainter p(&img);
            QPen pen(Qt::black);
            pen.setCosmetic(true);
            p.setPen(pen);
            p.setFont(font);
            for (int list = 1; list <= 5; ++list) {
                const std::vector<LineItem>& lines = *d.LineList(list);
                for (int i = 1; i <= d.Counts.LineCounts[size_t(list)]; ++i) {
                    const LineItem& l = lines[size_t(i)];
                    if (l.Page != page || l.State != QLatin1String("0")) continue;
                    if (list == 1) p.drawLine(QPointF(l.X * k, l.Y * k), QPointF((l.X + l.dX) * k, (l.Y + l.dY) * k));
                    else p.drawRect(QRectF(l.X * k, l.Y * k, l.dX * k, l.dY * k));
                }
            }
            for (int list = 1; list <= 10; ++list) {
                const std::vector<TextItem>& texts = *d.TextList(list);
                for (int i = 1; i <= d.Counts.KindCounts[size_t(list)]; ++i) {
                    const TextItem& t = texts[size_t(i)];
                    if (t.Page != page || t.State != QLatin1String("0") || t.Text.isEmpty()) continue;
                    p.drawText(QPointF(t.X * k, t.Y * k + 10), t.Text);
                }
            }
            p.end();
            benchmark::DoNotOptimize(img.constBits());
        }
    }
    state.counters["pages"] = d.Counts.PageCount;
}
BENCHMARK(BM_Big_RenderPages_Raw)->Apply(sizes);

// ---- the program started ----

// Runs the program with --quit-after-start (offscreen, its own settings file)
// on the given file, or on none.
void startProgram(benchmark::State& state, const QString& file)
{
    const QString exe = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quillox"));
    if (!QFile::exists(exe)) {
        state.SkipWithError("the program is not built");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QX_INI_PATH"), tmp().filePath(QStringLiteral("Init.ini")));
    QStringList args{QStringLiteral("--quit-after-start")};
    if (!file.isEmpty()) args << file;
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(exe, args);
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("the program did not start and quit");
            return;
        }
    }
}

void BM_Big_StartUp(benchmark::State& state)
{
    const QString path = savedFile(int(state.range(0)));
    startProgram(state, path);
}
BENCHMARK(BM_Big_StartUp)->Apply(sizes)->Iterations(5)->UseRealTime();

void BM_Big_StartUp_Raw(benchmark::State& state)
{
    startProgram(state, QString());
}
BENCHMARK(BM_Big_StartUp_Raw)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// ---- every result entered ----

// The filled bracket of n entries on one page (one frame of log2 n rounds,
// n / 2 matches in its first round) as it stands before any result, kept to
// put back before each pass; the benchmarks enter results into `work`, whose
// hooks (the player list's) stay its own.
struct ResultPass {
    BigBracket work;
    Document pristine;
    explicit ResultPass(int n) : work(n, true, 1), pristine(work.d) {}
};

ResultPass& resultPass(int n)
{
    static std::map<int, std::unique_ptr<ResultPass>> made;
    auto& p = made[n];
    if (!p) p = std::make_unique<ResultPass>(n);
    return *p;
}

// Every match of the grid shown decided for its first entrant, 2 to 1, as
// the window's clicks and the score editor leave the cells; the matches.
int decideGrid(Form8State& s)
{
    int decided = 0;
    for (int row = 1; row < s.Grid.Rows(); ++row) {
        if (s.RowEntrantCount[size_t(row)] < 2) continue;
        s.Grid.SetText(row, 3, QStringLiteral("*"));
        s.Grid.SetText(row, 9, QString());
        s.Grid.SetText(row, 4, QStringLiteral("2"));
        s.Grid.SetText(row, 8, QStringLiteral("1"));
        ++decided;
    }
    s.updtF = true;
    return decided;
}

// The page drawn after each commit, as the main window's hook does, or no
// drawing at all.
void installRedraw(Document& d, PainterSurface* page)
{
    if (page) {
        page->KeepBaseLayer = true;   // as the main window's page picture
        d.Hooks.Page_Redraw = [&d, page] { Page_Redraw(d, *page, QString()); };
    } else d.Hooks.Page_Redraw = nullptr;
}

// Opens the result window on the current frame and enters every round: the
// round chosen in the round box, its grid decided, 更新OK. The matches
// decided, or -1 when a step failed.
int enterEveryRound(Document& d)
{
    Form8State s;
    if (Form8_Load(d, s) != Form8Open::Opened) return -1;
    int decided = 0;
    for (int r = 1; r <= int(s.RoundItems.size()); ++r) {
        if (r > 1) Form8_ListFight_Click(d, s, r - 1);
        decided += decideGrid(s);
        if (!Form8_CmdOK(d, s)) return -1;
    }
    return decided;
}

void enterAllResults(benchmark::State& state, bool redraw)
{
    const int n = int(state.range(0));
    ResultPass& pass = resultPass(n);
    Document& d = pass.work.d;
    PainterSurface page(15);
    int decided = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d = pass.pristine;
        installRedraw(d, redraw ? &page : nullptr);
        state.ResumeTiming();
        decided = enterEveryRound(d);
    }
    if (decided < 0) state.SkipWithError("a commit failed");
    state.counters["matches"] = decided;
    state.counters["rounds"] = d.Waku[size_t(d.CurWaku)].RoundsL;
}

void BM_Big_EnterAllResults(benchmark::State& state)
{
    enterAllResults(state, false);
}
BENCHMARK(BM_Big_EnterAllResults)->Apply(sizes);

void BM_Big_EnterAllResults_Redrawn(benchmark::State& state)
{
    enterAllResults(state, true);
}
BENCHMARK(BM_Big_EnterAllResults_Redrawn)->Apply(sizes);

// The first round's 更新OK alone (n / 2 matches), the page redrawn; the
// window opened and the grid decided beforehand.
void BM_Big_EnterAllResults_FirstRound(benchmark::State& state)
{
    const int n = int(state.range(0));
    ResultPass& pass = resultPass(n);
    Document& d = pass.work.d;
    PainterSurface page(15);
    int decided = 0;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        d = pass.pristine;
        installRedraw(d, &page);
        Form8State s;
        ok = ok && Form8_Load(d, s) == Form8Open::Opened;
        decided = decideGrid(s);
        Page_Redraw(d, page, QString());   // the page on screen before the commit
        page.Layers = {};
        state.ResumeTiming();
        ok = ok && Form8_CmdOK(d, s);
    }
    if (!ok) state.SkipWithError("a commit failed");
    state.counters["matches"] = decided;
    // How the last commit's redraw took the page's base layer: drawn whole,
    // or kept with the round's scores drawn over it.
    state.counters["layer_drawn"] = page.Layers.drawn;
    state.counters["layer_added"] = page.Layers.added;
}
BENCHMARK(BM_Big_EnterAllResults_FirstRound)->Apply(sizes);

// The unavoidable part: for every round, two result records per match
// appended, and each winner's row written into the line that carries it
// into the next round, flagged and styled as a winner line.
struct RawRound {
    std::vector<int> lines;     // the lines into the next round
    std::vector<int> winners;   // the row each carries (the first of its rows)
};

std::vector<RawRound> rawRounds(const Document& d)
{
    const int f = d.CurWaku;
    const int rounds = d.Waku[size_t(f)].RoundsL;
    std::vector<RawRound> out(size_t(std::max(0, rounds)));
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku != f || l.State != QLatin1String("0")) continue;
        if (l.Kind != QLatin1String("L1") && l.Kind != QLatin1String("L3")) continue;
        const int r = l.StepCount - 1;
        if (r < 1 || r > rounds) continue;
        out[size_t(r - 1)].lines.push_back(i);
        out[size_t(r - 1)].winners.push_back(l.RowList.section(u',', 0, 0).toInt());
    }
    return out;
}

void BM_Big_EnterAllResults_Raw(benchmark::State& state)
{
    const int n = int(state.range(0));
    ResultPass& pass = resultPass(n);
    Document& d = pass.work.d;
    const std::vector<RawRound> rounds = rawRounds(pass.pristine);
    const QString star = QStringLiteral("*"), two = QStringLiteral("2"), one = QStringLiteral("1");
    const Integer f = pass.pristine.CurWaku;
    const Integer style = pass.pristine.Waku[size_t(f)].WinLineStyle;
    int matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d = pass.pristine;
        state.ResumeTiming();
        matches = 0;
        for (size_t r = 0; r < rounds.size(); ++r) {
            const RawRound& rr = rounds[r];
            for (size_t m = 0; m < rr.lines.size(); ++m) {
                for (int side = 0; side < 2; ++side) {
                    KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
                    k->Waku = f;
                    k->Round = Integer(r + 1);
                    k->No = Integer(rr.winners[m] + side);
                    k->WinMark = side == 0 ? star : QString();
                    k->Score = side == 0 ? two : one;
                    k->PairNo = Integer(rr.winners[m]);
                }
                LineItem& l = d.LnItem[size_t(rr.lines[m])];
                l.Row = l.WinRow = Integer(rr.winners[m]);
                l.WinFlag = one;
                l.StyleNo = style;
                ++matches;
            }
        }
        benchmark::DoNotOptimize(d.LnItem.data());
        benchmark::DoNotOptimize(d.KekkaList.data());
    }
    state.counters["lines"] = matches;
}
BENCHMARK(BM_Big_EnterAllResults_Raw)->Apply(sizes);

}   // namespace
