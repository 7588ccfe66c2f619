// Rubber-band selection: the band drawn from the press point, the frames or
// the one family of elements it touches turned into a group (asking family by
// family), the alignment items the group allows, the group moved by a drag,
// and the double-click on a line group.
#include "CanvasFixture.h"
#include "TwoRowFrame.h"
#include "../support/ScriptedUi.h"

#include "bracket/BracketLines.h"
#include "canvas/Band.h"
#include "canvas/Drop.h"
#include "canvas/Press.h"
#include "render/Seiretu.h"
#include "canvas/Track.h"
#include "model/Undo.h"
#include "platform/FakeMeasure.h"

class BandTest : public CanvasTest {
protected:
    BandTest() { d.MeasurePic = &measure; }
    ~BandTest() override { Undo_Close(d); }

    // The band from (x, y) by (w, h), shown, and its release.
    bool band(Single x, Single y, Single w, Single h)
    {
        d.View.Grp = {.Left = x, .Top = y, .Width = w, .Height = h, .Visible = true};
        const bool group = Band_Select(d, menus);
        d.View.Grp.Visible = group;   // as the release shows it
        return group;
    }
    TextItem& shown(int list, const char* kind, Single x, Single y, Single w = 300, Single h = 100)
    {
        TextItem& t = text(list, kind, 1, x, y, w, h);
        t.Text = "t";
        return t;
    }
    QStringList kindsTaken() const
    {
        QStringList k;
        for (int i = 1; i <= d.SelCount; ++i) k << d.SelList[size_t(i)].Kind;
        return k;
    }

    FakeMeasure measure;
    CanvasMenus menus;
};

TEST_F(BandTest, TheBandSpansThePressPointAndThePointerWhicheverWayItGoes)
{
    CanvasMenus m;
    用紙_MouseDown(d, m, 1, 0, 5000, 5000);   // empty paper
    ASSERT_EQ(d.Canvas.DragMode, "COT");
    EXPECT_FALSE(用紙_MouseMove(d, 5000, 5000));
    EXPECT_FALSE(d.View.Grp.Visible);
    EXPECT_TRUE(用紙_MouseMove(d, 5500, 5400));
    const ShapeRect& g = d.View.Grp;
    EXPECT_EQ(d.Canvas.DragMode, "MOT");
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(g.BorderColor, 0xFF0000);
    EXPECT_FLOAT_EQ(g.Left, 5000);
    EXPECT_FLOAT_EQ(g.Top, 5000);
    EXPECT_FLOAT_EQ(g.Width, 500);
    EXPECT_FLOAT_EQ(g.Height, 400);
    EXPECT_FALSE(用紙_MouseMove(d, 5000, 5000));   // back on the press point: unchanged
    EXPECT_FLOAT_EQ(g.Width, 500);
    用紙_MouseMove(d, 4600, 4700);   // up and to the left
    EXPECT_FLOAT_EQ(g.Left, 4600);
    EXPECT_FLOAT_EQ(g.Top, 4700);
    EXPECT_FLOAT_EQ(g.Width, 400);
    EXPECT_FLOAT_EQ(g.Height, 300);

    // Released over nothing: no group, the band goes.
    EXPECT_EQ(用紙_MouseUp(d, m, 4600, 4700).Action, ReleaseAction::BandEnd);
    EXPECT_FALSE(g.Visible);
    EXPECT_EQ(d.SelCount, 0);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());

    // Over a comment: a group shown in blue.
    shown(6, "CT", 4800, 4800);
    用紙_MouseDown(d, m, 1, 0, 4700, 4700);
    用紙_MouseMove(d, 4900, 4900);
    EXPECT_EQ(用紙_MouseUp(d, m, 4900, 4900).Action, ReleaseAction::BandEnd);
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(d.View.GrpTag, "GC");
    EXPECT_EQ(d.SelCount, 1);
    EXPECT_EQ(codes.last(), "GC");   // the tool windows of a group are told, asked or not
}

