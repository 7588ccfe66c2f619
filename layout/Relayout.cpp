/*
 * Recomputes every element of a frame after its rectangle or contents change, and shifts a frame's
 * elements by a fixed offset. Waku_RelayoutInPlace copies the frame and its metrics into
 * d.WakuBackup and d.MetricsBackup. Waku_Relayout then builds the name index, and
 * Waku_RelayoutIndexed runs the element steps in a fixed sequence. FreeLines_Relayout scales from
 * d.WakuBackup as the old rectangle, so the backup must be taken before the frame record is
 * changed. Waku_MoveItems only translates positions, with no scaling or re-anchoring.
 */
#include "layout/Relayout.h"

#include "bracket/LineRelayout.h"
#include "layout/NameRows.h"
#include "layout/StrikeLines.h"
#include "layout/TextReposition.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "render/Handles.h"

void Waku_RelayoutLines(Document& d, int w)
{
    Lines_RelayoutFirstRound(d, w);
    Lines_RelayoutTree(d, w);
}

void FreeLines_Relayout(Document& d, int w)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    // A copy of the frame's current rectangle; old is the backup taken before the change.
    const WakuRec f = d.Waku[size_t(w)];
    const WakuRec& old = d.WakuBackup;
    // Without a saved rectangle free lines have no scale and stay.
    const bool scalable = old.Width != 0 && old.Height != 0;
    // Scale factors map the old rectangle onto the new one. Example: old width 1000 and new width
    // 1500 give sx = 1.5, so a point 200 right of old.X moves to 300 right of f.X.
    const double sx = scalable ? double(f.Width) / double(old.Width) : 1;
    const double sy = scalable ? double(f.Height) / double(old.Height) : 1;
    // Reads a round coordinate of frame w for a pair, level and side (1 left, 2 right) as a
    // double.
    auto c = [&](int pair, int level, int side) { return double(d.BracketCoords.Get(pair, level, side, w)); };
    const double off = ScheduleLineOffset;

    for (int i = 1; List_Has(d.L5Item, d.Counts.LineCounts[5], i); ++i) {
        LineItem& l = d.L5Item[size_t(i)];
        if (l.Waku != w) continue;
        // Free lines keep their place relative to the frame's origin; dX and dY are lengths, so
        // they are scaled but not offset.
        if (KindIs(l.Kind, "L5")) {
            if (!scalable) continue;
            l.X = Single((double(l.X) - double(old.X)) * sx + double(f.X));
            l.Y = Single((double(l.Y) - double(old.Y)) * sy + double(f.Y));
            l.dX = Single(double(l.dX) * sx);
            l.dY = Single(double(l.dY) * sy);
        } else if (KindIs(l.Kind, "BL")) {
            // A schedule line's StepCount selects the round whose coordinate it follows.
            const int level = l.StepCount;
            // Type "1" frames get a horizontal line across the frame, inset by BoxInset at both
            // ends, just above the round's line. Example: width 5000 and BoxInset 100 give dX
            // 4800.
            if (CharIs(f.Type, '1')) {
                l.X = Single(double(f.X) + double(BoxInset));
                l.Y = Single(c(1, level, 1) - off);
                l.dX = Single(double(f.Width) - 2 * double(BoxInset));
                l.dY = 0;
                continue;
            }
            // Other types get a vertical line just inside the round's line: beyond the left
            // coordinate for type "2", by its own side for type "3", and before the right
            // coordinate for any other type.
            if (CharIs(f.Type, '2')) l.X = Single(c(1, level, 1) + off);
            else if (CharIs(f.Type, '3'))
                l.X = Single(CharIs(l.Side, 'L') ? c(l.PairNo, level, 1) + off : c(l.PairNo, level, 2) - off);
            else l.X = Single(c(1, level, 2) - off);
            // Vertical schedule lines span the frame's height less ListYOffset at the top and at
            // the bottom.
            l.Y = Single(double(f.Y) + double(ListYOffset));
            l.dX = 0;
            l.dY = Single(double(f.Height) - 2 * double(ListYOffset));
        }
    }
}

void Waku_RelayoutInPlace(Document& d, int w)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, w)) return;
    // Grows the metrics list so that entry w exists before it is copied; the added entries are
    // default-constructed.
    if (size_t(w) >= d.WakuMetricsList.size()) d.WakuMetricsList.resize(size_t(w) + 1);
    // With the present record as the backup, scaling steps see an old and a new rectangle that are
    // equal, so their scale is 1.
    d.WakuBackup = d.Waku[size_t(w)];
    d.MetricsBackup = d.WakuMetricsList[size_t(w)];
    Waku_Relayout(d, w);
}

void Waku_Relayout(Document& d, int w)
{
    Index_NameItems(d);
    Waku_RelayoutIndexed(d, w);
}

void Waku_RelayoutIndexed(Document& d, int w)
{
    // Name rows come first because the bracket lines are derived from the name boxes. Free lines
    // are placed after the texts, and selection marks are hidden last.
    Waku_NameRows(d, w);
    Waku_RelayoutLines(d, w);
    Scores_Reposition(d, w);
    AdvanceTexts_Reposition(d, w);
    Waku_PlaceNames(d, w);
    WinnerTexts_Reposition(d, w);
    Comments_Reposition(d, w);
    Words_Reposition(d, w);
    Details_Reposition(d, w);
    MatchTexts_Reposition(d, w);
    FreeLines_Relayout(d, w);
    TimeTexts_Reposition(d, w);
    Sel_HideMarks(d);
}

void TextList_Move(std::vector<TextItem>& list, Integer count, int w, Single dx, Single dy)
{
    for (int i = 1; List_Has(list, count, i); ++i) {
        TextItem& t = list[size_t(i)];
        if (t.Waku != w) continue;
        // Adds in double and stores the result back as Single; sizes are not changed.
        t.X = Single(double(t.X) + double(dx));
        t.Y = Single(double(t.Y) + double(dy));
    }
}

void LineList_Move(std::vector<LineItem>& list, Integer count, int w, Single dx, Single dy)
{
    for (int i = 1; List_Has(list, count, i); ++i) {
        LineItem& l = list[size_t(i)];
        if (l.Waku != w) continue;
        l.X = Single(double(l.X) + double(dx));
        l.Y = Single(double(l.Y) + double(dy));
    }
}

void Waku_MoveItems(Document& d, int w, Single dx, Single dy)
{
    for (const int k : {1, 2, 3, 5, 6, 7, 9, 10})   // not TK (4), not TG (8)
        if (auto* list = d.TextList(k)) TextList_Move(*list, *d.TextCountRef(k), w, dx, dy);
    // All five line lists move, including free and schedule lines.
    for (int k = 1; k <= 5; ++k)
        if (auto* list = d.LineList(k)) LineList_Move(*list, *d.LineCountRef(k), w, dx, dy);
}
