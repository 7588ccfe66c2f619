// The group rebuild over more pages, on a bracket built the way the program
// builds it: rows poured into the new frames with everything that follows them.
#include "GroupFixture.h"

#include "bracket/WakuGroupRebuild.h"
#include "model/Utils.h"

TEST_F(GroupTest, OnePageOfThirtyTwoBecomesTwoPagesOfSixteen)
{
    const int g = block(32);
    const int beside = block(4, 1, 2);   // another bracket on the group's page
    const int later = block(4, 2, 3);
    ASSERT_EQ(g, 1);
    win(g, 1, 17, 18, "6-3");
    TextItem& td = addText(d.TdItem, 9, "TD", g, QStringLiteral("17#$18#$6-3#%#%1#$2#$x#%"));
    td.Row = 17;
    td.Page = 1;

    WakuRec work = d.Waku[size_t(g)];
    work.Pages = 2;
    BlockTableT table;
    table.Redim({2, 8, 2});
    table.Set(16, 1, 1, 1);
    table.Set(16, 2, 1, 1);
    WakuGroup_Rebuild(d, work, table, g, g, g + 1);
    Index_NameItems(d);

    ASSERT_EQ(d.Counts.WakuCount, 4);
    EXPECT_EQ(d.Waku[1].EntryCount, 16);
    EXPECT_EQ(d.Waku[2].EntryCount, 16);
    EXPECT_EQ(d.Waku[2].Page, 2);
    EXPECT_EQ(d.Waku[2].FirstEntry, 17);
    // The frames behind move one number, and one page on from the group's page.
    EXPECT_EQ(d.Waku[3].No, 3);
    EXPECT_EQ(d.Waku[3].GroupId, 2);
    EXPECT_EQ(d.Waku[3].Page, 2);
    EXPECT_EQ(d.Waku[4].GroupId, 3);
    EXPECT_EQ(d.Waku[4].Page, 3);
    EXPECT_EQ(d.Counts.PageCount, 3);
    EXPECT_EQ(text(3, 1, ColNN), QStringLiteral("F%1-1").arg(beside));
    EXPECT_EQ(text(4, 1, ColNN), QStringLiteral("F%1-1").arg(later));

    // Rows 1..16 stay, rows 17..32 become rows 1..16 of frame 2.
    EXPECT_EQ(text(1, 16, ColNN), "F1-16");
    EXPECT_EQ(text(2, 1, ColNN), "F1-17");
    EXPECT_EQ(text(2, 16, ColNN), "F1-32");
    EXPECT_EQ(text(1, 17, ColNN), "<none>");
    const LineItem& box = d.OnItem[size_t(d.NameIndex.Get(2, 1, ColON))];
    EXPECT_EQ(box.Page, 2);

    // Lines, results and details follow their rows.
    bool found = false;
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
        const LineItem& l = d.LnItem[size_t(i)];
        if (l.Waku == 2 && l.RowList == "1,2," && l.StepCount == 2) {
            found = true;
            EXPECT_EQ(l.FirstRow, 1);
            EXPECT_EQ(l.WinRow, 1);
            EXPECT_EQ(l.Page, 2);
        }
    }
    EXPECT_TRUE(found);
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i)
        if (d.LnItem[size_t(i)].Waku == 2) EXPECT_EQ(d.LnItem[size_t(i)].Page, 2) << i;   // connectors (row 0) too
    int moved = 0;
    for (int i = 1; i <= d.Counts.KekkaCount; ++i)
        moved += d.KekkaList[size_t(i)].Waku == 2 && d.KekkaList[size_t(i)].No <= 2;
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(td.Waku, 2);
    EXPECT_EQ(td.Row, 1);
    EXPECT_EQ(td.Page, 2);
    // Rows 1 and 2 of the old frame are not rows of the frame the detail now
    // belongs to; its own rows 17 and 18 became 1 and 2.
    EXPECT_TRUE(td.Text.startsWith(QStringLiteral("1#$2#$6-3#%")));
}
