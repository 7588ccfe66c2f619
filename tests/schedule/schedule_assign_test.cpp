// Places and start times given to the matches of brackets drawn by the
// bracket construction: the round table, one sub-tree per place, places
// sharing each round, entries that skip a round, the final of a two-sided
// frame at its winner box, the schedule texts with their slots and widths, and
// the schedule spacing that moves them clear of the match numbers.
#include "ScheduleFixture.h"

#include "layout/TextMeasure.h"
#include "model/Purge.h"
#include "model/ScheduleGap.h"
#include "schedule/MatchNoText.h"
#include "schedule/ScheduleAssign.h"
#include "schedule/VenueNumbers.h"
#include "setup/Offsets.h"

#include <QRectF>

namespace {

QStringList times(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("%1:%2").arg(9 + i / 2, 2, 10, QChar('0')).arg(i % 2 ? "30" : "00");
    return out;
}

QStringList courts(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i) out << QStringLiteral("第%1コート").arg(i);
    return out;
}

class ScheduleAssignTest : public ScheduleTest {
protected:
    ScheduleBlock block(int from, int to, const QStringList& places, const QStringList& starts = times(20))
    {
        ScheduleBlock b;
        b.Date = "2014/11/05";
        b.FromRound = Integer(from);
        b.ToRound = Integer(to);
        b.Lines = places.join('\n');
        b.TimeLines = starts.join('\n');
        b.PlaceCount = Integer(places.size());
        return b;
    }
    void assign(ScheduleBlock b, int first = 1, int last = 1, bool places = true, bool startTimes = true)
    {
        CategoryFont_Apply(d, fm, 6);
        Schedule_Assign(d, b, fm, first, last, Schedule_RoundLines(d, first, last), places, startTimes);
    }
    // (place, time) of every schedule text by (round, row).
    std::map<std::pair<int, int>, std::pair<int, int>> plan()
    {
        std::map<std::pair<int, int>, std::pair<int, int>> out;
        for (const auto& [key, t] : texts("TY")) out[key] = slot(t);
        return out;
    }
};

using Plan = std::map<std::pair<int, int>, std::pair<int, int>>;

}   // namespace

TEST_F(ScheduleAssignTest, RoundTableCountsTheLinesStartingInEachRound)
{
    const int f = frame(16, 5);
    RoundTable t = Schedule_RoundLines(d, f, f);
    ASSERT_EQ(t.size(), size_t(d.Waku[1].RoundsL + 11));
    const std::vector<int> expected{0, 16, 8, 4, 2, 1, 0};
    for (int r = 0; r < 7; ++r) EXPECT_EQ(t[size_t(r)].Count, expected[size_t(r)]) << r;
    EXPECT_EQ(t[1].Lines.size(), 16u);
    EXPECT_TRUE(std::is_sorted(t[2].Lines.begin(), t[2].Lines.end()));

    // A hidden L1 line drops out; an L3 line counts whatever its state.
    const Long final = t[5].Lines[0];
    d.LnItem[size_t(final)].State = "1";
    EXPECT_EQ(Schedule_RoundLines(d, f, f)[5].Count, 0);
    d.LnItem[size_t(final)].Kind = "L3";
    EXPECT_EQ(Schedule_RoundLines(d, f, f)[5].Count, 1);
    // Lines of frames outside the range are left out.
    EXPECT_EQ(Schedule_RoundLines(d, 2, 3)[1].Count, 0);
}

TEST_F(ScheduleAssignTest, TwoPlacesPlayOneHalfEach)
{
    frame(16, 5);
    assign(block(1, 4, courts(2)));
    const Plan expected{
        {{1, 1}, {0, 0}}, {{1, 3}, {0, 1}}, {{1, 5}, {0, 2}}, {{1, 7}, {0, 3}}, {{1, 9}, {1, 0}}, {{1, 11}, {1, 1}},
        {{1, 13}, {1, 2}}, {{1, 15}, {1, 3}}, {{2, 1}, {0, 4}}, {{2, 5}, {0, 5}}, {{2, 9}, {1, 4}}, {{2, 13}, {1, 5}},
        {{3, 1}, {0, 6}}, {{3, 9}, {1, 6}}, {{4, 1}, {0, 7}},   // place 1 reaches the final with its pointer at 6
    };
    EXPECT_EQ(plan(), expected);
}

