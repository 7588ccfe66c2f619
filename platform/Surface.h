// The drawing surface: the page picture, an off-screen picture or the printer.
// The renderer draws through this interface only; coordinates are in the
// surface's user scale (paper twips on every surface of the program), pen
// widths in device pixels, colours 0x00BBGGRR.
#pragma once

#include "platform/Measure.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

// The three forms of the Line operation.
enum class LineForm {
    Plain,      // a straight line with the current pen
    Box,        // the outline of the rectangle, filled as FillStyle/FillColor say
    FilledBox   // the rectangle painted solid in the colour
};

class DrawSurface : public MeasureSurface {
public:
    // ---- settings kept until changed ----
    int32_t ForeColor = 0;         // pen colour of texts (and of outlines drawn by the caller)
    bool FontTransparent = true;   // text drawn without painting its cell
    int DrawStyle = 0;             // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot
    int FillStyle = 1;             // 0 solid, 1 transparent
    int32_t FillColor = 0;
    int DrawMode = 13;   // 13 copy pen
    double CurrentX = 0;
    double CurrentY = 0;

    int DrawWidth() const { return drawWidth_; }
    // A width below 1 is refused: the previous width stays.
    void SetDrawWidth(int w)
    {
        if (w >= 1) drawWidth_ = w;
    }

    int32_t BackColor() const { return backColor_; }
    // Setting the background colour also clears the surface.
    void SetBackColor(int32_t c)
    {
        backColor_ = c;
        Cls();
    }

    // The font also sets ForeColor to the font's colour.
    void SetFont(const FontSpec& f) override
    {
        font_ = f;
        ForeColor = f.Color;
        FontChanged();
    }
    const FontSpec& Font() const override { return font_; }

    // ---- user scale ----
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    // Maps the user rectangle (left, top, width, height) onto the whole surface.
    virtual void SetScale(double left, double top, double width, double height)
    {
        scaleLeft_ = left;
        scaleTop_ = top;
        scaleWidth_ = width;
        scaleHeight_ = height;
    }
    // Outer size in twips of the device (at 1440 twips an inch); a picture
    // surface takes a new pixel size from it, the printer ignores it.
    virtual void SetOuterSize(double widthTwips, double heightTwips)
    {
        outerW_ = widthTwips;
        outerH_ = heightTwips;
    }
    double OuterWidth() const { return outerW_; }
    double OuterHeight() const { return outerH_; }

    // ---- drawing ----
    virtual void Cls() = 0;
    virtual void Line(double x1, double y1, double x2, double y2, int32_t color, LineForm form = LineForm::Plain) = 0;
    // A whole circle (an ellipse for aspect != 1: aspect < 1 r is the horizontal
    // half-axis and r × aspect the vertical one; aspect > 1 r is the vertical
    // half-axis and r / aspect the horizontal one), filled as FillStyle says.
    virtual void Circle(double cx, double cy, double r, int32_t color, double aspect = 1.0) = 0;
    // An arc of radius r from start to end (radians, counter-clockwise as seen:
    // 0 right, pi/2 up), never filled.
    virtual void Arc(double cx, double cy, double r, int32_t color, double start, double end) = 0;
    // Prints s with its cell's top-left corner at (CurrentX, CurrentY) in
    // ForeColor and the current font; CurrentX moves to the end of the text.
    virtual void Print(const QString& s) = 0;
    // Prints the characters of s (a surrogate pair is one character), each with
    // its cell's top-left corner at its own point of `at`, as Print would one
    // by one; CurrentX and CurrentY end where those Prints leave them. A
    // surface may draw them all at once (the picture surfaces draw one glyph
    // run per font instead of one text per character).
    virtual void PrintChars(const QString& s, const std::vector<QPointF>& at);
    // Draws the encoded image (JPEG, BMP, PNG...) of picture slot `slot`
    // stretched into the rectangle; an image that does not decode draws nothing.
    virtual void PaintPicture(int slot, const QByteArray& image, double x, double y, double w, double h) = 0;

    // ---- the page's base layer ----
    // What is drawn between the two calls is the page's base layer: the
    // pictures, frames, name boxes and texts under the lines and results. A
    // surface may keep it: when the same operations are drawn again, with the
    // same settings, onto the same freshly cleared picture, it may put back the
    // pixels it kept instead of drawing them. Nothing outside the layer may be
    // drawn between the two calls.
    virtual void BeginBaseLayer() {}
    virtual void EndBaseLayer() {}

    // ---- the printer ----
    virtual bool IsPrinter() const { return false; }
    virtual double TwipsPerPixelX() const { return 15; }
    virtual int ColorMode() const { return 2; }   // 1 monochrome, 2 colour
    virtual void SetColorMode(int) {}
    virtual void SetCopies(int) {}
    // Starts the print job before anything is drawn; false when the printer
    // (or the file it writes) cannot take the job, and nothing may be drawn.
    virtual bool BeginDoc() { return true; }
    virtual void NewPage() {}
    virtual void EndDoc() {}

    // The length in UTF-16 units of the character that starts at s[i].
    static int CharLength(const QString& s, int i)
    {
        return s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate() ? 2 : 1;
    }

protected:
    // Called after the font changed, so an implementation can prepare it.
    virtual void FontChanged() {}

    FontSpec font_;
    int drawWidth_ = 1;
    int32_t backColor_ = 0xFFFFFF;
    double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    double outerW_ = 0, outerH_ = 0;
};

inline void DrawSurface::PrintChars(const QString& s, const std::vector<QPointF>& at)
{
    size_t k = 0;
    for (int i = 0; i < s.size() && k < at.size(); ++k) {
        const int n = CharLength(s, i);
        CurrentX = at[k].x();
        CurrentY = at[k].y();
        Print(s.mid(i, n));
        i += n;
    }
}
