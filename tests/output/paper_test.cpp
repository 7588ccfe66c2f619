// Paper table, paper names and page sizes by orientation.
#include "output/Paper.h"

#include "model/Document.h"

#include <gtest/gtest.h>

// Codes missing from the table, including 0, get the "not set" label. Code 256 is the user-defined
// paper.
TEST(Paper, NamesOfPaperNumbers)
{
    struct Case {
        int code;
        const char16_t* name;
    };
    const Case cases[] = {
        {9, u"A4、210 x 297mm"},
        {8, u"A3、297 x 420mm"},
        {43, u"はがき、100 x 148mm"},
        {256, u"ユーザ定義"},
        {0, u"用紙ｻｲｽﾞ未設定"},
        {1, u"用紙ｻｲｽﾞ未設定"},
        {10, u"用紙ｻｲｽﾞ未設定"},
    };
    for (const auto& c : cases) EXPECT_EQ(Paper_Name(c.code), QString::fromUtf16(c.name)) << c.code;
}

TEST(Paper, ListHoldsTheSevenPapersInTableOrderOnce)
{
    ListModel list;
    // Filling the list twice still leaves seven entries, so a fill never adds duplicates.
    PaperList_Fill(list);
    PaperList_Fill(list);
    ASSERT_EQ(list.Count(), 7);
    // ItemData holds the paper codes in table order, with user-defined 256 last.
    EXPECT_EQ(list.ItemData, (std::vector<int>{8, 9, 11, 12, 13, 43, 256}));
    EXPECT_EQ(list.Items[3], QStringLiteral("B4、250 x 354mm"));
}

TEST(Paper, SidesTurnWithTheOrientationWhateverTheirOrder)
{
    // Paper_SetOriented takes millimetres and a portrait flag and stores twips (56.7 per mm) in
    // CurPaper. The shorter side goes across for portrait, whatever order the sides are passed in.
    Paper_SetOriented(210, 297, true);
    EXPECT_FLOAT_EQ(CurPaper.Width, 210 * 56.7f);
    EXPECT_FLOAT_EQ(CurPaper.Height, 297 * 56.7f);
    Paper_SetOriented(297, 210, false);
    EXPECT_FLOAT_EQ(CurPaper.Width, 297 * 56.7f);
    EXPECT_FLOAT_EQ(CurPaper.Height, 210 * 56.7f);

    // B4 landscape: 354 x 250 mm
    ListModel list;
    PaperList_Fill(list);
    // Code 12 is B4. In landscape that gives 354 × 56.7 = 20071.8 across and 250 × 56.7 = 14175
    // down.
    Paper_FromCode(list, 12, true, false);
    EXPECT_NEAR(CurPaper.Width, 20071.8, 0.01);
    EXPECT_NEAR(CurPaper.Height, 14175.0, 0.01);

    // a number the list does not hold leaves the size as it was
    Paper_FromCode(list, 0, true, true);
    EXPECT_NEAR(CurPaper.Width, 20071.8, 0.01);
}

TEST(Paper, OrderPairPutsUserSidesInTheOrientationsOrder)
{
    Single h = 300 * 56.7f, w = 400 * 56.7f;
    // With true the first argument ends up larger, and with false smaller. Equal sides stay as
    // they are.
    Paper_OrderPair(h, w, true);
    EXPECT_GT(h, w);
    Paper_OrderPair(h, w, false);
    EXPECT_LT(h, w);
    Single s1 = 300, s2 = 300;
    Paper_OrderPair(s1, s2, true);
    Paper_OrderPair(s1, s2, false);
    EXPECT_EQ(s1, 300);
    EXPECT_EQ(s2, 300);
}
