/*
 * Counts a frame range's bracket lines per round, deals the lines that reach one round into venue
 * runs, and writes match-number texts venue by venue. FormX_RoundCounts fills the round table and
 * highest round that FormX_NumberByVenue passes on to FormX_DealVenues. The venue count is the
 * first frame's. Each pass keeps one flag per line, so a line reached twice is numbered once. A
 * two-sided frame also gets one number for each winner box.
 */
#include "schedule/VenueNumbers.h"

#include "model/StaticTables.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "platform/Runtime.h"
#include "schedule/MatchNoText.h"

#include <algorithm>

namespace {

int countAt(const std::vector<Integer>& counts, int r)
{
    return r >= 0 && size_t(r) < counts.size() ? counts[size_t(r)] : 0;
}

const LineItem* lineOf(const Document& d, Long i)
{
    // Null unless List_Has accepts index i for the line list, so every LineIndex lookup below goes
    // through this check.
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

QString labelAt(int i)
{
    const QStringList& l = LabelChars();
    // Gives empty text past either end of the label characters, so a prefixStart beyond the last
    // letter gives numbers with no letter.
    return i >= 0 && i < l.size() ? l[i] : QString();
}

}   // namespace

void FormX_RoundCounts(const Document& d, int first, int last, std::vector<Integer>& counts, int& highest, int& lowest)
{
    // The table reaches ten rounds past the current frame's left rounds, or 0..10 with no current
    // frame. Higher rounds still move highest and lowest but are not counted.
    const int top = List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? d.Waku[size_t(d.CurWaku)].RoundsL + 10 : 10;
    counts.assign(size_t(std::max(top, 0)) + 1, 0);
    highest = -1;
    lowest = 32767;
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku < first || l.Waku > last) continue;
        // Only live L1 lines (State '0') and L3 lines in any state are counted.
        if (!(KindIs(l.Kind, "L1") && CharIs(l.State, '0')) && !KindIs(l.Kind, "L3")) continue;
        const int r = l.Round;
        highest = std::max(highest, r);
        lowest = std::min(lowest, r);
        if (r >= 0 && size_t(r) < counts.size()) ++counts[size_t(r)];
    }
}

std::vector<VenueRun> FormX_DealVenues(
    const Document& d, int first, int last, const std::vector<Integer>& counts, int highest, int venues)
{
    std::vector<VenueRun> out;
    if (venues < 1) return out;
    const int top = countAt(counts, highest);
    int T = -1, n = 1;
    // When the highest round has more lines than there are venues, it is dealt in runs of
    // top/venues rounded half to even. For example, 8 lines over 3 venues give n = 3 and runs of
    // 3, 3 and 2, while 10 over 4 give n = 2 and five runs.
    if (venues < top) {
        T = highest;
        n = int(rt::RoundHalfEven(double(top) / venues));
    } else {
        // Otherwise the venue round is the highest round, down to 1, that holds exactly one line
        // per venue, dealt one line per run. With no such round nothing is dealt.
        for (int r = highest; r >= 1; --r)
            if (countAt(counts, r) == venues) {
                T = r;
                break;
            }
    }
    if (T < 0 || n < 1) return out;
    std::vector<char> flag(size_t(d.Counts.LineCounts[1]) + 1, 0);
    // held starts at n so that the first line opens a run; after every n lines a new run begins.
    int held = n;
    for (int f = first; f <= last; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f)) continue;
        for (int s = 1; s <= d.Waku[size_t(f)].EntryCount; ++s) {
            const Long L = d.LineIndex.Get(f, int(LkStep), T, s);
            const LineItem* l = lineOf(d, L);
            if (!l || flag[size_t(L)]) continue;
            flag[size_t(L)] = 1;
            if (held == n) {
                out.emplace_back();
                held = 0;
            }
            out.back().emplace_back(f, l->RowList);
            ++held;
        }
    }
    return out;
}

void FormX_NumberByVenue(Document& d, int first, int last, Integer& prefixStart, const QString& venueText,
    const QString& prefixText, const std::vector<Integer>& counts, int highest)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, first)) return;
    const std::vector<VenueRun> runs =
        FormX_DealVenues(d, first, last, counts, highest, d.Waku[size_t(first)].VenueCount);
    if (runs.empty() || !d.MeasurePic) return;
    MeasureSurface& m = *d.MeasurePic;
    const Single height = MatchNo_ApplyFont(d, m);
    const bool lettered = !prefixText.isEmpty();

    std::vector<char> flag(size_t(d.Counts.LineCounts[1]) + 1, 0);
    int k = 0, lastVenue = 0;
    for (size_t v = 0; v < runs.size(); ++v) {
        // k restarts for each venue, so every venue numbers from 1: A1, A2… at the first venue
        // with letters, B1… at the next.
        k = 0;
        for (int i = 1; i <= highest; ++i)
            for (const auto& [f, rows] : runs[v])
                for (const QString& slot : rows.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                    const int s = slot.toInt();
                    // The match is the slot's line at round i+1; its side comes from the same
                    // slot's round-i line.
                    const Long O = d.LineIndex.Get(f, int(LkRound), i + 1, s);
                    const LineItem* o = lineOf(d, O);
                    if (!o || flag[size_t(O)]) continue;
                    flag[size_t(O)] = 1;
                    ++k;
                    const LineItem* in = lineOf(d, d.LineIndex.Get(f, int(LkStep), i, s));
                    MatchNoText t;
                    t.Frame = f;
                    t.Text = (lettered ? labelAt(prefixStart) : QString()) + QString::number(k);
                    t.Side = in ? in->Side : QString();
                    t.PairNo = Integer(v + 1);
                    t.Row = Integer(s);
                    t.Round = Integer(i);
                    t.Link = o->FirstRow;
                    if (MatchNo_AddText(d, t, m, height)) lastVenue = int(v + 1);
                }
        // The letter advances only past venues that numbered a match, so a run with no match uses
        // up no letter.
        if (k > 0) ++prefixStart;
    }

    // The final of a two-sided frame, at its winner box.
    if (!CharIs(d.Waku[size_t(first)].Type, '3')) return;
    // With one venue and no letters, the final continues that venue's count. Otherwise it restarts
    // at 1 behind the next letter.
    if (!(venueText == QLatin1String("1") && !lettered)) k = 0;
    for (int f = first; f <= last; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f) || !CharIs(d.Waku[size_t(f)].State, '0')) continue;
        for (int b = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], b); ++b) {
            const LineItem box = d.BvItem[size_t(b)];
            if (CharIs(box.State, '2') || box.Waku != f) continue;
            // A winner box counts only when the line at the highest round of its first row is an
            // L3 line.
            const LineItem* L = lineOf(d, d.LineIndex.Get(f, int(LkStep), highest, box.FirstRow));
            if (!L || !KindIs(L->Kind, "L3")) continue;
            ++k;
            MatchNoText t;
            t.Frame = f;
            t.Text = (lettered ? labelAt(prefixStart) : QString()) + QString::number(k);
            t.Side = L->Side;
            t.PairNo = Integer(lastVenue + 1);
            t.Row = box.FirstRow;
            t.Round = d.Waku[size_t(f)].RoundsL;
            t.Link = box.FirstRow;
            MatchNo_AddText(d, t, m, height);
        }
    }
}
