/*
 * Carries out the canvas commands on bracket lines. Each command disables the form through a shell
 * hook, edits d.LnItem or d.BvItem, re-indexes the lines, saves an undo snapshot and enables the
 * form again; every return made after disabling enables it first. The drawing depends on the frame
 * type: in type '1' frames a line runs vertically and a round goes up by PitchY. In other frames
 * it runs horizontally by PitchX, to the right on the left side and to the left otherwise.
 */
#include "bracket/LineCommands.h"

#include "bracket/BracketLines.h"
#include "bracket/LineJoin.h"
#include "bracket/WinnerText.h"
#include "layout/TextAnchor.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "render/Handles.h"

#include <cmath>

const QString LineStartHint = QStringLiteral("2回戦以上を全て引き終わったら、「罫線自動」を押下");

namespace {

void enableForm(Document& d, bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

const WakuRec* currentWaku(const Document& d)
{
    return List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) ? &d.Waku[size_t(d.CurWaku)] : nullptr;
}

WakuMetrics metricsOf(const Document& d, int f)
{
    // Out-of-range frames give default-constructed metrics.
    return f >= 0 && size_t(f) < d.WakuMetricsList.size() ? d.WakuMetricsList[size_t(f)] : WakuMetrics{};
}

}   // namespace

void Line_AddStart(Document& d, int s, int steps)
{
    if (steps <= 0) steps = d.LineStepCount;
    enableForm(d, false);
    const WakuRec* F = currentWaku(d);
    LineItem* l = F ? Lines_Append(d) : nullptr;
    if (!l) {
        enableForm(d, true);
        return;
    }
    // Copied because HitLine's kind is cleared further down.
    const LineItem b = d.Canvas.HitLine;
    const WakuMetrics m = metricsOf(d, d.CurWaku);
    l->Kind = "L1";
    l->State = "0";
    l->Page = F->Page;
    l->Waku = d.CurWaku;
    l->Side = b.Side;
    l->PairNo = b.PairNo;
    l->Row = b.Row;
    l->RowKey = b.Row;
    l->WinRow = b.Row;
    l->FirstRow = b.Row;
    l->RowList = QString::number(b.Row) + u',';
    // For example s 0 and steps 2 give Round 1 and StepCount 2.
    l->Round = Integer(s + 1);
    l->StepCount = Integer(s + steps);
    l->StyleNo = F->NormalLineStyle;
    l->WinFlag = "0";
    if (CharIs(F->Type, '1')) {
        // Starts at the middle of the hit box's width and goes up by steps pitches, for example
        // steps 2 with PitchY 300 gives dY -600.
        l->X = Single(double(b.X) + double(b.dX) / 2);
        l->Y = d.BracketCoords.Get(1, 1, 1, d.CurWaku);
        l->dX = 0;
        l->dY = Single(-(double(steps) * double(m.PitchY)));
    } else {
        // Side 'L' reads the frame's coordinate for side 1 and any other side reads side 2.
        const int h = CharIs(b.Side, 'L') ? 1 : 2;
        l->X = d.BracketCoords.Get(b.PairNo, 1, h, d.CurWaku);
        l->Y = Single(double(b.Y) + double(b.dY) / 2);
        l->dY = 0;
        const double len = double(steps) * double(m.PitchX);
        l->dX = Single(CharIs(b.Side, 'L') ? len : -len);
    }
    ShellHooks::Call(d.Hooks.Line_Draw, *l);
    d.Canvas.DragMode.clear();
    d.Canvas.HitLine.Kind.clear();
    Index_Lines(d);
    if (d.Sv.Navi == 1) ShellHooks::Call(d.Hooks.Hint_Set, LineStartHint);
    Undo_Save(d, QStringLiteral("開始罫線追加"));
    enableForm(d, true);
}

void Line_Extend(Document& d, Long n, int steps)
{
    if (steps <= 0) steps = d.LineStepCount;
    enableForm(d, false);
    const WakuRec* F = currentWaku(d);
    if (F && List_Has(d.LnItem, d.Counts.LineCounts[1], n)) {
        LineItem& l = d.LnItem[size_t(n)];
        const WakuMetrics m = metricsOf(d, d.CurWaku);
        // The clamp keeps the step count within the 16-bit range, even when steps are large or
        // negative.
        l.StepCount = Integer(std::clamp(int(l.StepCount) + steps, -32768, 32767));
        if (CharIs(F->Type, '1')) {
            l.dY = Single(double(l.dY) - steps * double(m.PitchY));
        } else {
            const double len = steps * double(m.PitchX);
            l.dX = Single(double(l.dX) + (CharIs(l.Side, 'L') ? len : -len));
        }
        ShellHooks::Call(d.Hooks.Line_Draw, l);
        // Unt[0] receives the lengthened line's rectangle and is created when missing.
        if (d.View.Unt.empty()) d.View.Unt.resize(1);
        Shape_SetRect(l.X, l.Y, l.dX, l.dY, d.View.Unt[0]);
    }
    Index_Lines(d);
    Undo_Save(d, QStringLiteral("罫線追加"));
    enableForm(d, true);
}

