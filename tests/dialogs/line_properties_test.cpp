// The line properties dialog: what it loads for a line, a line group and a
// group of free lines, the width, kind and colour rules, and OK giving the
// style to the lines and a free line its end points.
#include "StyleDialogFixture.h"

#include "dialogs/LineProperties.h"
#include "render/Lines.h"

namespace {

class LinePropertiesTest : public StyleDialogTest {
protected:
    FormTState s;

    Integer addStyle(Integer kind, Long color, Integer width)
    {
        LineStyle* l = List_Append(d.LineStyles, d.Counts.LineStyleCount);
        l->Kind = kind;
        l->Color = color;
        l->Width = width;
        return d.Counts.LineStyleCount;
    }
    // A free line from (x, y) by (dx, dy) in style 1.
    int freeLine(Single x, Single y, Single dx, Single dy)
    {
        LineItem* l = List_Append(d.L5Item, d.Counts.LineCounts[5]);
        l->No = d.Counts.LineCounts[5];
        l->Kind = "L5";
        l->Page = 1;
        l->State = "0";
        l->X = x;
        l->Y = y;
        l->dX = dx;
        l->dY = dy;
        l->StyleNo = 1;
        return d.Counts.LineCounts[5];
    }
    void select(const char* kind, int n)
    {
        SelEntry* e = List_Append(d.SelList, d.SelCount);
        e->Kind = kind;
        e->ElemNo = Integer(n);
    }
    // The element under the last press, as the hit test leaves it.
    void hit(const char* kind, int n, const LineItem& line)
    {
        d.CurElem.Kind = kind;
        d.CurElem.ElemNo = Integer(n);
        d.Canvas.HitLine = line;
    }
    // A free line opened by its double-click.
    void openFree(int n)
    {
        hit("L5", n, d.L5Item[size_t(n)]);
        d.Canvas.DragMode = "DL5";
        FormT_Load(d, s);
    }
};

}   // namespace

TEST_F(LinePropertiesTest, BracketLineFromItsPopupTakesTheHitStyleAndRestylesThePressedLineAlone)
{
    const int f = frame(4);
    d.CurWaku = Integer(f);
    d.LnItem[2].StyleNo = addStyle(2, 0x00FF00, 1);
    hit("L1", 2, d.LnItem[2]);
    d.Canvas.DragMode = "CL1";
    FormT_Load(d, s);
    EXPECT_EQ(s.SelKind, "L1");
    EXPECT_EQ(s.EditStyle.Color, 0x00FF00);
    EXPECT_EQ(s.OptWid, 1);
    EXPECT_EQ(s.CmbLineKind, 1);
    EXPECT_EQ(s.Line1BorderStyle, 3);
    EXPECT_FALSE(s.Frame2Visible);
    EXPECT_EQ(s.Height, FormTHeightStyleOnly);

    FormT_OptWidClick(s, 3);
    const Integer pool = d.Counts.LineStyleCount;
    FormT_CmdOK(d, s);
    EXPECT_EQ(d.Counts.LineStyleCount, pool + 1);
    const LineStyle& got = LineStyle_Of(d, d.LnItem[2].StyleNo);
    EXPECT_EQ(got.Width, 3);
    EXPECT_EQ(got.Kind, 2);   // width and kind are not tied
    EXPECT_EQ(got.Color, 0x00FF00);
    for (int j = 1; j <= d.Counts.LineCounts[1]; ++j)
        if (j != 2) EXPECT_EQ(d.LnItem[size_t(j)].StyleNo, 1) << j;
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    EXPECT_EQ(lastCaption(), QStringLiteral("線種プロパティ変更"));
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(disabled, 0);
}

