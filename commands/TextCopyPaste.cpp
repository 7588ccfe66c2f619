/*
 * Keeps a copy buffer for free texts in CanvasState. A single copy records kind, element number
 * and origin; a group copy records mode "GC" and the group outline's corner. The paste reads
 * CopyMode's first letter to choose between the two. Text_PasteCopy is the shared step that
 * appends a copy to its list and positions it.
 */
#include "commands/TextCopyPaste.h"

#include "commands/WakuAtPoint.h"
#include "layout/SlotHitTest.h"
#include "layout/TextMeasure.h"
#include "model/CopyBuffer.h"
#include "model/Kinds.h"
#include "model/Undo.h"
#include "render/Handles.h"

#include <cmath>

namespace {

void enable(Document& d, bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

bool pastable(const QString& kind)
{
    return CodeIsOneOf(kind, {"TO", "TY", "CT", "CW", "TM", "BT"});
}

// One element pasted for a group: the new selection entry of the copy.
void selectCopy(const TextItem& t, std::vector<SelEntry>& sel)
{
    SelEntry e;
    e.Kind = t.Kind;
    e.ElemNo = t.No;
    e.X = t.X;
    e.Y = t.Y;
    e.W = t.W;
    e.H = t.H;
    sel.push_back(e);
}

}   // namespace

std::optional<QString> コメントコピー_Click(Document& d)
{
    const QString kind = d.CurElem.Kind;
    if (!CodeIsOneOf(kind, {"TO", "TY", "TP", "CT", "CW", "TM", "BT"})) return std::nullopt;
    CanvasState& c = d.Canvas;
    c.CopyIdx = d.CurElem.ElemNo;
    c.CopyMode = kind;
    // The origin is the first selection outline's corner, or a zero rectangle when there is none.
    const ShapeRect origin = d.View.Unt.empty() ? ShapeRect{} : d.View.Unt[0];
    c.CopyBuf = origin.Left;
    // Top is rounded to a whole number, while Left is kept as a Single.
    c.CopyTop = Long(std::lround(origin.Top));
    return c.HitText.Text;
}

void グループコピー_Click(Document& d)
{
    CanvasState& c = d.Canvas;
    c.CopyMode = QStringLiteral("GC");
    // The group paste does not read CopyIdx.
    c.CopyIdx = 32767;
    c.CopyBuf = d.View.Grp.Left;
    c.CopyTop = Long(std::lround(d.View.Grp.Top));
}

Integer Text_PasteCopy(Document& d, std::vector<TextItem>& list, Integer& count, Integer src, Single x, Single y)
{
    if (!List_Has(list, count, src)) return 0;
    const TextItem from = list[size_t(src)];   // the list may move as it grows
    TextItem* t = List_Append(list, count);
    if (!t) return 0;
    *t = from;
    // The new element's number is the new count, its place at the end of the list.
    t->No = count;
    t->X = x;
    t->Y = y;
    t->Page = d.CurPage;
    // The owning frame comes from the paste point, not from the source.
    t->Waku = Waku_AtPoint(d, x, y);
    if (CodeIsOneOf(t->Kind, {"CW", "TO", "TY"})) Text_SnapToSlot(d, *t, x, y);
    else Text_Measure(d, *t);
    return t->No;
}

void コメント貼付_Click(Document& d)
{
    enable(d, false);
    CanvasState& c = d.Canvas;
    const Single px = d.CurElem.X, py = d.CurElem.Y;
    // Any mode starting with 'G' pastes the current selection, not a stored list.
    if (c.CopyMode.startsWith(u'G')) {
        // Every element keeps its place in the group: moved by the way from
        // the copy origin to the paste point.
        const double dx = double(px) - double(c.CopyBuf), dy = double(py) - double(c.CopyTop);
        // The new selection starts with an unused entry at position 0, matching SelList's
        // numbering from 1.
        std::vector<SelEntry> sel(1);
        for (int i = 1; i <= d.SelCount && size_t(i) < d.SelList.size(); ++i) {
            const SelEntry& e = d.SelList[size_t(i)];
            if (!pastable(e.Kind)) continue;
            const int k = CopyBuffer_List(e.Kind);
            std::vector<TextItem>* list = d.TextList(k);
            Integer* count = d.TextCountRef(k);
            if (!list || !count || !List_Has(*list, *count, e.ElemNo)) continue;
            const TextItem& src = (*list)[size_t(e.ElemNo)];
            const Single x = Single(double(src.X) + dx), y = Single(double(src.Y) + dy);
            // A result of 0 means nothing was added, so nothing is selected for that entry.
            if (const Integer n = Text_PasteCopy(d, *list, *count, e.ElemNo, x, y)) selectCopy((*list)[size_t(n)], sel);
        }
        d.SelList = std::move(sel);
        // The count leaves out the unused entry at position 0.
        d.SelCount = Integer(d.SelList.size() - 1);
        ShapeRect& g = d.View.Grp;
        g.Top = Single(double(g.Top) + dy);
        g.Left = Single(double(g.Left) + dx);
        g.BorderColor = 16711680;
        g.Visible = true;
        Sel_ShowMarks(d);
    } else if (pastable(c.CopyMode)) {
        const int k = CopyBuffer_List(c.CopyMode);
        if (std::vector<TextItem>* list = d.TextList(k))
            Text_PasteCopy(d, *list, *d.TextCountRef(k), c.CopyIdx, px, py);
    }
    Undo_Save(d, QStringLiteral("コメント貼付"));
    ShellHooks::Call(d.Hooks.Page_Redraw);
    enable(d, true);
}
