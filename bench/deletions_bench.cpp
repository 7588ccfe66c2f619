// Frame paste and the deletions over frames on large documents, each beside a
// raw baseline over the same records: copy and paste of one 2048-entry frame
// (baseline: appending as many record copies), the results and names deletions
// over sixteen 128-entry frames (baseline: one walk over the same lists), and
// the two frame-clearing deletions over the same document (baseline: erasing
// the same records from their lists). The commands include their undo snapshot.
#include "shell/Form1State.h"
#include "bench/BenchFrame.h"
#include "bracket/BracketLines.h"
#include "commands/ContentDeletions.h"
#include "commands/FrameClipboard.h"
#include "commands/KindDeletions.h"
#include "layout/Roster.h"
#include "model/BlockTable.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "platform/Prompts.h"

#include <benchmark/benchmark.h>
#include <algorithm>

namespace {

// Every scope question answered "all frames".
class AllFrames : public Prompts {
public:
    MsgResult MsgBox(const QString&, MsgButtons, const QString&) override { return MsgResult::Yes; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool FontDialog(FontSpec&) override { return false; }
    std::optional<int32_t> ColorDialog(int32_t) override { return std::nullopt; }
};

TextItem* addText(Document& d, int k, const char* kind, int f, int row, int round)
{
    TextItem* t = List_Append(*d.TextList(k), *d.TextCountRef(k));
    if (!t) return nullptr;
    t->No = *d.TextCountRef(k);
    t->Kind = kind;
    t->Waku = Integer(f);
    t->Page = d.Waku[size_t(f)].Page;
    t->Row = Integer(row);
    t->Round = Integer(round);
    t->Text = QStringLiteral("3-1");
    t->Dir = "H";
    return t;
}

// Frame f of `entries` rows laid out with its bracket, and every match of it
// decided: result records, scores, details, advancing names, winner lines.
void addDecidedFrame(Document& d, int f, int entries, int page, Single y)
{
    int rounds = 0;
    for (int k = 1; k < entries; k *= 2) ++rounds;
    WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
    w->No = Integer(f);
    w->Page = Integer(page);
    w->State = "0";
    w->Type = "2";
    w->X = 500;
    w->Y = y;
    w->Width = 11000;
    w->Height = Single(entries) * 300;
    w->FirstEntry = 1;
    w->EntryCount = Integer(entries);
    w->RoundsL = w->RoundsR = Integer(rounds);
    w->TreeLevels = Integer(rounds + 1);
    w->BlocksAcross = w->BlocksDown = 1;
    w->BlockGap = 340.2f;
    w->NameDir = "2";
    w->SepAlign = "1";
    w->Placement = "3";
    w->GroupId = Integer(f);
    w->NameBoxHidden = "1";
    d.WakuMetricsList.resize(size_t(f) + 1);
    d.WakuColumnsList.resize(size_t(f) + 1);
    d.WakuSchedule.resize(size_t(f) + 1);
    d.BlockRows.resize(size_t(f) + 1);
    if (d.BlockTable.UBound(0) < f) d.BlockTable.RedimPreserve({f, 8, 2});
    d.BlockTable.Set(Integer(entries), f, 1, 1);
    d.BlockRows[size_t(f)] = Integer(entries);
    d.CurWaku = Integer(f);
    Roster_Redim(d, entries);
    for (int r = 1; r <= entries; ++r) d.RosterName[size_t(r)] = QStringLiteral("選手") + QString::number(r);
    Roster_ToWaku(d, f, 0, f);
    Waku_BuildLines(d, f, f);
    for (int step = 1, round = 1; step < entries; step *= 2, ++round)
        for (int a = 1; a + step <= entries; a += 2 * step)
            for (int row : {a, a + step}) {
                KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
                k->Waku = Integer(f);
                k->Round = Integer(round);
                k->No = Integer(row);
                k->WinMark = row == a ? "*" : "";
                addText(d, 5, "TP", f, row, round);
                addText(d, 9, "TD", f, row, round);
                if (row == a) addText(d, 4, "TK", f, row, round + 1);
            }
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i)
        if (d.LnItem[size_t(i)].Waku == f) {
            d.LnItem[size_t(i)].WinFlag = "1";
            d.LnItem[size_t(i)].StyleNo = 2;
        }
    for (int i = 0; i < 8; ++i) {
        addText(d, 6, "CT", f, 0, 0);
        addText(d, 7, "CW", f, i + 1, 1);
    }
}

struct Sample {
    Document d;
    FakeMeasure measure;
    // frames of `entries` rows, two to a page
    Sample(int frames, int entries)
    {
        Bench_ListFrame(d, measure, 0, 0, 100);
        d.Counts.WakuCount = 0;
        d.Waku.resize(1);
        for (int f = 1; f <= frames; ++f) addDecidedFrame(d, f, entries, (f + 1) / 2, f % 2 ? 500 : 40000);
        d.Counts.PageCount = Integer((frames + 1) / 2);
        Index_Lines(d);
        Index_NameItems(d);
        d.CurWaku = 1;
        d.CurPage = 1;
        Undo_Init(d);
    }
    ~Sample() { Undo_Close(d); }
};

// Runs `command` on a fresh copy of the sample each iteration.
template <class F> void runOnCopies(benchmark::State& state, const Sample& s, F command)
{
    AllFrames yes;
    Prompts* before = CurrentPrompts();
    SetPrompts(&yes);
    for (auto _ : state) {
        state.PauseTiming();
        Document d = s.d;
        state.ResumeTiming();
        command(d);
        benchmark::DoNotOptimize(d.Counts);
        state.PauseTiming();
        d = Document{};
        state.ResumeTiming();
    }
    SetPrompts(before);
}

const Sample& oneLargeFrame()
{
    static const Sample s(1, 2048);
    return s;
}
const Sample& sixteenFrames()
{
    static const Sample s(16, 128);
    return s;
}

void BM_WakuCopyPaste2048(benchmark::State& state)
{
    runOnCopies(state, oneLargeFrame(), [](Document& d) {
        Form1State s;
        d.Canvas.WakuClip = 1;
        d.CurElem.X = 800;
        d.CurElem.Y = 900;
        枠貼付_Click(d, s);
    });
}
BENCHMARK(BM_WakuCopyPaste2048)->Unit(benchmark::kMillisecond);

// Appending a copy of every record of frame 1 to its list, as many records as
// the paste copies.
template <class T> void appendCopies(std::vector<T>& list, Integer& count)
{
    const int n = count;
    for (int i = 1; i <= n; ++i)
        if (list[size_t(i)].Waku == 1) {
            list.push_back(list[size_t(i)]);
            ++count;
        }
}

void BM_WakuCopyPaste2048_RawBaseline(benchmark::State& state)
{
    runOnCopies(state, oneLargeFrame(), [](Document& d) {
        for (int k : {1, 2, 3, 5, 6, 7, 9, 10}) appendCopies(*d.TextList(k), *d.TextCountRef(k));
        for (int k = 1; k <= 5; ++k) appendCopies(*d.LineList(k), *d.LineCountRef(k));
        appendCopies(d.EntryList, d.Counts.EntryCount);
        appendCopies(d.KekkaList, d.Counts.KekkaCount);
    });
}
BENCHMARK(BM_WakuCopyPaste2048_RawBaseline)->Unit(benchmark::kMillisecond);

void BM_ResultsDeleteAll2048(benchmark::State& state)
{
    runOnCopies(state, sixteenFrames(), [](Document& d) {
        Form1State s;
        枠内結果削除_Click(d, s);
    });
}
BENCHMARK(BM_ResultsDeleteAll2048)->Unit(benchmark::kMillisecond);

// The same results deletion without its undo snapshot.
void BM_ResultsClearAll2048(benchmark::State& state)
{
    runOnCopies(state, sixteenFrames(), [](Document& d) { Waku_ClearResults(d, 1, d.Counts.WakuCount); });
}
BENCHMARK(BM_ResultsClearAll2048)->Unit(benchmark::kMillisecond);

void BM_NamesDeleteAll2048(benchmark::State& state)
{
    runOnCopies(state, sixteenFrames(), [](Document& d) {
        Form1State s;
        枠内名前削除_Click(d, s);
    });
}
BENCHMARK(BM_NamesDeleteAll2048)->Unit(benchmark::kMillisecond);

// One walk over the lists the two deletions touch.
void BM_KindDeleteAll2048_RawBaseline(benchmark::State& state)
{
    runOnCopies(state, sixteenFrames(), [](Document& d) {
        long touched = 0;
        for (int k : {1, 2, 4, 5, 9})
            for (int i = 1; i <= *d.TextCountRef(k); ++i) touched += (*d.TextList(k))[size_t(i)].Waku;
        for (int k : {1, 2, 3, 4})
            for (int i = 1; i <= *d.LineCountRef(k); ++i) touched += (*d.LineList(k))[size_t(i)].Waku;
        for (int i = 1; i <= d.Counts.KekkaCount; ++i) touched += d.KekkaList[size_t(i)].Waku;
        benchmark::DoNotOptimize(touched);
    });
}
BENCHMARK(BM_KindDeleteAll2048_RawBaseline)->Unit(benchmark::kMillisecond);

// The undo snapshot every command above ends with, alone, on the same document.
void BM_UndoSnapshot2048(benchmark::State& state)
{
    runOnCopies(state, sixteenFrames(), [](Document& d) { Undo_Save(d, QStringLiteral("x")); });
}
BENCHMARK(BM_UndoSnapshot2048)->Unit(benchmark::kMillisecond);

void BM_AllButCommentsDelete(benchmark::State& state)
{
    runOnCopies(state, sixteenFrames(), [](Document& d) {
        Form1State s;
        コメント以外削除_Click(d, s);
    });
}
BENCHMARK(BM_AllButCommentsDelete)->Unit(benchmark::kMillisecond);

void BM_AllButCommentsAndFramesDelete(benchmark::State& state)
{
    runOnCopies(state, sixteenFrames(), [](Document& d) {
        Form1State s;
        枠以外削除_Click(d, s);
    });
}
BENCHMARK(BM_AllButCommentsAndFramesDelete)->Unit(benchmark::kMillisecond);

// Erasing every record of a frame from the element lists.
void BM_FrameClearing_RawBaseline(benchmark::State& state)
{
    runOnCopies(state, sixteenFrames(), [](Document& d) {
        auto framed = [](const auto& r) { return r.Waku != 0; };
        for (int k : {1, 2, 3, 4, 5, 7, 9, 10}) std::erase_if(*d.TextList(k), framed);
        for (int k = 1; k <= 5; ++k) std::erase_if(*d.LineList(k), framed);
        std::erase_if(d.EntryList, framed);
        std::erase_if(d.KekkaList, framed);
    });
}
BENCHMARK(BM_FrameClearing_RawBaseline)->Unit(benchmark::kMillisecond);

}   // namespace
