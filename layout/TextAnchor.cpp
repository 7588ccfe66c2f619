#include "layout/TextAnchor.h"

#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/ScheduleGap.h"

#include <cmath>

namespace {

// The bracket line that LineIndex holds at (w, kind, round, row), or null.
const LineItem* lineAt(const Document& d, int w, int kind, int round, int row)
{
    const Long i = d.LineIndex.Get(w, kind, round, row);
    return List_Has(d.LnItem, d.Counts.LineCounts[1], i) ? &d.LnItem[size_t(i)] : nullptr;
}

// A cell of the frame's bracket coordinates; false when it lies outside the table.
bool coord(const Document& d, int pair, int level, int side, int w, double& v)
{
    if (!d.BracketCoords.InRange(pair, level, side, w)) return false;
    v = d.BracketCoords.Get(pair, level, side, w);
    return true;
}

// Keeps the text's offset from the frame's corner across a move of the frame.
void moveWithFrame(const Document& d, TextItem& t, const WakuRec& f)
{
    t.X = Single(double(t.X) - double(d.WakuBackup.X) + double(f.X));
    t.Y = Single(double(t.Y) - double(d.WakuBackup.Y) + double(f.Y));
}

void anchorScore(const Document& d, TextItem& t, const WakuRec& f, int w)
{
    const LineItem* L = lineAt(d, w, LkStep, t.Round, t.Row);
    if (!L) L = lineAt(d, w, LkJoinedStep, t.Round, t.Row);
    if (!L) return;
    const double s = f.TokutenGap, W = t.W, H = t.H;
    const bool left = CharIs(L->Side, 'L');
    if (CharIs(f.Type, '1')) {
        t.X = Single(double(L->X) - W / 2);
        t.Y = Single(double(L->Y) + double(L->dY) - H - s);
    } else if (CharIs(f.Type, '3') && L->StepCount == f.RoundsR) {
        // The final of a two-sided frame: both scores stand above the line,
        // one on each side of the meeting point.
        const double meet = double(L->X) + double(L->dX);
        t.X = Single(left ? meet - s - W - double(TextGap) : meet + s + double(Twip1mm));
        t.Y = Single(double(L->Y) - H - s);
    } else {
        t.X = Single(left ? double(L->X) + s : double(L->X) - W - s);
        t.Y = Single(double(L->Y) - H / 2);
    }
}

void anchorAdvance(const Document& d, TextItem& t, const WakuRec& f, int w)
{
    if (t.Round == 0) {
        moveWithFrame(d, t, f);
        return;
    }
    if (t.Round == f.RoundsL) return;   // the last round's name never moves
    const LineItem* A = lineAt(d, w, LkStep, t.Round + 1, t.Row);
    const LineItem* B = lineAt(d, w, LkStep, t.Round + 2, t.Row);
    if (!A) return;
    const double W = t.W, H = t.H, gap = TextGap;
    auto beforeFarEnd = [&] {
        // The name ends one gap before the far end of A.
        const double steps = double(A->StepCount) - double(A->Round) + 1;
        if (steps == 0) return;
        const double k = std::fabs(double(A->dX)) / steps;
        t.X = Single(double(A->X) + k * (double(A->StepCount) - double(A->Round)) + k - W - gap);
    };
    const QString& type = f.Type;
    if (CharIs(type, '1')) {
        if (!B) return;
        // From the first half of the next match: left of A; else right of it.
        t.X = Single(B->RowList.startsWith(A->RowList) ? double(A->X) - W - gap : double(A->X) + gap);
        t.Y = Single(double(A->Y) + double(A->dY) + gap);
        return;
    }
    if (CharIs(type, '2') || (CharIs(type, '3') && CharIs(t.Side, 'L'))) beforeFarEnd();
    else t.X = Single(double(A->X) + double(A->dX) + gap);
    t.Y = Single(double(A->Y) - H);
}

void anchorMatchText(const Document& d, TextItem& t, const WakuRec& f, int w)
{
    // Schedule texts may stand further out than the match numbers anchored
    // at the same match (the frame's schedule spacing, 0 by default).
    const double extra = KindIs(t.Kind, "TY") ? double(Waku_ScheduleGap(f)) : 0;
    const double g = (KindIs(t.Kind, "CW") ? f.TangoGap : f.ShiaiGap) + extra;
    if (t.Round == 0) {
        moveWithFrame(d, t, f);
        return;
    }
    const double W = t.W, H = t.H;
    if (CharIs(f.Type, '3') && t.Round == f.RoundsL) {
        // The final of a two-sided frame: centred under the winner box.
        for (int i = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], i); ++i) {
            const LineItem& b = d.BvItem[size_t(i)];
            if (b.Waku != t.Waku || b.FirstRow != t.Link) continue;
            t.X = Single(double(b.X) + (double(b.dX) - W) / 2);
            t.Y = Single(double(b.Y) + double(b.dY) + double(Twip1mm) + extra);
            return;
        }
        return;
    }
    const LineItem* L = lineAt(d, w, LkRound, t.Round + 1, t.Row);
    if (!L) return;
    if (CharIs(f.Type, '1')) {
        t.X = Single(double(L->X) - W / 2);
        t.Y = Single(double(L->Y) + g);
        return;
    }
    t.X = Single(CharIs(L->Side, 'L') ? double(L->X) - g - W : double(L->X) + g);
    t.Y = Single(double(L->Y) - H / 2);
}

