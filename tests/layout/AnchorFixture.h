// A small hand-built document for the text measuring, anchoring, strike-out,
// hit-test and re-layout tests: frames, bracket lines, coordinates and texts
// placed by the test itself, measured on the fixed-metric surface.
#pragma once

#include "layout/Fonts.h"
#include "model/Document.h"
#include "model/Indexes.h"
#include "platform/FakeMeasure.h"

#include <gtest/gtest.h>

class AnchorDoc : public ::testing::Test {
protected:
    Document d;
    FakeMeasure m;

    void SetUp() override
    {
        Font_TableInit(d);   // every font 10 pt: "織" is 200 x 200, spacing 10 %
        d.MeasurePic = &m;
        d.Counts.Zoom = 100;
        d.Counts.PageCount = 1;
        d.CurPage = 1;
    }

    // Appends frame type t at (x, y) size (w, h) with `rounds` rounds.
    int addWaku(const char* type, Single x, Single y, Single w, Single h, int rounds = 2, int entries = 4)
    {
        WakuRec* f = List_Append(d.Waku, d.Counts.WakuCount);
        f->No = d.Counts.WakuCount;
        f->Page = 1;
        f->Type = QString::fromLatin1(type);
        f->X = x;
        f->Y = y;
        f->Width = w;
        f->Height = h;
        f->RoundsL = Integer(rounds);
        f->RoundsR = Integer(rounds);
        f->TreeLevels = Integer(rounds + 1);
        f->EntryCount = Integer(entries);
        f->BlocksAcross = 1;
        f->BlocksDown = type[0] == '3' ? 2 : 1;
        f->TokutenGap = 28.35f;
        f->ShiaiGap = 56.7f;
        f->TangoGap = 39.69f;
        d.WakuMetricsList.resize(size_t(d.Counts.WakuCount) + 1);
        d.CurWaku = d.Counts.WakuCount;
        return d.Counts.WakuCount;
    }

    // Coordinate tables for frames 1..WakuCount: 4 pairs, 8 levels.
    void redimTables()
    {
        d.BracketCoords.Redim({4, 8, 2, d.Counts.WakuCount});
        d.BlockTable.Redim({d.Counts.WakuCount, 8, 2});
    }
    void coord(int w, int side, std::initializer_list<Single> levels, int pair = 1)
    {
        int lv = 0;
        for (Single v : levels) d.BracketCoords.Set(v, pair, lv++, side, w);
    }

    // Appends a bracket line (kind "L1", "L2" or "L3").
    LineItem& addLine(int w, const char* kind, int round, int steps, const char* rows, Single x, Single y, Single dx,
        Single dy, const char* side = "L", int pair = 1)
    {
        LineItem* l = List_Append(d.LnItem, d.Counts.LineCounts[1]);
        l->No = d.Counts.LineCounts[1];
        l->Kind = QString::fromLatin1(kind);
        l->Page = 1;
        l->Waku = Integer(w);
        l->Round = Integer(round);
        l->StepCount = Integer(steps);
        l->RowList = QString::fromLatin1(rows);
        l->FirstRow = Integer(QString::fromLatin1(rows).section(',', 0, 0).toInt());
        l->X = x;
        l->Y = y;
        l->dX = dx;
        l->dY = dy;
        l->Side = QString::fromLatin1(side);
        l->PairNo = Integer(pair);
        return *l;
    }

    LineItem& addLineTo(int k, int w, const char* kind, Single x, Single y, Single dx, Single dy)
    {
        LineItem* l = List_Append(*d.LineList(k), *d.LineCountRef(k));
        l->No = *d.LineCountRef(k);
        l->Kind = QString::fromLatin1(kind);
        l->Page = 1;
        l->Waku = Integer(w);
        l->X = x;
        l->Y = y;
        l->dX = dx;
        l->dY = dy;
        return *l;
    }

    // Appends a text to text list k.
    TextItem& addText(int k, const char* kind, int w, const QString& text = QString(), Single x = 0, Single y = 0,
        Single width = 0, Single height = 0)
    {
        TextItem* t = List_Append(*d.TextList(k), *d.TextCountRef(k));
        t->No = *d.TextCountRef(k);
        t->Kind = QString::fromLatin1(kind);
        t->Page = 1;
        t->Waku = Integer(w);
        t->Text = text;
        t->Dir = QStringLiteral("H");
        t->FontNo = 1;
        t->X = x;
        t->Y = y;
        t->W = width;
        t->H = height;
        return *t;
    }

    // A type "2" frame at (1000, 1000), 6000 x 4000, with four rows at Y 1500,
    // 2000, 3000, 3500 and the levels 2000, 3000, 4000 (level 0 at 1028.35):
    // first-round lines of rows 1..4, two round-2 lines and the final line.
    int listBracket()
    {
        const int w = addWaku("2", 1000, 1000, 6000, 4000);
        redimTables();
        coord(w, 1, {1028.35f, 2000, 3000, 4000});
        d.BlockTable.Set(4, w, 1, 1);
        addLine(w, "L3", 1, 1, "1,", 2000, 1500, 1000, 0);
        addLine(w, "L3", 1, 1, "2,", 2000, 2000, 1000, 0);
        addLine(w, "L3", 1, 1, "3,", 2000, 3000, 1000, 0);
        addLine(w, "L3", 1, 1, "4,", 2000, 3500, 1000, 0);
        addLine(w, "L3", 2, 2, "1,2,", 3000, 1750, 1000, 0);
        addLine(w, "L3", 2, 2, "3,4,", 3000, 3250, 1000, 0);
        addLine(w, "L1", 3, 3, "1,2,3,4,", 4000, 2500, 500, 0);
        Index_Lines(d);
        return w;
    }
};
