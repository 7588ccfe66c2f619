// Date texts and dotted division lines of a schedule over several dates, on
// frames of each type: the month/day texts with their weekday, where the
// lines and texts stand, and the one interned line style.
#include "../layout/LayoutFixture.h"

#include "layout/TextMeasure.h"
#include "model/BlockTable.h"
#include "schedule/DateDivisions.h"
#include "schedule/MatchNoText.h"

namespace {

// Fixture whose frames get hand-set level coordinates, so each test can work out the expected line
// and text positions from the formulas in frameOf.
class DateDivisionsTest : public LayoutTest {
protected:
    // A frame whose level r lies at 8000 - 500 (r - 1) (type "1") or, on the
    // left, at 1000 + 500 (r - 1) and, on the right, 9000 - 500 (r - 1),
    // shifted by 3000 per block across.
    int frameOf(const QString& type, int rounds, int across = 1, int page = 1)
    {
        const int f = addFrame({.type = type,
            .x = 400,
            .y = 2000,
            .w = 10000,
            .h = 6000,
            .roundsL = Integer(rounds),
            .roundsR = Integer(rounds),
            .across = Integer(across),
            .page = Integer(page)});
        // Levels are set 500 apart below. The list-frame test centres its first date over 2 * 500,
        // starting from level 1 at x = 1000.
        d.WakuMetricsList[size_t(f)].PitchX = 500;
        // Sizes the coordinate table for frame f before the Set calls below fill it.
        Coords_Resize(d, f);
        for (int a = 1; a <= across; ++a)
            for (int r = 1; r <= rounds + 1; ++r) {
                if (type == "1") {
                    // A type "1" frame uses side 1 only, with levels falling from 8000 in steps of
                    // 500.
                    d.BracketCoords.Set(Single(8000 - 500 * (r - 1)), a, r, 1, f);
                } else {
                    // Side 1 rises from 1000 and side 2 falls from 9000. Each block across shifts
                    // both by 3000, so block 2's side-1 level 1 is at 4000 and its side-2 level 1
                    // is at 12000.
                    d.BracketCoords.Set(Single(1000 + 3000 * (a - 1) + 500 * (r - 1)), a, r, 1, f);
                    d.BracketCoords.Set(Single(9000 + 3000 * (a - 1) - 500 * (r - 1)), a, r, 2, f);
                }
            }
        return f;
    }
    // Each tuple is (date, first round, last round) of one schedule block, kept in the given
    // order.
    std::vector<ScheduleBlock> blocks(const std::vector<std::tuple<const char*, int, int>>& rows)
    {
        std::vector<ScheduleBlock> out;
        for (const auto& [date, from, to] : rows) {
            ScheduleBlock b;
            b.Date = date;
            b.FromRound = Integer(from);
            b.ToRound = Integer(to);
            out.push_back(b);
        }
        return out;
    }
    // The category-8 font is applied before the call. Tests apply it again before measuring, so
    // their expected sizes use the same metrics.
    void run(const std::vector<ScheduleBlock>& b, int first, int last)
    {
        FormUState s;
        CategoryFont_Apply(d, fm, 8);
        Schedule_DateDivisions(d, s, b, fm, first, last);
    }
    std::vector<const LineItem*> lines() const
    {
        std::vector<const LineItem*> out;
        // Division lines are read from the kind-5 line list in creation order.
        for (int i = 1; i <= d.Counts.LineCounts[5]; ++i) out.push_back(&d.L5Item[size_t(i)]);
        return out;
    }
    std::vector<const TextItem*> dates() const
    {
        std::vector<const TextItem*> out;
        // Date texts are the kind-10 items of TmItem, in creation order.
        for (int i = 1; i <= d.Counts.KindCounts[10]; ++i) out.push_back(&d.TmItem[size_t(i)]);
        return out;
    }
};

}   // namespace

