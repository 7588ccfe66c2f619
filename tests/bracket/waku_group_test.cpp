#include "bracket/WakuGroup.h"

#include <gtest/gtest.h>

namespace {

void addFrame(Document& d, Integer group, Integer level, Integer entries, const char* state = "0")
{
    WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
    w->No = d.Counts.WakuCount;
    w->GroupId = group;
    w->Level = level;
    w->EntryCount = entries;
    w->State = state;
}

}   // namespace

TEST(WakuGroup, EntryCountSumsLiveFramesOfTheGroupAtTheLevel)
{
    Document d;
    addFrame(d, 1, 0, 16);
    addFrame(d, 1, 0, 0);   // a block frame without entries counts as 0
    addFrame(d, 1, 0, 12);
    addFrame(d, 1, 0, 8, "2");    // deleted
    addFrame(d, 2, 0, 32);        // another group
    addFrame(d, 1, 1, 2);         // final
    addFrame(d, 1, 3, 4);         // placement matches
    addFrame(d, 1, 12, 2, "1");   // hidden still counts

    EXPECT_EQ(WakuGroup_EntryCount(d, 1, 0), 28);
    EXPECT_EQ(WakuGroup_EntryCount(d, 4, 0), 28);   // the asking frame's own state does not matter
    EXPECT_EQ(WakuGroup_EntryCount(d, 1, 1), 2);
    EXPECT_EQ(WakuGroup_EntryCount(d, 1, LevelPlacement), 6);
    EXPECT_EQ(WakuGroup_EntryCount(d, 5, 0), 32);
    EXPECT_EQ(WakuGroup_EntryCount(d, 1, 5), 0);
    // A frame outside the list stands for group 0.
    EXPECT_EQ(WakuGroup_EntryCount(d, 99, 0), 0);
    addFrame(d, 0, 0, 3);
    EXPECT_EQ(WakuGroup_EntryCount(d, 99, 0), 3);
}

namespace {

int addGroupFrame(Document& d, int group, int level, int entries, const QString& state = "0", int page = 1)
{
    WakuRec* w = List_Append(d.Waku, d.Counts.WakuCount);
    w->No = d.Counts.WakuCount;
    w->GroupId = Integer(group);
    w->Level = Integer(level);
    w->EntryCount = Integer(entries);
    w->State = state;
    w->Page = Integer(page);
    return w->No;
}

}   // namespace

TEST(WakuGroup, FindsTheFirstLiveFrameWithEntriesAtALevel)
{
    Document d;
    const int b1 = addGroupFrame(d, 1, 0, 8);
    addGroupFrame(d, 2, 1, 2);   // another group's final
    const int deadFinal = addGroupFrame(d, 1, 1, 2, "2");
    EXPECT_EQ(WakuGroup_Find(d, b1, 1), 0);   // the group's final is deleted
    const int emptyFinal = addGroupFrame(d, 1, 1, 0);
    EXPECT_EQ(WakuGroup_Find(d, b1, 1), 0);         // a final without entries is not found
    EXPECT_EQ(WakuGroup_EntryCount(d, b1, 1), 0);   // ...though it counts, as 0
    const int final1 = addGroupFrame(d, 1, 1, 2);
    EXPECT_EQ(WakuGroup_Find(d, b1, 1), final1);
    EXPECT_EQ(WakuGroup_Find(d, deadFinal, 0), b1);   // frame k's own state does not matter
    EXPECT_EQ(WakuGroup_Find(d, b1, 99), 0);
    const int third = addGroupFrame(d, 1, 3, 2);
    addGroupFrame(d, 1, 5, 2);
    EXPECT_EQ(WakuGroup_Find(d, emptyFinal, 99), third);
    // A frame number outside the list looks for group 0.
    const int orphan = addGroupFrame(d, 0, 0, 4);
    EXPECT_EQ(WakuGroup_Find(d, 99, 0), orphan);
    EXPECT_EQ(WakuGroup_Find(d, 0, 0), orphan);
    EXPECT_EQ(WakuGroup_PageSpan(d, 99), 1);
}

TEST(WakuGroup, PageSpanOfTheBlockFrames)
{
    Document d;
    const int a = addGroupFrame(d, 1, 0, 4, "0", 2);
    addGroupFrame(d, 1, 0, 4, "0", 3);
    addGroupFrame(d, 1, 0, 4, "0", 5);
    addGroupFrame(d, 1, 0, 4, "2", 9);    // deleted: does not widen the span
    addGroupFrame(d, 1, 1, 2, "0", 12);   // a final is not a block frame
    EXPECT_EQ(WakuGroup_PageSpan(d, a), 4);
    Document e;
    const int b = addGroupFrame(e, 1, 0, 0, "0", 2);
    EXPECT_EQ(WakuGroup_PageSpan(e, b), 0);
}
