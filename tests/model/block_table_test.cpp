/*
 * Tests the block table helpers, which keep one plane per frame indexed by pair 0..8 and side
 * 0..2, together with BlockRows, a row count per frame, and the Coords_ helpers that keep
 * d.BracketCoords in step with the frames. fill writes cell values from which the frame and pair
 * can be read back, so planeEquals can follow a plane after frames are moved, copied or deleted.
 * In each fill-based case here BlockRows[f] equals the largest cell of frame f's plane, f × 10 +
 * pairs + 2. Operations that shrink the table drop the planes beyond the new bound, and an empty
 * input leaves the table as it was.
 */
#include "model/BlockTable.h"
#include <gtest/gtest.h>

namespace {
// Frame f's plane gets cells (pair p, side s) = f * 10 + p + s for p <= pairs.
void fill(BlockTableT& t, int f, int pairs)
{
    // Worked: frame 2 with 3 pairs gets cells 23 and 24 for pair 1 up to 25 and 26 for pair 3 side
    // 2... the largest value written is 2 × 10 + 3 + 2 = 25.
    for (int p = 1; p <= pairs; ++p)
        for (int s = 1; s <= 2; ++s) t.Set(Integer(f * 10 + p + s), f, p, s);
}

Document withFrames(int n)
{
    Document d;
    d.Counts.WakuCount = Integer(n);
    d.Waku.resize(size_t(n) + 1);
    // Bounds are {frames, pairs, sides}; frames, pairs and sides all start at index 0.
    d.BlockTable.Redim({n, 8, 2});
    d.BlockRows.assign(size_t(n) + 1, 0);
    return d;
}

bool planeEquals(const BlockTableT& a, int fa, const BlockTableT& b, int fb)
{
    for (int p = 0; p <= 8; ++p)
        for (int s = 0; s <= 2; ++s)
            if (a.Get(fa, p, s) != b.Get(fb, p, s)) return false;
    return true;
}
}   // namespace

TEST(BlockTable, SetWakuStoresPagesAndDropsThoseBeyondTheTable)
{
    Document d = withFrames(4);
    BlockTableT work;
    work.Redim({3, 8, 2});
    for (int j = 1; j <= 3; ++j) fill(work, j, 2);
    // Page j of work goes to frame 4 + j − 1, so only page 1 fits in a table of 4 frames; the
    // table is not grown, and frames before 4 keep their rows.
    BlockTable_SetWaku(d, work, 4);   // the last frame: only page 1 fits
    EXPECT_TRUE(planeEquals(d.BlockTable, 4, work, 1));
    EXPECT_EQ(d.BlockTable.UBound(0), 4);
    EXPECT_EQ(d.BlockRows[4], 14);
    EXPECT_EQ(d.BlockRows[3], 0);

    BlockTable_SetWaku(d, work, 2);
    EXPECT_TRUE(planeEquals(d.BlockTable, 2, work, 1));
    EXPECT_TRUE(planeEquals(d.BlockTable, 3, work, 2));
    EXPECT_TRUE(planeEquals(d.BlockTable, 4, work, 3));
    EXPECT_EQ(d.BlockRows[2], 14);
    EXPECT_EQ(d.BlockRows[3], 24);
    EXPECT_EQ(d.BlockRows[4], 34);

    BlockTableT empty;
    const BlockTableT before = d.BlockTable;
    // A work table with no dimensions leaves every plane and row count unchanged.
    BlockTable_SetWaku(d, empty, 1);
    EXPECT_EQ(d.BlockTable, before);
}

TEST(BlockTable, CopyWakuGrowsShrinksAndCopies)
{
    Document d = withFrames(3);
    fill(d.BlockTable, 1, 4);
    fill(d.BlockTable, 3, 1);
    // Appending copies from frame 0, which holds no data, so the new plane is empty; the rows of
    // the other frames are recounted: 10 + 4 + 2 = 16 and 30 + 1 + 2 = 33.
    BlockTable_CopyWaku(d, 4, 0, d.BlockTable, d.BlockRows);   // a frame appended at the end
    EXPECT_EQ(d.BlockTable.UBound(0), 4);
    ASSERT_EQ(d.BlockRows.size(), 5u);
    EXPECT_EQ(d.BlockRows[4], 0);
    EXPECT_EQ(d.BlockRows[1], 16);
    EXPECT_EQ(d.BlockRows[3], 33);

    BlockTable_CopyWaku(d, 5, 1, d.BlockTable, d.BlockRows);   // paste of frame 1
    EXPECT_TRUE(planeEquals(d.BlockTable, 5, d.BlockTable, 1));
    EXPECT_EQ(d.BlockRows[5], 16);

    // When the target number is below the source, the table is only cut down to the target, and
    // frame 2's empty plane stays.
    BlockTable_CopyWaku(d, 2, 3, d.BlockTable, d.BlockRows);   // below the source: shrink only
    EXPECT_EQ(d.BlockTable.UBound(0), 2);
    ASSERT_EQ(d.BlockRows.size(), 3u);
    EXPECT_EQ(d.BlockRows[1], 16);
    EXPECT_EQ(d.BlockRows[2], 0);
}

