// A small document for drawing tests: A4 paper, zoom 100, three fonts of 10
// points (full-width characters 200 × 200 twips on the fixed-metric measurer),
// one page, and a recording surface that measures with its own FakeMeasure.
#pragma once

#include "model/Document.h"
#include "model/FrameFixture.h"
#include "platform/FakeMeasure.h"
#include "platform/RecordingSurface.h"

namespace rfx {

struct RenderDoc {
    Document d;
    FakeMeasure pic;              // d.MeasurePic
    FakeMeasure surfaceMeasure;   // what the recording surface measures with
    RecordingSurface s{&surfaceMeasure};

    RenderDoc()
    {
        d.MeasurePic = &pic;
        d.Counts.Zoom = 100;
        d.PageSetup.PaperWidth = 11904;
        d.PageSetup.PaperHeight = 16836;
        d.Counts.PageCount = 1;
        d.CurPage = 1;
        d.Counts.FontCount = 3;
        d.FontTable.resize(4);
        for (int i = 0; i <= 3; ++i) {
            d.FontTable[size_t(i)].Name = QStringLiteral("ＭＳ 明朝");
            d.FontTable[size_t(i)].Size = 10;
        }
    }

    // A line style / box style appended to the pools; returns its index.
    Integer AddLineStyle(Integer kind, Long color, Integer width)
    {
        LineStyle* l = List_Append(d.LineStyles, d.Counts.LineStyleCount);
        l->Index = d.Counts.LineStyleCount;
        l->Kind = kind;
        l->Color = color;
        l->Width = width;
        return d.Counts.LineStyleCount;
    }
    Integer AddBoxStyle(Integer type, Long border, Integer width, Integer fill, Long fillColor, Integer kind = 0)
    {
        BoxStyle* b = List_Append(d.BoxStyles, d.Counts.BoxStyleCount);
        b->Index = d.Counts.BoxStyleCount;
        b->BoxType = type;
        b->BorderColor = border;
        b->BorderWidth = width;
        b->FillStyle = fill;
        b->FillColor = fillColor;
        b->LineKind = kind;
        return d.Counts.BoxStyleCount;
    }
    LineItem& Line(int list, Single x, Single y, Single dx, Single dy, Integer style, Integer page = 1,
        Integer waku = 0, const QString& state = "0")
    {
        LineItem& l = fx::AddLine(d, list, list == 2 ? "BV" : list == 3 ? "ON" : "L1", waku, page, state);
        l.X = x;
        l.Y = y;
        l.dX = dx;
        l.dY = dy;
        l.StyleNo = style;
        return l;
    }
    TextItem& Text(int list, const QString& kind, const QString& text, Single x, Single y, Single w, Single h,
        Integer font = 1, Integer page = 1, Integer waku = 0)
    {
        TextItem& t = fx::AddText(d, list, kind, waku, page);
        t.Text = text;
        t.X = x;
        t.Y = y;
        t.W = w;
        t.H = h;
        t.FontNo = font;
        t.Dir = "H";
        t.Placement = "3";
        return t;
    }
};

}   // namespace rfx
