// Finding the element under a press: list order, tolerance, states, the
// copies and outline a hit leaves, and the frame and tool windows it tells.
#include "CanvasFixture.h"

#include "canvas/HitTest.h"

// The press points pick the overlap layers: (400,500) lies on the line, inside the TO text and
// inside both CT texts, (850,500) lies on the line's far end and the CW text, and (700,500) lies
// on the line alone.
TEST_F(CanvasTest, ListOrderDecidesOverlapsAndTheLowerNumberWinsWithinAList)
{
    line(1, "L1", 1, 300, 500, 600, 0);     // bracket line under everything
    text(3, "TO", 1, 300, 450, 200, 100);   // match number
    // Added first, this text becomes element 1 of the CT list, although element 2 also covers
    // (400,500).
    text(6, "CT", 1, 350, 450, 200, 100).Text = "後";
    text(6, "CT", 1, 300, 450, 200, 100).Text = "前";   // number 2, same spot
    text(7, "CW", 1, 800, 450, 200, 100);               // word on the line's far end

    // CT element 1 wins over element 2, over the TO text and over the line, and its text is copied
    // into Canvas.HitText.
    ASSERT_TRUE(Element_HitTest(d, 400, 500));
    EXPECT_EQ(d.CurElem.Kind, "CT");
    EXPECT_EQ(d.CurElem.ElemNo, 1);
    EXPECT_EQ(d.Canvas.HitText.Text, "後");
    ASSERT_TRUE(Element_HitTest(d, 850, 500));
    EXPECT_EQ(d.CurElem.Kind, "CW");
    ASSERT_TRUE(Element_HitTest(d, 700, 500));
    EXPECT_EQ(d.CurElem.Kind, "L1");
    EXPECT_EQ((QList<bool>{false, true, false, true, false, true}), enabled);
}

// Text 1 covers 1000..1500 across and 1000..1200 down. Each case sits exactly on the tolerance
// band or one unit past it. 2400 lies further than the tolerance from text 2's drawn left edge.
TEST_F(CanvasTest, TextsAreFoundWithinTheToleranceAndPicturesOnlyInsideThemselves)
{
    text(6, "CT", 1, 1000, 1000, 500, 200);
    text(6, "CT", 1, 3000, 1000, -500, 200);   // drawn leftwards: spans 2500..3000
    PictureItem& p = fx::AddPicture(d, 0, 1);
    p.X = 5000;
    p.Y = 1000;
    p.W = 400;
    p.H = 300;
    const struct {
        Single x, y;
        bool hit;
        int no;
    } cases[] = {
        {1000 - HitTolerance, 1100, true, 1},
        {1500 + HitTolerance, 1200 + HitTolerance, true, 1},
        {1000 - HitTolerance - 1, 1100, false, 0},
        {1200, 1000 - HitTolerance - 1, false, 0},
        {2500 - HitTolerance, 1100, true, 2},
        {3000 + HitTolerance, 1100, true, 2},
        {2400, 1100, false, 0},
    };
    for (const auto& c : cases) {
        // Each case starts with the current kind cleared, so no case runs with the previous case's
        // hit still current.
        d.CurElem.Kind.clear();
        // The count 2 limits the search to the two CT texts, and an empty kind filter passes every
        // kind.
        EXPECT_EQ(Texts_HitTest(d, d.CtItem, 2, c.x, c.y, QString()), c.hit) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(d.CurElem.X, c.x);   // the press point, hit or not
        if (c.hit) EXPECT_EQ(d.CurElem.ElemNo, c.no);
    }
    // The leftward text: outline and grab offset from its left edge.
    ASSERT_TRUE(Texts_HitTest(d, d.CtItem, 2, 2600, 1050, QString()));
    // The offsets are 2600 - 2500 and 1050 - 1000, measured from the drawn left edge rather than
    // from X at 3000.
    EXPECT_FLOAT_EQ(d.CurElem.OffsetX, 100);
    EXPECT_FLOAT_EQ(d.CurElem.OffsetY, 50);
    EXPECT_FLOAT_EQ(d.View.Unt[0].Left, 2500);
    // The outline is the 500 span plus 5.67, and the winner-box case shows the same 5.67 added to
    // a height.
    EXPECT_FLOAT_EQ(d.View.Unt[0].Width, 505.67f);
    EXPECT_TRUE(d.View.Unt[0].Visible);

    // Pictures get no tolerance: one unit left of X misses, while the left edge, the bottom edge
    // at Y + H and the right edge at X + W all hit.
    EXPECT_FALSE(Pictures_HitTest(d, 5000 - 1, 1100));
    EXPECT_TRUE(Pictures_HitTest(d, 5000, 1300));
    EXPECT_TRUE(Pictures_HitTest(d, 5400, 1000));
    EXPECT_EQ(d.CurElem.Kind, "P ");
    EXPECT_TRUE(d.View.Handles3[1].Visible);
}

