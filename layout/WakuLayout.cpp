/*
 * Computes a frame's pitches, its centre line and the bracket coordinate cells (pair, level, side)
 * that lines and texts are later placed from. Block sizes (when asked) and name metrics come
 * before the pitches, which subtract the name width or height. Type "1" runs its levels along y.
 * Type "3" lays out BlocksAcross blocks from both edges. Type "2" steps rightward from the left
 * edge, and any other type steps leftward from the right edge.
 */
#include "layout/WakuLayout.h"

#include "layout/Fonts.h"
#include "layout/NameMetrics.h"
#include "model/BlockTable.h"
#include "model/Kinds.h"
#include "model/Styles.h"
#include "model/Utils.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kRef = QStringLiteral("織");

// a / b, or the old value when the divisor is 0.
void divide(Single& target, double a, double b)
{
    if (b != 0) target = Single(a / b);
}

}   // namespace

int Waku_RoundCount(const WakuRec& w)
{
    int across = 0;
    // Example: 4 blocks across give log2 4 = 2 extra rounds, and 3 give 1.585, rounded to 2. With
    // RoundsL = 3 and RoundsR = 2 the count is 2 + 3 = 5.
    if (w.BlocksAcross > 0) across = int(rt::RoundHalfEven(std::log(double(w.BlocksAcross)) / std::log(2.0)));
    return across + (w.RoundsL < w.RoundsR ? w.RoundsR : w.RoundsL);
}

namespace {
void layout(Document& d, int p, const std::vector<int>* names, bool entries = true);

bool laidOut(const Document& d, int p)
{
    // Frames outside the count or either vector, or with a zero entry count, are skipped without
    // any change.
    return p >= 1 && p <= d.Counts.WakuCount && size_t(p) < d.Waku.size() && size_t(p) < d.WakuMetricsList.size()
        && d.Waku[size_t(p)].EntryCount != 0;
}
}   // namespace

void Waku_Layout(Document& d, int p)
{
    layout(d, p, nullptr);
}

void Waku_Layout(Document& d, int p, const std::vector<int>& names)
{
    layout(d, p, &names);
}

void Waku_LayoutEvery(Document& d)
{
    const int n = std::max<int>(d.Counts.WakuCount, 0);
    std::vector<std::vector<int>> names(size_t(n) + 1);
    // One pass collects, per frame, the indexes of name texts in state "0". Slot 0 stays empty,
    // and names of frames outside 1..n are dropped.
    for (int i = 1; i <= d.Counts.KindCounts[1] && size_t(i) < d.NameItem.size(); ++i) {
        const TextItem& t = d.NameItem[size_t(i)];
        if (t.Waku >= 1 && t.Waku <= n && CharIs(t.State, '0')) names[size_t(t.Waku)].push_back(i);
    }
    // The frame entry list the layout fills is read by no other step of it:
    // only the last frame laid out fills it, as it ends up after laying out
    // frame by frame.
    int last = n;
    while (last >= 1 && !laidOut(d, last)) --last;
    for (int p = 1; p <= n; ++p) layout(d, p, &names[size_t(p)], p == last);
}