TEST_F(BandTest, OneFrameIsNoFrameGroupAndTwoAreWhateverElseIsTouched)
{
    shown(6, "CT", 150, 250);
    // Frame 1 alone (100, 200)-(1100, 2200): the comment is grouped instead.
    ASSERT_TRUE(band(120, 220, 50, 50));
    EXPECT_EQ(d.View.GrpTag, "GC");
    EXPECT_EQ(kindsTaken(), QStringList{"CT"});
    // Both frames (frame 2 starts at (200, 400)).
    ASSERT_TRUE(band(150, 250, 100, 200));
    EXPECT_EQ(d.View.GrpTag, "GW");
    EXPECT_EQ(kindsTaken(), (QStringList{"GW", "GW"}));
    EXPECT_EQ(d.SelList[2].ElemNo, 2);
    EXPECT_FLOAT_EQ(d.SelList[2].W, 1000);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[0], 100);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[3], 2400);
    EXPECT_TRUE(d.View.Unt[2].Visible);
}

TEST_F(BandTest, ElementsTouchingTheBandAreTakenAndOthersNever)
{
    // The band (5000, 5000)-(6000, 6000).
    shown(6, "CT", 4700, 4900);                // its corner touches the band's corner
    shown(6, "CT", 6000, 5500);                // its left edge on the band's right edge
    shown(6, "CT", 6001, 5500);                // one twip beside
    shown(6, "CT", 5500, 5500).State = "1";    // hidden
    shown(6, "CT", 5500, 5500).State = "2";    // deleted
    shown(6, "CT", 5500, 5500).Page = 2;       // another page
    shown(6, "CT", 5500, 5500).Text.clear();   // empty
    ASSERT_TRUE(band(5000, 5000, 1000, 1000));
    ASSERT_EQ(d.SelCount, 2);
    EXPECT_EQ(d.SelList[1].ElemNo, 1);
    EXPECT_EQ(d.SelList[2].ElemNo, 2);

    // Lines count 28.35 twips (0.5 mm) around them.
    d.Counts.KindCounts.fill(0);
    line(5, "L5", 1, 4900, 4980, 1200, 0);
    ASSERT_TRUE(band(5000, 5000, 1000, 1000));
    EXPECT_EQ(d.View.GrpTag, "G5");
    d.L5Item[1].Y = 4960;
    EXPECT_FALSE(band(5000, 5000, 1000, 1000));

    // Kinds the band never takes.
    d.Counts.LineCounts.fill(0);
    for (const auto& [list, kind] : std::vector<std::pair<int, const char*>>{
             {1, "NN"}, {1, "NI"}, {1, "NS"}, {1, "NO"}, {2, "TV"}, {4, "TK"}, {8, "TG"}, {9, "TD"}})
        shown(list, kind, 5500, 5500);
    for (const auto& [list, kind] : std::vector<std::pair<int, const char*>>{{3, "ON"}, {4, "LJ"}, {5, "BL"}})
        line(list, kind, 1, 5500, 5500, 100, 100);
    fx::AddPicture(d, 1, 1).Kind = "W ";
    d.PicItem[1].X = d.PicItem[1].Y = 5500;
    d.PicItem[1].W = d.PicItem[1].H = 100;
    EXPECT_FALSE(band(5000, 5000, 1000, 1000));
    EXPECT_EQ(d.SelCount, 0);
    d.PicItem[1].Kind = "P ";
    ASSERT_TRUE(band(5000, 5000, 1000, 1000));
    EXPECT_EQ(d.View.GrpTag, "GP");
    // A picture of no frame leaves the current frame as it is.
    d.PicItem[1].Waku = 0;
    d.CurWaku = 2;
    ASSERT_TRUE(band(5000, 5000, 1000, 1000));
    EXPECT_EQ(d.CurWaku, 2);
}

