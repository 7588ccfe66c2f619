/*
 * Applies placement codes 0..5 to frames, name rows and single texts. Each command rejects codes
 * outside 0..5, writes the code as a decimal string and ends through finish: redraw, undo step
 * "文字配置", then re-enable. 配置_Click covers the frame range from the scope question and places every
 * name again. The other two act on the current frame and the pressed row or text, and return early
 * when the code already matches.
 */
#include "commands/TextPlacement.h"

#include "shell/Form1State.h"
#include "layout/StrikeLines.h"
#include "layout/TextAnchor.h"
#include "model/Document.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "platform/Runtime.h"
#include "render/DisplayFlags.h"

namespace {

bool hasWaku(const Document& d, int f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

// s is null for the pop-up commands, which have no form state to update.
void enable(Document& d, Form1State* s, bool on)
{
    if (s) s->Enabled = on;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

void finish(Document& d, Form1State* s)
{
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("文字配置"));
    enable(d, s, true);
}

bool validCode(int index)
{
    return index >= 0 && index <= 5;
}

// A code as the pop-up reads it: a stored code outside 0..5 (or none) counts as 3.
int codeOf(const QString& stored)
{
    // For example, a stored "7" reads as 3.
    const int v = int(rt::Val(stored));
    return validCode(v) ? v : 3;
}

// The text a single-text command changes: the winner text of a winner box,
// else the element of CurElem in its list; null when there is none.
TextItem* singleText(Document& d)
{
    const QString& kind = d.CurElem.Kind;
    const int e = d.CurElem.ElemNo;
    auto at = [](std::vector<TextItem>& list, int count, int i) -> TextItem* {
        return List_Has(list, count, i) ? &list[size_t(i)] : nullptr;
    };
    if (KindIs(kind, "BV")) {
        const auto k = Box_FindText(d, d.Canvas.HitLine);
        // A winner box's text is found from the hit line; with none, no text is changed.
        return k ? at(d.TvItem, d.Counts.KindCounts[2], *k) : nullptr;
    }
    if (KindIs(kind, "TO") || KindIs(kind, "TY")) return at(d.ToItem, d.Counts.KindCounts[3], e);
    if (KindIs(kind, "TP")) return at(d.TpItem, d.Counts.KindCounts[5], e);
    if (KindIs(kind, "CT")) return at(d.CtItem, d.Counts.KindCounts[6], e);
    if (KindIs(kind, "CW")) return at(d.CwItem, d.Counts.KindCounts[7], e);
    if (KindIs(kind, "TM") || KindIs(kind, "BT")) return at(d.TmItem, d.Counts.KindCounts[10], e);
    return nullptr;
}

void setCode(std::vector<TextItem>& list, int count, int i, const QString& code)
{
    if (List_Has(list, count, i)) list[size_t(i)].Placement = code;
}

}   // namespace

void 配置_Click(Document& d, Form1State& s, int index)
{
    if (!validCode(index)) return;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, QString());
    if (answer == ScopeCancel) return;
    enable(d, &s, false);
    // Only the pop-up item of the chosen index is checked.
    for (size_t i = 0; i < s.配置.size(); ++i) s.配置[i].Checked = int(i) == index;
    for (int f = first; f <= last; ++f) {
        if (!hasWaku(d, f)) continue;
        WakuRec& w = d.Waku[size_t(f)];
        int code = index;
        // In a frame of type "1", code 2 is stored as 0 and code 4 as 5; other frame types keep
        // the index.
        if (CharIs(w.Type, '1') && index == 2) code = 0;
        else if (CharIs(w.Type, '1') && index == 4) code = 5;
        w.Placement = QString::number(code);
    }
    // The NN, NS and NO texts of frames in range copy their frame's stored code, including any
    // type-"1" mapping.
    for (int i = 1; List_Has(d.NameItem, d.Counts.KindCounts[1], i); ++i) {
        TextItem& t = d.NameItem[size_t(i)];
        if (t.Waku < first || t.Waku > last || !hasWaku(d, t.Waku)) continue;
        if (KindIs(t.Kind, "NN") || KindIs(t.Kind, "NS") || KindIs(t.Kind, "NO"))
            t.Placement = d.Waku[size_t(t.Waku)].Placement;
    }
    // Names are placed only after every code has been written.
    for (int f = first; f <= last; ++f) Waku_PlaceNames(d, f);
    finish(d, &s);
}

void 名前配置_Click(Document& d, int index)
{
    const int c = d.CurWaku;
    if (!validCode(index) || !hasWaku(d, c)) return;
    // The row's own name text decides whether anything changes, so that a
    // row can take the code its frame already carries.
    const int row = d.Canvas.HitLine.Row;
    const int nn = d.NameIndex.Get(c, row, ColNN);
    const int now = List_Has(d.NameItem, d.Counts.KindCounts[1], nn) ? codeOf(d.NameItem[size_t(nn)].Placement)
                                                                     : int(rt::Val(d.Waku[size_t(c)].Placement));
    if (now == index) return;
    enable(d, nullptr, false);
    const QString code = QString::number(index);
    // The frame's code changes too, but only this row's three name texts take it; Waku_PlaceNames
    // then lays out the whole frame.
    d.Waku[size_t(c)].Placement = code;
    for (int col : {int(ColNN), int(ColNS), int(ColNO)})
        setCode(d.NameItem, d.Counts.KindCounts[1], d.NameIndex.Get(c, row, col), code);
    Waku_PlaceNames(d, c);
    finish(d, nullptr);
}

void テキスト配置_Click(Document& d, int index)
{
    const int c = d.CurWaku;
    if (!validCode(index) || !hasWaku(d, c)) return;
    // The text's own code decides (for a winner box, its winner text's).
    const TextItem* target = singleText(d);
    // With no target text the command returns before disabling the form, so nothing changes.
    if (!target || codeOf(target->Placement) == index) return;
    enable(d, nullptr, false);
    // The frame record and its metrics are copied before the change; the metrics only when the
    // list reaches frame c.
    d.WakuBackup = d.Waku[size_t(c)];
    if (size_t(c) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(c)];
    const QString code = QString::number(index);
    d.Waku[size_t(c)].Placement = code;
    const QString& kind = d.CurElem.Kind;
    const int e = d.CurElem.ElemNo;
    if (KindIs(kind, "BV")) {
        if (const auto k = Box_FindText(d, d.Canvas.HitLine)) setCode(d.TvItem, d.Counts.KindCounts[2], *k, code);
    } else if (KindIs(kind, "TO") || KindIs(kind, "TY")) {
        if (List_Has(d.ToItem, d.Counts.KindCounts[3], e)) {
            d.ToItem[size_t(e)].Placement = code;
            // Only match-number and schedule texts are anchored again here; the other kinds just
            // take the code before the redraw.
            Text_Anchor(d, d.ToItem[size_t(e)], c);
        }
    } else if (KindIs(kind, "TP")) {
        setCode(d.TpItem, d.Counts.KindCounts[5], e, code);
    } else if (KindIs(kind, "CT")) {
        setCode(d.CtItem, d.Counts.KindCounts[6], e, code);
    } else if (KindIs(kind, "CW")) {
        setCode(d.CwItem, d.Counts.KindCounts[7], e, code);
    } else if (KindIs(kind, "TM") || KindIs(kind, "BT")) {
        setCode(d.TmItem, d.Counts.KindCounts[10], e, code);
    }
    finish(d, nullptr);
}
