// A document with one bracket frame whose name rows exist: name boxes at known
// places, bracket coordinates and round pitches set by hand, a fixed-metric
// measurer, so that built lines can be checked to exact numbers.
#pragma once

#include "model/BlockTable.h"
#include "model/DocDefaults.h"
#include "model/Document.h"
#include "model/Indexes.h"
#include "platform/FakeMeasure.h"

#include <QString>
#include <vector>

namespace bx {

// Row r's name box: Y = RowTop + RowPitch * (r - 1) (local row in its half-block),
// 200 high, so its middle is 100 below its top.
constexpr Single RowTop = 1000;
constexpr Single RowPitch = 300;
constexpr Single BoxH = 200;
constexpr Single PitchX = 400;
constexpr Single PitchY = 500;

struct Frame {
    Document d;
    FakeMeasure measure;
    int f = 0;

    Frame()
    {
        Doc_InitDefaults(d);
        d.MeasurePic = &measure;
    }

    // Adds a frame of the type with blocks[a-1][b-1] rows per block and half.
    // Level 1 of half 1 lies at X 500 + 3000 (a - 1); half 2 at X 5000 + 3000 (a - 1);
    // in type "1" level 1 is Y 8000. Every row gets an entry record with step
    // count 1 and a name box.
    int Add(const QString& type, const std::vector<std::vector<int>>& blocks, int rounds, int maxRounds, int treeLevels,
        bool entries = true)
    {
        f = d.Counts.WakuCount + 1;
        d.Counts.WakuCount = Integer(f);
        WakuRec w;
        w.No = Integer(f);
        w.Page = 1;
        w.Type = type;
        w.X = 0;
        w.Y = 0;
        w.Width = 10000;
        w.Height = 10000;
        w.CenterLine = 5000;
        w.RoundsL = Integer(rounds);
        w.RoundsR = Integer(maxRounds);
        w.TreeLevels = Integer(treeLevels);
        w.BlocksAcross = Integer(blocks.size());
        w.BlocksDown = Integer(blocks.empty() ? 1 : blocks[0].size());
        w.GroupId = 1;
        w.NormalLineStyle = 1;
        w.WinLineStyle = 2;
        w.WinnerBoxHidden = "0";
        int rows = 0;
        for (const auto& b : blocks)
            for (int n : b) rows += n;
        w.EntryCount = Integer(rows);
        d.Waku.push_back(w);
        WakuMetrics m;
        m.PitchX = PitchX;
        m.PitchY = PitchY;
        d.WakuMetricsList.push_back(m);
        d.WakuSchedule.push_back(ScheduleRec{});
        d.WakuColumnsList.push_back(WakuColumns{});

        BlockTableT work;
        work.Redim({1, 8, 2});
        for (size_t a = 0; a < blocks.size(); ++a)
            for (size_t b = 0; b < blocks[a].size(); ++b) work.Set(Integer(blocks[a][b]), 1, int(a) + 1, int(b) + 1);
        BlockTable_CopyWaku(d, f, 0, d.BlockTable, d.BlockRows);
        BlockTable_SetWaku(d, work, f);
        Coords_Resize(d, f);
        for (size_t a = 1; a <= blocks.size(); ++a) {
            if (type == "1") {
                d.BracketCoords.Set(8000, int(a), 1, 1, f);
            } else {
                d.BracketCoords.Set(Single(500 + 3000 * (a - 1)), int(a), 1, 1, f);
                d.BracketCoords.Set(Single(5000 + 3000 * (a - 1)), int(a), 1, 2, f);
            }
        }

        int row = 1;
        for (size_t a = 0; a < blocks.size(); ++a)
            for (size_t b = 0; b < blocks[a].size(); ++b)
                for (int k = 0; k < blocks[a][b]; ++k, ++row) {
                    LineItem* box = List_Append(d.OnItem, d.Counts.LineCounts[3]);
                    box->No = d.Counts.LineCounts[3];
                    box->Kind = "ON";
                    box->Waku = Integer(f);
                    box->Page = 1;
                    box->Row = Integer(row);
                    box->PairNo = Integer(a + 1);
                    box->Side = (type == "4" || b == 1) ? "R" : "L";
                    if (type == "1") {
                        box->X = Single(1000 + 400 * (row - 1));
                        box->Y = 8100;
                        box->dX = 200;
                        box->dY = 1000;
                    } else {
                        box->X = b == 0 ? 100 : 9000;
                        box->Y = RowTop + RowPitch * k;
                        box->dX = 300;
                        box->dY = BoxH;
                    }
                    if (entries) {
                        EntryRec* e = List_Append(d.EntryList, d.Counts.EntryCount);
                        e->No = d.Counts.EntryCount;
                        e->Waku = Integer(f);
                        e->Row = Integer(row);
                        e->LineSteps = 1;
                    }
                }
        Index_NameItems(d);
        return f;
    }

    // Adds a name ("NN") and affiliation ("NS") text for a row of frame f.
    void Name(int row, const QString& name, const QString& aff)
    {
        for (auto [kind, text] : {std::pair{QStringLiteral("NN"), name}, std::pair{QStringLiteral("NS"), aff}}) {
            TextItem* t = List_Append(d.NameItem, d.Counts.KindCounts[1]);
            t->No = d.Counts.KindCounts[1];
            t->Kind = kind;
            t->Waku = Integer(f);
            t->Page = 1;
            t->Row = Integer(row);
            t->Text = text;
        }
        Index_NameItems(d);
    }

    std::vector<const LineItem*> Lines(const QString& kind = QString()) const
    {
        std::vector<const LineItem*> out;
        for (int i = 1; i <= d.Counts.LineCounts[1]; ++i)
            if (kind.isEmpty() || d.LnItem[size_t(i)].Kind == kind) out.push_back(&d.LnItem[size_t(i)]);
        return out;
    }
    const LineItem& Ln(int i) const { return d.LnItem[size_t(i)]; }
};

}   // namespace bx
