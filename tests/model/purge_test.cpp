/*
 * Checks the dropping of deleted items. Items_PurgeDeleted purges some text, line and picture
 * lists and leaves others untouched. Texts_Purge on the TO list also renumbers the schedule
 * numbers of TY texts and compacts the schedule table to the slots still held. Lists are 1-based
 * with a spare element 0 that survives even when every item goes.
 */
#include "FrameFixture.h"
#include "model/Purge.h"
#include "schedule/ScheduleTable.h"

#include <gtest/gtest.h>

using namespace fx;

TEST(ItemsPurgeDeleted, PurgedListsCloseUpAndTheOthersKeepTheirMarks)
{
    Document d;
    // Each text kind gets a deleted, a hidden and a deleted text, so a purged kind ends with one
    // hidden text numbered 1 and an unpurged kind keeps all three.
    for (int k = 1; k <= 10; ++k) {
        AddText(d, k, "XX", 1, 1, 0, "2");
        AddText(d, k, "XX", 1, 1, 0, "1");
        AddText(d, k, "XX", 1, 1, 0, "2");
    }
    // Each line kind gets one live and one deleted line.
    for (int k = 1; k <= 5; ++k) {
        AddLine(d, k, "XX", 1, 1);
        AddLine(d, k, "XX", 1, 1, "2");
    }
    AddPicture(d, 1, 1, "2");
    AddPicture(d, 1, 1).Slot = 4;
    // Text kinds 4, 8 and 10 and line kinds 3 and 5 are left as they are; every other list loses
    // its deleted items.
    Items_PurgeDeleted(d);

    for (int k : {1, 2, 3, 5, 6, 7, 9}) {
        EXPECT_EQ(d.Counts.KindCounts[size_t(k)], 1) << k;
        EXPECT_TRUE(NumberedInOrder(*d.TextList(k), 1)) << k;
        EXPECT_EQ((*d.TextList(k))[1].State, "1");
    }
    for (int k : {4, 8, 10}) EXPECT_EQ(d.Counts.KindCounts[size_t(k)], 3) << k;
    for (int k : {1, 2, 4}) EXPECT_EQ(d.Counts.LineCounts[size_t(k)], 1) << k;
    for (int k : {3, 5}) EXPECT_EQ(d.Counts.LineCounts[size_t(k)], 2) << k;
    ASSERT_EQ(d.Counts.PictureCount, 1);
    // The live picture is renumbered from 2 to 1.
    EXPECT_EQ(d.PicItem[1].No, 1);
    EXPECT_EQ(d.PicItem[1].Slot, 4);   // the picture slot stays as it was
}

TEST(TextsPurge, AllDeletedLeavesAnEmptyList)
{
    Document d;
    AddText(d, 2, "TV", 1, 1, 0, "2");
    AddText(d, 2, "TV", 1, 1, 0, "2");
    Texts_Purge(d, d.TvItem, d.Counts.KindCounts[2]);
    EXPECT_EQ(d.Counts.KindCounts[2], 0);
    // Element 0 stays, so the vector keeps one element with a count of 0; the line and picture
    // purges below do the same on empty lists.
    EXPECT_EQ(d.TvItem.size(), 1u);

    Lines_Purge(d.LnItem, d.Counts.LineCounts[1]);
    EXPECT_EQ(d.LnItem.size(), 1u);
    Pictures_Purge(d);
    EXPECT_EQ(d.PicItem.size(), 1u);
    EXPECT_EQ(d.Counts.PictureCount, 0);
}

