// The fixed label, window-suffix and text-category tables.
#include "model/StaticTables.h"

#include <gtest/gtest.h>

TEST(StaticTables, LabelSeriesAndTheirBoundaries)
{
    const QStringList& l = LabelChars();
    // 210 labels in consecutive series, each checked below at its first and last index.
    ASSERT_EQ(l.size(), 210);
    // Full-width A–Z at 0–25, half-width capitals from 26, small letters from 52, katakana 78–115,
    // half-width katakana 116–141, hiragana 142–179, Roman numerals 180–189, circled numbers
    // 190–209.
    const std::pair<int, QString> at[] = {{0, "Ａ"}, {25, "Ｚ"}, {26, "A"}, {52, "a"}, {78, "ア"}, {106, "ヘ"},
        {115, "ヨ"}, {116, "ｱ"}, {131, "ﾀ"}, {132, "ﾅ"}, {141, "ﾎ"}, {142, "あ"}, {179, "よ"}, {180, "Ⅰ"}, {189, "Ⅹ"},
        {190, "①"}, {209, "⑳"}};
    for (const auto& [i, s] : at) EXPECT_EQ(l[i], s) << i;
}

TEST(StaticTables, WindowSuffixesAndTextCategories)
{
    const QStringList& f = FormSuffix();
    // 39 suffixes: "1" at index 1, A–Z at 10–35, and "10" at 36.
    ASSERT_EQ(f.size(), 39);
    EXPECT_EQ(f[10], "A");
    EXPECT_EQ(f[35], "Z");
    EXPECT_EQ(f[36], "10");
    EXPECT_EQ(f.indexOf("1"), 1);
    ASSERT_EQ(KindCode().size(), 15);
    ASSERT_EQ(KindName().size(), 15);
    EXPECT_EQ(KindName()[KindCode().indexOf("BT")], QStringLiteral("分割日付"));
    EXPECT_EQ(KindName()[KindCode().indexOf("TY")], QStringLiteral("試合進行予定"));
    // Category 2 has no name, so code must not expect every category to have one.
    EXPECT_TRUE(KindName()[2].isEmpty());
    EXPECT_EQ(KindName()[14], QStringLiteral("勝上りチーム名"));
}
