// Fixed-metric measuring surface for tests: every width and height is an
// exact number, so geometry can be asserted to the hundredth of a twip.
#pragma once

#include "platform/Measure.h"

// Metrics, with size = the current font's Size in points as given (the
// surface uses the size it is handed, 0 included, and never substitutes one):
//  - half-width characters (ASCII 0x20..0x7E and half-width katakana
//    U+FF61..U+FF9F) are 10 x size twips wide;
//  - control characters (U+0000..U+001F, carriage return included) are 0 wide;
//  - every other character (a surrogate pair counts as one) is 20 x size;
//  - a line is 20 x size twips high.
// Lines are separated by line feeds. TextWidth is the width of the widest
// line. TextHeight is the line height times MeasureLineCount(s) (Measure.h).
class FakeMeasure : public MeasureSurface {
public:
    FakeMeasure() = default;
    explicit FakeMeasure(const FontSpec& f) : font_(f) {}

    void SetFont(const FontSpec& f) override;
    const FontSpec& Font() const override { return font_; }
    double TextWidth(const QString& s) override;
    double TextHeight(const QString& s) override;

    // Counters for tests of font caching and measuring work.
    int SetFontCalls = 0;
    int MeasureCalls = 0;

    // Width of one character (code point) at the given size.
    static double CharWidth(char32_t c, double size);
    // Number of lines of s (MeasureLineCount).
    static int LineCount(const QString& s);

private:
    FontSpec font_;
};
