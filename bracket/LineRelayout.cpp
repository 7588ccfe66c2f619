/*
 * Moves one frame's existing lines onto its current geometry. Round-1 lines start from the frame's
 * bracket coordinates and name boxes. Each higher level is then centred over the step lines below
 * it that it joins, and the joined-step connectors are stretched between the two. Rows are
 * numbered on across blocks, across first and then down, and a line's block column becomes its
 * PairNo. Type '1' frames grow upwards with negative dY; the others grow sideways, with right-side
 * lines taking negative dX.
 */
#include "bracket/LineRelayout.h"

#include "bracket/BracketLines.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/RowList.h"
#include "model/Utils.h"

#include <algorithm>
#include <cmath>

namespace {

bool hasWaku(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

LineItem* lineAt(Document& d, Long i)
{
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

// The side a line extends from: in type '4' frames every block is on the right; otherwise the
// first block row is the left side and every further row the right.
QString sideOf(const WakuRec& w, int b)
{
    if (CharIs(w.Type, '4')) return QStringLiteral("R");
    return b == 1 ? QStringLiteral("L") : QStringLiteral("R");
}

}   // namespace

void Lines_RelayoutFirstRound(Document& d, int f)
{
    if (!hasWaku(d, f)) return;
    const WakuRec w = d.Waku[size_t(f)];
    const bool type1 = CharIs(w.Type, '1');
    const Single pitchX = Waku_Pitch(d, f, false);
    const Single pitchY = Waku_Pitch(d, f, true);
    // Block (a, b) holds rows first..first+n-1, after which first moves past them, so numbering
    // runs on from block to block.
    int first = 1;
    for (int a = 1; a <= w.BlocksAcross; ++a) {
        for (int b = 1; b <= w.BlocksDown; ++b) {
            const QString side = sideOf(w, b);
            const int n = d.BlockTable.Get(f, a, b);
            for (int r = first; r <= first + n - 1; ++r) {
                const int boxNo = d.NameIndex.Get(f, r, int(ColON));
                LineItem* L = lineAt(d, d.LineIndex.Get(f, int(LkRound), 1, r));
                if (!L || !List_Has(d.OnItem, d.Counts.LineCounts[3], boxNo)) continue;
                const LineItem& box = d.OnItem[size_t(boxNo)];
                L->PairNo = Integer(a);
                L->Page = w.Page;
                L->State = QStringLiteral("0");
                // span counts the rounds the line covers: StepCount 3 and Round 1 give 3, so with
                // a pitch of 200 the line is 600 long.
                const double span = double(L->StepCount) - double(L->Round) + 1;
                if (type1) {
                    L->Y = d.BracketCoords.Get(1, 1, 1, f);
                    L->dY = Single(-(span * double(pitchY)));
                    L->X = Single(double(box.X) + double(box.dX) / 2);
                    L->Side = QStringLiteral("L");
                    L->dX = 0;
                } else {
                    // Left-side rows start at the block's first bracket coordinate and right-side
                    // rows at the second; each line is drawn from the vertical centre of its name
                    // box.
                    const int h = side == QLatin1String("L") ? 1 : 2;
                    L->X = d.BracketCoords.Get(a, 1, h, f);
                    const double len = span * double(pitchX);
                    L->dX = Single(side == QLatin1String("R") ? -len : len);
                    L->Y = Single(double(box.Y) + double(box.dY) / 2);
                    L->Side = side;
                    L->dY = 0;
                }
            }
            first += std::max(0, n);
        }
    }
}

void Lines_RelayoutTree(Document& d, int f)
{
    if (!hasWaku(d, f)) return;
    const WakuRec w = d.Waku[size_t(f)];
    const bool type1 = CharIs(w.Type, '1');
    const Single pitchX = Waku_Pitch(d, f, false);
    const Single pitchY = Waku_Pitch(d, f, true);
    const int count = std::max<int>(0, d.Counts.LineCounts[1]);

    struct ConnectorRef {
        Long line = 0;
        QString rows;
    };
    // Marks by line number, made once; each level clears only the marks it
    // set, so a frame's lines cost nothing per line of the whole document.
    std::vector<char> upper(size_t(count) + 1, 0), lower(size_t(count) + 1, 0);
    std::vector<Long> marked;
    std::vector<ConnectorRef> connectors;

    // Level i is placed from the positions of the level i-1 step lines, which the previous pass
    // has just written, so levels must be handled upwards.
    for (int i = 2; i <= w.TreeLevels; ++i) {
        for (const Long k : marked) upper[size_t(k)] = lower[size_t(k)] = 0;
        marked.clear();
        connectors.clear();

        auto forEachRowOfFrame = [&](auto fn) {
            int first = 1;
            for (int a = 1; a <= w.BlocksAcross; ++a)
                for (int b = 1; b <= w.BlocksDown; ++b) {
                    const int n = d.BlockTable.Get(f, a, b);
                    for (int r = first; r <= first + n - 1; ++r) fn(a, b, r);
                    first += std::max(0, n);
                }
        };

        // The first pass marks this level's upper lines and the step lines below them. It records
        // each joined-step connector with its row list, once for every row that reaches it.
        forEachRowOfFrame([&](int, int, int r) {
            const Long U = d.LineIndex.Get(f, int(LkRound), i, r);
            if (U > 0 && U <= count) {
                upper[size_t(U)] = 1;
                marked.push_back(U);
            }
            const Long P = d.LineIndex.Get(f, int(LkStep), i - 1, r);
            if (P > 0 && P <= count) {
                lower[size_t(P)] = 1;
                marked.push_back(P);
            }
            const Long C = d.LineIndex.Get(f, int(LkJoinedStep), i - 1, r);
            if (LineItem* c = lineAt(d, C)) connectors.push_back({C, c->RowList});
        });

        forEachRowOfFrame([&](int a, int b, int r) {
            const QString side = sideOf(w, b);
            const Long Ui = d.LineIndex.Get(f, int(LkRound), i, r);
            LineItem* U = lineAt(d, Ui);
            // Several rows share one upper line; clearing its mark lets the first of those rows
            // place it and makes the rest skip it.
            if (!U || !upper[size_t(Ui)]) return;
            upper[size_t(Ui)] = 0;
            U->State = QStringLiteral("0");
            U->PairNo = Integer(a);
            U->Page = w.Page;

            // -1 and 999999 mean no child was found. hi and lo collect the children's extreme
            // positions across the axis, and the line starts at a child's far end, set by the last
            // child found.
            double hi = -1, lo = 999999;
            const QString rows = U->RowList;
            RowList_ForEach(rows, [&](int s) {
                const LineItem* P = lineAt(d, d.LineIndex.Get(f, int(LkStep), i - 1, s));
                if (!P) return;
                if (type1) {
                    hi = std::max(hi, double(P->X));
                    lo = std::min(lo, double(P->X));
                    U->Y = Single(double(P->Y) + double(P->dY));
                } else {
                    hi = std::max(hi, double(P->Y));
                    lo = std::min(lo, double(P->Y));
                    U->X = Single(double(P->X) + double(P->dX));
                }
            });
            // With no child found, the line keeps its old cross-axis position; children at 1000
            // and 1400 put it at 1200.
            const bool found = hi != -1 && lo != 999999;
            const double span = double(U->StepCount) - double(U->Round) + 1;
            if (type1) {
                if (found) U->X = Single((hi + lo) / 2);
                U->dY = Single(-(span * double(pitchY)));
                U->Side = QStringLiteral("L");
                U->dX = 0;
            } else {
                if (found) U->Y = Single((hi + lo) / 2);
                const double len = span * double(pitchX);
                U->dX = Single(side == QLatin1String("R") ? -len : len);
                U->Side = side;
                U->dY = 0;
            }
            // In a type '3' frame the top level sits on the frame's centre line, where both sides
            // meet, whatever the children gave.
            if (i == w.TreeLevels && CharIs(w.Type, '3')) U->Y = w.CenterLine;

            const LineItem u = *U;
            RowList_ForEach(rows, [&](int s) {
                const Long Pi = d.LineIndex.Get(f, int(LkStep), i - 1, s);
                const LineItem* P = lineAt(d, Pi);
                if (!P || !lower[size_t(Pi)]) return;
                // A connector whose row list equals the child's is preferred; failing that, the
                // first one whose rows include all of the child's rows is taken.
                ConnectorRef* hit = nullptr;
                for (ConnectorRef& c : connectors)
                    if (c.line != 0 && c.rows == P->RowList) {
                        hit = &c;
                        break;
                    }
                if (!hit)
                    for (ConnectorRef& c : connectors)
                        if (c.line != 0 && CsvList_ContainsAll(c.rows, P->RowList)) {
                            hit = &c;
                            break;
                        }
                // The connector runs from the child's end to the upper line: horizontally to u.X
                // in vertical layout, vertically to u.Y otherwise.
                if (hit) {
                    if (LineItem* C = lineAt(d, hit->line)) {
                        C->State = QStringLiteral("0");
                        C->PairNo = Integer(a);
                        C->Page = w.Page;
                        if (type1) {
                            C->X = P->X;
                            C->Y = Single(double(P->Y) + double(P->dY));
                            C->dY = 0;
                            C->dX = Single(double(u.X) - double(P->X));
                            C->Side = QStringLiteral("L");
                        } else {
                            C->Y = P->Y;
                            C->X = Single(double(P->X) + double(P->dX));
                            C->dX = 0;
                            C->dY = Single(double(u.Y) - double(P->Y));
                            C->Side = side;
                        }
                    }
                    // Zeroing the reference uses up the connector, so no other child at this level
                    // can take it.
                    hit->line = 0;
                }
                lower[size_t(Pi)] = 0;
            });
        });
    }
}
