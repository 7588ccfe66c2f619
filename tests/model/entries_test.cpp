/*
 * Tests how entries are made and placed. Entries_Create builds a seed-ordered list with byes.
 * Entries_Distribute spreads entries over a block table of page, block and side. Entries_Store
 * writes a frame group's entries into the document, and BlockTable_Build runs these steps for one
 * frame. The frame list queries come last.
 */
#include "FrameFixture.h"
#include "model/Entries.h"

#include <gtest/gtest.h>

using namespace fx;

namespace {

// Builds a WakuRec for frame 1 with the given entry count, block layout, page count and priority.
WakuRec Frame(Integer entries, Integer across, Integer down, Integer pages, const QString& priority = "0")
{
    WakuRec w;
    w.No = 1;
    w.EntryCount = entries;
    w.BlocksAcross = across;
    w.BlocksDown = down;
    w.Pages = pages;
    w.Priority = priority;
    return w;
}

// Collects LineSteps from slot 1 onward, skipping the unused slot 0.
std::vector<int> Steps(const std::vector<EntryRec>& l)
{
    std::vector<int> s;
    for (size_t i = 1; i < l.size(); ++i) s.push_back(l[i].LineSteps);
    return s;
}

}   // namespace

TEST(EntriesCreate, SeedOrderWithByesForTheBestSeeds)
{
    std::vector<EntryRec> list;
    Integer base = 0, byes = 0;
    WakuRec w = Frame(6, 1, 1, 1);
    w.No = 4;
    ASSERT_TRUE(Entries_Create(6, list, base, byes, w));
    // Six entries give base 4 and two byes, the 8 − 6 empty slots of an eight-slot bracket.
    EXPECT_EQ(base, 4);
    EXPECT_EQ(byes, 2);
    ASSERT_EQ(list.size(), 7u);
    // Seeds by row: 1, 5, 4, 3, 6, 2; seeds 1 and 2 (rows 1 and 6) have the byes.
    EXPECT_EQ(Steps(list), (std::vector<int>{2, 1, 1, 1, 1, 2}));
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(list[size_t(r)].No, r);
        EXPECT_EQ(list[size_t(r)].Row, r);
        // Every entry takes the frame number 4 from w.No.
        EXPECT_EQ(list[size_t(r)].Waku, 4);
    }

    // Zero entries leave only slot 0.
    ASSERT_TRUE(Entries_Create(0, list, base, byes, w));
    EXPECT_EQ(list.size(), 1u);
    ASSERT_TRUE(Entries_Create(1, list, base, byes, w));
    EXPECT_EQ(Steps(list), std::vector<int>{1});

    // More than a bracket can hold: refused, nothing changed.
    base = 7;
    EXPECT_FALSE(Entries_Create(2049, list, base, byes, w));
    // After the refusal the list still holds the one entry from the previous call.
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(base, 7);
}

TEST(EntriesDistribute, OneBlockOfEight)
{
    BlockTableT table;
    std::vector<EntryRec> list;
    // Mode 2 computes the step counts itself. Mode 1, used further down, keeps the caller's step
    // counts.
    ASSERT_TRUE(Entries_Distribute(Frame(8, 1, 1, 1), table, list, 2));
    // Get takes page, block across and side. A one-sided frame puts all eight entries on side 1.
    EXPECT_EQ(table.Get(1, 1, 1), 8);
    EXPECT_EQ(table.UBound(0), 1);
    EXPECT_EQ(Steps(list), std::vector<int>(8, 1));
    for (int m = 1; m <= 8; ++m) EXPECT_EQ(list[size_t(m)].Row, m);
}

TEST(EntriesDistribute, SixEntriesFillEightSlotsOfOneBlock)
{
    BlockTableT table;
    std::vector<EntryRec> list;
    ASSERT_TRUE(Entries_Distribute(Frame(6, 1, 1, 1), table, list, 2));
    EXPECT_EQ(table.Get(1, 1, 1), 6);
    // The right side of a one-sided frame stays at 0.
    EXPECT_EQ(table.Get(1, 1, 2), 0);
    EXPECT_EQ(list[1].LineSteps, 2);   // seed 1
    EXPECT_EQ(list[6].LineSteps, 2);   // seed 2
}

