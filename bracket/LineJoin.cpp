/*
 * Joins round lines of the current frame into a match. Lines_Connect turns the selected L1 or L3
 * lines that reach round p into L3 members and marks the old connectors and next-round lines of
 * their rows State '2'. It then appends one L2 connector per member towards a meeting point, plus
 * an L1 line for round p + 1. Lines_Align collects the lines under a given line in the same way
 * and passes its position as the meeting point. Lookups go through d.LineIndex for the current
 * frame, so the index must be current on entry; Index_Lines rebuilds it before Lines_Connect
 * returns.
 */
#include "bracket/LineJoin.h"

#include "bracket/BracketLines.h"
#include "bracket/SelBounds.h"
#include "layout/TextReposition.h"
#include "model/Selection.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Utils.h"

#include <algorithm>

namespace {

bool isRoundLineKind(const QString& k)
{
    return KindIs(k, "L1") || KindIs(k, "L3");
}

// The value of a row piece when it is a plain number.
bool rowNumber(QStringView piece, int& r)
{
    bool ok = false;
    r = piece.trimmed().toInt(&ok);
    // Pieces are trimmed, so " 3" reads as 3, while blank or non-numeric pieces are rejected.
    return ok && !piece.trimmed().isEmpty();
}

Long indexAt(const Document& d, int kind, int round, int row)
{
    const Long i = d.LineIndex.Get(d.CurWaku, kind, round, row);
    // An index entry outside the bracket lines counts as no line, 0.
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? i : 0;
}

}   // namespace

bool Kekka_IsWinner(const Document& d, int row, int round)
{
    for (int i = 1; List_Has(d.KekkaList, d.Counts.KekkaCount, i); ++i) {
        const KekkaRec& k = d.KekkaList[size_t(i)];
        // Only the first result for this row, round and current frame decides; its mark must be
        // "*".
        if (k.No == row && k.Waku == d.CurWaku && k.Round == round) return k.WinMark == QLatin1String("*");
    }
    return false;
}