void Line_Close(Document& d)
{
    // p is the round that the double-clicked line reaches; with no selection, or past CurMaxRound,
    // nothing happens and the form is never disabled.
    const int p = d.Canvas.HitLine.StepCount;
    if (d.SelCount == 0 || p > d.CurMaxRound) return;
    const WakuRec* F = currentWaku(d);
    if (!F) return;
    enableForm(d, false);
    const WakuRec frame = *F;
    if (!Lines_Connect(d, p, frame, 0, d.SelCount, d.SelList)) {
        UI().MsgBox(LinesFullMessage);
        enableForm(d, true);
        return;
    }
    // Winner texts are refreshed only when the join made the tree's top level.
    if (frame.TreeLevels == p + 1) Waku_RefreshWinnerTexts(d, d.CurWaku, p);
    Sel_HideMarks(d);
    d.SelList.assign(1, SelEntry{});
    d.SelCount = 0;
    d.View.Grp.Visible = false;
    Index_Lines(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("閉罫線"));
    enableForm(d, true);
}

// Among the selected entries, the last BV entry gives a winner box to reuse. All other entries are
// counted, and the first two are kept as the lines to meet, so any count but two leaves everything
// unchanged.
void WinnerBox_Create(Document& d)
{
    int bv = 0, n = 0;
    int line[3] = {0, 0, 0};
    for (int k = 1; k <= d.SelCount && size_t(k) < d.SelList.size(); ++k) {
        const SelEntry& e = d.SelList[size_t(k)];
        if (KindIs(e.Kind, "BV")) {
            bv = e.ElemNo;
        } else {
            ++n;
            if (n <= 2) line[n] = e.ElemNo;
        }
    }
    if (n != 2) return;
    if (!List_Has(d.LnItem, d.Counts.LineCounts[1], line[1]) || !List_Has(d.LnItem, d.Counts.LineCounts[1], line[2]))
        return;

    for (int k = 1; k <= d.SelCount && size_t(k) < d.SelList.size(); ++k) {
        const SelEntry& e = d.SelList[size_t(k)];
        if (KindIs(e.Kind, "L1") && List_Has(d.LnItem, d.Counts.LineCounts[1], e.ElemNo))
            d.LnItem[size_t(e.ElemNo)].Kind = "L3";
    }
    enableForm(d, false);

    // line[1] becomes the left line.
    if (d.LnItem[size_t(line[1])].X > d.LnItem[size_t(line[2])].X) std::swap(line[1], line[2]);
    const double mid = (double(d.LnItem[size_t(line[1])].Y) + double(d.LnItem[size_t(line[2])].Y)) / 2;

    const LineItem l1 = d.LnItem[size_t(line[1])];
    const LineItem l2 = d.LnItem[size_t(line[2])];
    const bool type1 = List_Has(d.Waku, d.Counts.WakuCount, l1.Waku) && CharIs(d.Waku[size_t(l1.Waku)].Type, '1');
    // Outside type '1' frames, each shown L2 connector of the round below, whose rows all lie in a
    // selected line, is resized to end at mid with its direction kept. For example a connector at
    // Y 1000 with dY positive and mid 1400 gets dY 400.
    if (!type1) {
        for (int i = 1; List_Has(d.LnItem, d.Counts.LineCounts[1], i); ++i) {
            LineItem& c = d.LnItem[size_t(i)];
            if (CharIs(c.State, '2') || c.Waku != l1.Waku || !KindIs(c.Kind, "L2") || c.StepCount != l1.StepCount - 1)
                continue;
            for (const LineItem* s : {&l1, &l2}) {
                if (CsvList_ContainsAll(s->RowList, c.RowList) && double(s->Y) != mid) {
                    c.dY = Single(c.dY > 0 ? std::fabs(mid - double(c.Y)) : -std::fabs(double(c.Y) - mid));
                }
            }
        }
    }

    const QString joined = l1.RowList + u',' + l2.RowList;
    // An existing box is recentred on mid using its own height; otherwise WinnerBox_Set makes one,
    // and bv becomes the last box in the list.
    if (List_Has(d.BvItem, d.Counts.LineCounts[2], bv)) {
        LineItem& box = d.BvItem[size_t(bv)];
        box.Y = Single(mid - double(box.dY) / 2);
        box.RowList = joined;
        if (auto v = CsvList_First(joined)) box.FirstRow = *v;
    } else {
        d.WinBoxArg = WordRec{};
        WinnerBox_Set(d, l1, joined, d.WinBoxArg, d.CurWaku, QString());
        bv = d.Counts.LineCounts[2];
    }
    if (List_Has(d.BvItem, d.Counts.LineCounts[2], bv)) Text_FollowBox(d, d.BvItem[size_t(bv)]);

    // Both lines move to mid only after the connectors were measured against their old heights.
    d.LnItem[size_t(line[1])].Y = Single(mid);
    d.LnItem[size_t(line[2])].Y = Single(mid);

    ShellHooks::Call(d.Hooks.Page_Redraw);
    Sel_HideMarks(d);
    Undo_Save(d, QStringLiteral("優勝者Box"));
    enableForm(d, true);
}
