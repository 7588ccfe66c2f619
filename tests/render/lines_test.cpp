// Lines, boxes and bracket pieces on the recording surface.
#include "RenderFixture.h"
#include "render/Lines.h"

#include <gtest/gtest.h>
#include <cmath>

using rfx::RenderDoc;

namespace {
// Arc angles are checked in radians against this value.
constexpr double Pi = 3.14159265358979323846;
}

TEST(LinesDraw, DrawsLiveStyledLinesOfThePageOnly)
{
    RenderDoc r;
    const Integer st = r.AddLineStyle(0, 0x0000FF, 1);
    r.Line(1, 100, 200, 300, 0, st);        // drawn
    r.Line(1, 1, 1, 1, 1, 0);               // style 0: nothing
    r.Line(1, 2, 2, 2, 2, st, 1, 0, "1");   // hidden
    r.Line(1, 3, 3, 3, 3, st, 1, 0, "2");   // deleted
    r.Line(1, 4, 4, 4, 4, st, 2);           // other page
    // Only the first line passes: style 0, state "1", state "2" and page 2 each drop one; its end
    // is the start plus dX and dY, 100 + 300 = 400 and 200 + 0.
    Lines_Draw(r.d, r.d.LnItem, r.d.Counts.LineCounts[1], 1, r.s);
    auto lines = r.s.Of(DrawOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 100);
    EXPECT_DOUBLE_EQ(lines[0].y1, 200);
    EXPECT_DOUBLE_EQ(lines[0].x2, 400);
    EXPECT_DOUBLE_EQ(lines[0].y2, 200);
    EXPECT_EQ(lines[0].color, 0x0000FF);
    EXPECT_EQ(lines[0].width, 1);
    // Drawing leaves the surface's FillStyle at 1.
    EXPECT_EQ(r.s.FillStyle, 1);
}

TEST(LinesDraw, PageMinusOneDrawsTheCurrentFramesLinesOnEveryPage)
{
    RenderDoc r;
    const Integer st = r.AddLineStyle(0, 0, 1);
    r.d.CurWaku = 2;
    r.Line(1, 10, 0, 5, 0, st, 1, 2);
    r.Line(1, 20, 0, 5, 0, st, 3, 2);
    r.Line(1, 30, 0, 5, 0, st, 1, 1);
    // With page -1 the page number is not looked at: both frame-2 lines, on pages 1 and 3, are
    // drawn in list order, and the frame-1 line is skipped.
    Lines_Draw(r.d, r.d.LnItem, r.d.Counts.LineCounts[1], -1, r.s);
    auto lines = r.s.Of(DrawOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].x1, 10);
    EXPECT_DOUBLE_EQ(lines[1].x1, 20);
}

TEST(LinesDraw, PrinterWidensSolidLinesByResolutionAndKeepsDottedOnes)
{
    struct Case {
        double tpp;
        Integer kind;
        Integer width;
        int expected;
    };
    // At 4.8 twips per pixel a solid width doubles (1 → 2, 3 → 6), at 2.4 it grows fourfold (1 →
    // 4); kind 2 keeps its width at either resolution, and the kind is passed on as the line
    // style.
    const Case cases[] = {
        {4.8, 0, 1, 2},   // 300 dpi
        {2.4, 0, 1, 4},   // 600 dpi
        {4.8, 0, 3, 6},
        {4.8, 2, 1, 1},   // dotted keeps its width
        {2.4, 2, 2, 2},
    };
    for (const Case& c : cases) {
        RenderDoc r;
        r.s.Printer = true;
        r.s.PrinterTwipsPerPixel = c.tpp;
        r.Line(1, 0, 0, 100, 0, r.AddLineStyle(c.kind, 0, c.width));
        Lines_Draw(r.d, r.d.LnItem, 1, 1, r.s);
        auto lines = r.s.Of(DrawOp::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].width, c.expected) << c.tpp << " " << c.kind;
        EXPECT_EQ(lines[0].style, c.kind);
    }
}

