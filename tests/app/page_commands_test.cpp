// Pages and zoom: adding, deleting and moving between pages, the page list,
// the move buttons and the zoom checks.
#include "tests/support/StartedShell.h"
#include "app/PageCommands.h"
#include "app/StartUp.h"
#include "model/Document.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adds helpers that append comment and picture items straight into the document's lists without
// going through a command, so the page tests can put items on chosen pages.
struct Started : StartedShell {
    void comment(Integer page, const QString& text)
    {
        // The new item's No is read from KindCounts[6] after List_Append; the deletion test reads
        // the same counter back as the number of CT comments.
        TextItem* t = List_Append(d.CtItem, d.Counts.KindCounts[6]);
        t->No = d.Counts.KindCounts[6];
        t->Kind = "CT";
        t->Page = page;
        t->Text = text;
    }
    void picture(Integer page)
    {
        PictureItem* p = List_Append(d.PicItem, d.Counts.PictureCount);
        p->No = d.Counts.PictureCount;
        // Kinds are two characters with a trailing space, as the picture tests also expect ("W ",
        // "P ").
        p->Kind = "W ";
        p->Page = page;
    }
    // The order is First, Back, Next, Last, so each expectation compares all four buttons at once.
    std::vector<bool> moveButtons() const
    {
        return {s.CmdFirst.Enabled, s.CmdBack.Enabled, s.CmdNext.Enabled, s.CmdLast.Enabled};
    }
};

}   // namespace

