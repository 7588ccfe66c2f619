/*
 * Builds the automatic bracket lines of frames into d.LnItem. Waku_BuildLines drives frames p..q.
 * For each frame it builds first-round lines, then the tree, level by level, through
 * Lines_JoinPairs. It then re-indexes and refreshes winner texts. Every new line goes through
 * Lines_Append, which raises the g_full flag on failure. Waku_BuildLines points that flag at a
 * local only when a build might pass MaxListCount, and it restores saved copies of lines, boxes
 * and texts when the flag is raised. LineIndexWaku must describe the frame's current lines before
 * each step reads it, hence the re-indexing between steps.
 */
#include "bracket/BracketLines.h"

#include "bracket/WinnerText.h"
#include "layout/NameMetrics.h"
#include "model/Indexes.h"
#include "model/ListCompact.h"
#include "model/Kinds.h"
#include "model/Utils.h"

#include <algorithm>
#include <cmath>

Single Waku_Pitch(const Document& d, int f, bool vertical)
{
    // The metrics list is indexed directly by frame number. An unknown frame gives pitch 0, so its
    // lines get zero length.
    if (f < 0 || size_t(f) >= d.WakuMetricsList.size()) return 0;
    const WakuMetrics& m = d.WakuMetricsList[size_t(f)];
    return vertical ? m.PitchY : m.PitchX;
}

const QString LinesFullMessage = QStringLiteral("罫線の数が上限（32767本）に達するため、罫線を追加できません。");

namespace {

bool hasWaku(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

// The number of rows of frame f (all blocks and halves).
int rowsOf(const Document& d, int f)
{
    // Sums the block sizes over the BlocksAcross × BlocksDown grid; a 2 × 2 grid of 8-row blocks
    // gives 32.
    const WakuRec& w = d.Waku[size_t(f)];
    int n = 0;
    for (int a = 1; a <= w.BlocksAcross; ++a)
        for (int b = 1; b <= w.BlocksDown; ++b) n += std::max<int>(0, d.BlockTable.Get(f, a, b));
    return n;
}

// An upper bound of the lines a build of frames p..q can append: at most one
// first-round line per row, and each join (three lines) uses up two round lines
// that were open, of which there are at most the frame's round lines plus the
// new first-round lines plus the joins' own upper lines.
long buildBound(const Document& d, int p, int q)
{
    long bound = 0;
    std::vector<int> roundLines(size_t(std::max<int>(0, d.Counts.WakuCount)) + 1, 0);
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        // Connectors (L2) are not counted; every other line of a frame in p..q counts as a round
        // line that a join may close.
        if (l.Waku >= p && l.Waku <= q && l.Waku >= 1 && size_t(l.Waku) < roundLines.size() && !KindIs(l.Kind, "L2"))
            ++roundLines[size_t(l.Waku)];
    }
    // For example, a frame of 16 rows with 10 round lines adds 4 * 16 + 3 * 10 = 94.
    for (int f = std::max(p, 1); f <= q && hasWaku(d, f); ++f) bound += 4L * rowsOf(d, f) + 3L * roundLines[size_t(f)];
    return bound;
}

// The first line of frame f in the line list, or the next free place when the
// frame has none yet. Building a frame only appends lines, so the frame's lines
// never start before it.
int firstLineOf(const Document& d, int f)
{
    const int n = d.Counts.LineCounts[1];
    int i = 1;
    while (List_Has(d.LnItem, n, i) && d.LnItem[size_t(i)].Waku != f) ++i;
    return i;
}

// The place the next line goes to (what firstLineOf answers for a frame
// without lines).
int nextFreeLine(const Document& d)
{
    // The count + 1 is clamped between 1 and the vector's size.
    return std::max(1, std::min<int>(d.Counts.LineCounts[1] + 1, int(d.LnItem.size())));
}

// Set while a build that might pass the list limit runs: an append that fails
// marks it, and the build is then undone.
bool* g_full = nullptr;

}   // namespace