TEST_F(LinePropertiesTest, GroupOfFreeLinesGetsOneStyleAndKeepsItsGeometry)
{
    d.L5LineStyle = {.Kind = 0, .Color = 0, .Width = 1};
    for (int i = 0; i < 3; ++i) select("L5", freeLine(1000 + 500 * i, 2000, 700, 0));
    d.L5Item[2].StyleNo = addStyle(0, 0x0000FF, 2);
    d.Canvas.DragMode = "CG5";
    FormT_Load(d, s);
    EXPECT_EQ(s.SelKind, "G5");
    EXPECT_EQ(s.EditStyle.Width, 1);   // from the first member
    EXPECT_FALSE(s.Frame2Visible);
    EXPECT_EQ(s.Height, FormTHeightStyleOnly);

    FormT_CmbLineKindClick(s, 1);
    FormT_CmdOK(d, s);
    const Integer n = d.L5Item[1].StyleNo;
    EXPECT_EQ(LineStyle_Of(d, n).Kind, 2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d.L5Item[size_t(i)].StyleNo, n);
        EXPECT_EQ(d.L5Item[size_t(i)].X, Single(1000 + 500 * (i - 1)));
        EXPECT_EQ(d.L5Item[size_t(i)].dX, 700);
    }
}

TEST_F(LinePropertiesTest, LineGroupRestylesItsBracketLinesAndLoadsFromTheFirstOfThem)
{
    const int f = frame(4);
    d.CurWaku = Integer(f);
    // The winner box comes first; the bracket line of its number is unrelated.
    LineItem* box = List_Append(d.BvItem, d.Counts.LineCounts[2]);
    ASSERT_TRUE(box);
    const int bv = d.Counts.LineCounts[2];
    ASSERT_NE(bv, 3);
    ASSERT_NE(bv, 4);
    box->Kind = "BV";
    box->StyleNo = 1;
    d.LnItem[size_t(bv)].StyleNo = addStyle(0, 0x111111, 4);
    d.LnItem[3].StyleNo = addStyle(0, 0x333333, 2);
    select("BV", bv);
    select("L1", 3);
    select("L1", 4);
    d.Canvas.DragMode = "CGL";
    FormT_Load(d, s);
    EXPECT_EQ(s.EditStyle.Color, 0x333333);
    EXPECT_EQ(s.OptWid, 2);

    FormT_CmdOK(d, s);
    EXPECT_EQ(d.LnItem[3].StyleNo, d.LnItem[4].StyleNo);
    EXPECT_EQ(LineStyle_Of(d, d.LnItem[4].StyleNo).Color, 0x333333);
    EXPECT_EQ(d.BvItem[size_t(bv)].StyleNo, 1);
    EXPECT_EQ(LineStyle_Of(d, d.LnItem[size_t(bv)].StyleNo).Color, 0x111111);
}

TEST_F(LinePropertiesTest, WidthsBeyondTheOptionsStayUntilOneIsPicked)
{
    const int n = freeLine(0, 0, 100, 0);
    d.L5Item[size_t(n)].StyleNo = addStyle(0, 0, 5);
    openFree(n);
    EXPECT_EQ(s.OptWid, 0);
    EXPECT_EQ(s.EditStyle.Width, 5);
    FormT_CmbLineKindClick(s, 1);
    EXPECT_EQ(s.EditStyle.Kind, 2);
    EXPECT_EQ(s.EditStyle.Width, 5);
    EXPECT_EQ(s.Line1BorderStyle, 3);
    FormT_CmdOK(d, s);
    EXPECT_EQ(LineStyle_Of(d, d.L5Item[size_t(n)].StyleNo).Width, 5);

    openFree(n);
    FormT_OptWidClick(s, 4);
    EXPECT_EQ(s.EditStyle.Kind, 2);
    FormT_CmbLineKindClick(s, 0);
    EXPECT_EQ(s.EditStyle.Width, 4);
    EXPECT_EQ(s.Line1BorderStyle, 1);
}

TEST_F(LinePropertiesTest, ColourDialogAndAnUnchangedStyleReusingItsIndex)
{
    const int n = freeLine(0, 0, 100, 0);
    openFree(n);
    {
        ScriptedUi ui;
        ui.ExpectColor(std::nullopt);
        EXPECT_FALSE(FormT_CmdColor(s));
    }
    EXPECT_EQ(s.EditStyle.Color, 0);
    EXPECT_EQ(s.PreviewColor, 0);
    const Integer pool = d.Counts.LineStyleCount;
    FormT_CmdOK(d, s);
    EXPECT_EQ(d.L5Item[size_t(n)].StyleNo, 1);
    EXPECT_EQ(d.Counts.LineStyleCount, pool);

    openFree(n);
    {
        ScriptedUi ui;
        ui.ExpectColor(0x0000FF);
        EXPECT_TRUE(FormT_CmdColor(s));
    }
    EXPECT_EQ(s.PreviewColor, 0x0000FF);
    FormT_CmdOK(d, s);
    EXPECT_EQ(LineStyle_Of(d, d.L5Item[size_t(n)].StyleNo).Color, 0x0000FF);
}