TEST_F(BandTest, FamiliesAreOfferedInTurnAndADeclinedFamilyLeavesNoTrace)
{
    line(1, "L1", 1, 5100, 5100, 400, 0).StepCount = 1;
    shown(5, "TP", 5200, 5400);
    shown(5, "TP", 5600, 5600);
    shown(6, "CT", 5300, 5800);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(BandGroupQuestion, MsgResult::No);   // the lines
        ui.ExpectMsgBox(BandGroupQuestion, MsgResult::No);   // the scores
        ASSERT_TRUE(band(5000, 5000, 1000, 1000));
    }
    EXPECT_EQ(d.View.GrpTag, "GC");
    EXPECT_EQ(kindsTaken(), QStringList{"CT"});

    {
        ScriptedUi ui;
        ui.ExpectMsgBox(BandGroupQuestion, MsgResult::No);
        ui.ExpectMsgBox(BandGroupQuestion, MsgResult::Yes);
        ASSERT_TRUE(band(5000, 5000, 1000, 1000));
    }
    EXPECT_EQ(d.View.GrpTag, "GP");
    EXPECT_EQ(kindsTaken(), (QStringList{"TP", "TP"}));
    const auto& box = d.Canvas.GroupBox;   // the scores alone
    EXPECT_FLOAT_EQ(box[0], 5200);
    EXPECT_FLOAT_EQ(box[1], 5900);
    EXPECT_FLOAT_EQ(box[2], 5400);
    EXPECT_FLOAT_EQ(box[3], 5700);
    EXPECT_EQ(d.View.Unt.size(), 3u);

    {
        ScriptedUi ui;
        ui.ExpectMsgBox(BandGroupQuestion, MsgResult::Yes);
        ASSERT_TRUE(band(5000, 5000, 1000, 1000));
    }
    EXPECT_EQ(d.View.GrpTag, "GL");
    EXPECT_EQ(d.SelCount, 1);
    EXPECT_EQ(codes.last(), "GL");
}

TEST_F(BandTest, LineGroupKinds)
{
    WakuRec& w = d.Waku[1];
    w.Type = "3";
    w.RoundsL = 3;
    auto lines = [&](std::initializer_list<std::pair<const char*, Integer>> ls) {
        d.Counts.LineCounts.fill(0);
        Single y = 5100;
        for (const auto& [kind, reach] : ls) {
            const bool box = QLatin1String(kind) == QLatin1String("BV");
            line(box ? 2 : 1, kind, 1, 5100, y, 300, box ? 100 : 0).StepCount = reach;
            y += 200;
        }
        return band(5000, 5000, 1000, 1000);
    };
    menus.グループ線種プロパティ.Visible = true;
    ASSERT_TRUE(lines({{"L1", 3}, {"L1", 3}}));
    EXPECT_EQ(d.View.GrpTag, "GB");
    ASSERT_TRUE(lines({{"L1", 3}, {"L3", 3}, {"BV", 0}}));
    EXPECT_EQ(d.View.GrpTag, "GB");
    EXPECT_TRUE(menus.グループ線種プロパティ.Visible);
    ASSERT_TRUE(lines({{"L1", 3}, {"L3", 3}}));
    EXPECT_EQ(d.View.GrpTag, "GL");
    EXPECT_EQ(d.Canvas.HitLine.StepCount, 3);
    ASSERT_TRUE(lines({{"L1", 2}, {"L3", 3}}));
    EXPECT_EQ(d.View.GrpTag, "GK");
    ASSERT_TRUE(lines({{"L1", 2}, {"BV", 0}}));
    EXPECT_EQ(d.View.GrpTag, "GV");
    EXPECT_FALSE(menus.グループ線種プロパティ.Visible);
    w.Type = "2";
    ASSERT_TRUE(lines({{"L1", 3}, {"L1", 3}}));
    EXPECT_EQ(d.View.GrpTag, "GL");
    EXPECT_TRUE(menus.グループ線種プロパティ.Visible);
}

TEST_F(BandTest, AlignmentItemsAreDisabledWhereTwoMembersWouldMeet)
{
    // Tolerances at the measurer's font: "AB" 180 across, "A" 180 down.
    auto group = [&](std::vector<std::array<Single, 4>> rects) {
        d.SelList.assign(1, SelEntry{});
        for (const auto& r : rects) {
            SelEntry e;
            e.X = r[0], e.Y = r[1], e.W = r[2], e.H = r[3];
            d.SelList.push_back(e);
        }
        d.SelCount = Integer(rects.size());
        Seiretu_Check(d);
        const CanvasState& c = d.Canvas;
        return std::array<bool, 6>{c.LeftOrder, c.RightOrder, c.TopOrder, c.UnderOrder, c.LRKintou, c.UDKintou};
    };
    using A = std::array<bool, 6>;   // left, right, top, under, across, down
    EXPECT_EQ(group({{0, 0, 500, 100}, {10, 1000, 500, 100}, {20, 3000, 500, 100}}),
        (A{true, true, false, false, false, true}));   // one column
    EXPECT_EQ(group({{0, 0, 300, 100}, {1000, 10, 300, 100}, {3000, 20, 300, 100}}),
        (A{false, false, true, true, true, false}));   // one row
    EXPECT_EQ(group({{0, 0, 500, 100}, {180, 1000, 500, 100}, {3000, 3000, 500, 100}}),
        (A{true, true, true, true, true, true}));   // a difference equal to the tolerance
    EXPECT_EQ(group({{0, 0, 500, 100}, {0, 1000, 680, 100}, {3000, 3000, 500, 100}}),
        (A{true, true, true, true, true, true}));   // left edges match, right ones do not
    EXPECT_EQ(group({{0, 0, 500, 100}, {3000, 1000, 500, 100}}), (A{true, true, true, true, false, false}));
    EXPECT_EQ(group({{0, 0, 500, 100}}), (A{true, true, true, true, false, false}));
}