TEST(BlockTable, ResizeKeepsPlanesAndZeroesRows)
{
    Document d = withFrames(3);
    fill(d.BlockTable, 2, 3);
    // Clearing frame 1 also recounts the rows of the other frames, which fills BlockRows[2] with
    // 25 even though frame 1 had no data.
    BlockTable_ClearWaku(d, 1, d.BlockTable, d.BlockRows);
    EXPECT_EQ(d.BlockRows[2], 25);
    // Resize keeps the planes within the new bound but sets every row count to zero.
    BlockTable_Resize(d, 6, d.BlockTable, d.BlockRows);
    EXPECT_EQ(d.BlockTable.UBound(0), 6);
    EXPECT_EQ(d.BlockTable.Get(2, 3, 2), 25);
    EXPECT_EQ(d.BlockRows, std::vector<Integer>(7, 0));
    BlockTable_Resize(d, 1, d.BlockTable, d.BlockRows);
    EXPECT_EQ(d.BlockTable.Get(2, 3, 2), 0);
    EXPECT_EQ(d.BlockRows.size(), 2u);
}

TEST(BlockTable, MoveAndClear)
{
    Document d = withFrames(7);
    fill(d.BlockTable, 5, 2);
    const BlockTableT before = d.BlockTable;
    // The source plane is left as the empty plane 0 and its row count goes to zero after the move.
    BlockTable_MoveWaku(d, 7, 5, d.BlockTable, d.BlockRows);
    EXPECT_TRUE(planeEquals(d.BlockTable, 7, before, 5));
    EXPECT_TRUE(planeEquals(d.BlockTable, 5, before, 0));
    EXPECT_EQ(d.BlockRows[5], 0);
    EXPECT_EQ(d.BlockRows[7], 54);

    BlockTable_MoveWaku(d, 7, 7, d.BlockTable, d.BlockRows);   // onto itself: unchanged
    EXPECT_EQ(d.BlockRows[7], 54);
    EXPECT_TRUE(planeEquals(d.BlockTable, 7, before, 5));

    BlockTable_ClearWaku(d, 7, d.BlockTable, d.BlockRows);
    EXPECT_TRUE(planeEquals(d.BlockTable, 7, before, 0));
    EXPECT_EQ(d.BlockRows[7], 0);
}

TEST(BlockTable, DeleteWakusClosesGaps)
{
    Document d = withFrames(5);
    for (int f = 1; f <= 5; ++f) fill(d.BlockTable, f, f);
    const BlockTableT before = d.BlockTable;
    // The list is comma-separated and may end in a comma; the frames left are 1, 3 and 5, now
    // numbered 1, 2 and 3 with rows 13, 35 and 57.
    BlockTable_DeleteWakus(d, "2,4,", d.BlockTable, d.BlockRows);
    EXPECT_EQ(d.BlockTable.UBound(0), 3);
    EXPECT_TRUE(planeEquals(d.BlockTable, 1, before, 1));
    EXPECT_TRUE(planeEquals(d.BlockTable, 2, before, 3));
    EXPECT_TRUE(planeEquals(d.BlockTable, 3, before, 5));
    EXPECT_EQ(d.BlockRows, (std::vector<Integer>{0, 13, 35, 57}));

    BlockTable_DeleteWakus(d, "", d.BlockTable, d.BlockRows);   // drops nothing
    EXPECT_EQ(d.BlockTable.UBound(0), 3);
    EXPECT_EQ(d.BlockRows[3], 57);
}