LineItem* Lines_Append(Document& d)
{
    LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
    if (!l) {
        // Only a guarded build has g_full set; otherwise a failure just returns nullptr.
        if (g_full) *g_full = true;
        return nullptr;
    }
    // Numbering by the new count keeps each line's No equal to its place in the list.
    l->No = d.Counts.LineCounts[1];
    return l;
}

bool Waku_BuildLines(Document& d, int p, int q)
{
    // An empty range succeeds without touching anything.
    if (p > q) return true;

    // Only a build that could pass the limit pays for a copy to fall back on.
    const long bound = buildBound(d, p, q);
    // For example, a bound of 94 with the list 100 short of MaxListCount runs unguarded, with no
    // copies.
    const bool guarded = long(d.Counts.LineCounts[1]) + bound > MaxListCount;
    List_Reserve(d.LnItem, d.Counts.LineCounts[1], bound);
    std::vector<LineItem> savedLines, savedBoxes;
    std::vector<TextItem> savedTexts;
    Integer savedLineCount = 0, savedBoxCount = 0, savedTextCount = 0;
    bool full = false;
    if (guarded) {
        // Winner texts and boxes change during the build too, so all three lists and their counts
        // are saved for the rollback.
        savedLines = d.LnItem;
        savedBoxes = d.BvItem;
        savedTexts = d.TvItem;
        savedLineCount = d.Counts.LineCounts[1];
        savedBoxCount = d.Counts.LineCounts[2];
        savedTextCount = d.Counts.KindCounts[2];
        // g_full is cleared again before either return, so it never outlives this call.
        g_full = &full;
    }

    // Where each frame's lines begin. Building a frame only appends lines, so
    // a frame that has lines keeps its first one, and a frame without any
    // begins at the next free place when its turn comes.
    std::vector<int> firstLines(size_t(std::max(q - p + 1, 0)), 0);
    // Records the first existing line of each frame in p..q; firstLines is indexed by f - p.
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const int f = d.LnItem[size_t(i)].Waku;
        if (f >= p && f <= q && firstLines[size_t(f - p)] == 0) firstLines[size_t(f - p)] = i;
    }

    // Building a frame changes only that frame's lines: after the first
    // frame the index is brought up to date for the frame just built.
    bool indexed = false;
    // Once an append has failed, the remaining frames are not built.
    for (int f = p; f <= q && !full; ++f) {
        if (!hasWaku(d, f)) continue;
        const int first = firstLines[size_t(f - p)] != 0 ? firstLines[size_t(f - p)] : nextFreeLine(d);
        Lines_BuildFirstRound(d, f, first);
        Lines_BuildTree(d, f, first);
        // The first frame needs a full index; later frames only change their own lines.
        if (indexed) Index_LinesOfWaku(d, f, first);
        else Index_Lines(d);
        indexed = true;
        // After a failed append, winner texts are skipped because the build is about to be undone.
        if (!full) Waku_RefreshWinnerTexts(d, f, d.Waku[size_t(f)].RoundsL, first);
    }

    g_full = nullptr;
    if (!full) return true;
    d.LnItem = std::move(savedLines);
    d.BvItem = std::move(savedBoxes);
    d.TvItem = std::move(savedTexts);
    d.Counts.LineCounts[1] = savedLineCount;
    d.Counts.LineCounts[2] = savedBoxCount;
    d.Counts.KindCounts[2] = savedTextCount;
    // Rebuilds the index for the restored list so it matches the line numbers again.
    Index_Lines(d);
    return false;
}

