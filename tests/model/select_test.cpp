/*
 * Checks frame selection and selection entries. The hit tests pick a frame on the current page
 * from a point and select it. Waku_Select sets the maximum round, copies category fonts, shows the
 * frame marker and fires the Form_Change_by_Waku hook. The Sel_ builders copy a text, line or
 * picture into a SelEntry. HookLog counts form changes and records tool-window refresh codes, so
 * each test can tell which side effects ran.
 */
#include "FrameFixture.h"
#include "model/Select.h"

#include <gtest/gtest.h>

using namespace fx;

namespace {

struct HookLog {
    int formChanges = 0;
    QStringList refreshes;
    // The hooks capture this, so the log must outlive every hook call on the document it was
    // installed on.
    void Install(Document& d)
    {
        d.Hooks.Form_Change_by_Waku = [this] { ++formChanges; };
        d.Hooks.ToolWins_Refresh = [this](const QString& c) { refreshes << c; };
    }
};

// Frames 1 and 2 overlap on page 1 (1000..3000 x 1000..2000 and 2000..4000 x
// 1500..2500); frame 3 is hidden, frame 4 lies on page 2.
Document Overlapping()
{
    Document d;
    for (int i = 0; i < 4; ++i) AddWaku(d, 1);
    // Every placed frame is 2000 by 1000. Frames 3 and 4 are then enlarged to 9000, so any miss on
    // page 1 shows that hidden frames and other-page frames are ignored.
    auto place = [&](int f, Single x, Single y) {
        d.Waku[size_t(f)].X = x;
        d.Waku[size_t(f)].Y = y;
        d.Waku[size_t(f)].Width = 2000;
        d.Waku[size_t(f)].Height = 1000;
    };
    place(1, 1000, 1000);
    place(2, 2000, 1500);
    place(3, 0, 0);
    place(4, 0, 0);
    d.Waku[3].State = "1";
    d.Waku[3].Width = d.Waku[3].Height = 9000;
    d.Waku[4].Page = 2;
    d.Waku[4].Width = d.Waku[4].Height = 9000;
    d.CurPage = 1;
    return d;
}

}   // namespace

