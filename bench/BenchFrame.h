// A fresh document holding one list frame (type "2") on page 1, the starting
// point of the layout benchmarks.
#pragma once

#include "model/DocDefaults.h"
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