void Lines_BuildFirstRound(Document& d, int f, int firstLine)
{
    if (!hasWaku(d, f)) return;
    Waku_BlockSizes(d, f);
    // Sizes the blocks and indexes the frame's existing lines so the check below sees lines drawn
    // before.
    Index_LinesWaku(d, f, firstLine > 0 ? firstLine : firstLineOf(d, f));

    const WakuRec w = d.Waku[size_t(f)];
    const bool type1 = CharIs(w.Type, '1');
    const bool type4 = CharIs(w.Type, '4');
    const Single pitchX = Waku_Pitch(d, f, false);
    const Single pitchY = Waku_Pitch(d, f, true);
    const int entries = int(d.WakuEntryList.size()) - 1;

    std::vector<Integer> step;
    // Rows are numbered on through the blocks, down each column of blocks and then across, so
    // first is the first row of block (a, b).
    int first = 1;
    for (int a = 1; a <= w.BlocksAcross; ++a) {
        for (int b = 1; b <= w.BlocksDown; ++b) {
            const int n = d.BlockTable.Get(f, a, b);
            const int last = first + n - 1;
            if (n > 0) {
                // Each row defaults to AutoLineStepCount steps.
                step.assign(size_t(n), d.AutoLineStepCount);
                bool hasLines = false;
                for (int r = first; r <= last; ++r) {
                    for (int k = 1; k <= w.RoundsL; ++k) {
                        if (d.LineIndexWaku.Get(int(LkRound), k, r) != 0) {
                            // A row that already has any round line is marked -1 and gets no
                            // first-round line.
                            step[size_t(r - first)] = -1;
                            hasLines = true;
                            break;
                        }
                    }
                }
                // Entry step counts apply only when the block has no line at all. In a block that
                // has some lines, the unlined rows keep the default.
                if (!hasLines) {
                    for (int e = 1; e <= entries; ++e) {
                        const EntryRec& rec = d.WakuEntryList[size_t(e)];
                        if (rec.Row >= first && rec.Row <= last) step[size_t(rec.Row - first)] = rec.LineSteps;
                    }
                }
                for (int r = first; r <= last; ++r) {
                    const Integer s = step[size_t(r - first)];
                    // -1 means the row already has a line; 0 means it has no steps.
                    if (s == -1 || s == 0) continue;
                    const int boxNo = d.NameIndex.Get(f, r, int(ColON));
                    if (!List_Has(d.OnItem, d.Counts.LineCounts[3], boxNo)) continue;
                    const LineItem box = d.OnItem[size_t(boxNo)];
                    LineItem* l = Lines_Append(d);
                    // On a full list, lines already appended stay; a guarded caller undoes them.
                    if (!l) return;
                    l->Kind = QStringLiteral("L1");
                    l->State = QStringLiteral("0");
                    l->Page = w.Page;
                    l->Waku = Integer(f);
                    l->Row = Integer(r);
                    l->RowKey = Integer(r);
                    l->WinRow = Integer(r);
                    l->RowList = QString::number(r) + u',';
                    l->FirstRow = Integer(r);
                    l->StepCount = s;
                    l->Round = 1;
                    l->StyleNo = w.NormalLineStyle;
                    l->WinFlag = QStringLiteral("0");
                    l->PairNo = Integer(a);
                    // The second half (b == 2) and every block of a type-4 frame run from the
                    // right.
                    l->Side = (type4 || b == 2) ? QStringLiteral("R") : QStringLiteral("L");
                    if (type1) {
                        l->X = Single(double(box.X) + double(box.dX) / 2);
                        l->Y = d.BracketCoords.Get(a, 1, b, f);
                        l->dX = 0;
                        // Type 1 runs upward from the box centre: pitch 10 and 2 steps give dY
                        // -20.
                        l->dY = Single(-(double(pitchY) * s));
                    } else {
                        // Type 4 takes all its x coordinates from half 2.
                        const int h = type4 ? 2 : b;
                        l->X = d.BracketCoords.Get(a, 1, h, f);
                        l->Y = Single(double(box.Y) + double(box.dY) / 2);
                        l->dY = 0;
                        const double len = double(pitchX) * s;
                        // With pitch 12 and 3 steps, a right-side line gets dX -36 and a left-side
                        // line gets 36.
                        l->dX = Single(CharIs(l->Side, 'R') ? -len : len);
                    }
                }
            }
            first += n;
        }
    }
}