TEST_F(ScheduleAssignTest, ThreePlacesShareEachRound)
{
    frame(16, 5);
    assign(block(1, 4, courts(3)));
    const Plan expected{
        {{1, 1}, {0, 0}},
        {{1, 3}, {0, 1}},
        {{1, 5}, {0, 2}},
        {{1, 7}, {1, 0}},
        {{1, 9}, {1, 1}},
        {{1, 11}, {1, 2}},
        {{1, 13}, {2, 0}},
        {{1, 15}, {2, 1}},
        {{2, 1}, {0, 3}},
        {{2, 5}, {1, 3}},
        {{2, 9}, {2, 3}},
        {{2, 13}, {2, 4}},
        {{3, 1}, {0, 4}},
        {{3, 9}, {1, 5}},
        {{4, 1}, {0, 6}},
    };
    EXPECT_EQ(plan(), expected);
}

TEST_F(ScheduleAssignTest, OnePlacePlaysTheWholeTreeRoundAfterRound)
{
    frame(16, 5);
    assign(block(1, 4, courts(1)));
    const Plan p = plan();
    ASSERT_EQ(p.size(), 15u);
    int t = 0;
    for (int r = 1, step = 2; r <= 4; ++r, step *= 2)
        for (int row = 1; row <= 16; row += step) EXPECT_EQ(p.at({r, row}), std::make_pair(0, t++)) << r << " " << row;
}

TEST_F(ScheduleAssignTest, AMatchOfWinnersGoesAmongTheMatchesOfByes)
{
    // Rows 1..7 skip the first round; rows 8 and 9 play it.
    frame(9, 3, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}});
    assign(block(1, 2, courts(1)));
    const Plan expected{
        {{1, 8}, {0, 0}},
        {{2, 1}, {0, 1}},
        {{2, 3}, {0, 2}},
        {{2, 7}, {0, 3}},
        {{2, 5}, {0, 4}},
    };
    EXPECT_EQ(plan(), expected);
}