TEST(WakuHitTest, HighestShownFrameOfThePageWinsBordersIncluded)
{
    struct Case {
        Single x, y;
        bool hit;
        Integer frame;
    };
    const Case cases[] = {
        {2500, 1800, true, 2},                          // both frames: the higher number wins
        {1500, 1200, true, 1}, {3000, 2000, true, 2},   // right and bottom borders of frame 1, inside 2
        {1000, 2000, true, 1},                          // bottom-left corner exactly
        {999, 1500, false, 0}, {500, 500, false, 0},    // only the hidden frame and the other page's frame
    };
    // A hit copies the point into CurElem, refreshes tool window "W" once, fires one form change
    // and shows the marker at the frame's X with border 0xFF0000.
    for (const Case& c : cases) {
        Document d = Overlapping();
        HookLog log;
        log.Install(d);
        EXPECT_EQ(Waku_HitTest(d, c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(d.CurWaku, c.frame) << c.x << "," << c.y;
        if (c.hit) {
            EXPECT_EQ(d.CurElem.X, c.x);
            EXPECT_EQ(d.CurElem.Y, c.y);
            EXPECT_EQ(log.refreshes, QStringList{"W"});
            EXPECT_EQ(log.formChanges, 1);
            EXPECT_TRUE(d.View.WakuMarker.Visible);
            EXPECT_EQ(d.View.WakuMarker.Left, d.Waku[size_t(c.frame)].X);
            EXPECT_EQ(d.View.WakuMarker.BorderColor, 0xFF0000);
        }
    }
}

TEST(WakuHitTest, AlreadyCurrentFrameIsHitButNotSelectedAgain)
{
    Document d = Overlapping();
    // Selecting frame 1 first makes the later hit land on the current frame.
    Waku_Select(d, 1);
    HookLog log;
    log.Install(d);
    d.View.WakuMarker.Left = -1;
    // A hit on the current frame returns true and updates CurElem, but it neither moves the marker
    // nor fires a hook; PrevWaku ends as 1.
    EXPECT_TRUE(Waku_HitTest(d, 1100, 1100));
    EXPECT_EQ(d.PrevWaku, 1);
    EXPECT_EQ(d.View.WakuMarker.Left, -1);   // no marker move
    EXPECT_EQ(log.formChanges, 0);
    EXPECT_TRUE(log.refreshes.isEmpty());
    EXPECT_EQ(d.CurElem.X, 1100);
    EXPECT_FALSE(Waku_Select(d, 1));
}

TEST(WakuEdgeHitTest, BandOfOneMillimetreAroundTheBorder)
{
    struct Case {
        Single x, y;
        bool hit;
    };
    // Outside a border the band reaches 56 units and not 57, as 944 and 943 against x 1000 show.
    // Inside, 50 below the top hits and 100 below misses.
    const Case cases[] = {
        {950, 950, true},      // 50 left of and above the top-left corner
        {943, 1500, false},    // 57 left of the left border, level with the middle
        {944, 1500, true},     // 56 left of it
        {2000, 1050, true},    // 50 below the top border
        {2000, 1100, false},   // inside, clear of every border of frame 1
        {3056, 1200, true},    // right border band
        {2000, 2056, true},    // bottom border band of frame 1
    };
    for (const Case& c : cases) {
        Document d = Overlapping();
        // Moving frame 2 to page 3 leaves only frame 1's borders, at x 1000 and 3000 and y 1000
        // and 2000.
        d.Waku[2].Page = 3;   // frame 1 alone
        EXPECT_EQ(Waku_EdgeHitTest(d, c.x, c.y), c.hit) << c.x << "," << c.y;
        // A miss leaves no frame current.
        EXPECT_EQ(d.CurWaku, c.hit ? 1 : 0);
    }
}

TEST(WakuSelect, RoundsFontsAndMenus)
{
    Document d = Overlapping();
    d.Waku[1].RoundsL = 3;
    d.Waku[1].RoundsR = 5;
    d.Waku[2].RoundsL = 4;
    d.Waku[2].RoundsR = 4;
    HookLog log;
    log.Install(d);
    EXPECT_TRUE(Waku_Select(d, 1));
    // CurMaxRound is the larger of RoundsL and RoundsR: 3 and 5 give 5, and 4 and 4 give 4.
    EXPECT_EQ(d.CurMaxRound, 5);
    EXPECT_TRUE(Waku_Select(d, 2));
    EXPECT_EQ(d.CurMaxRound, 4);
    EXPECT_EQ(log.formChanges, 2);
    EXPECT_TRUE(log.refreshes.isEmpty());   // Waku_Select leaves the tool windows alone
    EXPECT_TRUE(d.View.Handles[1].Visible);
}

TEST(CatStyleFromWaku, CopiesTheFontsOfTheFramesOwnTexts)
{
    Document d = Overlapping();
    for (auto& c : d.Counts.CatStyle) c = 9;
    TextItem& name = AddText(d, 1, "NN", 2, 1);
    name.Row = 1;
    name.FontNo = 0;
    AddText(d, 1, "NS", 1, 1).FontNo = 4;            // another frame
    AddText(d, 3, "TO", 2, 1, 0, "1").FontNo = 11;   // hidden
    AddText(d, 3, "TO", 2, 1).FontNo = 12;
    AddText(d, 3, "TY", 2, 1).FontNo = 13;
    AddText(d, 4, "TK", 2, 1).FontNo = 14;
    // NameIndex is sized and filled for the name lookup that selecting frame 2 makes.
    d.NameIndex.Redim({2, 1, 5});
    d.NameIndex.Set(1, 2, 1, 2);
    d.NameIndex.Set(2, 1, 1, 3);
    // Selecting frame 2 copies the fonts of its shown texts: name font 0 into category 2, the
    // shown TO's 12 into 6 (the hidden 11 is passed over) and TK's 14 into 14. Categories with no
    // matching text keep 9.
    Waku_Select(d, 2);
    EXPECT_EQ(d.Counts.CatStyle[2], 0);   // the name font, even 0
    EXPECT_EQ(d.Counts.CatStyle[3], 9);
    EXPECT_EQ(d.Counts.CatStyle[5], 9);   // no score texts: kept
    EXPECT_EQ(d.Counts.CatStyle[6], 12);
    EXPECT_EQ(d.Counts.CatStyle[12], 9);   // TY category never changes here
    EXPECT_EQ(d.Counts.CatStyle[14], 14);

    // Texts_FontOfKind returns the font of the first shown text that matches the kind, or of any
    // kind for "": the hidden 11 is skipped, giving 12. It returns 0 when nothing matches, as for
    // the empty TP list.
    EXPECT_EQ(Texts_FontOfKind(d, d.ToItem, d.Counts.KindCounts[3], "TY"), 13);
    EXPECT_EQ(Texts_FontOfKind(d, d.ToItem, d.Counts.KindCounts[3], ""), 12);
    EXPECT_EQ(Texts_FontOfKind(d, d.TpItem, d.Counts.KindCounts[5], ""), 0);
}

TEST(WakuSelectFirst, FirstShownFrameOfThePage)
{
    Document d = Overlapping();
    HookLog log;
    log.Install(d);
    // Frame 1 is the lowest-numbered shown frame of page 1, and frame 3 is hidden.
    EXPECT_EQ(Waku_SelectFirst(d, 1), 1);
    EXPECT_EQ(log.refreshes, QStringList{"W"});
    EXPECT_EQ(Waku_SelectFirst(d, 2), 4);
    d.View.WakuMarker.Visible = false;
    // Asking again for the current frame shows the marker again without a second refresh.
    EXPECT_EQ(Waku_SelectFirst(d, 2), 4);   // already current: shown again, no refresh
    EXPECT_TRUE(d.View.WakuMarker.Visible);
    EXPECT_EQ(log.refreshes.size(), 2);
    // Page 7 has no frame, so frame 4 stays current and is returned.
    EXPECT_EQ(Waku_SelectFirst(d, 7), 4);   // no frame there: nothing changes
}

TEST(WakuShapeMove, NoFrameSelectsTheFirstOfThePage)
{
    Document d = Overlapping();
    d.View.WakuMarker.Left = 5;
    d.CurPage = 9;
    // With no frame on page 9, CurWaku stays 0 and the marker keeps Left 5 but still gets border
    // 0xFF0000; on page 1 frame 1 is selected and the marker moves to its X of 1000.
    WakuShape_Move(d, 0);
    EXPECT_EQ(d.CurWaku, 0);
    EXPECT_EQ(d.View.WakuMarker.Left, 5);
    EXPECT_EQ(d.View.WakuMarker.BorderColor, 0xFF0000);
    d.CurPage = 1;
    WakuShape_Move(d, 0);
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_EQ(d.View.WakuMarker.Left, 1000);
}

TEST(SelEntries, BuildersAndClear)
{
    Document d;
    d.View.Grp.Left = 100;
    d.View.Grp.Top = 50;
    TextItem t;
    t.Kind = "NN";
    t.Waku = 2;
    t.No = 7;
    t.X = 40;
    t.Y = 10;
    t.W = 300;
    t.H = 200;
    t.Round = 3;
    t.Row = 5;
    SelEntry e;
    // The offsets are the group marker's origin minus the text's position: 100-40 = 60 and 50-10 =
    // 40.
    Sel_FromText(d, t, e);
    EXPECT_EQ(e.Kind, "NN");
    EXPECT_EQ(e.ElemNo, 7);
    EXPECT_EQ(e.OffsetX, 60);
    EXPECT_EQ(e.OffsetY, 40);
    EXPECT_EQ(e.W, 300);
    EXPECT_EQ(e.Round, 3);
    EXPECT_EQ(e.Row, 5);

    LineItem box;
    box.Kind = "BV";
    box.No = 40000;   // wider than the entry's number field: the field keeps 7
    box.dX = 500;
    box.dY = -20;
    box.RowList = "3,4,";
    box.StepCount = 2;
    box.FirstRow = 3;
    // From a line, W and H take dX and dY, Round takes StepCount 2, and RowList and FirstRow are
    // copied.
    Sel_FromLine(d, box, e);
    EXPECT_EQ(e.ElemNo, 7);
    EXPECT_EQ(e.W, 500);
    EXPECT_EQ(e.H, -20);
    EXPECT_EQ(e.RowList, "3,4,");
    EXPECT_EQ(e.Round, 2);
    EXPECT_EQ(e.FirstRow, 3);

    PictureItem p;
    p.Kind = "P ";
    p.No = 2;
    p.W = 10;
    // Among the fields checked, a picture sets only the kind and the number.
    Sel_FromPicture(d, p, e);
    EXPECT_EQ(e.Kind, "P ");
    EXPECT_EQ(e.ElemNo, 2);
    EXPECT_EQ(e.RowList, "3,4,");   // a picture leaves the line fields as they were
    EXPECT_EQ(e.Round, 2);

    d.SelList.resize(3);
    d.SelCount = 2;
    d.View.Unt.resize(3);
    for (auto& u : d.View.Unt) u.Visible = true;
    d.View.Grp.Visible = true;
    d.Canvas.DragMode = "MOT";
    // Sel_Clear shrinks the list to element 0 and hides markers 1 and 2 and the group marker
    // without unloading them. It also clears the drag mode.
    Sel_Clear(d);
    EXPECT_EQ(d.SelCount, 0);
    EXPECT_EQ(d.SelList.size(), 1u);
    EXPECT_FALSE(d.View.Unt[1].Visible);
    EXPECT_FALSE(d.View.Unt[2].Visible);
    EXPECT_EQ(d.View.Unt.size(), 3u);   // markers stay loaded
    EXPECT_FALSE(d.View.Grp.Visible);
    EXPECT_EQ(d.Canvas.DragMode, "");
}
