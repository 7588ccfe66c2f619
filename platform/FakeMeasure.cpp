// Fixed-metric measuring surface (see FakeMeasure.h).
#include "platform/FakeMeasure.h"

#include <QList>

#include <algorithm>

void FakeMeasure::SetFont(const FontSpec& f)
{
    font_ = f;
    ++SetFontCalls;
}

double FakeMeasure::CharWidth(char32_t c, double size)
{
    if (c < 0x20) return 0;
    // For example, at size 12 the letter 'A' is 120 twips wide and 'あ' is 240.
    if (c <= 0x7E || (c >= 0xFF61 && c <= 0xFF9F)) return 10 * size;
    return 20 * size;
}

int FakeMeasure::LineCount(const QString& s)
{
    return MeasureLineCount(s);
}

double FakeMeasure::TextWidth(const QString& s)
{
    ++MeasureCalls;
    double widest = 0, run = 0;
    // Walking UCS-4 makes a surrogate pair one character, so it adds 20 × size only once.
    for (char32_t c : s.toUcs4()) {
        if (c == '\n') {
            widest = std::max(widest, run);
            run = 0;
            continue;
        }
        run += CharWidth(c, font_.Size);
    }
    // The last line has no line feed after it, so its run is compared here.
    return std::max(widest, run);
}

double FakeMeasure::TextHeight(const QString& s)
{
    ++MeasureCalls;
    return 20 * font_.Size * LineCount(s);
}