void Lines_BuildTree(Document& d, int f, int firstLine)
{
    if (!hasWaku(d, f)) return;
    const WakuRec w = d.Waku[size_t(f)];
    const bool type1 = CharIs(w.Type, '1');
    const Single pitchX = Waku_Pitch(d, f, false);
    const Single pitchY = Waku_Pitch(d, f, true);

    std::vector<Long> open;
    std::vector<M5Entry> work;   // M5EntryWork, element 0 unused
    if (firstLine <= 0) firstLine = firstLineOf(d, f);
    // A level appends lines and turns round lines between L1 and L3, which
    // index alike: after the first level only the appended lines are indexed.
    int indexedTo = 0;
    for (int i = 1; i <= w.TreeLevels - 1; ++i) {
        // Level 1 indexes all of the frame's lines from firstLine. Later levels add only the lines
        // appended since indexedTo, because turning lines into L3 or L1 does not change their
        // indexing.
        if (i == 1) Index_LinesWaku(d, f, firstLine);
        else Index_LinesWakuAdd(d, f, indexedTo + 1);
        indexedTo = d.Counts.LineCounts[1];
        int first = 1;
        for (int a = 1; a <= w.BlocksAcross; ++a) {
            for (int b = 1; b <= w.BlocksDown; ++b) {
                const int n = d.BlockTable.Get(f, a, b);
                const int last = first + n - 1;
                work.assign(1, M5Entry{});
                if (n > 0) {
                    open.assign(size_t(n), 0);
                    for (int r = first; r <= last; ++r) {
                        const Long R = d.LineIndexWaku.Get(int(LkStep), i, r);
                        const Long C = d.LineIndexWaku.Get(int(LkJoinedStep), i, r);
                        // Skips rows with no line ending at step i, rows whose line is already
                        // joined, and rows whose line number is invalid.
                        if (R == 0 || C != 0 || !List_Has(d.LnItem, d.Counts.LineCounts[1], R)) continue;
                        const int anchor = d.LnItem[size_t(R)].RowKey;
                        // Slotting each end by its anchor row makes the loop below take open ends
                        // in row order.
                        if (anchor >= first && anchor <= last) open[size_t(anchor - first)] = R;
                    }
                    int pos = 0;
                    Integer keep = 0;
                    Long lastOpen = 0;
                    for (int r = first; r <= last; ++r) {
                        const Long li = open[size_t(r - first)];
                        if (li == 0) continue;
                        LineItem& L = d.LnItem[size_t(li)];
                        M5Entry e;
                        e.AnchorRow = L.RowKey;
                        e.RowList = L.RowList;
                        e.Side = L.Side;
                        if (type1) {
                            // Type 1 lines end at Y + dY and their upper stem rises one pitch; the
                            // others end at X + dX and their stem goes one pitch inward.
                            e.EndY = Single(double(L.Y) + double(L.dY));
                            e.EndX = L.X;
                            e.StemDY = -pitchY;
                            e.StemDX = 0;
                        } else {
                            e.EndY = L.Y;
                            e.EndX = Single(double(L.X) + double(L.dX));
                            e.StemDY = 0;
                            e.StemDX = CharIs(L.Side, 'L') ? pitchX : -pitchX;
                        }
                        work.push_back(e);
                        ++pos;
                        // pos alternates 1, 0, so both ends of a pair take the first end's RowKey.
                        // Ends at rows 1, 3 and 5 give the pair (1, 3) keyed 1, and 5 alone keyed
                        // 5.
                        if (pos == 1) keep = L.RowKey;
                        else pos = 0;
                        L.Kind = QStringLiteral("L3");
                        L.RowKey = keep;
                        lastOpen = li;
                    }
                    const int count = int(work.size()) - 1;
                    // With an odd count, the last end has no partner and goes back to L1, so it
                    // stays open for the next level.
                    if (count % 2 == 1 && lastOpen != 0) d.LnItem[size_t(lastOpen)].Kind = QStringLiteral("L1");
                    Lines_JoinPairs(d, f, i, a, count, work);
                }
                first += n;
            }
        }
    }
}

