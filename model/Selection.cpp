/*
 * Copies a text, line or picture into a selection entry, storing its offset from the group
 * rectangle's corner, and empties the whole selection.
 */
#include "model/Selection.h"
#include "model/Document.h"

void Sel_FromText(const Document& d, const TextItem& t, SelEntry& e)
{
    e.Kind = t.Kind;
    e.Waku = t.Waku;
    e.X = t.X;
    e.Y = t.Y;
    e.ElemNo = t.No;
    // The offset is Grp.Left - X. For example, a group at 1000 and a text at 1200 give -200, valid
    // only for the group rectangle as it stood when the entry was built.
    e.OffsetX = d.View.Grp.Left - t.X;
    e.OffsetY = d.View.Grp.Top - t.Y;
    e.W = t.W;
    e.H = t.H;
    e.Round = t.Round;
    e.Row = t.Row;
}

void Sel_FromLine(const Document& d, const LineItem& l, SelEntry& e)
{
    e.Kind = l.Kind;
    e.Waku = l.Waku;
    e.X = l.X;
    e.Y = l.Y;
    // The entry's number field is 16-bit: a larger line number leaves it as it was.
    if (l.No >= -32768 && l.No <= 32767) e.ElemNo = Integer(l.No);
    e.OffsetX = d.View.Grp.Left - l.X;
    e.OffsetY = d.View.Grp.Top - l.Y;
    e.W = l.dX;
    e.H = l.dY;
    e.RowList = l.RowList;
    e.FirstRow = l.FirstRow;
    e.Round = l.StepCount;
    e.Row = l.Row;
}

void Sel_FromPicture(const Document& d, const PictureItem& p, SelEntry& e)
{
    e.Kind = p.Kind;
    e.Waku = p.Waku;
    e.X = p.X;
    e.Y = p.Y;
    e.ElemNo = p.No;
    e.OffsetX = d.View.Grp.Left - p.X;
    e.OffsetY = d.View.Grp.Top - p.Y;
    e.W = p.W;
    e.H = p.H;
}

void Sel_Clear(Document& d)
{
    // Only markers that exist are hidden, since the view may hold fewer than SelCount.
    for (int i = 1; i <= d.SelCount; ++i)
        if (size_t(i) < d.View.Unt.size()) d.View.Unt[size_t(i)].Visible = false;
    d.SelCount = 0;
    // One empty entry stays at index 0, so the entries keep the numbers 1..SelCount.
    d.SelList.assign(1, SelEntry{});
    d.View.Grp.Visible = false;
    d.Canvas.DragMode.clear();
}