TEST(BoxesDraw, SquareBoxFillsThenOutlinesAndRepairsAZeroBorder)
{
    RenderDoc r;
    const Integer st = r.AddBoxStyle(1, 0x00FF00, 0, 0, 0x123456, 2);
    r.Line(3, 100, 200, 1000, 300, st);
    r.s.Printer = true;
    // The fill comes first, as a filled box in the fill colour, then the outline to x + dX = 1100
    // and y + dY = 500, so the border lies on top of the fill.
    Boxes_Draw(r.d, r.d.OnItem, 1, 1, r.s);
    ASSERT_EQ(r.s.Ops.size(), 2u);
    EXPECT_EQ(r.s.Ops[0].kind, DrawOp::FilledBox);
    EXPECT_EQ(r.s.Ops[0].color, 0x123456);
    EXPECT_EQ(r.s.Ops[1].kind, DrawOp::Box);
    EXPECT_DOUBLE_EQ(r.s.Ops[1].x2, 1100);
    EXPECT_DOUBLE_EQ(r.s.Ops[1].y2, 500);
    EXPECT_EQ(r.s.Ops[1].fillStyle, 1);
    EXPECT_EQ(r.s.Ops[1].style, 2);
    EXPECT_EQ(r.s.Ops[1].width, 4);   // printer: 4 × the (repaired) width, whatever the kind
    // The zero border width is written back into the box style as 1, not only used for this
    // drawing.
    EXPECT_EQ(r.d.BoxStyles[size_t(st)].BorderWidth, 1);
}

TEST(BoxesDraw, UnfilledSquareBoxDrawsOnlyItsBorder)
{
    RenderDoc r;
    // With 1 as the fourth argument and a border width of 2, only the outline is drawn, in width 2
    // on the screen surface.
    r.Line(3, 0, 0, 100, 100, r.AddBoxStyle(1, 0, 2, 1, 0));
    Boxes_Draw(r.d, r.d.OnItem, 1, 1, r.s);
    ASSERT_EQ(r.s.Ops.size(), 1u);
    EXPECT_EQ(r.s.Ops[0].kind, DrawOp::Box);
    EXPECT_EQ(r.s.Ops[0].width, 2);
}

TEST(BoxesDraw, RoundedBoxHasRadiusOfAFifthOfTheShorterSideAndErasesCornersInThePageColour)
{
    RenderDoc r;
    r.d.View.用紙.BackColor = 0x00FFFF;
    r.Line(2, 1000, 2000, 1000, 300, r.AddBoxStyle(2, 0xFF0000, 1, 0, 0x00FF00));
    r.s.SetDrawWidth(2);   // e = 1
    // Radius = 300 / 5 = 60. After the green fill, four page-coloured squares of side 60 cover the
    // corners, each pushed out by e (999 to 1059), four circles of radius 60 follow, four arcs
    // draw the border (the first centred at 1000 + 60 = 1060, from π/2 to π), and four edges join
    // them, each stretched by e at both ends to 1059 and 1941.
    Boxes_Draw(r.d, r.d.BvItem, 1, 1, r.s);
    auto filled = r.s.Of(DrawOp::FilledBox);
    ASSERT_EQ(filled.size(), 5u);
    EXPECT_EQ(filled[0].color, 0x00FF00);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(filled[size_t(i)].color, 0x00FFFF);
    EXPECT_DOUBLE_EQ(filled[1].x1, 999);   // top-left corner square moved out by e
    EXPECT_DOUBLE_EQ(filled[1].x2, 1059);
    auto circles = r.s.Of(DrawOp::Circle);
    ASSERT_EQ(circles.size(), 4u);
    for (const DrawOp& c : circles) EXPECT_DOUBLE_EQ(c.r, 60);
    auto arcs = r.s.Of(DrawOp::Arc);
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_DOUBLE_EQ(arcs[0].x1, 1060);
    EXPECT_DOUBLE_EQ(arcs[0].start, Pi / 2);
    EXPECT_DOUBLE_EQ(arcs[0].end, Pi);
    auto edges = r.s.Of(DrawOp::Line);
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_DOUBLE_EQ(edges[0].x1, 1060 - 1);   // top edge lengthened by e
    EXPECT_DOUBLE_EQ(edges[0].x2, 1940 + 1);
    EXPECT_EQ(edges[0].color, 0xFF0000);
}