TEST_F(ScheduleAssignTest, ScheduleTextsShowPlaceAndTimeAtTheirMatch)
{
    const int f = frame(16, 5);
    d.Counts.ScheduleCount = 5;   // as a file leaves it: slots that memory does not hold
    d.FontTable[size_t(d.Counts.CatStyle[6])].CharSpacing = 10;   // the match-number font spaced by 10 %
    assign(block(1, 1, courts(2), {"09:00", "09:30", "10:00"}));
    const auto ty = texts("TY");
    ASSERT_EQ(ty.size(), 8u);
    const TextItem& t = *ty.at({1, 1});
    EXPECT_EQ(t.Text, "第1コート\n09:00");
    EXPECT_EQ(t.Placement, "1");
    EXPECT_EQ(t.Dir, "H");
    EXPECT_EQ(t.State, "0");
    EXPECT_EQ(t.FontNo, d.Counts.CatStyle[6]);
    EXPECT_EQ(t.Waku, f);
    CategoryFont_Apply(d, fm, 6);
    EXPECT_FLOAT_EQ(t.H, Single(2 * fm.TextHeight(RefChar)));
    // As wide as its longer line is drawn: each of its five characters
    // followed by the font's spacing, 10 % of the reference character.
    EXPECT_FLOAT_EQ(t.W, Single(fm.TextWidth("第1コート") + 5 * 0.1 * fm.TextWidth(RefChar)));
    // Anchored at the line that rises out of its match.
    const LineItem& out = d.LnItem[size_t(d.LineIndex.Get(f, 3, 2, 1))];
    EXPECT_FLOAT_EQ(t.Y, out.Y - t.H / 2);
    EXPECT_FLOAT_EQ(t.X, out.X - d.Waku[1].ShiaiGap - t.W);
    // A place with more matches than times: the last match has no time.
    EXPECT_EQ(ty.at({1, 7})->Text, "第1コート\n");

    // The new texts took the slots after the count, in creation order.
    EXPECT_EQ(ScheduleTable_Get(d, 3), nullptr);
    std::vector<int> indexes;
    for (int i = 1; i <= d.Counts.KindCounts[3]; ++i) indexes.push_back(d.ToItem[size_t(i)].ScheduleNo);
    EXPECT_EQ(indexes, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(d.Counts.ScheduleCount, 13);
    EXPECT_EQ(d.ScheduleTable[9].TimeNo, 3);   // the fourth match of place 0
    EXPECT_EQ(d.ScheduleTable[9].PlaceNo, 0);

    // Purging keeps each text with its slot.
    d.ToItem[1].State = "2";
    Texts_Purge(d, d.ToItem, d.Counts.KindCounts[3]);
    ASSERT_EQ(d.Counts.KindCounts[3], 7);
    EXPECT_EQ(d.Counts.ScheduleCount, 7);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(d.ToItem[size_t(i)].ScheduleNo, i);
    EXPECT_EQ(slot(texts("TY").at({1, 7})), std::make_pair(0, 3));
    EXPECT_EQ(slot(texts("TY").at({1, 9})), std::make_pair(1, 0));
}

TEST_F(ScheduleAssignTest, SwitchesChooseTheLinesOfTheText)
{
    const int f = frame(4, 3);
    assign(block(1, 2, courts(1), {"09:00"}), f, f, false, true);
    auto ty = texts("TY");
    EXPECT_EQ(ty.at({1, 1})->Text, "09:00");
    EXPECT_EQ(ty.at({1, 3})->Text, "");   // only times shown, and no time left
    EXPECT_EQ(ty.at({2, 1})->Text, "");

    // A frame that hides its match numbers gets hidden texts.
    d.Waku[size_t(f)].MatchNoShown = 0;
    assign(block(1, 1, courts(1)), f, f, true, false);
    for (int i = 1; i <= d.Counts.KindCounts[3]; ++i)
        if (d.ToItem[size_t(i)].Text == "第1コート") EXPECT_EQ(d.ToItem[size_t(i)].State, "1");
}

TEST_F(ScheduleAssignTest, TwoSidedFinalGoesThroughTheWinnerBox)
{
    const int f = twoSided(16);
    ASSERT_EQ(d.Waku[size_t(f)].RoundsL, 4);
    // One block over every round: the final after the later semi-final.
    ScheduleBlock all = block(1, 4, courts(3));
    all.FinalFlag = true;
    assign(all);
    auto ty = texts("TY");
    const TextItem* final = ty.at({4, 1});
    ASSERT_TRUE(final);
    int semis = -1;
    for (const auto& [key, t] : ty)
        if (key.first == 3) semis = std::max(semis, slot(t).second);
    // The first place is free again at 5; the later semi-final ends at 5.
    EXPECT_EQ(semis, 5);
    EXPECT_EQ(slot(final), std::make_pair(0, 6));
    const LineItem& box = d.BvItem[1];
    EXPECT_FLOAT_EQ(final->X, box.X + (box.dX - final->W) / 2);
    EXPECT_FLOAT_EQ(final->Y, box.Y + box.dY + 56.7f);

    // A last block that starts at the meeting round: time 0 of the first place.
    for (int i = 1; i <= d.Counts.KindCounts[3]; ++i) d.ToItem[size_t(i)].State = "2";
    assign(block(1, 3, courts(2)));
    ScheduleBlock last = block(4, 4, courts(2));
    last.FinalFlag = true;
    assign(last);
    EXPECT_EQ(slot(texts("TY").at({4, 1})), std::make_pair(0, 0));
}

TEST_F(ScheduleAssignTest, NothingToScheduleChangesNoCount)
{
    // A frame with entries but no bracket lines, and a block without places.
    addFrame({.entries = 8});
    const auto before = std::make_pair(d.Counts.KindCounts[3], d.Counts.ScheduleCount);
    assign(block(1, 3, courts(2)));
    frame(8, 4);
    ScheduleBlock empty = block(1, 3, {});
    empty.PlaceCount = 0;
    assign(empty, 2, 2);
    EXPECT_EQ(std::make_pair(d.Counts.KindCounts[3], d.Counts.ScheduleCount), before);
}

TEST(ScheduleSlots, FreeSlotSearchWrapsToTheNextPlace)
{
    SlotGrid g(2, 2);
    g.Mark(0, 0);
    g.Mark(1, 0);
    int t = 1, p = 0;
    Schedule_FindFreeSlot(g, t, p);
    EXPECT_EQ(std::make_pair(p, t), std::make_pair(1, 0));
    EXPECT_FALSE(g.Free(0, 1));
    EXPECT_EQ(Schedule_FirstFreeTime(g, 1), 1);
    g.Mark(1, 1);
    EXPECT_EQ(Schedule_FirstFreeTime(g, 1), 0);   // none free
    t = 0;
    p = 1;
    Schedule_FindFreeSlot(g, t, p);
    EXPECT_EQ(std::make_pair(p, t), std::make_pair(2, 0));   // past the places, nothing marked
}

// A match's number and its schedule text are anchored at the same point, the
// line out of the match: they overlap until 位置調整's schedule spacing moves
// the schedule texts further out, clear of the numbers, which stay.
TEST_F(ScheduleAssignTest, TheScheduleSpacingMovesScheduleTextsClearOfTheMatchNumbers)
{
    const int f = frame(8, 4);
    d.CurWaku = Integer(f);
    d.Waku[size_t(f)].VenueCount = 1;
    std::vector<Integer> counts;
    int hi = 0, lo = 0;
    FormX_RoundCounts(d, f, f, counts, hi, lo);
    Integer letter = 0;
    FormX_NumberByVenue(d, f, f, letter, QStringLiteral("1"), QString(), counts, hi);
    assign(block(1, 3, courts(2)));
    const auto numbers = texts("TO");
    ASSERT_EQ(numbers.size(), 7u);
    auto box = [](const TextItem* t) { return QRectF(t->X, t->Y, t->W, t->H); };
    auto check = [&](bool apart) {
        const auto schedule = texts("TY");
        ASSERT_EQ(schedule.size(), 7u);
        for (const auto& [key, to] : texts("TO")) {
            const TextItem* ty = schedule.at(key);
            const LineItem& out = d.LnItem[size_t(d.LineIndex.Get(f, 3, key.first + 1, key.second))];
            // The number ends the match spacing before the line.
            EXPECT_FLOAT_EQ(to->X + to->W, out.X - d.Waku[size_t(f)].ShiaiGap);
            if (apart) {
                EXPECT_FALSE(box(to).intersects(box(ty))) << to->Text.toStdString();
                EXPECT_NEAR(ty->X + ty->W, out.X - d.Waku[size_t(f)].ShiaiGap - 10 * Twip1mm, 0.01);
            } else {
                EXPECT_TRUE(box(to).intersects(box(ty))) << to->Text.toStdString();
                EXPECT_FLOAT_EQ(ty->X + ty->W, to->X + to->W);
            }
        }
    };
    check(false);

    OffsetsState s;
    FormW_Load(d, s);
    EXPECT_EQ(s.Text[6], "0.0");
    s.Text[6] = "10";
    ASSERT_TRUE(FormW_CmdOK(d, s));
    EXPECT_FLOAT_EQ(Waku_ScheduleGap(d.Waku[size_t(f)]), 10 * Twip1mm);
    check(true);
    // The match spacing moves both; the schedule texts stay clear.
    FormW_Load(d, s);
    EXPECT_EQ(s.Text[6], "10.0");
    s.Text[3] = "3";
    ASSERT_TRUE(FormW_CmdOK(d, s));
    check(true);
    // A new schedule keeps the spacing.
    for (int i = 1; i <= d.Counts.KindCounts[3]; ++i)
        if (d.ToItem[size_t(i)].Kind == "TY") d.ToItem[size_t(i)].State = "2";
    assign(block(1, 3, courts(2)));
    check(true);
}