TEST_F(LinePropertiesTest, FreeLineEndPointsInMillimetres)
{
    const int n = freeLine(2835, 1134, 1134, 0);
    openFree(n);
    EXPECT_TRUE(s.Frame2Visible);
    EXPECT_EQ(s.Height, FormTHeightWithPoints);
    EXPECT_EQ(s.TextX[1], "50.0");
    EXPECT_EQ(s.TextY[1], "20.0");
    EXPECT_EQ(s.TextX[2], "70.0");
    EXPECT_EQ(s.TextY[2], "20.0");

    // Typed back to 30 mm: the line runs from 50 mm back to 30 mm.
    s.TextX[2] = "30.0";
    FormT_CmdOK(d, s);
    const LineItem& l = d.L5Item[size_t(n)];
    EXPECT_EQ(l.X, 2835);
    EXPECT_FLOAT_EQ(l.dX, -1134);
    EXPECT_EQ(l.Y, 1134);
    EXPECT_EQ(l.dY, 0);
}

TEST_F(LinePropertiesTest, BoxesLeftAsLoadedKeepThePointsExactly)
{
    const int n = freeLine(1000, 1234.5f, 333.3f, -77.7f);
    openFree(n);
    EXPECT_EQ(s.TextX[1], "17.6");
    FormT_CmdOK(d, s);
    const LineItem& l = d.L5Item[size_t(n)];
    EXPECT_EQ(l.X, 1000);
    EXPECT_EQ(l.Y, 1234.5f);
    EXPECT_EQ(l.dX, 333.3f);
    EXPECT_EQ(l.dY, -77.7f);

    // A new start point keeps the end point the box still shows.
    openFree(n);
    s.TextY[1] = "10";
    FormT_CmdOK(d, s);
    EXPECT_FLOAT_EQ(l.Y, 567);
    EXPECT_FLOAT_EQ(l.Y + l.dY, 1234.5f - 77.7f);
}

TEST_F(LinePropertiesTest, BoxesThatAreNoNumberChangeWhatTheyGiveNothing)
{
    const int n = freeLine(2835, 1134, 1134, 567);
    ScriptedUi ui;   // no message
    openFree(n);
    s.TextX[1] = "60.0";
    s.TextX[2] = "abc";
    s.TextY[1] = "";
    s.TextY[2] = "40";
    FormT_CmdOK(d, s);
    const LineItem& l = d.L5Item[size_t(n)];
    EXPECT_FLOAT_EQ(l.X, 3402);
    EXPECT_EQ(l.dX, 1134);
    EXPECT_EQ(l.Y, 1134);
    EXPECT_EQ(l.dY, 567);
}

TEST_F(LinePropertiesTest, ReloadWithoutAGestureTakesWhatTheSelectionShows)
{
    // A refresh after a new hit finds no gesture: a free line still shows its
    // points and OK restyles that line, not the bracket line of its number.
    const int f = frame(4);
    d.CurWaku = Integer(f);
    const int n = freeLine(567, 567, 567, 0);
    hit("L5", n, d.L5Item[size_t(n)]);
    d.Canvas.DragMode.clear();
    FormT_Load(d, s);
    EXPECT_EQ(s.SelKind, "L5");
    EXPECT_TRUE(s.Frame2Visible);
    FormT_OptWidClick(s, 2);
    FormT_CmdOK(d, s);
    EXPECT_EQ(LineStyle_Of(d, d.L5Item[size_t(n)].StyleNo).Width, 2);
    EXPECT_EQ(d.LnItem[size_t(n)].StyleNo, 1);

    // A line group taken by the band: its bracket lines.
    select("L1", 1);
    select("L1", 2);
    d.Canvas.DragMode = "MOT";
    FormT_Load(d, s);
    EXPECT_EQ(FormT_TargetList(s.SelKind), 1);
    FormT_OptWidClick(s, 4);
    FormT_CmdOK(d, s);
    EXPECT_EQ(LineStyle_Of(d, d.LnItem[2].StyleNo).Width, 4);
}
