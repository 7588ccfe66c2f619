/*
 * Reads a typed start label and numbers the matches whose lines lie in the group outline of the
 * current frame. MatchNoDialog proposes a label, asks for one, and sets the frame to show match
 * numbers. It then calls MatchNo_Assign, redraws, hides the selection marks and saves an undo
 * snapshot, with the form disabled throughout. MatchNo_Assign collects the in-area lines with
 * their rounds and marks the in-area texts deleted. It then walks the rounds from low to high and
 * each slot in order, adding one text for each match whose line out has not yet been taken.
 */
#include "schedule/MatchNoArea.h"

#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "render/Handles.h"
#include "schedule/MatchNoText.h"

#include <algorithm>

namespace {

// The widening applied on every side of a box, in the same units as the item coordinates.
constexpr double Reach = 28.35;   // a line this near the area counts as in it

struct Area {
    double left, top, right, bottom;
    // The box (x, y)-(x + w, y + h), widened by the reach, touches the area.
    bool Touches(double x, double y, double w, double h) const
    {
        // min/max accept negative extents. For example, x = 100 and w = -40 give l = 60 - Reach
        // and r = 100 + Reach.
        const double l = std::min(x, x + w) - Reach, r = std::max(x, x + w) + Reach;
        const double t = std::min(y, y + h) - Reach, b = std::max(y, y + h) + Reach;
        // An overlap test with inclusive edges, so a box that only touches the area still counts.
        return b >= top && l <= right && t <= bottom && r >= left;
    }
};

const LineItem* lineOf(const Document& d, Long i)
{
    // Null whenever List_Has rejects `i`, so a missing index lookup can be tested with one null
    // check.
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

Integer firstSlot(const LineItem& l)
{
    // Uses the first slot of the comma row list, or FirstRow when the list yields none.
    return CsvList_First(l.RowList).value_or(l.FirstRow);
}

}   // namespace

NumberLabel MatchNo_SplitLabel(const QString& answer)
{
    NumberLabel out;
    int p = 0;
    // `p` becomes the 1-based position of the last non-digit. For "A12", p = 1, so Prefix is "A"
    // and Start is 12. For "12", p = 0, so the whole text is the number. For "A", p equals the
    // size, so the whole text is the prefix and Start stays 1.
    for (int i = int(answer.size()); i >= 1; --i)
        if (!rt::IsNumeric(answer.mid(i - 1, 1))) {
            p = i;
            break;
        }
    if (p == 0) {
        out.Start = rt::TryCInt(answer).value_or(1);
    } else if (p == answer.size()) {
        out.Prefix = answer;
    } else {
        out.Prefix = answer.left(p);
        // The number part is the answer with the prefix text removed. A rest that is not numeric
        // gives Start 1.
        const QString rest = QString(answer).remove(out.Prefix);
        out.Start = rt::IsNumeric(rest) ? rt::TryCInt(rest).value_or(1) : Integer(1);
    }
    return out;
}

void MatchNo_Assign(Document& d, Integer& number, const QString& prefix)
{
    const int f = d.CurWaku;
    if (!List_Has(d.Waku, d.Counts.WakuCount, f)) return;
    const WakuRec w = d.Waku[size_t(f)];
    // Frames of type '3' are two-sided, and their sides meet at round RoundsL.
    const bool twoSided = CharIs(w.Type, '3');

    // The batch is one above the highest PairNo among this frame's texts, capped at 32767. For
    // example, PairNos 0 and 2 give batch 3, so this run's texts are told apart from earlier ones.
    Integer batch = 0;
    for (int i = 1; List_Has(d.ToItem, d.Counts.KindCounts[3], i); ++i)
        if (d.ToItem[size_t(i)].Waku == f) batch = std::max(batch, d.ToItem[size_t(i)].PairNo);
    batch = Integer(std::min(int(batch) + 1, 32767));

    const ShapeRect& g = d.View.Grp;
    const Area area{std::min<double>(g.Left, double(g.Left) + g.Width),
        std::min<double>(g.Top, double(g.Top) + g.Height), std::max<double>(g.Left, double(g.Left) + g.Width),
        std::max<double>(g.Top, double(g.Top) + g.Height)};

    // The lines in the area, by element number, with the round each reaches.
    std::vector<Integer> collected(size_t(d.Counts.LineCounts[1]) + 1, -1);
    // If no line is collected, lo stays 32767 and hi stays 0, so the round loop below does not
    // run.
    int lo = 32767, hi = 0;
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku != f || !CharIs(l.State, '0')) continue;
        if (!area.Touches(l.X, l.Y, l.dX, l.dY)) continue;
        // One-sided frames skip lines past RoundsL. Two-sided frames keep every round.
        if (!twoSided && l.StepCount > w.RoundsL) continue;
        collected[size_t(i)] = l.StepCount;
        lo = std::min<int>(lo, l.StepCount);
        hi = std::max<int>(hi, l.StepCount);
    }
    for (int i = 1; List_Has(d.ToItem, d.Counts.KindCounts[3], i); ++i) {
        TextItem& t = d.ToItem[size_t(i)];
        // Every text of this frame that touches the area is marked deleted, even when no number
        // replaces it afterwards.
        if (t.Waku == f && area.Touches(t.X, t.Y, t.W, t.H)) t.State = QStringLiteral("2");
    }
    // Without a measuring surface, the deletions stand but no new texts are added.
    if (!d.MeasurePic) return;
    MeasureSurface& m = *d.MeasurePic;
    const Single height = MatchNo_ApplyFont(d, m);

    std::vector<char> used(collected.size(), 0);
    for (int k = lo; k <= hi; ++k) {
        // `used` is reset for each round, so a line out can be claimed once per round.
        std::fill(used.begin(), used.end(), 0);
        bool meetingDone = false;
        for (int s = 1; s <= w.EntryCount; ++s) {
            const LineItem* in = lineOf(d, d.LineIndex.Get(f, int(LkStep), k, s));
            if (!in) continue;
            // At the meeting round of a two-sided frame, only one number is given, and it belongs
            // to the line coming in.
            const bool meeting = twoSided && k == w.RoundsL;
            const Long outNo = d.LineIndex.Get(f, int(LkRound), k + 1, s);
            const LineItem* out = lineOf(d, outNo);
            // Other rounds skip a slot that has no line out, or whose line out an earlier slot
            // already numbered, because slots that share a line out are one match.
            if (meeting ? meetingDone : (!out || used[size_t(outNo)])) continue;
            const Long matchNo = meeting ? in->No : d.LineIndex.Get(f, int(LkJoinedStep), k, s);
            // The match line must be one collected in this round. This keeps numbering to lines
            // inside the area.
            if (matchNo < 1 || size_t(matchNo) >= collected.size() || collected[size_t(matchNo)] != k) continue;
            if (out) used[size_t(outNo)] = 1;
            MatchNoText t;
            t.Frame = f;
            t.Page = in->Page;
            t.Text = prefix + QString::number(number);
            t.Side = in->Side;
            t.PairNo = batch;
            t.Row = Integer(s);
            t.Round = Integer(k);
            // Link is the first slot of the line out, or of the incoming line at the meeting.
            t.Link = meeting ? firstSlot(*in) : firstSlot(*out);
            MatchNo_AddText(d, t, m, height);
            if (meeting) meetingDone = true;
            // Numbering stops rising at 32767, so any later matches repeat that number.
            if (number < 32767) ++number;
        }
    }
}