TEST(EntriesDistribute, TwelveEntriesOverTwoPagesOfATwoSidedFrame)
{
    BlockTableT table;
    std::vector<EntryRec> list;
    ASSERT_TRUE(Entries_Distribute(Frame(12, 1, 2, 2), table, list, 2));
    // Capacity 4 slots: page 1 left, page 1 right, page 2 left, page 2 right.
    EXPECT_EQ(table.Get(1, 1, 1), 3);
    EXPECT_EQ(table.Get(1, 1, 2), 3);
    EXPECT_EQ(table.Get(2, 1, 1), 3);
    EXPECT_EQ(table.Get(2, 1, 2), 3);
    // In the distributed list, the Waku field carries the entry's page number, and Row restarts on
    // each page.
    const int pages[] = {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2};
    const int rows[] = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(list[size_t(m)].Waku, pages[m]) << m;
        EXPECT_EQ(list[size_t(m)].Row, rows[m]) << m;
        EXPECT_EQ(list[size_t(m)].No, m);
    }
}

TEST(EntriesDistribute, BaseBelowTheBlockCountGivesOneEntryPerBlock)
{
    BlockTableT table;
    std::vector<EntryRec> list;
    // 15 entries (base 8) over 4 blocks across on 3 pages: capacity 0, so each
    // entry closes its block, and the three beyond the last page go uncounted.
    ASSERT_TRUE(Entries_Distribute(Frame(15, 4, 1, 3), table, list, 2));
    int total = 0;
    for (int p = 1; p <= 3; ++p)
        for (int pair = 1; pair <= 4; ++pair) {
            EXPECT_EQ(table.Get(p, pair, 1), 1);
            total += table.Get(p, pair, 1);
        }
    EXPECT_EQ(total, 12);
    // Entry 13, past the third page, is given page 4.
    EXPECT_EQ(list[13].Waku, 4);
}

TEST(EntriesDistribute, RedrawKeepsTheCallersStepCounts)
{
    BlockTableT table;
    std::vector<EntryRec> list(5);
    for (int m = 1; m <= 4; ++m) {
        list[size_t(m)].LineSteps = 2;
        // The numbers of 40 are overwritten with 1..4, while the names stay with their records.
        list[size_t(m)].No = 40;
        list[size_t(m)].Name = "n" + QString::number(m);
    }
    ASSERT_TRUE(Entries_Distribute(Frame(4, 1, 1, 1), table, list, 1));
    EXPECT_EQ(Steps(list), std::vector<int>(4, 2));
    // Two byes fill the four slots: records 3 and 4 open page 2.
    EXPECT_EQ(list[3].No, 3);
    EXPECT_EQ(list[3].Waku, 2);
    EXPECT_EQ(list[3].Row, 1);
    EXPECT_EQ(list[3].Name, "n3");

    // Mode 2 sets the step counts back to 1.
    ASSERT_TRUE(Entries_Distribute(Frame(4, 1, 1, 1), table, list, 2));
    EXPECT_EQ(Steps(list), std::vector<int>(4, 1));

    // 3000 entries are refused and the list is left as it was.
    EXPECT_FALSE(Entries_Distribute(Frame(3000, 1, 1, 1), table, list, 2));
    EXPECT_EQ(list.size(), 5u);
}

