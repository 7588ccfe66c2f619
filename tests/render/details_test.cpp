// Result details drawn as aligned columns with circled winning scores.
#include "RenderFixture.h"
#include "render/Details.h"

#include <gtest/gtest.h>

using rfx::RenderDoc;

namespace {

// Rows end with #% and cells are separated by #$. A * in cell 2 or cell 6 marks the win of the
// score that follows it: 12 in the first row, 100 in the second.
const QString Detail = "1#$A#$*#$12#$2#$B#$#$3#$山田・太郎#$川#$先鋒#$#%"
                       "1#$A#$#$5#$2#$B#$*#$100#$林#$川口・花・子#$#$#%";

// One frame whose player names are aligned at the ・ separator (SepAlign "0"), with a 50-twip gap
// between items. Its details text sits on page 1 at (1000, 2000).
struct DetailDoc {
    RenderDoc r;
    Integer f;
    DetailDoc()
    {
        f = fx::AddWaku(r.d, 1);
        WakuRec& w = r.d.Waku[size_t(f)];
        w.SepAlign = "0";
        w.NameSeparator = "・";
        r.d.FontTable[1].ItemGap = 50;
        r.Text(9, "TD", Detail, 1000, 2000, 0, 0, 1, 1, f);
    }
    const DrawOp* TextAt(const QString& s) const
    {
        for (const DrawOp& o : r.s.Ops)
            if (o.kind == DrawOp::Text && o.text == s) return &o;
        return nullptr;
    }
};

}   // namespace

TEST(DetailsDraw, ColumnsLineUpAndWinningScoresAreCircled)
{
    DetailDoc t;
    Details_Draw(t.r.d, t.r.d.TdItem, 1, 1, t.r.s, nullptr, "1");
    struct Want {
        QString text;
        double x, y;
    };
    // The second row lies one 200-high line plus 28.35 lower.
    const double y2 = 2000 + 200 + 28.35;
    // The order label 先鋒 is two characters, 400 wide, and the gap adds 50, so the names start at
    // 1000 + 450 = 1450.
    const Want wants[] = {
        {"先", 1000, 2000},
        {"山", 1450, 2000},
        {"太", 2050, 2000},
        {"12", 2500, 2000},
        {"-", 2800, 2000},
        {"3", 3100, 2000},
        {"川", 3350, 2000},
        {"林", 1450, y2},
        {"5", 2350, y2},
        {"100", 2800, y2},
        {"花", 3800, y2},
    };
    for (const Want& w : wants) {
        const DrawOp* o = t.TextAt(w.text);
        ASSERT_NE(o, nullptr) << w.text.toStdString();
        EXPECT_NEAR(o->x1, w.x, 0.01) << w.text.toStdString();
        EXPECT_NEAR(o->y1, w.y, 0.01) << w.text.toStdString();
    }
    // the delimiter, right-aligned in a slot one "織" wide, on both sides
    int delimiters = 0;
    for (const DrawOp& o : t.r.s.Of(DrawOp::Text))
        if (o.text == "・" && (o.x1 == 1850 || o.x1 == 3550)) ++delimiters;
    EXPECT_EQ(delimiters, 2);
    // Each circle is centred on its score with a radius of half the text width. 12 is 200 wide
    // from 2500, giving centre 2600 and radius 100, and 2100 is its mid-height. 100 is 300 wide
    // from 2800, giving 2950 and 150.
    auto circles = t.r.s.Of(DrawOp::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].x1, 2600);
    EXPECT_DOUBLE_EQ(circles[0].y1, 2100);
    EXPECT_DOUBLE_EQ(circles[0].r, 100);
    EXPECT_NEAR(circles[1].x1, 2950, 0.01);
    EXPECT_DOUBLE_EQ(circles[1].r, 150);
    EXPECT_EQ(circles[1].width, 1);
    EXPECT_EQ(circles[1].fillStyle, 1);
}

TEST(DetailsDraw, CircleSwitchEllipseAndPrinterPen)
{
    DetailDoc t;
    // DetailCircle = 1 turns the circles off.
    t.r.d.Waku[size_t(t.f)].DetailCircle = 1;
    Details_Draw(t.r.d, t.r.d.TdItem, 1, 1, t.r.s, nullptr, "1");
    EXPECT_TRUE(t.r.s.Of(DrawOp::Circle).empty());

    RenderDoc r;
    r.s.Printer = true;
    r.s.SetFont(FontSpec{0, "x", 10});
    TextItem rec;
    rec.Text = "勝ち";
    rec.X = 0;
    rec.Y = 0;
    rec.W = 400;
    rec.H = 200;
    rec.FontNo = 1;
    // Text_Circle draws one ellipse around a single text. Here the box is 400 wide and 200 high.
    Text_Circle(r.d, r.s, rec);
    auto c = r.s.Of(DrawOp::Circle);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].r, 200 + 28.35, 1e-9);   // horizontal axis: text width + 56.7
    EXPECT_DOUBLE_EQ(c[0].aspect, 0.5);
    // With Printer set the pen is 4 wide, where the screen circles above are 1 wide.
    EXPECT_EQ(c[0].width, 4);
}

TEST(DetailsDraw, MatchOrderColumnKeepsLaterColumnsInLine)
{
    // One row with a match-order label, one without: the scores stand at the
    // same x because the column is as wide as its widest label.
    RenderDoc r;
    const Integer f = fx::AddWaku(r.d, 1);
    r.d.Waku[size_t(f)].SepAlign = "1";
    r.d.FontTable[1].ItemGap = 50;
    r.Text(9, "TD", "#$#$#$1#$#$#$#$2#$a#$b#$大将#$#%#$#$#$3#$#$#$#$4#$c#$d#$#$#%", 0, 0, 0, 0, 1, 1, f);
    Details_Draw(r.d, r.d.TdItem, 1, 1, r.s, nullptr, "1");
    std::vector<double> scoreXs;
    for (const DrawOp& o : r.s.Of(DrawOp::Text))
        if (o.text == "1" || o.text == "3") scoreXs.push_back(o.x1);
    ASSERT_EQ(scoreXs.size(), 2u);
    EXPECT_DOUBLE_EQ(scoreXs[0], scoreXs[1]);
    // 400 for the two-character label column, 50 for the gap, 100 for the one-letter player
    // column, and another 50 for the gap.
    EXPECT_DOUBLE_EQ(scoreXs[0], 400 + 50 + 100 + 50);
}

TEST(DetailsDraw, SkipsHiddenAndOtherPagesAndWritesHtmlInModeThree)
{
    DetailDoc t;
    t.r.d.TdItem[1].State = "1";
    // State "1" hides the item, so nothing is drawn.
    Details_Draw(t.r.d, t.r.d.TdItem, 1, 1, t.r.s, nullptr, "1");
    EXPECT_TRUE(t.r.s.Ops.empty());
    t.r.d.TdItem[1].State = "0";
    // The item is on page 1, so asking for page 2 draws nothing.
    Details_Draw(t.r.d, t.r.d.TdItem, 1, 2, t.r.s, nullptr, "1");
    EXPECT_TRUE(t.r.s.Ops.empty());
    HtmlLines html;
    // In mode "3" nothing is drawn. Instead the HTML is expected to hold ○ twice and a lone - cell
    // twice.
    Details_Draw(t.r.d, t.r.d.TdItem, 1, 1, t.r.s, &html, "3");
    EXPECT_TRUE(t.r.s.Ops.empty());
    EXPECT_EQ(html.filter("○").size(), 2);
    EXPECT_EQ(html.filter(">-<").size(), 2);
}
