// Fixed-metric measuring surface: exact widths and heights, line counting.
#include "platform/FakeMeasure.h"
#include <gtest/gtest.h>

TEST(FakeMeasure, WidthsFollowTheCharacterClasses)
{
    FontSpec f;
    f.Size = 9;
    FakeMeasure m(f);
    struct {
        const char16_t* text;
        double width;
    } cases[] = {
        {u"", 0}, {u"A", 90}, {u"織", 180}, {u"ｱｲ", 180},   // half-width katakana
        {u"A織", 270}, {u"AB\r\nCDE", 270},                 // widest line; the carriage return has no width
        {u"織\nA", 180}, {u"\U00020BB7", 180},              // a surrogate pair is one character
        {u"　", 180},                                       // full-width space
    };
    for (auto c : cases)
        EXPECT_DOUBLE_EQ(m.TextWidth(QString::fromUtf16(c.text)), c.width) << QString::fromUtf16(c.text).toStdString();

    f.Size = 10.5;
    m.SetFont(f);
    EXPECT_DOUBLE_EQ(m.TextWidth(QStringLiteral("A織")), 315);
    EXPECT_DOUBLE_EQ(m.TextHeight(QStringLiteral("A")), 210);
    EXPECT_EQ(m.Font(), f);
    f.Size = 0;   // the surface uses the size it is given
    m.SetFont(f);
    EXPECT_DOUBLE_EQ(m.TextWidth(QStringLiteral("A")), 0);
    EXPECT_EQ(m.SetFontCalls, 2);
}

TEST(FakeMeasure, HeightCountsLinesLikeTheTextMeasuring)
{
    FontSpec f;
    f.Size = 10;
    FakeMeasure m(f);
    struct {
        const char* text;
        int lines;
    } cases[] = {
        {"", 1},
        {"A", 1},
        {"A\n", 1},
        {"A\n\n", 1},
        {"A\n\nB", 3},
        {"A\nB", 2},
        {"A\r\nB\r\n", 2},
        {"\n", 1},
        {"\n\nA", 3},
        {"A\nB\n\n", 2},
    };
    for (auto c : cases) {
        EXPECT_EQ(FakeMeasure::LineCount(QString::fromUtf8(c.text)), c.lines) << c.text;
        EXPECT_DOUBLE_EQ(m.TextHeight(QString::fromUtf8(c.text)), 200.0 * c.lines) << c.text;
    }
}