// A full or two-digit-year date keeps month/day and adds its weekday. A non-date leaves only the
// brackets, and an impossible day keeps its digits with an empty weekday.
TEST(DateTexts, MonthDayAndWeekday)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2014/11/05", "11/05(水)"},
        {"2014/11/06", "11/06(木)"},
        {"2014/11/09", "11/09(日)"},
        {"14/11/05", "11/05(水)"},
        {"第一日", "()"},
        {"2014/02/30", "02/30()"},
    };
    for (const auto& [date, text] : cases) EXPECT_EQ(Schedule_DateText(date), QString::fromUtf8(text)) << date;
}

TEST_F(DateDivisionsTest, OneDateAddsNothing)
{
    frameOf("2", 4);
    // Both blocks share one date, so no division or date text is made even though the rounds are
    // split.
    run(blocks({{"2014/11/05", 1, 2}, {"2014/11/05", 3, 4}}), 1, 1);
    EXPECT_EQ(d.Counts.LineCounts[5], 0);
    EXPECT_EQ(d.Counts.KindCounts[10], 0);
}

TEST_F(DateDivisionsTest, TopAndBottomFrameGetsHorizontalLinesAndVerticalTexts)
{
    const int f = frameOf("1", 4);
    const int styles = d.Counts.LineStyleCount;
    // The split between rounds 2 and 3 falls on level 3, at 8000 - 2 * 500 = 7000. The line is
    // expected just above it and inset from both frame edges.
    run(blocks({{"2014/11/05", 1, 2}, {"2014/11/06", 3, 4}}), f, f);
    ASSERT_EQ(lines().size(), 1u);
    const LineItem& l = *lines()[0];
    EXPECT_EQ(l.Kind, "BL");
    // StepCount is 3, the first round of the second date.
    EXPECT_EQ(l.StepCount, 3);
    EXPECT_FLOAT_EQ(l.X, 400 + 28.35f);
    EXPECT_FLOAT_EQ(l.Y, 7000 - 34.02f);
    EXPECT_FLOAT_EQ(l.dX, 10000 - 2 * 28.35f);
    EXPECT_FLOAT_EQ(l.dY, 0);
    const LineStyle& st = d.LineStyles[size_t(l.StyleNo)];
    EXPECT_EQ(st.Kind, 2);
    EXPECT_EQ(st.Color, 0);
    // The dotted style (Kind 2, Color 0) adds exactly one entry to the style table.
    EXPECT_EQ(d.Counts.LineStyleCount, styles + 1);

    const auto t = dates();
    ASSERT_EQ(t.size(), 2u);
    CategoryFont_Apply(d, fm, 8);
    // A vertical text is one character height per character, so its height is the length times
    // RefChar's height.
    const double h = t[0]->Text.size() * fm.TextHeight(RefChar);
    EXPECT_EQ(t[0]->Text, "11/05(水)");
    EXPECT_EQ(t[0]->Dir, "V");
    EXPECT_EQ(t[0]->FontNo, d.Counts.CatStyle[8]);
    EXPECT_FLOAT_EQ(t[0]->X, 400);
    // The first date is centred between the division at 7000 and level 1 at 8000. The second is
    // centred between 7000 and the frame top at 2000.
    EXPECT_FLOAT_EQ(t[0]->Y, Single((7000 + 8000 - h) / 2));
    EXPECT_FLOAT_EQ(t[1]->Y, Single((2000 + 7000 - h) / 2));
    // The second text carries its block's first round (3), last round (4) and its position among
    // the dates (2).
    EXPECT_EQ(std::make_tuple(t[1]->Round, t[1]->Link, t[1]->Row), std::make_tuple(3, 4, 2));
}