bool Lines_Connect(Document& d, int p, const WakuRec& F, Single split, int count, const std::vector<SelEntry>& entries)
{
    const int rows = std::max<int>(0, F.EntryCount);
    const int n = std::min<int>(count, int(entries.size()) - 1);

    // 1. The first rows of the selected round lines.
    std::vector<char> flag(size_t(rows) + 1, 0);
    for (int k = 1; k <= n; ++k) {
        const SelEntry& e = entries[size_t(k)];
        if (!isRoundLineKind(e.Kind)) continue;
        const qsizetype comma = e.RowList.indexOf(u',');
        // Only the first row of each line counts here, for example 5 from "5,6,".
        const QStringView firstPiece = QStringView(e.RowList).left(comma < 0 ? e.RowList.size() : comma);
        int r = 0;
        if (rowNumber(firstPiece, r) && r >= 0 && r <= rows) flag[size_t(r)] = 1;
    }

    // 2. The members, found through the index as it stands.
    std::vector<Long> memberIdx;
    for (int r = 0; r <= rows; ++r)
        if (flag[size_t(r)])
            if (const Long li = indexAt(d, int(LkStep), p, r)) memberIdx.push_back(li);
    const int m = int(memberIdx.size());
    // With no members, the rows' old connectors and next-round lines are still marked State '2',
    // and the result is success.
    if (m == 0) {
        // Nothing to join: only the clearing below happens.
        for (int r = 0; r <= rows; ++r) {
            if (!flag[size_t(r)]) continue;
            if (const Long c = indexAt(d, int(LkJoinedStep), p, r)) d.LnItem[size_t(c)].State = "2";
            if (const Long u = indexAt(d, int(LkStep), p + 1, r)) d.LnItem[size_t(u)].State = "2";
        }
        return true;
    }

    // Copies of the members keep their row keys, row lists and geometry from before they become
    // L3.
    std::vector<LineItem> work(size_t(m) + 1);   // M5LineWork, copies before the join
    for (int j = 1; j <= m; ++j) work[size_t(j)] = d.LnItem[size_t(memberIdx[size_t(j - 1)])];

    // 6. The meeting point decides whether an upper line is made.
    const bool type1 = CharIs(F.Type, '1');
    auto pos = [&](int j) { return double(type1 ? work[size_t(j)].X : work[size_t(j)].Y); };
    // Members come in row order, so the default is halfway between the lowest and the highest row,
    // for example Y 1000 and 3000 give 2000.
    const double mid = split != 0 ? double(split) : (pos(1) + pos(m)) / 2;
    // A meeting point of exactly 0 makes no upper line.
    const bool upperWanted = mid != 0;
    // Room is checked before any change, so a full list returns false with every line untouched.
    if (long(d.Counts.LineCounts[1]) + m + (upperWanted ? 1 : 0) > MaxListCount) return false;

    for (int j = 1; j <= m; ++j) {
        LineItem& l = d.LnItem[size_t(memberIdx[size_t(j - 1)])];
        l.Kind = "L3";
        l.RowKey = work[1].RowKey;
    }

    // 3. The connectors of the flagged rows in round p and their next-round lines go.
    for (int r = 0; r <= rows; ++r) {
        if (!flag[size_t(r)]) continue;
        if (const Long c = indexAt(d, int(LkJoinedStep), p, r)) d.LnItem[size_t(c)].State = "2";
        if (const Long u = indexAt(d, int(LkStep), p + 1, r)) d.LnItem[size_t(u)].State = "2";
    }

    // 5. The upper line's rows: every row of the selected lines that has a line reaching p.
    std::fill(flag.begin(), flag.end(), 0);
    for (int k = 1; k <= n; ++k) {
        const SelEntry& e = entries[size_t(k)];
        if (!isRoundLineKind(e.Kind)) continue;
        for (const QStringView piece : QStringView(e.RowList).split(u',')) {
            int r = 0;
            if (rowNumber(piece, r) && r >= 0 && r <= rows) flag[size_t(r)] = 1;
        }
    }
    QString upperRows;
    for (int r = 0; r <= rows; ++r)
        if (flag[size_t(r)] && indexAt(d, int(LkStep), p, r)) upperRows += QString::number(r) + u',';

    // h is the number of members on the first side: those before the first member at or past mid,
    // and at least 1. With positions 1000 and 3000 and mid 2000, h is 1 and the points become
    // 1000, 2000, 3000.
    int h = 1;
    for (int j = 1; j <= m; ++j)
        if (pos(j) >= mid) {
            h = j - 1;
            break;
        }
    if (h < 1) h = 1;

    // 7. Points: the first side, the meeting point, the second side.
    std::vector<double> point(size_t(m) + 2);
    for (int j = 1; j <= h; ++j) point[size_t(j)] = pos(j);
    point[size_t(h) + 1] = mid;
    for (int j = h + 1; j <= m; ++j) point[size_t(j) + 1] = pos(j);

    // 8. Row lists: each connector carries the rows of the members it passes.
    std::vector<QString> rowsOf(size_t(m) + 1);
    // Row lists build up towards the meeting point from both ends, so with rows "1,", "2,", "3,",
    // "4," and h 2 the lists are "1,", "1,2,", "4,3,", "4,".
    QString acc;
    for (int j = 1; j <= h; ++j) rowsOf[size_t(j)] = (acc += work[size_t(j)].RowList);
    acc.clear();
    for (int j = m; j >= h + 1; --j) rowsOf[size_t(j)] = (acc += work[size_t(j)].RowList);

    const LineItem& first = work[1];
    // Connectors attach at the first member's far end.
    const double endX = double(first.X) + double(first.dX);
    const double endY = double(first.Y) + double(first.dY);
    const int wf = d.CurWaku;

    // 9. The connectors.
    for (int j = 1; j <= m; ++j) {
        const LineItem& M = work[size_t(j)];
        LineItem* c = Lines_Append(d);
        // Appending stops at the first failure.
        if (!c) break;
        c->Kind = "L2";
        c->State = "0";
        c->Page = F.Page;
        c->Waku = Integer(wf);
        c->Side = M.Side;
        c->Row = M.Row;
        c->WinRow = M.WinRow;
        c->PairNo = M.PairNo;
        c->RowKey = M.RowKey;
        c->RowList = rowsOf[size_t(j)];
        if (auto v = CsvList_First(c->RowList)) c->FirstRow = *v;
        c->Round = Integer(p);
        c->StepCount = Integer(p);
        c->StyleNo = F.NormalLineStyle;
        c->WinFlag = "0";
        const double a = point[size_t(j)], b = point[size_t(j) + 1];
        if (type1) {
            c->Y = Single(endY);
            c->X = Single(a);
            c->dX = Single(b - a);
            c->dY = 0;
        } else {
            // Each connector runs from its member towards the meeting point,
            // also when the meeting point lies beyond every member.
            c->X = Single(endX);
            c->dX = 0;
            if (j <= h) {
                c->Y = Single(a);
                c->dY = Single(b - a);
            } else {
                c->Y = Single(b);
                // In the 1000/2000/3000 example, connector 2 starts at 3000 with dY -1000 and
                // meets connector 1's end at 2000.
                c->dY = Single(a - b);
            }
        }
        // The index still holds the connector marked State '2' above, so its style and win flag
        // pass to the new connector.
        if (const Long old = indexAt(d, int(LkJoinedStep), p, M.Row)) {
            c->StyleNo = d.LnItem[size_t(old)].StyleNo;
            c->WinFlag = d.LnItem[size_t(old)].WinFlag;
        }
    }

    // 10. The upper line.
    if (upperWanted) {
        if (LineItem* u = Lines_Append(d)) {
            u->Kind = "L1";
            u->State = "0";
            u->Page = F.Page;
            u->Waku = Integer(wf);
            u->Side = first.Side;
            u->Row = first.Row;
            u->RowKey = first.RowKey;
            u->PairNo = first.PairNo;
            u->WinRow = 0;
            u->RowList = upperRows;
            if (auto v = CsvList_First(upperRows)) u->FirstRow = *v;
            u->Round = Integer(p + 1);
            u->StepCount = Integer(p + 1);
            u->StyleNo = F.NormalLineStyle;
            u->WinFlag = "0";
            // Without metrics for the frame, the pitch is 0.
            const Single pitchX = size_t(wf) < d.WakuMetricsList.size() ? d.WakuMetricsList[size_t(wf)].PitchX : 0;
            const Single pitchY = size_t(wf) < d.WakuMetricsList.size() ? d.WakuMetricsList[size_t(wf)].PitchY : 0;
            if (type1) {
                u->X = Single(mid);
                u->Y = Single(endY);
                u->dX = 0;
                u->dY = -pitchY;
            } else {
                u->X = Single(endX);
                u->Y = Single(mid);
                u->dY = 0;
                u->dX = CharIs(first.Side, 'L') ? pitchX : -pitchX;
            }
            // At the tree's top, the winner is looked up at round p + 1 for two-sided frames and
            // at round p otherwise.
            if (p + 1 == F.TreeLevels) {
                const bool twoSided = CharIs(F.Type, '3');
                const int q = twoSided ? p + 1 : p;
                if (Kekka_IsWinner(d, u->Row, q)) {
                    u->StyleNo = F.WinLineStyle;
                    u->WinFlag = "1";
                    u->WinRow = u->Row;
                }
                if (twoSided && F.RoundsR == p + 1) u->Kind = "L3";
            } else if (const Long old = indexAt(d, int(LkStep), p + 1, u->Row)) {
                u->StyleNo = d.LnItem[size_t(old)].StyleNo;
                u->WinFlag = d.LnItem[size_t(old)].WinFlag;
            }
        }
    }
    Index_Lines(d);
    return true;
}

