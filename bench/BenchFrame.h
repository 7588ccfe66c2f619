// A fresh document holding one list frame (type "2") on page 1, the starting
// point of the layout benchmarks; its names from a roster; a text of page 1
// and frame 1.
#pragma once

#include "model/DocDefaults.h"
#include "layout/Roster.h"
#include "model/Document.h"
#include "platform/FakeMeasure.h"

inline WakuRec& Bench_ListFrame(Document& d, FakeMeasure& measure, int entries, int rounds, Single height)
{
    Doc_InitDefaults(d);
    d.MeasurePic = &measure;
    WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
    w->No = 1;
    w->Page = 1;
    w->Type = "2";
    w->X = 500;
    w->Y = 500;
    w->Width = 11000;
    w->Height = height;
    w->FirstEntry = 1;
    w->EntryCount = Integer(entries);
    w->RoundsL = w->RoundsR = Integer(rounds);
    w->TreeLevels = Integer(rounds + 1);
    w->BlocksAcross = w->BlocksDown = 1;
    d.WakuMetricsList.resize(2);
    d.WakuColumnsList.resize(2);
    d.WakuSchedule.resize(2);
    return *w;
}

// Frame 1 as one block of n rows named 選手1 … 選手n from the roster.
inline void Bench_NameRows(Document& d, int n)
{
    d.BlockRows.assign(2, Integer(n));
    d.BlockTable.Redim({1, 8, 2});
    d.BlockTable.Set(Integer(n), 1, 1, 1);
    d.CurWaku = 1;
    Roster_Redim(d, n);
    for (int r = 1; r <= n; ++r) d.RosterName[size_t(r)] = QStringLiteral("選手") + QString::number(r);
    Roster_ToWaku(d, 1, 0, 1);
}

// A horizontal text of page 1 and frame 1 in text list `list`.
inline TextItem& Bench_AddText(
    Document& d, int list, const QString& kind, const QString& text, Single x, Single y, Single w, Single h)
{
    Integer& count = *d.TextCountRef(list);
    TextItem* t = List_Append(*d.TextList(list), count);
    t->No = count;
    t->Kind = kind;
    t->Page = 1;
    t->Waku = 1;
    t->Text = text;
    t->X = x;
    t->Y = y;
    t->W = w;
    t->H = h;
    t->Dir = "H";
    t->Placement = "3";
    t->FontNo = 1;
    return *t;
}
