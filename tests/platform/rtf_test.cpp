/*
 * Checks the RTF codec both ways. Text written by Rtf_Write must pass Rtf_Is and read back equal
 * run by run. Rtf_Read must turn the font tables, colour tables, escapes and toggles that other
 * writers use into the same RtfRun fields. Bad input must give no result and a non-empty error
 * message.
 */
#include "platform/Rtf.h"

#include <gtest/gtest.h>

namespace {

// Sets only text, font and size, so every other RtfRun field keeps its default and the equality
// checks cover those fields too.
RtfRun run(const QString& text, const QString& font, Single size)
{
    RtfRun r;
    r.Text = text;
    r.Font = font;
    r.Size = size;
    return r;
}

}   // namespace

TEST(Rtf, WrittenRunsReadBackAsTheyWere)
{
    // Braces, a backslash, a newline, a surrogate pair, a tab and a fractional size are all things
    // the writer must escape or keep exactly.
    std::vector<RtfRun> runs{run(QStringLiteral("見出し {x} \\ ①\n"), QStringLiteral("ＭＳ 明朝"), 10.5f),
        run(QStringLiteral("😀\ttab"), QStringLiteral("Arial"), 12)};
    runs[1].Bold = runs[1].Italic = runs[1].Underline = runs[1].Strike = true;
    runs[1].Color = 0x00123456;
    const QByteArray bytes = Rtf_Write(runs);
    EXPECT_TRUE(Rtf_Is(bytes));
    const auto back = Rtf_Read(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, runs);
}

TEST(Rtf, ReadsTheFormsOtherWritersUse)
{
    // Font and colour tables, a skipped destination, CP932 bytes, a Unicode
    // escape with its fallback, \line, toggles and \plain.
    const QByteArray doc =
        "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}"
        "{\\f1\\fswiss Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Writer 1.0;}"
        "{\\info{\\title x}}\\viewkind4\\uc1\\pard\\f0\\fs24 \\'82\\'a0\\u12356?\\line\\b\\cf1 B\\b0\\par\r\n"
        "\\plain\\f1 tail\\par\r\n}";
    const auto runs = Rtf_Read(doc);
    ASSERT_TRUE(runs);
    // Colour table entry 1 is red 255, green 0, blue 0, and it is expected as 0x0000FF, so red
    // sits in the low byte.
    RtfRun b = run("B", QStringLiteral("ＭＳ 明朝"), 12);
    b.Bold = true;
    b.Color = 0x0000FF;
    // The \par after B becomes its own run, with bold already off and the colour still in force.
    // The later \plain clears colour and size, which is why "tail" has size 0.
    RtfRun par = run("\n", QStringLiteral("ＭＳ 明朝"), 12);
    par.Color = 0x0000FF;
    const std::vector<RtfRun> want{
        run(QStringLiteral("あい\n"), QStringLiteral("ＭＳ 明朝"), 12), b, par, run("tail\n", "Arial", 0)};
    EXPECT_EQ(*runs, want);
}

TEST(Rtf, RefusesWhatIsNotAWholeDocument)
{
    // The inputs are: not RTF, an unclosed group, input cut after a backslash, input cut inside a
    // hex escape, and empty input.
    for (const QByteArray& bad : {QByteArray("plain text"), QByteArray("{\\rtf1 {\\b open"), QByteArray("{\\rtf1 x\\"),
             QByteArray("{\\rtf1 \\'8"), QByteArray()}) {
        QString error;
        EXPECT_FALSE(Rtf_Read(bad, &error)) << bad.constData();
        EXPECT_FALSE(error.isEmpty());
    }
    const auto empty = Rtf_Read("{\\rtf1\\ansi{\\fonttbl{\\f0 X;}}}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}