bool Lines_Align(Document& d, Single position, const LineItem& R)
{
    const int f = d.CurWaku;
    std::vector<SelEntry> local(1);
    // Collects the shown L1 or L3 lines of the current frame that lie one step below R and whose
    // rows all belong to R.
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku != f || !CharIs(l.State, '0') || !isRoundLineKind(l.Kind)) continue;
        if (l.StepCount + 1 != R.StepCount || !CsvList_ContainsAll(R.RowList, l.RowList)) continue;
        SelEntry e;
        Sel_FromLine(d, l, e);
        local.push_back(e);
        Sel_WidenBounds(d, e);
    }
    bool ok = true;
    const int n = int(local.size()) - 1;
    if (n >= 1 && List_Has(d.Waku, d.Counts.WakuCount, f)) {
        const WakuRec frame = d.Waku[size_t(f)];
        const bool twoSided = CharIs(frame.Type, '3');
        // One-sided frames join up to CurMaxRound + 1; two-sided frames join only up to
        // CurMaxRound.
        if ((!twoSided && d.CurMaxRound + 1 >= R.Round) || (twoSided && d.CurMaxRound >= R.Round))
            ok = Lines_Connect(d, R.Round - 1, frame, position, n, local);
    }
    // Scores and texts are repositioned even when nothing was joined or the join failed.
    Scores_Reposition(d, f);
    AdvanceTexts_Reposition(d, f);
    Details_Reposition(d, f);
    return ok;
}
