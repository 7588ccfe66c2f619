// A drawing surface that records what is drawn on it (lines, boxes, circles,
// arcs, texts with their positions, pictures, pages) with the pen, fill and
// font in force, for tests and benchmarks. Measuring goes to another surface
// (a fixed-metric one in tests), divided by the device twips per user unit.
#pragma once

#include "platform/Surface.h"

#include <vector>

struct DrawOp {
    enum Kind { Cls, Line, Box, FilledBox, Circle, Arc, Text, Picture, NewPage, EndDoc };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // line ends / rectangle corners / centre in x1, y1
    double r = 0, aspect = 1, start = 0, end = 0;
    int32_t color = 0;
    int width = 1;   // DrawWidth at the time
    int style = 0;   // DrawStyle at the time
    int fillStyle = 1;
    int32_t fillColor = 0;
    QString text;
    FontSpec font;
    int slot = 0;
};

class RecordingSurface : public DrawSurface {
public:
    // measure: where texts are measured (not owned; null measures everything as 0).
    // unit: device twips per user unit (the zoom factor on the page picture).
    explicit RecordingSurface(MeasureSurface* measure = nullptr, double unit = 1.0) : measure_(measure), unit_(unit) {}

    std::vector<DrawOp> Ops;
    int FontSets = 0;       // how often a font was put on the surface
    bool Printer = false;   // stands for the printer
    double PrinterTwipsPerPixel = 15;
    int Colour = 2;
    std::vector<int> ColourModesSet;   // every colour mode set, in order
    int Copies = 1;

    void SetFont(const FontSpec& f) override
    {
        DrawSurface::SetFont(f);
        ++FontSets;
        if (measure_) measure_->SetFont(f);
    }
    double TextWidth(const QString& s) override { return measure_ ? measure_->TextWidth(s) / unit_ : 0; }
    double TextHeight(const QString& s) override { return measure_ ? measure_->TextHeight(s) / unit_ : 0; }

    void Cls() override { Ops.push_back(op(DrawOp::Cls)); }
    void Line(double x1, double y1, double x2, double y2, int32_t color, LineForm form = LineForm::Plain) override
    {
        DrawOp o = op(form == LineForm::Plain ? DrawOp::Line : form == LineForm::Box ? DrawOp::Box : DrawOp::FilledBox);
        o.x1 = x1;
        o.y1 = y1;
        o.x2 = x2;
        o.y2 = y2;
        o.color = color;
        Ops.push_back(o);
    }
    void Circle(double cx, double cy, double r, int32_t color, double aspect = 1.0) override
    {
        DrawOp o = op(DrawOp::Circle);
        o.x1 = cx;
        o.y1 = cy;
        o.r = r;
        o.color = color;
        o.aspect = aspect;
        Ops.push_back(o);
    }
    void Arc(double cx, double cy, double r, int32_t color, double start, double end) override
    {
        DrawOp o = op(DrawOp::Arc);
        o.x1 = cx;
        o.y1 = cy;
        o.r = r;
        o.color = color;
        o.start = start;
        o.end = end;
        Ops.push_back(o);
    }
    void Print(const QString& s) override
    {
        DrawOp o = op(DrawOp::Text);
        o.x1 = CurrentX;
        o.y1 = CurrentY;
        o.text = s;
        o.color = ForeColor;
        Ops.push_back(o);
        CurrentX += TextWidth(s);
    }
    void PaintPicture(int slot, const QByteArray&, double x, double y, double w, double h) override
    {
        DrawOp o = op(DrawOp::Picture);
        o.slot = slot;
        o.x1 = x;
        o.y1 = y;
        o.x2 = x + w;
        o.y2 = y + h;
        Ops.push_back(o);
    }
    bool IsPrinter() const override { return Printer; }
    double TwipsPerPixelX() const override { return PrinterTwipsPerPixel; }
    int ColorMode() const override { return Colour; }
    void SetColorMode(int m) override
    {
        Colour = m;
        ColourModesSet.push_back(m);
    }
    void SetCopies(int n) override { Copies = n; }
    void NewPage() override { Ops.push_back(op(DrawOp::NewPage)); }
    void EndDoc() override { Ops.push_back(op(DrawOp::EndDoc)); }

    // The recorded operations of one kind, in order.
    std::vector<DrawOp> Of(DrawOp::Kind k) const
    {
        std::vector<DrawOp> out;
        for (const DrawOp& o : Ops)
            if (o.kind == k) out.push_back(o);
        return out;
    }
    // The printed texts joined in order.
    QString AllText() const
    {
        QString s;
        for (const DrawOp& o : Ops)
            if (o.kind == DrawOp::Text) s += o.text;
        return s;
    }

private:
    DrawOp op(DrawOp::Kind k) const
    {
        DrawOp o;
        o.kind = k;
        o.width = DrawWidth();
        o.style = DrawStyle;
        o.fillStyle = FillStyle;
        o.fillColor = FillColor;
        o.font = Font();
        return o;
    }
    MeasureSurface* measure_;
    double unit_;
};