// Boxes (ON, BV) in state "1" are still found, but lines (L1, L5) in state "1" are not. State "2"
// hides both, and lines in state "0" are found.
TEST_F(CanvasTest, HiddenBoxesAreFoundHiddenLinesAndDeletedElementsAreNot)
{
    const struct {
        int list;
        const char* kind;
        const char* state;
        bool found;
    } cases[] = {
        {3, "ON", "1", true},
        {2, "BV", "1", true},
        {1, "L1", "1", false},
        {5, "L5", "1", false},
        {3, "ON", "2", false},
        {2, "BV", "2", false},
        {1, "L2", "0", true},
        {5, "BL", "0", true},
    };
    for (const auto& c : cases) {
        // Each case builds its own document, so only that one element lies on the page.
        Document e;
        e.CurPage = 1;
        fx::AddWaku(e, 1, 4);
        e.CurWaku = 1;
        LineItem& l = fx::AddLine(e, c.list, c.kind, 1, 1, c.state);
        l.X = 300;
        l.Y = 500;
        l.dX = 400;
        l.dY = 100;
        EXPECT_EQ(Element_HitTest(e, 350, 550), c.found) << c.kind << " state " << c.state;
    }
    TextItem& t = text(6, "CT", 1, 300, 500, 400, 100);
    t.State = "2";
    EXPECT_FALSE(Element_HitTest(d, 350, 550));
}

// A hit copies the box's row list, first row and a round matching its StepCount of 2 into CurElem,
// and copies the box into Canvas.HitLine.
TEST_F(CanvasTest, AHitCopiesTheElementAndTellsTheToolWindowsWhatChanged)
{
    LineItem& box = line(3, "ON", 1, 300, 500, 400, 100);
    box.RowList = "3,";
    box.FirstRow = 3;
    box.Row = 3;
    box.StepCount = 2;
    text(6, "CT", 1, 300, 900, 400, 100);
    text(6, "CT", 2, 300, 1300, 400, 100);   // a comment of frame 2
    line(5, "BL", 1, 300, 1700, 400, 0);

    ASSERT_TRUE(Element_HitTest(d, 320, 520));
    EXPECT_EQ(d.CurElem.Kind, "ON");
    EXPECT_EQ(d.CurElem.RowList, "3,");
    EXPECT_EQ(d.CurElem.FirstRow, 3);
    EXPECT_EQ(d.CurElem.Round, 2);
    EXPECT_FLOAT_EQ(d.CurElem.OffsetX, 20);
    EXPECT_EQ(d.Canvas.HitLine.Row, 3);
    // The repeat adds no code, so the record holds "N" for the box, "C" for the text and "B" for
    // the BL line.
    ASSERT_TRUE(Element_HitTest(d, 320, 520));   // the same box again: nothing told
    ASSERT_TRUE(Element_HitTest(d, 320, 920));
    ASSERT_TRUE(Element_HitTest(d, 320, 1700));
    EXPECT_EQ(codes, (QStringList{"N", "C", "B"}));

    codes.clear();
    ASSERT_TRUE(Element_HitTest(d, 320, 1320));   // another frame: made current, "W" only
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_EQ(codes, QStringList{"W"});
}

