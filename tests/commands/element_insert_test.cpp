// Inserting the current time and free lines at the press point: the time
// text's format and fields, the lines' geometry in the current frame, the
// black interned free-line style, undo captions, and nothing without a
// current frame.
#include "CommandFixture.h"

#include "commands/ElementInsert.h"
#include "model/Styles.h"

// Only the year is two digits with a leading zero; month, day, hour, minute and second print
// without one. So 2009-12-31 10:30:00 gives "09/12/31 10:30:0".
TEST(CurrentTimeText, NoLeadingZerosButInTheYear)
{
    EXPECT_EQ(CurrentTime_Text(QDateTime(QDate(2015, 1, 1), QTime(8, 5, 9))), "15/1/1 8:5:9");
    EXPECT_EQ(CurrentTime_Text(QDateTime(QDate(2009, 12, 31), QTime(10, 30, 0))), "09/12/31 10:30:0");
    EXPECT_EQ(CurrentTime_Text(QDateTime(QDate(2021, 7, 3), QTime(9, 7, 3))), "21/7/3 9:7:3");
}

class ElementInsertTest : public CommandTest {};

TEST_F(ElementInsertTest, TimeTextAtTheClickPointOfTheCurrentFrame)
{
    const int f = block(4, 2);
    select(f);
    // The style of category 8 becomes the time text's FontNo, 5 here.
    d.Counts.CatStyle[8] = 5;
    d.CurElem.X = 1234;
    d.CurElem.Y = 2345;
    現在時刻挿入_Click(d, QDateTime(QDate(2015, 1, 1), QTime(8, 5, 9)));
    // Time texts are counted in KindCounts[10] and stored in TmItem.
    ASSERT_EQ(d.Counts.KindCounts[10], 1);
    // The text takes the current frame's page and number, and the press point as its position.
    const TextItem& t = d.TmItem[1];
    EXPECT_EQ(t.No, 1);
    EXPECT_EQ(t.Kind, "TM");
    EXPECT_EQ(t.State, "0");
    EXPECT_EQ(t.Text, "15/1/1 8:5:9");
    EXPECT_EQ(t.Page, 2);
    EXPECT_EQ(t.Waku, f);
    EXPECT_EQ(t.X, 1234);
    EXPECT_EQ(t.Y, 2345);
    EXPECT_EQ(t.Dir, "H");
    EXPECT_EQ(t.Placement, "3");
    EXPECT_EQ(t.FontNo, 5);
    EXPECT_GT(t.W, 0);
    EXPECT_GT(t.H, 0);
    EXPECT_EQ(lastCaption(), "現在時刻挿入");
}

TEST_F(ElementInsertTest, FreeLinesSpanTheFrameInBlackAndShareTheirStyle)
{
    const int f = block(4);
    select(f);
    // Traced: the vertical line starts at Y 600 + 113.4 = 713.4 and runs 1134 − 2×113.4 = 907.2.
    // The horizontal line starts at X 500 + 28.35 = 528.35 and runs 2268 − 2×28.35 = 2211.3. The
    // press point gives each line's other coordinate.
    d.Waku[size_t(f)].X = 500;
    d.Waku[size_t(f)].Y = 600;
    d.Waku[size_t(f)].Height = 1134;
    d.Waku[size_t(f)].Width = 2268;
    // A red dotted free-line style.
    d.L5LineStyle = LineStyle{.Index = 0, .Kind = 2, .Color = 0x0000FF, .Width = 2};
    // Interning registers the red style and returns its index, which the inserted lines must not
    // use.
    d.L5LineStyle.Index = LineStyle_Intern(d, d.L5LineStyle);
    const Integer redIndex = d.L5LineStyle.Index;
    d.CurElem.X = 3000;
    d.CurElem.Y = 4000;
    縦線挿入_Click(d);
    EXPECT_EQ(lastCaption(), "縦線挿入");
    横線挿入_Click(d);
    EXPECT_EQ(lastCaption(), "横線挿入");
    ASSERT_EQ(d.Counts.LineCounts[5], 2);
    const LineItem& v = d.L5Item[1];
    const LineItem& h = d.L5Item[2];
    EXPECT_EQ(v.Kind, "L5");
    EXPECT_EQ(v.No, 1);
    EXPECT_EQ(h.No, 2);
    EXPECT_EQ(v.Waku, f);
    EXPECT_EQ(v.Page, 1);
    EXPECT_FLOAT_EQ(v.X, 3000);
    EXPECT_FLOAT_EQ(v.Y, 713.4f);
    EXPECT_FLOAT_EQ(v.dX, 0);
    EXPECT_FLOAT_EQ(v.dY, 907.2f);
    EXPECT_FLOAT_EQ(h.X, 528.35f);
    EXPECT_FLOAT_EQ(h.Y, 4000);
    EXPECT_FLOAT_EQ(h.dX, 2211.3f);
    EXPECT_FLOAT_EQ(h.dY, 0);
    // Black, dotted, the free-line style's width; the second line reuses it.
    EXPECT_EQ(v.StyleNo, h.StyleNo);
    EXPECT_NE(v.StyleNo, redIndex);
    // The lines' style keeps the free-line kind and width, but with color 0.
    const LineStyle& st = d.LineStyles[size_t(v.StyleNo)];
    EXPECT_EQ(st.Color, 0);
    EXPECT_EQ(st.Kind, 2);
    EXPECT_EQ(st.Width, 2);
}

TEST_F(ElementInsertTest, NothingWithoutACurrentFrame)
{
    block(4);
    // CurWaku 0 means there is no current frame: the three commands add nothing and record no
    // step.
    d.CurWaku = 0;
    const Integer steps = d.Undo.UndoCount;
    現在時刻挿入_Click(d, QDateTime::currentDateTime());
    縦線挿入_Click(d);
    横線挿入_Click(d);
    EXPECT_EQ(d.Counts.KindCounts[10], 0);
    EXPECT_EQ(d.Counts.LineCounts[5], 0);
    EXPECT_EQ(d.Undo.UndoCount, steps);
}