bool MatchNoDialog(Document& d, Form1State& main)
{
    QString proposal;
    int smallest = 0;
    for (int i = 1; List_Has(d.SelList, d.SelCount, i); ++i) {
        const SelEntry& e = d.SelList[size_t(i)];
        // Keeps the selected TO entry with the smallest ElemNo. Its text becomes the proposal.
        if (e.Kind != QLatin1String("TO") || (smallest != 0 && e.ElemNo >= smallest)) continue;
        if (!List_Has(d.ToItem, d.Counts.KindCounts[3], e.ElemNo)) continue;
        smallest = e.ElemNo;
        proposal = d.ToItem[size_t(e.ElemNo)].Text;
    }
    const auto answer = UI().InputBox(QStringLiteral("試合番号を指定した番号から振ることができます\n   例)　A1　"),
        QStringLiteral("試合番号"), proposal);
    // An answer equal to the proposal counts as no change.
    if (!answer || answer->isEmpty() || *answer == proposal) return false;
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return false;

    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    const NumberLabel label = MatchNo_SplitLabel(*answer);
    // MatchNoShown is set before MatchNo_Assign runs, because MatchNo_AddText gives a text the
    // shown state "0" only while this flag is nonzero.
    d.Waku[size_t(d.CurWaku)].MatchNoShown = -1;
    main.試合番号を表示.Enabled = true;
    main.試合番号を表示.Checked = true;
    Integer number = label.Start;
    MatchNo_Assign(d, number, label.Prefix);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Sel_HideMarks(d);
    Undo_Save(d, QStringLiteral("試合番号"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}

void Lines_CopyFirstRound(const Document& d, std::vector<LineItem>& lines)
{
    // Slot 0 holds an empty record so that the copies are 1-based like LnItem.
    lines.assign(1, LineItem{});
    for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (KindIs(l.Kind, "L1") && !CharIs(l.State, '2')) lines.push_back(l);
    }
}