TEST_F(BandTest, AGroupMovesItsTextsTogether)
{
    shown(6, "CT", 5100, 5100);
    shown(6, "CT", 5500, 5300);
    shown(7, "CW", 5200, 5700);
    ASSERT_TRUE(band(5000, 5000, 1000, 1000));
    ASSERT_EQ(d.View.GrpTag, "GC");
    d.View.Grp.BorderColor = 0xFF0000;
    int redraws = 0;
    d.Hooks.Page_Redraw = [&] { ++redraws; };
    CanvasMenus m;
    ASSERT_EQ(用紙_MouseDown(d, m, 1, 0, 5400, 5400).Drag, DragSource::Grp);
    EXPECT_FALSE(用紙_DragDrop(d, DragSource::Grp, 5400, 5400));
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(d.Undo.UndoCount, 0);

    用紙_MouseDown(d, m, 1, 0, 5400, 5400);
    ASSERT_TRUE(用紙_DragDrop(d, DragSource::Grp, 5700, 5500));
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 5400);
    EXPECT_FLOAT_EQ(d.CtItem[1].Y, 5200);
    EXPECT_FLOAT_EQ(d.CtItem[2].X, 5800);
    EXPECT_FLOAT_EQ(d.CwItem[1].Y, 5800);
    EXPECT_FLOAT_EQ(d.View.Grp.Left, 5300);
    EXPECT_FLOAT_EQ(d.View.Grp.Top, 5100);
    ASSERT_EQ(kindsTaken(), (QStringList{"CW", "CT", "CT"}));
    EXPECT_FLOAT_EQ(d.View.Unt[3].Left, 5800);   // the marks follow
    // The entries follow their members, so the group commands see them there.
    EXPECT_FLOAT_EQ(d.SelList[1].X, 5500);
    EXPECT_FLOAT_EQ(d.SelList[1].Y, 5800);
    EXPECT_FLOAT_EQ(d.SelList[2].X, 5400);
    EXPECT_FLOAT_EQ(d.SelList[3].Y, 5400);
    EXPECT_FLOAT_EQ(d.Canvas.GroupBox[0], 5400);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "グループ移動");
    EXPECT_EQ(d.Undo.UndoCount, 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(d.Canvas.DragMode, "CGC");
}

TEST_F(BandTest, ADoubleClickOnALineGroupClosesItAndOtherwiseWaits)
{
    TwoRowFrame t;
    Document& b = t.d;
    CanvasMenus m;
    b.View.Grp = {.Left = 50, .Top = 500, .Width = 600, .Height = 500, .Visible = true};
    ASSERT_TRUE(Band_Select(b, m));
    b.View.Grp.Visible = true;
    ASSERT_EQ(b.View.GrpTag, "GL");
    用紙_MouseDown(b, m, 1, 0, 300, 700);
    ASSERT_EQ(b.Canvas.DragMode, "CGL");
    用紙_MouseUp(b, m, 300, 700);
    用紙_DblClick(b);
    ASSERT_EQ(b.Canvas.DragMode, "DGL");
    EXPECT_EQ(用紙_MouseUp(b, m, 300, 700).Action, ReleaseAction::None);
    EXPECT_EQ(b.Undo.UndoCaption[size_t(b.Undo.UndoCount)], "閉罫線");
    EXPECT_EQ(b.SelCount, 0);
    EXPECT_TRUE(b.Canvas.DragMode.isEmpty());

    // A winner box double-click that finds no two top lines waits.
    b.SelList.assign(2, SelEntry{});
    b.SelCount = 1;
    b.Canvas.DragMode = "DGB";
    用紙_MouseUp(b, m, 300, 700);
    EXPECT_EQ(b.Canvas.DragMode, "DGB");
    Undo_Close(b);
}