TEST_F(DateDivisionsTest, ListFrameGetsVerticalLinesAndTextsOnItsTopEdge)
{
    const int f = frameOf("2", 6);
    // Three dates give two divisions, at level 3 (1000 + 2 * 500 = 2000) and level 5 (3000). Each
    // spans the frame height, inset at top and bottom.
    run(blocks({{"2014/11/05", 1, 2}, {"2014/11/06", 3, 4}, {"2014/11/09", 5, 6}}), f, f);
    ASSERT_EQ(lines().size(), 2u);
    for (const LineItem* l : lines()) {
        EXPECT_FLOAT_EQ(l->Y, 2000 + 113.4f);
        EXPECT_FLOAT_EQ(l->dY, 6000 - 2 * 113.4f);
        EXPECT_FLOAT_EQ(l->dX, 0);
    }
    EXPECT_FLOAT_EQ(lines()[0]->X, 2000 + 34.02f);
    EXPECT_FLOAT_EQ(lines()[1]->X, 3000 + 34.02f);
    // Both lines share the one interned style.
    EXPECT_EQ(lines()[0]->StyleNo, lines()[1]->StyleNo);
    const auto t = dates();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2]->Text, "11/09(日)");
    for (const TextItem* x : t) {
        EXPECT_EQ(x->Dir, "H");
        // Horizontal date texts sit on the frame's top edge, y = 2000.
        EXPECT_FLOAT_EQ(x->Y, 2000);
    }
    CategoryFont_Apply(d, fm, 8);
    // The first date is centred over rounds 1 and 2: from x 1000, width 2 * 500.
    EXPECT_FLOAT_EQ(t[0]->X, Single(1000 + (2 * 500 - fm.TextWidth(t[0]->Text)) / 2));
}

TEST_F(DateDivisionsTest, TwoSidedFrameGetsSideLinesAndACentreText)
{
    // across = 2 makes two blocks. Each side of each block gets a division at level 3, ordered L1,
    // R1, L2, R2 (2000, 8000, 5000, …).
    const int f = frameOf("3", 4, 2);
    // The last date's rounds reach the meeting round: no side texts for it.
    run(blocks({{"2014/11/05", 1, 2}, {"2014/11/06", 3, 4}}), f, f);
    const auto l = lines();
    ASSERT_EQ(l.size(), 4u);
    const std::vector<std::pair<QString, int>> sides{{"L", 1}, {"R", 1}, {"L", 2}, {"R", 2}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(std::make_pair(l[i]->Side, int(l[i]->PairNo)), sides[i]) << i;
    EXPECT_FLOAT_EQ(l[0]->X, 2000 + 34.02f);
    EXPECT_FLOAT_EQ(l[1]->X, 8000 - 34.02f);
    EXPECT_FLOAT_EQ(l[2]->X, 5000 + 34.02f);
    const auto t = dates();
    ASSERT_EQ(t.size(), 6u);   // the first date on both sides of both blocks, the last in each centre
    EXPECT_EQ(std::make_pair(t[0]->Side, t[0]->Text), std::make_pair(QString("L"), QString("11/05(水)")));
    EXPECT_EQ(t[1]->Side, "R");
    EXPECT_EQ(std::make_pair(t[4]->Side, t[4]->Text), std::make_pair(QString("C"), QString("11/06(木)")));
    EXPECT_EQ(t[5]->PairNo, 2);
    CategoryFont_Apply(d, fm, 8);
    // The centre text is centred between block 1's two level-3 lines, at 2000 and 8000.
    EXPECT_FLOAT_EQ(t[4]->X, Single((2000 + 8000 - fm.TextWidth(t[4]->Text)) / 2));
}

TEST_F(DateDivisionsTest, EveryFrameOfTheRangeGetsItsOwnOnItsPage)
{
    frameOf("2", 4, 1, 1);
    frameOf("2", 4, 1, 2);
    const int styles = d.Counts.LineStyleCount;
    // Frames 1 and 2 lie on pages 1 and 2. Each gets its own line and date texts with its own
    // page; dates()[3] is frame 2's second date.
    run(blocks({{"2014/11/05", 1, 2}, {"2014/11/06", 3, 4}}), 1, 2);
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(std::make_pair(int(lines()[1]->Waku), int(lines()[1]->Page)), std::make_pair(2, 2));
    EXPECT_EQ(dates()[3]->Page, 2);
    EXPECT_EQ(d.Counts.LineStyleCount, styles + 1);   // one style however many lines
}
