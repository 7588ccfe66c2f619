/*
 * Checks frame creation. It covers the printable area that View_SetSize derives, the first frame
 * taking the document's Sv settings and filling that area, and later frames copying the current
 * frame's place and options. It also covers the choice of source frame, the removal of empty
 * frames on the current page and refusal at MaxListCount frames. A4Document builds the shared
 * starting document with a fixed paper size, margins and style indices, then sizes the view.
 */
#include "FrameFixture.h"
#include "model/Select.h"
#include "model/WakuNew.h"
#include "render/ViewSize.h"

#include <gtest/gtest.h>

using namespace fx;

namespace {

// Distinct style indices 1 to 5 let the new-frame tests see which style each frame field takes.
Document A4Document()
{
    Document d;
    d.PageSetup.PaperWidth = 11904;
    d.PageSetup.PaperHeight = 16836;
    // Margins run left, right, top, bottom and scale by 56.7 each: left 15 gives 850.5 and top 20
    // gives 1134. Each axis loses (15 + 10) × 56.7 = 1417.5 or (20 + 5) × 56.7 = 1417.5.
    d.PageSetup.Margins = {15, 10, 20, 5};
    d.Counts.PageCount = 1;
    d.NormalLine.Index = 1;
    d.VicterLine.Index = 2;
    d.NameBoxStyle.Index = 3;
    d.VicterBoxStyle.Index = 4;
    d.BestBoxStyle.Index = 5;
    View_SetSize(d);
    return d;
}

}   // namespace

TEST(ViewSize, PrintableAreaFromTheMargins)
{
    Document d = A4Document();
    EXPECT_FLOAT_EQ(d.View.Shape1.Left, 850.5f);
    EXPECT_FLOAT_EQ(d.View.Shape1.Top, 1134.0f);
    EXPECT_FLOAT_EQ(d.View.Shape1.Width, 11904.0f - 1417.5f);
    EXPECT_FLOAT_EQ(d.View.Shape1.Height, 16836.0f - 1417.5f);
    EXPECT_EQ(d.Counts.Zoom, 100);
}

TEST(WakuNew, FirstFrameTakesTheSettingsAndThePrintableArea)
{
    Document d = A4Document();
    d.Sv.Tnmtype = "1";
    d.Sv.center = 0;
    d.Sv.kinto = 4;
    d.Sv.Kekka = 1011;
    d.Sv.kiken = 0;
    d.Sv.No_haiti = 1;
    d.Sv.VLR = "1";
    QStringList refreshes;
    // Collects each tool window refresh code; the first frame sends none, and a later frame sends
    // "W".
    d.Hooks.ToolWins_Refresh = [&](const QString& c) { refreshes << c; };

    ASSERT_TRUE(Waku_New(d, 1));
    ASSERT_EQ(d.Counts.WakuCount, 1);
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_TRUE(refreshes.isEmpty());
    const WakuRec& w = d.Waku[1];
    EXPECT_EQ(w.No, 1);
    EXPECT_EQ(w.State, "0");
    EXPECT_EQ(w.Page, 1);
    EXPECT_EQ(w.X, d.View.Shape1.Left);
    EXPECT_EQ(w.Y, d.View.Shape1.Top);
    EXPECT_EQ(w.Width, d.View.Shape1.Width);
    EXPECT_EQ(w.Height, d.View.Shape1.Height);
    EXPECT_EQ(w.NoPosition, "1");
    EXPECT_EQ(w.Type, "1");
    EXPECT_EQ(w.BlocksDown, 1);
    EXPECT_EQ(w.BlocksAcross, 1);
    EXPECT_FLOAT_EQ(w.BlockGap, 340.2f);
    EXPECT_EQ(w.PrefixIndex, -1);
    EXPECT_EQ(w.NameSeparator, "・");
    EXPECT_EQ(w.SepAlign, "0");
    EXPECT_EQ(w.Placement, "4");
    EXPECT_EQ(w.ShowDigits, 1011);
    EXPECT_EQ(w.KikenShown, 0);
    EXPECT_EQ(w.StrikeShown, -1);
    EXPECT_EQ(w.NameGap, d.Sv.DName1);
    EXPECT_EQ(w.NameDir, "1");
    EXPECT_EQ(w.BackColor, 0xFFFFFF);
    // The style fields take the indices A4Document set: VicterLine 2, NormalLine 1, NameBoxStyle
    // 3, VicterBoxStyle 4 and BestBoxStyle 5.
    EXPECT_EQ(w.WinLineStyle, 2);
    EXPECT_EQ(w.NormalLineStyle, 1);
    EXPECT_EQ(w.NameBoxStyle, 3);
    EXPECT_EQ(w.WinBoxStyle, 4);
    EXPECT_EQ(w.BestBoxStyle, 5);
    EXPECT_EQ(w.Priority, "0");
    EXPECT_EQ(w.RightToLeft, "1");
    EXPECT_EQ(w.Pages, 1);
    EXPECT_EQ(w.ScheduleShown, -1);
    EXPECT_EQ(d.WakuSchedule[1].Switch, 1);
    EXPECT_EQ(d.WakuSchedule[1].DateLinesShown, 1);
    EXPECT_EQ(d.WakuSchedule[1].PlaceCount, 0);
    // The marker and its handles show on the new frame.
    EXPECT_TRUE(d.View.WakuMarker.Visible);
    EXPECT_EQ(d.View.WakuMarker.Left, w.X);
    EXPECT_EQ(d.View.WakuMarker.BorderColor, 0xFF0000);
    EXPECT_TRUE(d.View.Handles[8].Visible);
    // Handle 8 sits 50 in from the frame's right edge.
    EXPECT_FLOAT_EQ(d.View.Handles[8].Left, w.X + w.Width - 50);
    // Room in the block and coordinate tables.
    EXPECT_EQ(d.BlockTable.UBound(0), 1);
    EXPECT_EQ(d.BlockRows.size(), 2u);
    EXPECT_EQ(d.BracketCoords.UBound(3), 1);
}