TEST(EntriesStore, ReplacesTheGroupsRecordsBlockByBlock)
{
    Document d;
    for (int i = 0; i < 4; ++i) AddWaku(d, 1, 2);
    AddEntry(d, 1, 1);
    AddEntry(d, 2, 1);
    AddEntry(d, 3, 1);
    AddEntry(d, 4, 1).Name = "kept";
    BlockTableT work;
    // The bounds are pages up to 2, blocks up to 8 and sides up to 2.
    work.Redim({2, 8, 2});
    // Set takes the value first. Page 1 holds 2 + 1 entries on its two sides, and page 2's block 2
    // holds 1.
    work.Set(2, 1, 1, 1);
    work.Set(1, 1, 1, 2);
    work.Set(1, 2, 2, 1);
    BlockTable_SetWaku(d, work, 2);
    std::vector<EntryRec> list(5);
    for (int j = 1; j <= 4; ++j) list[size_t(j)].LineSteps = Integer(j);

    // Old frames 2..3 lose their records. Page 1's three entries become frame 2's rows 1..3, and
    // page 2's entry becomes frame 3's row 1. That gives 6 − 2 + 4 − 2... in numbers: 4 − 2 + 4 =
    // 6 records.
    Entries_Store(d, list, 2, 3, 3);
    ASSERT_EQ(d.Counts.EntryCount, 6);
    EXPECT_EQ(d.EntryList[1].Waku, 1);
    EXPECT_EQ(d.EntryList[2].Waku, 4);   // frames after the group stay, in front
    EXPECT_EQ(d.EntryList[2].No, 4);     // unchanged, number included
    EXPECT_EQ(d.EntryList[2].Name, "kept");
    const int frames[] = {2, 2, 2, 3};
    const int rows[] = {1, 2, 3, 1};
    for (int i = 0; i < 4; ++i) {
        const EntryRec& e = d.EntryList[size_t(3 + i)];
        EXPECT_EQ(e.No, 3 + i);
        EXPECT_EQ(e.Waku, frames[i]);
        EXPECT_EQ(e.Row, rows[i]);
        EXPECT_EQ(e.LineSteps, i + 1);
    }

    // The group shrinks from frames 2..4 to 2..2: frame 4's records go.
    Entries_Store(d, list, 2, 4, 2);
    EXPECT_EQ(d.Counts.EntryCount, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_NE(d.EntryList[size_t(i)].Waku, 4);

    Document empty;
    empty.EntryList.resize(2);
    empty.Counts.EntryCount = 1;
    Entries_Store(empty, list, 1, 1, 1);   // no block table: nothing happens
    EXPECT_EQ(empty.Counts.EntryCount, 1);
}

TEST(BlockTableBuild, ClearsDistributesAndStores)
{
    Document d;
    AddWaku(d, 1, 6);
    AddWaku(d, 1, 3);
    AddText(d, 1, "NN", 1, 1);
    AddText(d, 1, "NN", 2, 1);
    AddKekka(d, 1, 1);
    AddEntry(d, 1, 1);
    std::vector<EntryRec> list;
    BlockTableT table;
    BlockTable_Build(d, d.Waku[1], 1, 1, 1, list, table, true);
    // Frame 1's NN name is cleared, and frame 2's remains.
    EXPECT_EQ(d.Counts.KindCounts[1], 1);
    EXPECT_EQ(d.NameItem[1].Waku, 2);
    EXPECT_EQ(d.Counts.KekkaCount, 1);
    EXPECT_EQ(d.BlockTable.Get(1, 1, 1), 6);
    // BlockRows picks up the six entries stored for the first block.
    EXPECT_EQ(d.BlockRows[1], 6);
    ASSERT_EQ(d.Counts.EntryCount, 6);
    // In the six-entry bracket, seeds 1 and 2 carry the byes.
    EXPECT_EQ(d.EntryList[1].LineSteps, 2);
    EXPECT_EQ(d.EntryList[6].LineSteps, 2);
}

TEST(FrameLists, EntriesAndGroups)
{
    Document d;
    AddWaku(d, 1, 4);
    AddWaku(d, 1, 0);
    // Frame 3 is marked deleted with state "2".
    AddWaku(d, 2, 4, "2");
    AddWaku(d, 2, 4);
    d.Waku[1].GroupId = 3;
    d.Waku[3].GroupId = 3;
    d.Waku[4].GroupId = 3;
    d.Waku[2].GroupId = 9;
    d.Waku[3].GroupId = 12;
    // Frame 2, which has no entries, is left out, while deleted frame 3 is still listed.
    EXPECT_EQ(WakuList_WithEntries(d, 1, 4), "1,3,4");
    EXPECT_EQ(WakuList_WithEntries(d, 5, 3), "");
    // Frame 3's group was changed to 12, so group 3 now holds frames 1 and 4.
    EXPECT_EQ(WakuGroup_List(d, 3), "1,4");
    EXPECT_EQ(WakuGroup_Max(d), 9);   // deleted frame 3's 12 does not count
    for (int i = 1; i <= 4; ++i) d.Waku[size_t(i)].State = "2";
    // Once every frame is deleted, the highest group is 0.
    EXPECT_EQ(WakuGroup_Max(d), 0);
}