namespace {
// Waku_Layout, with frame p's live name texts when the caller gathered them;
// `entries`: frame p's entry list is made (Waku_BlockSizes).
void layout(Document& d, int p, const std::vector<int>* names, bool entries)
{
    if (!laidOut(d, p)) return;

    const int R = Waku_RoundCount(d.Waku[size_t(p)]);
    if (entries) Waku_BlockSizes(d, p);
    if (names) Waku_NameMetrics(d, p, *names);
    else Waku_NameMetrics(d, p);

    // The widest and tallest winner text of the frame, else one reference
    // character of the winner font.
    double wW = 0, wH = 0;
    for (int i = 1; i <= d.Counts.KindCounts[2] && size_t(i) < d.TvItem.size(); ++i) {
        const TextItem& t = d.TvItem[size_t(i)];
        if (t.Waku != p || t.State == QLatin1String("2")) continue;
        if (t.W > wW) wW = t.W;
        if (t.H > wH) wH = t.H;
    }
    // With no winner text of any height, one reference character in the category 9 font stands in;
    // without a measuring surface both stay 0.
    if (wH == 0 && d.MeasurePic) {
        const int c = d.Counts.CatStyle[9];
        if (c >= 0 && size_t(c) < d.FontTable.size()) Font_Apply(d.FontTable[size_t(c)], *d.MeasurePic, 1);
        wW = d.MeasurePic->TextWidth(kRef);
        wH = d.MeasurePic->TextHeight(kRef);
    }

    // The coordinate table is sized for every frame before any cell of frame p is written.
    Coords_Resize(d, d.Counts.WakuCount);

    WakuRec& w = d.Waku[size_t(p)];
    WakuMetrics& m = d.WakuMetricsList[size_t(p)];
    const double X = w.X, Y = w.Y, W = w.Width, H = w.Height;
    const double L = w.TreeLevels, N = w.EntryCount;
    const double inset = BoxInset, mm1 = Twip1mm, gap = TextGap, listY = ListYOffset;
    auto set = [&](double v, int pair, int level, int side) { d.BracketCoords.Set(Single(v), pair, level, side, p); };
    auto get = [&](int pair, int level, int side) { return double(d.BracketCoords.Get(pair, level, side, p)); };

    if (w.Type == QLatin1String("1")) {
        // The levels share the height left after the names, the winner text and the gaps; a fixed
        // pitch instead scales with the new height over the backed-up one.
        if (m.PitchFixed == 0) {
            if (w.NameDir == QLatin1String("2")) m.NameHeight = Waku_MaxNameHeight(d, p);
            divide(m.PitchY, H - m.NameHeight - wH - (2 * gap + inset + mm1), L);
        } else {
            divide(m.PitchY, H * double(m.PitchY), double(d.WakuBackup.Height));
        }
        divide(m.PitchX, W, N);
        w.CenterLine = Single(Y + H / 2);

        // The number texts of a row frame are one reference character wide:
        // the default number font gets the size that fits there.
        const int c = d.Counts.CatStyle[1];
        if (c >= 0 && size_t(c) < d.FontTable.size()) {
            FontRec f = d.FontTable[size_t(c)];
            f.Size = Waku_FitNoFont(d, m.CharWidth, m.CharHeight, p);
            const Integer idx = Font_Intern(d, f);
            if (idx > 0) d.Counts.CatStyle[1] = idx;
        }

        set(Y + H - m.NameHeight - inset, 1, 0, 1);
        set(get(1, 0, 1) - mm1, 1, 1, 1);
        // Level 0 lies one inset inside the names' edge, level 1 a millimetre further, and each
        // next level PitchY less in y, up to level R + 1.
        for (int k = 1; k <= R; ++k) set(get(1, k, 1) - m.PitchY, 1, k + 1, 1);
        return;
    }

    const double winnerBand = 2 * gap + wW;
    if (w.Type == QLatin1String("3")) {
        const int rows = (p >= 0 && size_t(p) < d.BlockRows.size()) ? d.BlockRows[size_t(p)] : 0;
        // Without block rows the function returns before the centre line and coordinates are set.
        if (rows == 0) return;
        divide(m.PitchY, H - 2 * listY, rows);
        w.CenterLine = Single(Y + H / 2);
        const int n = w.BlocksAcross;
        if (n <= 0) return;
        // Example: W = 10000, three blocks, BlockGap 500 give bw = (10000 − 1000) / 3 = 3000, so
        // block 2 starts at X + 3500.
        const double bw = (W - (n - 1) * double(w.BlockGap)) / n;
        if (m.PitchFixed == 0)
            divide(m.PitchX, bw - 2 * (inset + m.NameWidth + mm1) - winnerBand, L * double(w.BlocksDown));
        else divide(m.PitchX, W * double(m.PitchX), double(d.WakuBackup.Width));
        for (int i = 1; i <= n; ++i) {
            const double e = X + (i - 1) * (bw + double(w.BlockGap));
            set(e + inset, i, 0, 1);
            set(e + bw - inset, i, 0, 2);
            set(get(i, 0, 1) + m.NameWidth + mm1, i, 1, 1);
            set(get(i, 0, 2) - m.NameWidth - mm1, i, 1, 2);
            // Side 1 steps rightward from the block's left edge and side 2 leftward from its right
            // edge, each reaching level R.
            for (int k = 1; k <= R - 1; ++k) {
                set(get(i, k, 1) + m.PitchX, i, k + 1, 1);
                set(get(i, k, 2) - m.PitchX, i, k + 1, 2);
            }
        }
        return;
    }

    // Types "2" and "4" (and any other value, laid out as "4").
    divide(m.PitchY, H - 2 * listY, N);
    // The width left after both insets, the name column and the winner band is shared by the L
    // levels.
    if (m.PitchFixed == 0) divide(m.PitchX, W - (inset + m.NameWidth + mm1) - winnerBand - inset, L);
    else divide(m.PitchX, W * double(m.PitchX), double(d.WakuBackup.Width));
    w.CenterLine = Single(Y + H / 2);
    if (w.Type == QLatin1String("2")) {
        set(X + inset, 1, 0, 1);
        set(get(1, 0, 1) + m.NameWidth + mm1, 1, 1, 1);
        for (int k = 1; k <= R; ++k) set(get(1, k, 1) + m.PitchX, 1, k + 1, 1);
    } else {
        set(X + W - inset, 1, 0, 2);
        set(get(1, 0, 2) - m.NameWidth - mm1, 1, 1, 2);
        for (int k = 1; k <= R; ++k) set(get(1, k, 2) - m.PitchX, 1, k + 1, 2);
    }
}
}   // namespace