TEST(WakuNew, TypeAndSeparatorSettings)
{
    struct Case {
        const char* type;
        Integer center;
        Integer down;
        const char* dir;
        Single gap;
        const char* sep;
    };
    // Type "1" gets name direction "1" and types "2" and "3" get "2". Only type "3" stacks two
    // blocks down. The separator "・" appears only where center is 0, and the gap is 170.1 only in
    // the type "1", center 2 case.
    const Case cases[] = {
        {"3", 0, 2, "2", 56.7f, "・"},
        {"1", 2, 1, "1", 170.1f, ""},
        {"2", 1, 1, "2", 56.7f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Document d = A4Document();
        d.Sv.Tnmtype = c.type;
        d.Sv.center = c.center;
        Waku_New(d, 1);
        const WakuRec& w = d.Waku[1];
        EXPECT_EQ(w.BlocksDown, c.down);
        EXPECT_EQ(w.NameDir, c.dir);
        EXPECT_FLOAT_EQ(w.NameGap, c.gap);
        EXPECT_EQ(w.NameSeparator, c.sep);
    }
}

TEST(WakuNew, LaterFrameCoversTheCurrentFrameAndCopiesItsOptions)
{
    Document d = A4Document();
    // Both frames are on page 1 with 8 entries each, so neither is cleared as empty when frame 3
    // is added.
    AddWaku(d, 1, 8);
    AddWaku(d, 1, 8);
    WakuRec& src = d.Waku[2];
    src.Type = "3";
    src.BlocksDown = 2;
    src.Placement = "2";
    src.NameSeparator = "";
    src.BackColor = 0x123456;
    src.Priority = "";
    src.NameDir = "2";
    d.WakuSchedule[2].PlaceCount = 6;
    QStringList refreshes;
    d.Hooks.ToolWins_Refresh = [&](const QString& c) { refreshes << c; };
    // Selecting frame 2 makes it current, so the new frame takes its position, size and options.
    Waku_Select(d, 2);

    ASSERT_TRUE(Waku_New(d, 1));
    ASSERT_EQ(d.CurWaku, 3);
    const WakuRec& w = d.Waku[3];
    EXPECT_EQ(w.X, src.X);
    EXPECT_EQ(w.Y, src.Y);
    EXPECT_EQ(w.Width, src.Width);
    EXPECT_EQ(w.Height, src.Height);
    EXPECT_EQ(w.Type, "3");
    EXPECT_EQ(w.BlocksDown, 2);
    EXPECT_EQ(w.Placement, "2");
    EXPECT_EQ(w.BackColor, 0x123456);
    // Some fields are not copied. Priority "" comes back as "0", NameDir, NoPosition and
    // PrefixIndex are reset, entries start at 0, and the gap follows DName3 for type "3".
    EXPECT_EQ(w.BestLevel, 3);
    EXPECT_EQ(w.ShowDigits, 111);
    EXPECT_EQ(w.Priority, "0");
    EXPECT_EQ(w.NameGap, d.Sv.DName3);
    EXPECT_EQ(w.NameDir, "");
    EXPECT_EQ(w.NoPosition, "");
    EXPECT_EQ(w.PrefixIndex, 0);
    EXPECT_EQ(w.EntryCount, 0);
    EXPECT_EQ(d.WakuSchedule[3].PlaceCount, 6);
    EXPECT_EQ(refreshes, QStringList{"W"});
}

TEST(WakuNew, SourceIsTheLatestShownOrdinaryFrameOnAnyPage)
{
    Document d = A4Document();
    AddWaku(d, 1, 8);
    d.Waku[1].Placement = "1";
    AddWaku(d, 1, 8);
    d.Waku[2].Placement = "2";
    AddWaku(d, 2, 4);
    d.Waku[3].Placement = "3";
    d.Waku[3].Level = 1;   // a final frame never serves as the source
    // Frame 4 is hidden (state "1") and is skipped as well, which leaves frame 2 as the source.
    AddWaku(d, 2, 4, "1");
    d.Waku[4].Placement = "4";
    d.CurPage = 3;
    Integer f = 0;
    // Waku_Add reports the new frame's index through f.
    ASSERT_TRUE(Waku_Add(d, 3, f));
    EXPECT_EQ(f, 5);
    EXPECT_EQ(d.Waku[5].Placement, "2");
    EXPECT_EQ(d.Waku[5].X, d.View.Shape1.Left);   // alone on page 3

    // Frame 2 now has a Level too, leaving frames 1 and 5 as the ordinary shown frames; the later
    // one is chosen.
    d.Waku[2].Level = 5;
    d.Waku[5].EntryCount = 4;   // keeps frame 5 from being cleared as empty
    d.Waku[5].Placement = "5";
    ASSERT_TRUE(Waku_Add(d, 3, f));
    EXPECT_EQ(d.Waku[6].Placement, "5");   // 5 is the latest ordinary frame

    Document e = A4Document();
    AddWaku(e, 1, 8, "1");
    e.Waku[1].Placement = "7";
    e.Waku[1].Level = 0;
    ASSERT_TRUE(Waku_Add(e, 1, f));
    EXPECT_EQ(e.Waku[2].Placement, "7");   // no qualifying frame: frame 1 whatever its state
}

TEST(WakuNew, EmptyFramesOfTheCurrentPageMakeWay)
{
    Document d = A4Document();
    // The first call's frame has no entries, so the second call removes it before adding.
    Waku_New(d, 1);
    Waku_New(d, 1);   // the empty frame 1 goes: the new frame is frame 1 again
    EXPECT_EQ(d.Counts.WakuCount, 1);
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_EQ(d.Waku[1].X, d.View.Shape1.Left);
    EXPECT_EQ(d.Waku[1].Type, d.Sv.Tnmtype);

    // An empty frame with a live comment stays; one with a deleted comment goes.
    Document e = A4Document();
    AddWaku(e, 1);      // 1: empty, live comment
    AddWaku(e, 1);      // 2: empty, deleted comment
    AddWaku(e, 1, 8);   // 3: entries, current
    AddText(e, 6, "CT", 1, 1);
    AddText(e, 6, "CT", 2, 1, 0, "2");
    Waku_Select(e, 3);
    // The map records how removing empty frames renumbers the frames that remain.
    WakuMap map;
    Integer f = 0;
    // Frame 2 goes because its only comment is deleted, and frame 1 stays for its live comment.
    // Old frame 3 becomes 2, so the new frame is 3 again.
    ASSERT_TRUE(Waku_Add(e, 1, f, &map));
    EXPECT_EQ(e.Counts.WakuCount, 3);
    EXPECT_EQ(f, 3);
    EXPECT_EQ(WakuMap_Apply(map, 3), 2);
    EXPECT_EQ(e.CurWaku, 2);   // the current frame follows its renumbering
    EXPECT_EQ(e.Waku[2].EntryCount, 8);
    EXPECT_EQ(e.Waku[3].X, e.Waku[2].X);   // the marker lay on the current frame
}

TEST(WakuNew, RefusedAtTheFrameLimit)
{
    Document d = A4Document();
    d.Counts.WakuCount = MaxListCount;
    // All MaxListCount frames sit on page 2, so no frame on page 1 can be removed as empty to make
    // room.
    d.Waku.resize(size_t(MaxListCount) + 1);
    d.WakuMetricsList.resize(d.Waku.size());
    d.WakuSchedule.resize(d.Waku.size());
    d.WakuColumnsList.resize(d.Waku.size());
    for (int i = 1; i <= MaxListCount; ++i) {
        d.Waku[size_t(i)].No = Integer(i);
        d.Waku[size_t(i)].Page = 2;
    }
    d.CurWaku = 5;
    Integer f = 9;
    // A refused add sets f to 0 and leaves the frame count and the current frame as they were.
    EXPECT_FALSE(Waku_Add(d, 1, f));
    EXPECT_EQ(f, 0);
    EXPECT_FALSE(Waku_New(d, 1));
    EXPECT_EQ(d.Counts.WakuCount, MaxListCount);
    EXPECT_EQ(d.CurWaku, 5);
}