TEST(PageCommands, NewPagesGetAFrameAndTheListAndButtonsFollow)
{
    Started t;
    // With a single page, none of the four move buttons is enabled.
    EXPECT_EQ(t.moveButtons(), (std::vector<bool>{false, false, false, false}));
    // Two new pages make three; the current page moves to each newest page, and each new page gets
    // a frame of its own.
    CmdNewPage_Click(t.d, t.s);
    CmdNewPage_Click(t.d, t.s);
    EXPECT_EQ(t.d.Counts.PageCount, 3);
    EXPECT_EQ(t.d.CurPage, 3);
    EXPECT_EQ(t.d.Counts.WakuCount, 3);
    EXPECT_EQ(t.d.Waku[size_t(t.d.CurWaku)].Page, 3);
    EXPECT_EQ(t.s.CmbPageItems, (QStringList{"1/3", "2/3", "3/3"}));
    EXPECT_EQ(t.s.CmbPageText, "3/3");
    // On the last page, only First and Back are enabled.
    EXPECT_EQ(t.moveButtons(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(t.s.Enabled);

    // Moving to a page also switches the current frame to that page's frame.
    CmdFirst_Click(t.d, t.s);
    EXPECT_EQ(t.d.CurPage, 1);
    EXPECT_EQ(t.d.Waku[size_t(t.d.CurWaku)].Page, 1);
    EXPECT_EQ(t.moveButtons(), (std::vector<bool>{false, false, true, true}));
    CmdNext_Click(t.d, t.s);
    EXPECT_EQ(t.d.CurPage, 2);
    EXPECT_EQ(t.s.CmbPageText, "2/3");
    // On a middle page, all four buttons are enabled.
    EXPECT_EQ(t.moveButtons(), (std::vector<bool>{true, true, true, true}));
    CmdLast_Click(t.d, t.s);
    // Next on the last page stays on page 3 instead of going past it.
    CmdNext_Click(t.d, t.s);   // beyond the last page lands on the last
    EXPECT_EQ(t.d.CurPage, 3);
    CmdBack_Click(t.d, t.s);
    EXPECT_EQ(t.d.CurPage, 2);
}

TEST(PageCommands, ThePageListMovesOnlyToAnotherNumberedPage)
{
    Started t;
    CmdNewPage_Click(t.d, t.s);
    CmdFirst_Click(t.d, t.s);
    int redraws = 0;
    // The hook counts redraws, so the test can show that a refused choice does nothing.
    t.d.Hooks.Page_Redraw = [&] { ++redraws; };
    // "1/2" is the page already shown and "x/2" has no number, so neither choice moves or redraws.
    CmbPage_Click(t.d, t.s, "1/2");
    CmbPage_Click(t.d, t.s, "x/2");
    EXPECT_EQ(redraws, 0);
    CmbPage_Click(t.d, t.s, "2/2");
    EXPECT_EQ(t.d.CurPage, 2);
    EXPECT_EQ(redraws, 1);
}

TEST(PageCommands, DeletingAMiddlePageMovesTheLaterPageUp)
{
    Started t;
    CmdNewPage_Click(t.d, t.s);
    CmdNewPage_Click(t.d, t.s);
    t.comment(2, "two");
    t.comment(3, "three");
    t.picture(2);
    t.picture(3);
    // Holds the current frame, which belongs to page 3, to follow it through the deletion.
    const Integer frame3 = t.d.CurWaku;
    ASSERT_EQ(t.d.Waku[size_t(frame3)].Page, 3);
    // A copy source and a copy selection are set so the test can show that deleting a page clears
    // both.
    t.d.PageCopySource = 2;
    t.d.Canvas.CopyMode = "CT";   // "three", which moves up in its list
    t.d.Canvas.CopyIdx = 2;
    CmbPage_Click(t.d, t.s, "2/3");
    // Page 2 is deleted: its comment "two" and its picture go, and page 3's items and frame move
    // up to page 2.
    CmdPageDelete_Click(t.d, t.s);
    const Document& d = t.d;
    EXPECT_TRUE(d.Canvas.CopyMode.isEmpty());
    EXPECT_EQ(d.Canvas.CopyIdx, 0);
    EXPECT_EQ(d.Counts.PageCount, 2);
    EXPECT_EQ(t.s.CmbPageItems, (QStringList{"1/2", "2/2"}));
    // The page shown afterwards is number 2, which is the former page 3.
    EXPECT_EQ(d.CurPage, 2);
    EXPECT_EQ(d.PageCopySource, 0);
    EXPECT_EQ(d.Counts.WakuCount, 2);
    EXPECT_EQ(d.Waku[2].Page, 2);   // the frame of page 3
    EXPECT_EQ(d.CurWaku, 2);
    // The CT list is compacted: "three" moves from slot 2 to slot 1, and its Page drops from 3 to
    // 2.
    ASSERT_EQ(d.Counts.KindCounts[6], 1);
    EXPECT_EQ(d.CtItem[1].Text, "three");
    EXPECT_EQ(d.CtItem[1].Page, 2);
    ASSERT_EQ(d.Counts.PictureCount, 1);
    EXPECT_EQ(d.PicItem[1].Page, 2);
    // Modified is -1 after any change the tests make through a command.
    EXPECT_EQ(d.Modified, -1);
}

TEST(PageCommands, DeletingTheOnlyPageStartsAfreshWithoutAPath)
{
    Started t;
    t.picture(1);
    t.d.Sv.FilePath[1] = "/tmp/a.tmt";
    t.d.ShareResultPath = "/tmp/a.dat1";
    t.s.Caption = "a";
    // Deleting the only page gives a fresh single page with one frame and no pictures, and it
    // clears both file paths.
    CmdPageDelete_Click(t.d, t.s);
    EXPECT_EQ(t.d.Counts.PageCount, 1);
    EXPECT_EQ(t.d.Counts.WakuCount, 1);
    EXPECT_EQ(t.d.CurWaku, 1);
    EXPECT_EQ(t.d.Counts.PictureCount, 0);
    EXPECT_EQ(t.d.Sv.FilePath[1], "");
    EXPECT_EQ(t.d.ShareResultPath, "");
    // The window caption is kept although the paths are cleared.
    EXPECT_EQ(t.s.Caption, "a");
    EXPECT_EQ(t.s.CmbPageItems, QStringList{"1/1"});
}

TEST(PageCommands, ZoomChecksOneItemAndResizesTheView)
{
    Started t;
    Rate_Click(t.d, t.s, 150);
    EXPECT_EQ(t.d.Counts.Zoom, 150);
    // RateChecked is indexed by zoom / 25, so 150 checks item 6, and every other listed rate must
    // be unchecked.
    for (int v : RateList) EXPECT_EQ(t.s.RateChecked[size_t(v / 25)], v == 150) << v;
    // Scale is the zoom as a fraction: 150 gives 1.5.
    EXPECT_DOUBLE_EQ(t.d.View.Scale, 1.5);
    EXPECT_EQ(t.d.Modified, -1);
}
