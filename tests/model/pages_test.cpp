/*
 * Checks page bookkeeping on a Document built with the fixture helpers. Pages_RemoveEmpty drops
 * pages that hold no live frame, comment or picture, renumbers later pages and returns an
 * old-to-new map, with Page_InUse deciding which pages count. Waku_SetPage moves one frame with
 * its elements, and the match-number shifts move the rounds of one frame's texts and result
 * records. Each test changes the document, then reads its counts and item fields.
 */
#include "FrameFixture.h"
#include "bracket/PageUse.h"
#include "model/Pages.h"

#include <gtest/gtest.h>

using namespace fx;

TEST(PagesRemoveEmpty, LaterPagesCloseUp)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 3);
    AddWaku(d, 2, 0, "2");   // a deleted frame does not keep page 2
    d.Counts.PageCount = 4;
    AddText(d, 1, "NN", 2, 3);
    AddText(d, 4, "TK", 2, 3);
    AddLine(d, 1, "L1", 2, 3);
    AddPicture(d, 2, 3);
    AddText(d, 6, "CT", 0, 4, 0, "2");   // a deleted comment keeps nothing
    AddText(d, 2, "TV", 3, 2);           // left on page 2 by the deleted frame

    // Page 2 holds only the deleted frame and its TV text, and page 4 only a deleted comment, so
    // both go: page 1 stays, page 3 becomes 2 and the count drops from 4 to 2.
    const PageMap map = Pages_RemoveEmpty(d);
    EXPECT_EQ(d.Counts.PageCount, 2);
    // The map has one entry per old page number from 0 to 4, so old page 3 is looked up directly.
    ASSERT_EQ(map.size(), 5u);
    EXPECT_EQ(map[3], 2);
    EXPECT_EQ(d.Waku[1].Page, 1);
    EXPECT_EQ(d.Waku[2].Page, 2);
    EXPECT_EQ(d.NameItem[1].Page, 2);
    EXPECT_EQ(d.TkItem[1].Page, 2);
    EXPECT_EQ(d.LnItem[1].Page, 2);
    EXPECT_EQ(d.PicItem[1].Page, 2);
    EXPECT_EQ(d.Waku[3].Page, 2);   // its page is gone: the number stays
    // What stayed on a removed page does not appear on the page that took its number.
    EXPECT_EQ(d.TvItem[1].State, "2");
    EXPECT_EQ(d.NameItem[1].State, "0");
}

TEST(PagesRemoveEmpty, EveryPageInUseChangesNothing)
{
    Document d;
    AddWaku(d, 1, 0, "1");   // hidden frames count
    AddText(d, 6, "CT", 0, 2, 0, "1");
    AddPicture(d, 0, 3);
    d.Counts.PageCount = 3;
    // Each page holds a hidden frame, a hidden comment or a live picture with no frame, so nothing
    // is removed and the returned map is empty.
    EXPECT_TRUE(Pages_RemoveEmpty(d).empty());
    EXPECT_EQ(d.Counts.PageCount, 3);
    EXPECT_EQ(d.CtItem[1].Page, 2);
    EXPECT_EQ(d.PicItem[1].Page, 3);
}

TEST(PageInUse, FramesCommentsAndPicturesNotDeleted)
{
    Document d;
    AddWaku(d, 1, 0, "2");
    AddText(d, 1, "NN", 1, 1);
    AddLine(d, 5, "L5", 1, 1);
    // The NN text and the L5 line on page 1 belong to a deleted frame; texts and lines alone do
    // not put a page in use.
    EXPECT_FALSE(Page_InUse(d, 1));
    AddText(d, 6, "CT", 0, 1, 0, "1");
    EXPECT_TRUE(Page_InUse(d, 1));
    AddPicture(d, 0, 2, "2");
    EXPECT_FALSE(Page_InUse(d, 2));
    AddPicture(d, 0, 2);
    EXPECT_TRUE(Page_InUse(d, 2));
}

TEST(WakuSetPage, FrameAndAllItsElementsWhateverTheirState)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 1);
    AddText(d, 1, "NN", 1, 1, 0, "2");
    AddText(d, 4, "TK", 1, 1);
    AddText(d, 1, "NN", 2, 1);
    AddLine(d, 3, "ON", 1, 1, "1");
    AddPicture(d, 1, 1);
    AddText(d, 8, "TG", 1, 1);
    // Frame 1's deleted NN, hidden ON line and picture all move with it, while frame 2's NN stays
    // on page 1.
    Waku_SetPage(d, 1, 3);
    EXPECT_EQ(d.Waku[1].Page, 3);
    EXPECT_EQ(d.NameItem[1].Page, 3);
    EXPECT_EQ(d.TkItem[1].Page, 3);
    EXPECT_EQ(d.OnItem[1].Page, 3);
    EXPECT_EQ(d.PicItem[1].Page, 3);
    EXPECT_EQ(d.NameItem[2].Page, 1);
    EXPECT_EQ(d.TgItem[1].Page, 1);   // page numbers belong to no frame
}

TEST(ShiftMatchNo, RoundsMoveAndTextsOutsideTheFrameAreMarked)
{
    Document d;
    AddWaku(d, 1);
    AddWaku(d, 1);
    d.Waku[1].RoundsL = 3;
    struct Case {
        Integer round, delta, newRound;
        const char* state;
    };
    // With RoundsL 3, a shifted round is kept from 1 up to 4 and marked "2" outside that range:
    // 2-2 gives 0 and 4+1 gives 5, so both are marked.
    const Case cases[] = {
        {2, -2, 0, "2"},
        {4, 1, 5, "2"},   // rounds left + 2
        {3, 1, 4, "0"},   // rounds left + 1 stays
        {2, -1, 1, "0"},
    };
    for (const Case& c : cases) {
        Document e = d;
        AddText(e, 3, "TO", 1, 1, c.round);
        AddText(e, 3, "TO", 2, 1, c.round);
        Texts_ShiftMatchNo(e, e.ToItem, e.Counts.KindCounts[3], 1, c.delta);
        EXPECT_EQ(e.ToItem[1].Round, c.newRound);
        EXPECT_EQ(e.ToItem[1].State, c.state);
        EXPECT_EQ(e.ToItem[2].Round, c.round);   // other frames untouched
        EXPECT_EQ(e.ToItem[2].State, "0");
    }
    AddKekka(d, 1, 1);
    AddKekka(d, 2, 1);
    // Result records are only shifted, not removed or marked: frame 1's round 1 becomes -2 and the
    // count stays 2.
    Kekka_ShiftMatchNo(d.KekkaList, d.Counts.KekkaCount, 1, -3);
    EXPECT_EQ(d.Counts.KekkaCount, 2);
    EXPECT_EQ(d.KekkaList[1].Round, -2);
    EXPECT_EQ(d.KekkaList[2].Round, 1);
}
