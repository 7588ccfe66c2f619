// The frame-group rebuild: frames opened and closed after the group, and the
// frames behind it renumbered with what names them.
#include "bracket/WakuGroupRebuild.h"

#include "model/DocDefaults.h"
#include "model/WakuNew.h"

#include <gtest/gtest.h>

namespace {

// Two frames, one per page; frame 2 is in group 7 and owns a comment on page 2, so renumbering can
// be seen in both.
struct Doc {
    Document d;
    Doc()
    {
        Doc_InitDefaults(d);
        d.View.Shape1 = {850, 850, 10204, 15136};
        for (int p = 1; p <= 2; ++p) {
            Integer f = 0;
            d.CurPage = Integer(p);
            Waku_Add(d, Integer(p), f);
        }
        // The highest group id is 7, so the rebuilt group receives 8.
        d.Waku[2].GroupId = 7;
        TextItem* c = List_Append(d.CtItem, d.Counts.KindCounts[6]);
        c->Kind = "CT";
        c->Waku = 2;
        c->Page = 2;
    }
};

BlockTableT PerPage(std::initializer_list<int> perPage)
{
    BlockTableT t;
    // Dimensions are the page count, 8 and 2; each page's entry count is stored at (page, 1, 1).
    t.Redim({int(perPage.size()), 8, 2});
    int p = 0;
    for (int n : perPage) t.Set(Integer(n), ++p, 1, 1);
    return t;
}

}   // namespace

TEST(WakuGroupRebuild, GrowingOpensFramesAndRenumbersTheFramesBehind)
{
    Doc t;
    ASSERT_EQ(t.d.Counts.WakuCount, 2);
    WakuRec work = t.d.Waku[1];
    work.Pages = 3;
    // The work copy spans three pages of 10, 10 and 12 entries; the group's frames become 1–3, and
    // the old frame 2 moves to 4 with its comment following.
    WakuGroup_Rebuild(t.d, work, PerPage({10, 10, 12}), 1, 1, 3);
    ASSERT_EQ(t.d.Counts.WakuCount, 4);
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(t.d.Waku[size_t(f)].No, f);
        EXPECT_EQ(t.d.Waku[size_t(f)].Page, f);
        EXPECT_EQ(t.d.Waku[size_t(f)].GroupId, 8);   // a new group: the highest id + 1
    }
    EXPECT_EQ(t.d.Waku[3].EntryCount, 12);
    // The third frame's entries start after the 10 + 10 before it: 21.
    EXPECT_EQ(t.d.Waku[3].FirstEntry, 21);
    EXPECT_FLOAT_EQ(t.d.Waku[2].Width, 10204);
    EXPECT_EQ(t.d.Waku[4].No, 4);
    EXPECT_EQ(t.d.Waku[4].GroupId, 7);
    EXPECT_EQ(t.d.CtItem[1].Waku, 4);

    // Shrinking closes the positions again.
    work = t.d.Waku[1];
    // A single page of 32 closes frames 2 and 3, and the group-7 frame and its comment return to
    // number 2.
    WakuGroup_Rebuild(t.d, work, PerPage({32}), 1, 3, 1);
    ASSERT_EQ(t.d.Counts.WakuCount, 2);
    EXPECT_EQ(t.d.Waku[1].EntryCount, 32);
    EXPECT_EQ(t.d.Waku[2].GroupId, 7);
    EXPECT_EQ(t.d.CtItem[1].Waku, 2);
}
