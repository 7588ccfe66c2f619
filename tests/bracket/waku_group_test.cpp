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

} // namespace

TEST(WakuGroup, EntryCountSumsLiveFramesOfTheGroupAtTheLevel)
{
    Document d;
    addFrame(d, 1, 0, 16);
    addFrame(d, 1, 0, 0);        // a block frame without entries counts as 0
    addFrame(d, 1, 0, 12);
    addFrame(d, 1, 0, 8, "2");   // deleted
    addFrame(d, 2, 0, 32);       // another group
    addFrame(d, 1, 1, 2);        // final
    addFrame(d, 1, 3, 4);        // placement matches
    addFrame(d, 1, 12, 2, "1");  // hidden still counts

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
