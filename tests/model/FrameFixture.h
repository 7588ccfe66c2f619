// Small builders for documents with frames, elements, entries and results.
#pragma once

#include "model/BlockTable.h"
#include "model/Document.h"

namespace fx {

// Appends a frame (with its per-frame records) and returns its number.
inline Integer AddWaku(Document& d, Integer page, Integer entries = 0, const QString& state = "0")
{
    // Frame numbers are 1-based: the new frame takes the next count and the count is raised before
    // any record is built.
    const Integer n = Integer(d.Counts.WakuCount + 1);
    d.Counts.WakuCount = n;
    WakuRec w;
    w.No = n;
    w.Page = page;
    w.State = state;
    w.Type = "1";
    w.EntryCount = entries;
    w.BlocksAcross = 1;
    w.BlocksDown = 1;
    w.RoundsL = 1;
    w.Pages = 1;
    w.X = 100 * n;
    w.Y = 200 * n;
    w.Width = 1000;
    w.Height = 2000;
    // One record is appended to each per-frame list, so a frame's number indexes the same frame in
    // all of them.
    d.Waku.push_back(w);
    d.WakuMetricsList.push_back(WakuMetrics{});
    d.WakuSchedule.push_back(ScheduleRec{});
    d.WakuColumnsList.push_back(WakuColumns{});
    // A source of 0 grows the block table to n frames and gives the new frame an empty plane with
    // row count 0, as CopyWakuGrowsShrinksAndCopies shows.
    BlockTable_CopyWaku(d, n, 0, d.BlockTable, d.BlockRows);
    Coords_Resize(d, n);
    // The page count only grows, so adding a frame to an earlier page keeps the higher count.
    if (d.Counts.PageCount < page) d.Counts.PageCount = page;
    return n;
}

inline TextItem& AddText(Document& d, int list, const QString& kind, Integer waku, Integer page, Integer round = 0,
    const QString& state = "0")
{
    // The count is held by reference so that List_Append can raise it; the new item's number is
    // the raised count.
    Integer& count = *d.TextCountRef(list);
    TextItem* t = List_Append(*d.TextList(list), count);
    t->No = count;
    t->Kind = kind;
    t->Waku = waku;
    t->Page = page;
    t->Round = round;
    t->State = state;
    return *t;
}

inline LineItem& AddLine(
    Document& d, int list, const QString& kind, Integer waku, Integer page, const QString& state = "0")
{
    Integer& count = *d.LineCountRef(list);
    LineItem* l = List_Append(*d.LineList(list), count);
    l->No = count;
    l->Kind = kind;
    l->Waku = waku;
    l->Page = page;
    l->State = state;
    return *l;
}

inline PictureItem& AddPicture(Document& d, Integer waku, Integer page, const QString& state = "0")
{
    PictureItem* p = List_Append(d.PicItem, d.Counts.PictureCount);
    p->No = d.Counts.PictureCount;
    p->Kind = "P ";
    p->Waku = waku;
    p->Page = page;
    p->State = state;
    return *p;
}

inline EntryRec& AddEntry(Document& d, Integer waku, Integer row)
{
    EntryRec* e = List_Append(d.EntryList, d.Counts.EntryCount);
    e->No = d.Counts.EntryCount;
    e->Waku = waku;
    e->Row = row;
    e->LineSteps = 1;
    return *e;
}

// Unlike the other builders, No comes from the parameter and not from the list's count.
inline KekkaRec& AddKekka(Document& d, Integer waku, Integer round, Integer no = 1)
{
    KekkaRec* k = List_Append(d.KekkaList, d.Counts.KekkaCount);
    k->Waku = waku;
    k->Round = round;
    k->No = no;
    return *k;
}

// True when records 1..count carry the numbers 1..count and the list holds
// exactly 0..count.
template <class T> bool NumberedInOrder(const std::vector<T>& list, int count)
{
    // The size must be count + 1 because index 0 is a slot outside the numbered records.
    if (list.size() != size_t(count) + 1) return false;
    for (int i = 1; i <= count; ++i)
        if (list[size_t(i)].No != i) return false;
    return true;
}

}   // namespace fx