TEST(TextsPurge, MatchNumberListCompactsTheScheduleTable)
{
    Document d;
    // Slot s gets TimeNo s and PlaceNo 10+s, so after compaction either field shows which old slot
    // landed where.
    for (int s = 1; s <= 5; ++s) ScheduleTable_Append(d, ScheduleSlot{Integer(s), Integer(10 + s)});
    AddText(d, 3, "TO", 1, 1);
    AddText(d, 3, "TY", 1, 1).ScheduleNo = 5;
    AddText(d, 3, "TY", 1, 1, 0, "2").ScheduleNo = 3;
    AddText(d, 3, "TY", 1, 1).ScheduleNo = 2;
    AddText(d, 3, "TY", 1, 1).ScheduleNo = 9;   // a slot the table does not hold

    // Survivors keep text order (TO, TY 5, TY 2, TY 9), and their schedule numbers become 5→1, 2→2
    // and 9→3; the deleted TY's slot 3 is dropped.
    Texts_Purge(d, d.ToItem, d.Counts.KindCounts[3]);
    ASSERT_EQ(d.Counts.KindCounts[3], 4);
    EXPECT_EQ(d.ToItem[2].ScheduleNo, 1);
    EXPECT_EQ(d.ToItem[3].ScheduleNo, 2);
    EXPECT_EQ(d.ToItem[4].ScheduleNo, 3);
    ASSERT_EQ(d.Counts.ScheduleCount, 3);
    ASSERT_EQ(d.ScheduleTable.size(), 4u);
    // New slot 1 is old slot 5 (TimeNo 5, PlaceNo 15) and slot 2 is old slot 2; number 3 came from
    // a slot the table never had.
    EXPECT_EQ(d.ScheduleTable[1].TimeNo, 5);
    EXPECT_EQ(d.ScheduleTable[1].PlaceNo, 15);
    EXPECT_EQ(d.ScheduleTable[2].TimeNo, 2);
    EXPECT_EQ(ScheduleTable_Get(d, 3), nullptr);   // still no slot
}

TEST(TextsPurge, ScheduleTextsFirstStillCompactTheTable)
{
    Document d;
    ScheduleTable_Append(d, ScheduleSlot{1, 1});
    ScheduleTable_Append(d, ScheduleSlot{2, 2});
    AddText(d, 3, "TY", 1, 1).ScheduleNo = 2;
    AddText(d, 3, "TO", 1, 1, 0, "2");
    // The TY text comes before the deleted TO, and its slot 2 still becomes slot 1.
    Texts_Purge(d, d.ToItem, d.Counts.KindCounts[3]);
    EXPECT_EQ(d.Counts.KindCounts[3], 1);
    EXPECT_EQ(d.ToItem[1].ScheduleNo, 1);
    ASSERT_EQ(d.Counts.ScheduleCount, 1);
    EXPECT_EQ(d.ScheduleTable[1].TimeNo, 2);
}

// A table whose slots the live texts already hold as 1, 2, … in order stays
// as it is; any other is rebuilt.
TEST(TextsPurge, ScheduleTableKeptOnlyWhenNothingMoves)
{
    struct Case {
        // A 0 gives a TY text with no slot; a negative value gives a deleted text that holds the
        // slot of its absolute value.
        std::vector<int> held;   // slot per TY text; a negative slot marks the text deleted
        int tableCount;
        std::vector<int> times;   // TimeNo of slots 1.. afterwards
    };
    const Case cases[] = {
        {{1, 2, 3}, 3, {1, 2, 3}},
        {{1, 0, 2}, 2, {1, 2}},
        {{1, 2}, 3, {1, 2}},       // slot 3 held by nobody: dropped
        {{2, 1}, 2, {2, 1}},       // out of order: renumbered
        {{1, -2, 3}, 3, {1, 3}},   // a deleted text's slot goes
        {{}, 0, {}},
    };
    for (const Case& c : cases) {
        Document d;
        for (int s = 1; s <= c.tableCount; ++s) ScheduleTable_Append(d, ScheduleSlot{Integer(s), Integer(10 + s)});
        for (int s : c.held) AddText(d, 3, "TY", 1, 1, 0, s < 0 ? "2" : "0").ScheduleNo = Integer(s < 0 ? -s : s);
        Texts_Purge(d, d.ToItem, d.Counts.KindCounts[3]);
        const std::string what = ::testing::PrintToString(c.held);
        ASSERT_EQ(d.Counts.ScheduleCount, int(c.times.size())) << what;
        ASSERT_EQ(d.ScheduleTable.size(), c.times.size() + 1) << what;
        // Element 0 of the table carries TimeNo -1 in every case, including the empty one.
        EXPECT_EQ(d.ScheduleTable[0].TimeNo, -1) << what;
        for (size_t k = 0; k < c.times.size(); ++k) {
            EXPECT_EQ(d.ScheduleTable[k + 1].TimeNo, c.times[k]) << what;
            EXPECT_EQ(d.ScheduleTable[k + 1].PlaceNo, 10 + c.times[k]) << what;
        }
        // Each live text with a slot must hold 1, 2, … in text order; for example {1, -2, 3}
        // leaves old slots 1 and 3, renumbered 1 and 2.
        for (int j = 1, k = 0; j <= d.Counts.KindCounts[3]; ++j)
            if (d.ToItem[size_t(j)].ScheduleNo != 0) EXPECT_EQ(d.ToItem[size_t(j)].ScheduleNo, ++k) << what;
    }
}
