// A fresh document with frame 1 on an A4 page, the fixed-metric measurer and
// a working undo history, as the frame setup windows find it.
#pragma once

#include "model/BlockTable.h"
#include "model/DocDefaults.h"
#include "model/Document.h"
#include "model/Undo.h"
#include "model/WakuNew.h"
#include "platform/FakeMeasure.h"

// A fresh document with its defaults, the fake measurer and an undo history opened in the
// constructor and closed in the destructor; the paper is at (850, 850), 10204 by 15136, and frame
// 1 sits at 850 with the given width and type.
struct SetupDoc {
    Document d;
    FakeMeasure measure;
    explicit SetupDoc(const QString& type = QStringLiteral("1"), Single width = 10000)
    {
        Doc_InitDefaults(d);
        // MeasurePic points at this object's own member, so a copy of a SetupDoc would still
        // measure with the original's measurer.
        d.MeasurePic = &measure;
        Undo_Init(d);
        d.View.Shape1.Left = 850;
        d.View.Shape1.Top = 850;
        d.View.Shape1.Width = 10204;
        d.View.Shape1.Height = 15136;
        Waku_New(d, 1);
        WakuRec& w = d.Waku[1];
        w.X = 850;
        w.Y = 850;
        w.Width = width;
        w.Height = 15000;
        w.Type = type;
        d.CurWaku = 1;
    }
    // Appends a copy of frame 1 on page p (with its empty table planes).
    int AddFrame(int page)
    {
        // The new frame number is WakuCount + 1; the per-frame vectors are resized to n + 1 so
        // they can be indexed by frame number; PageCount only grows, so on a fresh document
        // AddFrame(2) returns 2 and raises PageCount to 2.
        const int n = d.Counts.WakuCount + 1;
        d.Counts.WakuCount = Integer(n);
        WakuRec w = d.Waku[1];
        w.No = Integer(n);
        w.Page = Integer(page);
        d.Waku.push_back(w);
        d.WakuMetricsList.resize(size_t(n) + 1);
        d.WakuSchedule.resize(size_t(n) + 1);
        d.WakuColumnsList.resize(size_t(n) + 1);
        BlockTable_CopyWaku(d, n, 0, d.BlockTable, d.BlockRows);
        Coords_Resize(d, n);
        if (d.Counts.PageCount < page) d.Counts.PageCount = Integer(page);
        return n;
    }
    ~SetupDoc() { Undo_Close(d); }
    QString LastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    int Count(const std::vector<LineItem>& list, int n, const QString& kindPrefix) const
    {
        // Counts items 1 to n whose State is not "2" and whose Kind starts with the prefix; Lines
        // applies it to LnItem with "L", and Names counts NN name items the same way.
        int c = 0;
        for (int i = 1; i <= n; ++i)
            if (list[size_t(i)].State != "2" && list[size_t(i)].Kind.startsWith(kindPrefix)) ++c;
        return c;
    }
    int Lines() const { return Count(d.LnItem, d.Counts.LineCounts[1], "L"); }
    int Names() const
    {
        int c = 0;
        for (int i = 1; i <= d.Counts.KindCounts[1]; ++i)
            if (d.NameItem[size_t(i)].Kind == "NN" && d.NameItem[size_t(i)].State != "2") ++c;
        return c;
    }
};

#include <ostream>
// Lets gtest print QString values as quoted UTF-8 text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