TEST(BoxesDraw, RoundedBorderWidensOnThePrinterOnlyWhenSolidAndZeroSizeDrawsNothing)
{
    for (Integer kind : {0, 2}) {
        RenderDoc r;
        r.s.Printer = true;
        r.Line(2, 0, 0, 500, 500, r.AddBoxStyle(2, 0, 2, 1, 0, kind));
        r.Line(2, 0, 0, 0, 500, 1);
        // The solid border (kind 0) widens to 4 × 2 = 8 on the printer while kind 2 keeps 2,
        // unlike square boxes; the second box, 0 wide, adds no arcs.
        Boxes_Draw(r.d, r.d.BvItem, 2, 1, r.s);
        auto arcs = r.s.Of(DrawOp::Arc);
        ASSERT_EQ(arcs.size(), 4u);   // the zero-width box added nothing
        EXPECT_EQ(arcs[0].width, kind == 0 ? 8 : 2);
    }
}

TEST(BracketDraw, PiecesLieWhereTheirKindSays)
{
    RenderDoc r;
    // For kind 1, ops[1] is the straight part along the bottom edge, shortened by r at each end:
    // from 0 + 50 to 400 − 50.
    Bracket_Draw(1, 0, 0, 400, 100, r.s, 0xFF);
    auto ops = r.s.Ops;
    ASSERT_EQ(ops.size(), 3u);
    // r = 50: the arch's arcs are centred r below the bottom edge
    EXPECT_DOUBLE_EQ(ops[0].y1, 150);
    EXPECT_DOUBLE_EQ(ops[1].y1, 100);
    EXPECT_DOUBLE_EQ(ops[1].x1, 50);
    EXPECT_DOUBLE_EQ(ops[1].x2, 350);
    EXPECT_EQ(ops[1].color, 0xFF);
    r.s.Ops.clear();
    // Kind 4 in a 100-wide, 600-tall box puts its straight part on the right edge at x 100, from
    // 50 to 550, again r = 50 taken off each end.
    Bracket_Draw(4, 0, 0, 100, 600, r.s, 0);
    ASSERT_EQ(r.s.Ops.size(), 3u);
    EXPECT_DOUBLE_EQ(r.s.Ops[1].x1, 100);
    EXPECT_DOUBLE_EQ(r.s.Ops[1].y1, 50);
    EXPECT_DOUBLE_EQ(r.s.Ops[1].y2, 550);
    r.s.Ops.clear();
    Bracket_Draw(5, 0, 0, 100, 600, r.s, 0);
    // Kind 5 draws nothing, and neither does a zero-width kind 3 piece.
    Bracket_Draw(3, 0, 0, 0, 600, r.s, 0);
    EXPECT_TRUE(r.s.Ops.empty());
    r.s.Printer = true;
    // On the printer the piece's pen is 2 wide.
    Bracket_Draw(2, 0, 0, 100, 50, r.s, 0);
    EXPECT_EQ(r.s.Ops[0].width, 2);
}

TEST(LineStyleApply, DrawsTheNewLineInItsStyleWithoutAnyFilter)
{
    RenderDoc r;
    LineItem l;
    l.State = "2";   // not looked at
    l.X = 10;
    l.Y = 20;
    l.dX = 30;
    l.dY = 40;
    l.StyleNo = r.AddLineStyle(2, 0x00FF00, 3);
    r.s.Printer = true;   // no widening either
    // Mode 0 draws a line and mode 1 a box with FillStyle 0, both in the style's width 3 and kind
    // 2; the line ends at 10 + 30 = 40.
    LineStyle_Apply(r.d, r.s, l, 0);
    LineStyle_Apply(r.d, r.s, l, 1);
    ASSERT_EQ(r.s.Ops.size(), 2u);
    EXPECT_EQ(r.s.Ops[0].kind, DrawOp::Line);
    EXPECT_EQ(r.s.Ops[0].width, 3);
    EXPECT_EQ(r.s.Ops[0].style, 2);
    EXPECT_DOUBLE_EQ(r.s.Ops[0].x2, 40);
    EXPECT_EQ(r.s.Ops[1].kind, DrawOp::Box);
    EXPECT_EQ(r.s.Ops[1].fillStyle, 0);
}