void anchorComment(const Document& d, TextItem& t, const WakuRec& f)
{
    const double W = t.W;
    if (CharIs(t.PosCode, '1')) t.X = f.X;
    else if (CharIs(t.PosCode, '2')) t.X = Single(double(f.X) + (double(f.Width) - W) / 2);
    else if (CharIs(t.PosCode, '3')) t.X = Single(double(f.X) + double(f.Width) - W);
    else {
        moveWithFrame(d, t, f);
        return;
    }
    t.Y = Single(double(f.Y) - double(t.H));   // standing on the frame's top edge
}

void anchorWinner(Document& d, TextItem& t, const WakuRec& f, int w)
{
    if (const LineItem* L = lineAt(d, w, LkStep, t.Round, t.Link)) {
        const double W = t.W, H = t.H, gap = TextGap;
        if (CharIs(f.Type, '1')) {
            t.X = Single(double(L->X) - W / 2);
            t.Y = Single(double(L->Y) + double(L->dY) - H - gap);
        } else {
            const double end = double(L->X) + double(L->dX);
            t.X = Single(CharIs(L->Side, 'L') ? end + gap : end - W - gap);
            t.Y = Single(double(L->Y) - H / 2);
        }
    }
    Box_FollowText(d, t);
}

void anchorDate(const Document& d, TextItem& t, const WakuRec& f, int w)
{
    const double W = t.W, H = t.H;
    if (CharIs(f.Type, '1')) {
        double top = f.Y, level = 0;
        const bool topOk = t.Link == f.RoundsL + 1 || coord(d, 1, t.Link + 1, 1, w, top);
        t.X = f.X;
        if (topOk && coord(d, 1, t.Round, 1, w, level)) t.Y = Single((top + level - H) / 2);
        return;
    }
    double pitch = 0;
    if (w >= 0 && size_t(w) < d.WakuMetricsList.size()) pitch = d.WakuMetricsList[size_t(w)].PitchX;
    const double a = double(t.Row) * pitch;
    t.Y = f.Y;
    double l = 0, r = 0;
    if (CharIs(t.Side, 'L')) {
        if (coord(d, t.PairNo, t.Round, 1, w, l)) t.X = Single(l + (a - W) / 2);
    } else if (CharIs(t.Side, 'R')) {
        if (coord(d, t.PairNo, t.Round, 2, w, r)) t.X = Single(r - (a + W) / 2);
    } else if (CharIs(t.Side, 'C')) {
        if (coord(d, t.PairNo, t.Round, 1, w, l) && coord(d, t.PairNo, t.Round, 2, w, r)) t.X = Single((l + r - W) / 2);
    }
}

void anchorPageNumber(const Document& d, TextItem& t)
{
    const ShapeRect& s = d.View.Shape1;
    const double m = d.PageSetup.Margins[3];   // bottom margin, mm
    if (m <= 15)                               // centred in the bottom margin band
        t.Y = Single(double(s.Top) + double(s.Height) + (m * double(Twip1mm) - double(t.H)) / 2);
    else   // 8 mm above the paper's bottom edge
        t.Y = Single(d.View.用紙.ScaleTop + d.View.用紙.ScaleHeight - 8 * double(Twip1mm));
    t.X = Single(double(s.Left) + (double(s.Width) - double(t.W)) / 2);
}

}   // namespace

void Text_Anchor(Document& d, TextItem& t, int w)
{
    const QString& k = t.Kind;
    if (KindIs(k, "TG")) {   // the page number does not look at the frame
        anchorPageNumber(d, t);
        return;
    }
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    // No anchoring changes the frames: the frame is read in place.
    const WakuRec& f = d.Waku[size_t(w)];
    if (KindIs(k, "TP")) anchorScore(d, t, f, w);
    else if (KindIs(k, "TK")) anchorAdvance(d, t, f, w);
    else if (KindIs(k, "TD") || KindIs(k, "TO") || KindIs(k, "TY") || KindIs(k, "CW")) anchorMatchText(d, t, f, w);
    else if (KindIs(k, "CT")) anchorComment(d, t, f);
    else if (KindIs(k, "TV")) anchorWinner(d, t, f, w);
    else if (KindIs(k, "BT")) anchorDate(d, t, f, w);
}

void Box_FollowText(Document& d, const TextItem& t)
{
    for (int i = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], i); ++i) {
        LineItem& b = d.BvItem[size_t(i)];
        if (CharIs(b.State, '2') || b.Waku != t.Waku || b.FirstRow != t.Link) continue;
        b.X = Single(double(t.X) - double(TextGap));
        b.Y = Single(double(t.Y) - double(TextGap));
        b.dX = Single(double(t.W) + 2 * double(TextGap));
        b.dY = Single(double(t.H) + 2 * double(TextGap));
        return;
    }
}

void Text_FollowBox(Document& d, const LineItem& box)
{
    for (int i = 1; List_Has(d.TvItem, d.Counts.KindCounts[2], i); ++i) {
        TextItem& t = d.TvItem[size_t(i)];
        if (!CharIs(t.State, '0') || t.Waku != box.Waku || t.Link != box.FirstRow) continue;
        t.X = Single(double(box.X) + double(TextGap));
        t.Y = Single(double(box.Y) + double(TextGap));
        t.W = Single(double(box.dX) - 2 * double(TextGap));
        t.H = Single(double(box.dY) - 2 * double(TextGap));
        return;
    }
}
