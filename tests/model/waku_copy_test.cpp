/*
 * Checks the frame copy helpers. The texts, lines, entries and result records of frame 1 are
 * appended to the current frame (3, on page 2), shifted by the given offset, numbered after the
 * existing records and kept in source order. The last part copies a frame onto itself and copies
 * from a source frame that has no records.
 */
#include "FrameFixture.h"
#include "model/WakuCopy.h"

#include <gtest/gtest.h>

using namespace fx;

TEST(WakuCopy, CopiesFollowTheOldRecordsInSourceOrder)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 1);
    AddWaku(d, 2);
    d.CurWaku = 3;
    d.CurPage = 2;
    TextItem& a = AddText(d, 3, "TY", 1, 1, 2, "2");
    a.X = 100;
    a.Y = 200;
    a.ScheduleNo = 4;
    AddText(d, 3, "TO", 2, 1);
    AddText(d, 3, "TO", 1, 1).Text = "second";
    LineItem& l = AddLine(d, 1, "L2", 1, 1);
    l.X = 10;
    l.dX = 300;
    l.dY = -40;
    l.RowList = "1,2,";
    AddEntry(d, 1, 1);
    AddEntry(d, 2, 1);
    AddKekka(d, 1, 2, 5);

    // Positions move by +1000 across and -50 down, so the TY text at (100, 200) lands at (1100,
    // 150).
    Waku_CopyTexts(d, d.ToItem, 1, d.Counts.KindCounts[3], 1000, -50);
    // Only X and Y shift for a line; its dX and dY are relative lengths and stay as they are,
    // along with its row list.
    Waku_CopyLines(d, d.LnItem, 1, d.Counts.LineCounts[1], 1000, -50);
    Waku_CopyEntries(d, d.EntryList, 1, d.Counts.EntryCount);
    Waku_CopyKekka(d, d.KekkaList, 1, d.Counts.KekkaCount);

    ASSERT_EQ(d.Counts.KindCounts[3], 5);
    EXPECT_TRUE(NumberedInOrder(d.ToItem, 5));
    const TextItem& c = d.ToItem[4];
    EXPECT_EQ(c.Kind, "TY");
    EXPECT_EQ(c.State, "2");   // copied whatever its state
    EXPECT_EQ(c.Waku, 3);
    EXPECT_EQ(c.Page, 2);
    EXPECT_EQ(c.X, 1100);
    EXPECT_EQ(c.Y, 150);
    EXPECT_EQ(c.Round, 2);
    EXPECT_EQ(c.ScheduleNo, 4);   // the same schedule slot as its source
    EXPECT_EQ(d.ToItem[5].Text, "second");
    EXPECT_EQ(d.ToItem[2].Waku, 2);   // other frames' records stay in place

    ASSERT_EQ(d.Counts.LineCounts[1], 2);
    const LineItem& lc = d.LnItem[2];
    EXPECT_EQ(lc.No, 2);
    EXPECT_EQ(lc.X, 1010);
    EXPECT_EQ(lc.dX, 300);
    EXPECT_EQ(lc.dY, -40);
    EXPECT_EQ(lc.RowList, "1,2,");
    EXPECT_EQ(lc.Page, 2);

    ASSERT_EQ(d.Counts.EntryCount, 3);
    // Entries are renumbered after the existing ones, while the copied result record keeps its No
    // of 5.
    EXPECT_EQ(d.EntryList[3].No, 3);
    EXPECT_EQ(d.EntryList[3].Waku, 3);
    ASSERT_EQ(d.Counts.KekkaCount, 2);
    EXPECT_EQ(d.KekkaList[2].Waku, 3);
    EXPECT_EQ(d.KekkaList[2].No, 5);

    // A frame copied onto itself is duplicated once; an empty source changes nothing.
    d.CurWaku = 2;
    // Frame 2's single TO text is copied once and the copy is not copied again: the count goes
    // from 5 to 6.
    Waku_CopyTexts(d, d.ToItem, 2, d.Counts.KindCounts[3], 0, 0);
    EXPECT_EQ(d.Counts.KindCounts[3], 6);
    Waku_CopyTexts(d, d.TvItem, 1, d.Counts.KindCounts[2], 0, 0);
    EXPECT_EQ(d.Counts.KindCounts[2], 0);
    EXPECT_EQ(d.TvItem.size(), 1u);
}
