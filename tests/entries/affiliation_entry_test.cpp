// The affiliation entry's logic: the number boxes' checks, the ranges of
// 所属更新 and its one chart snapshot, and the order of the boxes a No-cell
// click fills.
#include "ListFixture.h"

#include "entries/dialogs/AffiliationEntry.h"
#include "model/Undo.h"

namespace {

using AffiliationTest = ListFixture;

AffiliationLines line(const char* s, const char* e, const char* z)
{
    AffiliationLines l;
    l.SrtID[0] = QString::fromUtf8(s);
    l.EndID[0] = QString::fromUtf8(e);
    l.zokusei[0] = QString::fromUtf8(z);
    return l;
}

}   // namespace

TEST(AffiliationBox, ChecksWarnOnlyAboutNumbers)
{
    // Empty and valid texts give no warning; 40000, 0 and -2 get the same range message, and only
    // the start/end flag changes which box the message names.
    EXPECT_EQ(AffiliationBox_Check("", true), "");
    EXPECT_EQ(AffiliationBox_Check("12", true), "");
    EXPECT_EQ(AffiliationBox_Check("40000", true), "開始Noは 1より大きい数を入力して下さい");
    EXPECT_EQ(AffiliationBox_Check("0", false), "終了Noは 1より大きい数を入力して下さい");
    EXPECT_EQ(AffiliationBox_Check("-2", true), "開始Noは 1より大きい数を入力して下さい");
    EXPECT_EQ(AffiliationBox_Check("x", true), "開始Noは数字を入力して下さい");
    EXPECT_EQ(AffiliationBox_Check("x", false), "終了Noは数字を入力して下さい");

    AffiliationLines l;
    EXPECT_EQ(AffiliationBox_FirstEmpty(l), 0);
    l.SrtID[0] = "5";
    EXPECT_EQ(AffiliationBox_FirstEmpty(l), 1);
    l.EndID[0] = "9";
    EXPECT_EQ(AffiliationBox_FirstEmpty(l), 2);
    for (int k = 0; k < 3; ++k) l.SrtID[size_t(k)] = l.EndID[size_t(k)] = "1";
    EXPECT_EQ(AffiliationBox_FirstEmpty(l), -1);
}

// Worked cases: 5–3 is taken in either order and writes Nos 3 to 5. A lone 7 in either box writes
// only No 7. A start of 0 or 40000 writes nothing. A start of 2.6 begins at No 3. The range -2 to
// 2 also takes row 12, whose No is -1.
TEST_F(AffiliationTest, RangesWriteTheAffiliationOfTheirRows)
{
    struct Case {
        AffiliationLines lines;
        QStringList syozoku;
    } cases[] = {
        {line("5", "3", "東"), {"", "", "東", "東", "東", "", "", "", "", "", "", "", ""}},
        {line("7", "", "東"), {"", "", "", "", "", "", "東", "", "", "", "", "", ""}},
        {line("", "7", "東"), {"", "", "", "", "", "", "東", "", "", "", "", "", ""}},
        {line("0", "5", "東"), {"", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {line("40000", "5", "東"), {"", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {line("2.6", "4", "東"), {"", "", "東", "東", "", "", "", "", "", "", "", "", ""}},
        {line("-2", "2", "東"), {"東", "東", "", "", "", "", "", "", "", "", "", "東", ""}},
        {line("1", "20", ""), {"", "", "", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& k : cases) {
        // names(10) plus two added rows gives a grid of 14 rows, so column() reads rows 1 to 13,
        // which matches the 13 expected texts of each case.
        names(10);                             // rows 1..10 and the blank row 11
        L.NameGrid.SetText(11, RcName, "x");   // row 11: a list row without a No
        L.NameGrid.AddRow();
        L.NameGrid.SetText(12, RcNo, "-1");
        L.NameGrid.AddRow();
        L.NameGrid.SetText(13, RcNo, "5");   // the blank last row is never written
        // With an empty affiliation, Nos 1 to 10 lose the preset "旧". Row 11 has no No and row
        // 12's -1 lies outside 1 to 20, so both keep it.
        if (k.lines.zokusei[0].isEmpty())
            for (int r = 1; r <= 12; ++r) L.NameGrid.SetText(r, RcSyozoku, "旧");
        // Clears the caption at the current undo slot, so the check below sees only what this call
        // writes.
        d.Undo.UndoCaption[size_t(d.Undo.UndoCount)].clear();
        Affiliation_Apply(d, L.NameGrid, k.lines);
        EXPECT_EQ(column(RcSyozoku),
            k.lines.zokusei[0].isEmpty() ? QStringList({"", "", "", "", "", "", "", "", "", "", "旧", "旧", ""})
                                         : k.syozoku)
            << k.lines.SrtID[0].toStdString() << "-" << k.lines.EndID[0].toStdString();
        EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "所属更新");   // also when nothing matched
    }
}

TEST_F(AffiliationTest, TheLastLineWinsWhereRangesOverlap)
{
    names(10);
    AffiliationLines l;
    l.SrtID = {"1", "5", ""};
    l.EndID = {"10", "6", ""};
    l.zokusei = {"東高", "西高", "南高"};
    Affiliation_Apply(d, L.NameGrid, l);
    EXPECT_EQ(column(RcSyozoku),
        QStringList({"東高", "東高", "東高", "東高", "西高", "西高", "東高", "東高", "東高", "東高", ""}));
    // Reports false while every list row has a No, and true once row 4's No is emptied.
    EXPECT_FALSE(Affiliation_NeedsNumbers(L.NameGrid));
    L.NameGrid.SetText(4, RcNo, "");
    EXPECT_TRUE(Affiliation_NeedsNumbers(L.NameGrid));
}