namespace {
Document coordsDoc()
{
    Document d;
    d.Counts.WakuCount = 3;
    d.Waku.resize(4);
    // In the resize cases below, the pair bound is the largest BlocksAcross and the level bound is
    // 2 × the largest Waku_RoundCount − 1: frame 2 gives 5 → 9 and frame 1 alone gives 3 + 1 = 4 →
    // 7.
    d.Waku[1].BlocksAcross = 2;
    d.Waku[1].RoundsL = 3;
    d.Waku[2].BlocksAcross = 1;
    d.Waku[2].RoundsL = 5;
    d.Waku[3].BlocksAcross = 4;
    d.Waku[3].RoundsL = 1;
    return d;
}
}   // namespace

TEST(Coords, ResizeFromLargestFrames)
{
    Document d = coordsDoc();
    Coords_Resize(d, 3);
    EXPECT_EQ(d.BracketCoords.UBounds(), (Table<Single, 4>::Bounds{4, 9, 2, 3}));
    d.BracketCoords.Set(1.5f, 2, 9, 1, 2);
    d.BracketCoords.Set(2.5f, 1, 4, 2, 1);
    // Cells inside the smaller bounds keep their values across a resize.
    Coords_Resize(d, 2);   // frame 3 gone: pairs 0..2; frame 2 keeps rounds 5
    EXPECT_EQ(d.BracketCoords.UBounds(), (Table<Single, 4>::Bounds{2, 9, 2, 2}));
    EXPECT_EQ(d.BracketCoords.Get(2, 9, 1, 2), 1.5f);
    EXPECT_EQ(d.BracketCoords.Get(1, 4, 2, 1), 2.5f);
    Coords_Resize(d, 1);   // largest rounds 3: level 9 no longer fits
    EXPECT_EQ(d.BracketCoords.UBounds(), (Table<Single, 4>::Bounds{2, 7, 2, 1}));
    EXPECT_EQ(d.BracketCoords.Get(1, 4, 2, 1), 2.5f);
    Coords_Resize(d, 9);   // frames beyond the list are ignored for the bounds
    EXPECT_EQ(d.BracketCoords.UBounds(), (Table<Single, 4>::Bounds{4, 9, 2, 9}));
}

TEST(Coords, CopyAndDelete)
{
    Document d = coordsDoc();
    Coords_Resize(d, 3);
    d.BracketCoords.Set(7.0f, 0, 0, 0, 1);
    d.BracketCoords.Set(8.0f, 4, 9, 2, 1);
    d.BracketCoords.Set(9.0f, 3, 3, 1, 3);
    const Table<Single, 4> before = d.BracketCoords;
    // Coords_Copy(d, to, from) ignores frame 0 as source or target and any source beyond the frame
    // bound, so these three calls leave the table as it was.
    Coords_Copy(d, 2, 0);
    Coords_Copy(d, 2, 4);
    Coords_Copy(d, 0, 1);
    EXPECT_EQ(d.BracketCoords, before);
    Coords_Copy(d, 2, 1);
    EXPECT_EQ(d.BracketCoords.Get(0, 0, 0, 2), 7.0f);
    EXPECT_EQ(d.BracketCoords.Get(4, 9, 2, 2), 8.0f);

    // Deleting frame 1 shifts every later frame down by one and cuts the frame bound to 2.
    Coords_DeleteWakus(d, "1");
    EXPECT_EQ(d.BracketCoords.UBounds(), (Table<Single, 4>::Bounds{4, 9, 2, 2}));
    EXPECT_EQ(d.BracketCoords.Get(4, 9, 2, 1), 8.0f);   // old frame 2
    EXPECT_EQ(d.BracketCoords.Get(3, 3, 1, 2), 9.0f);   // old frame 3
    EXPECT_EQ(d.BracketCoords.Get(0, 0, 0, 0), 0.0f);

    // Copy to a frame appended after a resize.
    d.Counts.WakuCount = 4;
    d.Waku.resize(5);
    // Coords_CopyWaku reaches frame 3 although the frame bound after the delete was 2.
    Coords_CopyWaku(d, 3, 2);
    EXPECT_EQ(d.BracketCoords.Get(3, 3, 1, 3), 9.0f);
}

TEST(Coords, UndimensionedTableIsLeftAlone)
{
    Document d;
    Coords_Copy(d, 1, 1);
    Coords_DeleteWakus(d, "1");
    EXPECT_TRUE(d.BracketCoords.Empty());
}