// The TV text's Link 4 matches the BV box's FirstRow, so the outline takes the box's place: Left
// 450, and a height of 200 plus 5.67.
TEST_F(CanvasTest, AWinnerTextShowsItsBoxOutlineWhenThereIsOne)
{
    TextItem& tv = text(2, "TV", 1, 500, 500, 300, 100);
    tv.Link = 4;
    LineItem& box = line(2, "BV", 1, 450, 450, 400, 200);
    box.FirstRow = 4;
    ASSERT_TRUE(Texts_HitTest(d, d.TvItem, 1, 600, 550, QString()));
    EXPECT_FLOAT_EQ(d.View.Unt[0].Left, 450);
    EXPECT_FLOAT_EQ(d.View.Unt[0].Height, 205.67f);
    EXPECT_EQ(d.CurElem.FirstRow, 4);

    // Left is set to 77 to show that an unmatched hit still selects the text but leaves the
    // outline untouched.
    box.FirstRow = 5;   // no box of its own: the outline stays where it was
    d.View.Unt[0].Left = 77;
    ASSERT_TRUE(Texts_HitTest(d, d.TvItem, 1, 600, 550, QString()));
    EXPECT_EQ(d.CurElem.Kind, "TV");
    EXPECT_EQ(d.CurElem.ElemNo, 1);
    EXPECT_FLOAT_EQ(d.View.Unt[0].Left, 77);
}

// The first argument of AddPicture is the owning frame here. Frame 0 leaves the current frame as
// it is and reports nothing; frame 2 becomes current and "W" is reported.
TEST_F(CanvasTest, PicturesChangeTheFrameOnlyWhenTheyBelongToOne)
{
    PictureItem& loose = fx::AddPicture(d, 0, 1);
    loose.X = 3000;
    loose.Y = 3000;
    loose.W = 100;
    loose.H = 100;
    PictureItem& owned = fx::AddPicture(d, 2, 1);
    owned.X = 4000;
    owned.Y = 3000;
    owned.W = 100;
    owned.H = 100;
    ASSERT_TRUE(Element_HitTest(d, 3050, 3050));
    EXPECT_EQ(d.CurWaku, 1);
    EXPECT_TRUE(codes.isEmpty());
    ASSERT_TRUE(Element_HitTest(d, 4050, 3050));
    EXPECT_EQ(d.CurWaku, 2);
    EXPECT_EQ(codes, QStringList{"W"});
}

TEST_F(CanvasTest, AnEmptyPageFindsNothing)
{
    // The only element is on page 2 while page 1 is current, so every search below misses, yet
    // CurElem.X still records the press.
    text(6, "CT", 1, 300, 500, 400, 100).Page = 2;
    EXPECT_FALSE(Element_HitTest(d, 350, 550));
    EXPECT_FLOAT_EQ(d.CurElem.X, 350);
    EXPECT_FALSE(Texts_HitTest(d, d.ToItem, d.Counts.KindCounts[3], 350, 550, "TY"));
    EXPECT_FALSE(Lines_HitTest(d, d.OnItem, d.Counts.LineCounts[3], 350, 550));
    EXPECT_FALSE(Pictures_HitTest(d, 350, 550));
    EXPECT_TRUE(codes.isEmpty());

    QString a = "甲", b = "乙";
    Str_Swap(a, b);
    EXPECT_EQ(a, "乙");
    EXPECT_EQ(b, "甲");
}

// Both texts sit in list 3 at one spot. The "TY" filter skips TO element 1, and with no filter the
// lower number wins.
TEST_F(CanvasTest, TheKindFilterTakesOnlyThatKind)
{
    text(3, "TO", 1, 300, 500, 400, 100);
    text(3, "TY", 1, 300, 500, 400, 100);
    ASSERT_TRUE(Texts_HitTest(d, d.ToItem, 2, 350, 550, "TY"));
    EXPECT_EQ(d.CurElem.ElemNo, 2);
    ASSERT_TRUE(Texts_HitTest(d, d.ToItem, 2, 350, 550, QString()));
    EXPECT_EQ(d.CurElem.ElemNo, 1);
}
