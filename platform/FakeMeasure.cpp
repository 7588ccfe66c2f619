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
    if (c <= 0x7E || (c >= 0xFF61 && c <= 0xFF9F)) return 10 * size;
    return 20 * size;
}

int FakeMeasure::LineCount(const QString& s)
{
    QString t = s;
    if (t.endsWith('\n')) t.chop(1);   // a final line feed adds no line
    int lines = int(t.count('\n'));
    qsizetype last = t.lastIndexOf('\n');
    // The last line counts when it holds something other than control characters.
    for (qsizetype i = last + 1; i < t.size(); ++i)
        if (t[i].unicode() >= 0x20) { ++lines; break; }
    return std::max(lines, 1);
}

double FakeMeasure::TextWidth(const QString& s)
{
    ++MeasureCalls;
    double widest = 0, run = 0;
    for (char32_t c : s.toUcs4()) {
        if (c == '\n') { widest = std::max(widest, run); run = 0; continue; }
        run += CharWidth(c, font_.Size);
    }
    return std::max(widest, run);
}

double FakeMeasure::TextHeight(const QString& s)
{
    ++MeasureCalls;
    return 20 * font_.Size * LineCount(s);
}