void Lines_JoinPairs(Document& d, int f, int i, int a, int count, const std::vector<M5Entry>& list)
{
    if (!hasWaku(d, f)) return;
    const WakuRec w = d.Waku[size_t(f)];
    const bool type1 = CharIs(w.Type, '1');
    // In a type-3 frame, the last join of two ends meets on the frame's centre line instead of at
    // the midpoint.
    const bool meetOnCentre = CharIs(w.Type, '3') && i == w.RoundsL - 1 && count == 2;
    const double c = w.CenterLine;

    auto fill = [&](LineItem& l, const QString& kind) {
        l.Kind = kind;
        l.State = QStringLiteral("0");
        l.Page = w.Page;
        l.Waku = Integer(f);
        l.StyleNo = w.NormalLineStyle;
        l.WinFlag = QStringLiteral("0");
        l.PairNo = Integer(a);
    };

    // Ends are paired (1, 2), (3, 4) and so on; an unpaired last end is left alone.
    for (int k = 1; k + 1 <= count && size_t(k + 1) < list.size(); k += 2) {
        const M5Entry& A = list[size_t(k)];
        const M5Entry& B = list[size_t(k + 1)];
        // For example, A.EndY 100 and B.EndY 140 give halfY 20. A's connector runs 100 to 120 and
        // B's runs 120 to 140, and the upper line starts at Y 120.
        const double halfY = (double(B.EndY) - double(A.EndY)) / 2;
        const double halfX = (double(B.EndX) - double(A.EndX)) / 2;

        for (int m = 0; m < 2; ++m) {
            const M5Entry& M = m == 0 ? A : B;
            LineItem* l = Lines_Append(d);
            if (!l) return;
            fill(*l, QStringLiteral("L2"));
            l->Side = M.Side;
            l->RowKey = A.AnchorRow;
            // Only level-1 connectors carry the row of the entrant they come from.
            l->WinRow = i == 1 ? M.AnchorRow : Integer(0);
            l->RowList = M.RowList;
            if (auto v = CsvList_First(M.RowList)) l->FirstRow = *v;
            l->StepCount = Integer(i);
            l->Round = Integer(i);
            if (type1) {
                l->X = M.EndX;
                l->Y = M.EndY;
                l->dY = 0;
                // Type-1 connectors run horizontally towards each other, A by +halfX and B by
                // -halfX.
                l->dX = Single(m == 0 ? halfX : -halfX);
            } else {
                l->X = M.EndX;
                l->dX = 0;
                if (m == 0) {
                    l->Y = A.EndY;
                    l->dY = Single(meetOnCentre ? c - double(A.EndY) : halfY);
                } else if (meetOnCentre) {
                    l->Y = Single(c);
                    l->dY = Single(double(B.EndY) - c);
                } else {
                    l->Y = Single(double(A.EndY) + halfY);
                    l->dY = Single(halfY);
                }
            }
        }

        // The upper line is round i + 1. It covers the rows of both ends, starts at the meeting
        // point and extends by A's stem.
        LineItem* u = Lines_Append(d);
        if (!u) return;
        fill(*u, QStringLiteral("L1"));
        u->Side = A.Side;
        u->RowKey = A.AnchorRow;
        u->RowList = A.RowList + B.RowList;
        if (auto v = CsvList_First(u->RowList)) u->FirstRow = *v;
        u->WinRow = 0;
        u->Row = 0;
        u->StepCount = Integer(i + 1);
        u->Round = Integer(i + 1);
        if (type1) {
            // fabs puts the start at the midpoint whichever end is first.
            u->X = Single(double(A.EndX) + std::fabs(halfX));
            u->Y = A.EndY;
            u->dX = 0;
            u->dY = A.StemDY;
        } else {
            u->X = A.EndX;
            u->dX = A.StemDX;
            u->dY = 0;
            u->Y = Single(meetOnCentre ? c : double(A.EndY) + std::fabs(halfY));
        }
    }
}
