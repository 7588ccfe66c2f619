// Match numbers by venue: the round table, the venues dealt out of the
// lines that reach the venue round, the numbers each venue gives round by
// round, the final of a two-sided frame, and the match-number window's
// lists, refusals and OK.
#include "ScheduleFixture.h"
#include "../support/ScriptedUi.h"

#include "model/StaticTables.h"
#include "schedule/MatchNoText.h"
#include "schedule/MatchNumberWindow.h"
#include "schedule/VenueNumbers.h"

namespace {

class VenueTest : public ScheduleTest {
protected:
    // The main-window state that FormX_CmdOK updates, such as the show-numbers command.
    Form1State main;

    void number(int venues, const QString& prefix = QString(), int first = 1, int last = 1)
    {
        // Does what the window's OK does, without the window: stores the venue count in frames
        // first to last, computes the round counts, turns the prefix into its index in LabelChars
        // (0 when empty) and numbers by venue; for example "A" passes the position of "A" in
        // LabelChars.
        for (int f = first; f <= last; ++f) d.Waku[size_t(f)].VenueCount = Integer(venues);
        std::vector<Integer> counts;
        int hi = 0, lo = 0;
        FormX_RoundCounts(d, first, last, counts, hi, lo);
        Integer start = 0;
        if (!prefix.isEmpty()) start = Integer(LabelChars().indexOf(prefix));
        FormX_NumberByVenue(d, first, last, start, QString::number(venues), prefix, counts, hi);
    }
    // The match numbers by (round, row).
    std::map<std::pair<int, int>, QString> numbers()
    {
        // Keys every TO text by (round, row), so comparing whole maps checks both which matches
        // got numbers and what each number says.
        std::map<std::pair<int, int>, QString> out;
        for (const auto& [key, t] : texts("TO")) out[key] = t->Text;
        return out;
    }
};

using Numbers = std::map<std::pair<int, int>, QString>;

}   // namespace

TEST_F(VenueTest, RoundCountsOfABracketDrawnToItsSemiFinals)
{
    frame(16, 4);
    d.CurWaku = 1;
    std::vector<Integer> counts;
    int hi = 0, lo = 0;
    // For 16 entries drawn to round 4, counts holds RoundsL + 11 slots: slot 0 is unused, rounds 1
    // to 4 halve from 16 to 2, and round 5 holds 0 because the lines stop at round 4; hi is the
    // top round 4 and lo is round 1.
    FormX_RoundCounts(d, 1, 1, counts, hi, lo);
    EXPECT_EQ(counts.size(), size_t(d.Waku[1].RoundsL + 11));
    EXPECT_EQ(std::vector<Integer>(counts.begin(), counts.begin() + 6), (std::vector<Integer>{0, 16, 8, 4, 2, 0}));
    EXPECT_EQ(hi, 4);
    EXPECT_EQ(lo, 1);
}

TEST_F(VenueTest, TwoVenuesNumberTheirHalvesBehindTheirLetters)
{
    frame(16, 4);
    d.CurWaku = 1;
    // With two venues and "A", rows 1–8 fall to A and rows 9–16 to B, and each venue numbers round
    // by round and row by row: round 1 rows 1, 3, 5 and 7 give A1–A4, round 2 rows 1 and 5 give A5
    // and A6, and round 3 row 1 gives A7.
    number(2, "A");
    const Numbers expected{
        {{1, 1}, "A1"},
        {{1, 3}, "A2"},
        {{1, 5}, "A3"},
        {{1, 7}, "A4"},
        {{2, 1}, "A5"},
        {{2, 5}, "A6"},
        {{3, 1}, "A7"},
        {{1, 9}, "B1"},
        {{1, 11}, "B2"},
        {{1, 13}, "B3"},
        {{1, 15}, "B4"},
        {{2, 9}, "B5"},
        {{2, 13}, "B6"},
        {{3, 9}, "B7"},
    };
    EXPECT_EQ(numbers(), expected);   // the final has no line out of it: no number

    // B1 is the first number of the second venue: PairNo 2, Link 9 (the same as its row), category
    // 6's style and State "0".
    const TextItem& t = *texts("TO").at({1, 9});
    EXPECT_EQ(t.Placement, "2");
    EXPECT_EQ(t.Dir, "H");
    EXPECT_EQ(t.PairNo, 2);
    EXPECT_EQ(t.FontNo, d.Counts.CatStyle[6]);
    EXPECT_EQ(t.Link, 9);
    EXPECT_EQ(t.State, "0");
    // With category 6's font applied to fm, every number is as tall as a full-width Ａ, while its
    // width is measured from its own text, here "B1".
    CategoryFont_Apply(d, fm, 6);
    for (const auto& [key, x] : texts("TO")) EXPECT_FLOAT_EQ(x->H, Single(fm.TextHeight("Ａ")));
    EXPECT_FLOAT_EQ(t.W, Single(fm.TextWidth("B1")));
}

TEST_F(VenueTest, FourVenuesWithoutLetters)
{
    frame(16, 4);
    d.CurWaku = 1;
    d.Waku[1].MatchNoShown = 0;
    // Four venues take four rows each, and each numbers from 1 again; the venues over rows 1–4 and
    // 9–12 also hold a round 3 match, so they reach 4 while the other two stop at 3.
    number(4);
    const Numbers expected{
        {{1, 1}, "1"},
        {{1, 3}, "2"},
        {{2, 1}, "3"},
        {{3, 1}, "4"},
        {{1, 5}, "1"},
        {{1, 7}, "2"},
        {{2, 5}, "3"},
        {{1, 9}, "1"},
        {{1, 11}, "2"},
        {{2, 9}, "3"},
        {{3, 9}, "4"},
        {{1, 13}, "1"},
        {{1, 15}, "2"},
        {{2, 13}, "3"},
    };
    EXPECT_EQ(numbers(), expected);
    for (const auto& [key, t] : texts("TO")) EXPECT_EQ(t->State, "1");   // the frame hides its numbers
}

TEST_F(VenueTest, RunLengthsDealTheTopLines)
{
    struct Case {
        int entries, venues;
        std::vector<int> runs;
    };
    // Lines drawn to round 2: half the entries reach it.
    const Case cases[] = {{12, 4, {2, 2, 2}}, {10, 2, {2, 2, 1}}, {16, 9, {}}, {16, 8, {1, 1, 1, 1, 1, 1, 1, 1}}};
    int group = 0;
    for (const Case& c : cases) {
        // Each case gets a new frame with a group number of its own, so its frames stay apart from
        // the frames of earlier cases in the same document.
        const int f = frame(c.entries, 2, {}, 1, ++group);
        d.CurWaku = Integer(f);
        std::vector<Integer> counts;
        int hi = 0, lo = 0;
        FormX_RoundCounts(d, f, f, counts, hi, lo);
        std::vector<int> runs;
        for (const VenueRun& v : FormX_DealVenues(d, f, f, counts, hi, c.venues)) runs.push_back(int(v.size()));
        EXPECT_EQ(runs, c.runs) << c.entries << " " << c.venues;
    }
}

TEST_F(VenueTest, TwoSidedFinalTakesTheNextNumber)
{
    twoSided(8);
    d.CurWaku = 1;
    // With one venue, rounds 1 and 2 take numbers 1 to 6, so the final of the two-sided frame at
    // (3, 1) takes the next, 7, with PairNo 2.
    number(1);
    EXPECT_EQ(texts("TO").at({3, 1})->Text, "7");
    EXPECT_EQ(texts("TO").at({3, 1})->PairNo, 2);

    // Every number from the first run is set to State "2" before numbering again with two venues.
    for (int i = 1; i <= d.Counts.KindCounts[3]; ++i) d.ToItem[size_t(i)].State = "2";
    number(2, "A");
    const auto to = texts("TO");
    EXPECT_EQ(to.at({1, 1})->Text, "A1");
    EXPECT_EQ(to.at({2, 5})->Text, "B3");
    // The two venues take A and B, and the final gets its own letter, C, and PairNo 3, one past
    // the two venues.
    EXPECT_EQ(to.at({3, 1})->Text, "C1");
    EXPECT_EQ(to.at({3, 1})->PairNo, 3);
}

TEST_F(VenueTest, WindowListsTheRoundSizesAndRefusesOtherCounts)
{
    // Three frames on pages 1 to 3 share one group, so opening from frame 2 names frames 1 to 3 in
    // the caption.
    for (int p = 1; p <= 3; ++p) frame(16, 4, {}, p);
    d.CurWaku = 2;
    FormXState s;
    FormX_Load(d, s);
    EXPECT_EQ(s.Caption, "第1～3枠の試合番号");
    EXPECT_TRUE(s.Label9Visible);
    // The venue list holds 2, 4 and 8 for one of these frames and three times those for three
    // frames; the prefix list starts with an empty choice.
    EXPECT_EQ(s.Combo1Items, (QStringList{"6", "12", "24"}));
    EXPECT_EQ(s.Combo1, "1");
    EXPECT_EQ(s.Combo2Items, (QStringList{"Ａ", "A", "a", "ア", "ｱ", "あ", "Ⅰ", "①"}));
    EXPECT_EQ(s.Combo2, "");

    // Venues 1 and 3 are not in the list and are refused with focus on combo 1; a two-character
    // prefix is refused with focus on combo 2; no refusal adds an undo step or a ToItem.
    const int before = d.Undo.UndoCount;
    for (const char* venue : {"1", "3"}) {
        ScriptedUi ui;
        ui.ExpectMsgBox(MsgVenueFromList, MsgResult::OK);
        s.Combo1 = venue;
        EXPECT_FALSE(FormX_CmdOK(d, main, s));
        EXPECT_EQ(s.Focus, 1);
    }
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(MsgPrefixOneChar, MsgResult::OK);
        s.Combo1 = "12";
        s.Combo2 = "AB";
        EXPECT_FALSE(FormX_CmdOK(d, main, s));
        EXPECT_EQ(s.Focus, 2);
    }
    EXPECT_EQ(d.Undo.UndoCount, before);
    EXPECT_EQ(d.Counts.KindCounts[3], 0);

    // A single frame: its own caption, no group label.
    d.Waku[2].GroupId = 2;
    // Once frame 2 has a group of its own, the window offers the single frame's counts 2, 4 and 8.
    FormX_Load(d, s);
    EXPECT_EQ(s.Caption, "第2枠の試合番号");
    EXPECT_FALSE(s.Label9Visible);
    EXPECT_EQ(s.Combo1Items, (QStringList{"2", "4", "8"}));
}

TEST_F(VenueTest, OkReplacesTheGroupsMatchNumbersAndRemembersTheChoice)
{
    for (int p = 1; p <= 2; ++p) frame(16, 4, {}, p);
    d.CurWaku = 1;
    // A TO item and a TY item exist before OK; afterwards the TO goes to State "2" and the TY
    // stays "0", so only match numbers are replaced, and the new numbers start at ToItem[3].
    addText(d.ToItem, 3, "TO", 2, "X9").State = "0";          // an area number (ToItem[1])
    addText(d.ToItem, 3, "TY", 2, "第1コート").State = "0";   // ToItem[2]; the list may move when it grows
    d.Waku[1].MatchNoShown = d.Waku[2].MatchNoShown = 0;
    FormXState s;
    FormX_Load(d, s);
    s.Combo1 = "4";
    // Ｙ is stored as PrefixIndex 24 in both frames, and four venues over two frames take Ｙ and Ｚ
    // and then carry on with A and B.
    s.Combo2 = "Ｙ";
    ASSERT_TRUE(FormX_CmdOK(d, main, s));
    EXPECT_EQ(d.ToItem[1].State, "2");
    EXPECT_EQ(d.ToItem[2].State, "0");
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], MatchNoUndoCaption);
    EXPECT_TRUE(main.試合番号を表示.Enabled && main.試合番号を表示.Checked);
    for (int f = 1; f <= 2; ++f) {
        EXPECT_EQ(d.Waku[size_t(f)].VenueCount, 4);
        EXPECT_NE(d.Waku[size_t(f)].MatchNoShown, 0);
        EXPECT_EQ(d.Waku[size_t(f)].PrefixIndex, 24);   // Ｙ in every frame of the group
    }
    // Four venues over two frames: two venues a frame, Ｙ, Ｚ, A and B.
    QStringList letters;
    for (int i = 3; i <= d.Counts.KindCounts[3]; ++i) {
        const QString first = d.ToItem[size_t(i)].Text.left(1);
        if (!letters.contains(first)) letters << first;
    }
    EXPECT_EQ(letters, (QStringList{"Ｙ", "Ｚ", "A", "B"}));

    // The next opening shows what was chosen.
    d.CurWaku = 2;
    // Reopening from the group's other frame shows the venue count and prefix that OK stored.
    FormX_Load(d, s);
    EXPECT_EQ(s.Combo1, "4");
    EXPECT_EQ(s.Combo2, "Ｙ");

    // A letter too near the table's end numbers from Ａ; none stores -1.
    s.Combo1 = "4";
    s.Combo2 = "⑳";
    ASSERT_TRUE(FormX_CmdOK(d, main, s));
    EXPECT_EQ(d.Waku[2].PrefixIndex, 0);
    EXPECT_EQ(texts("TO", 1).at({1, 1})->Text, "Ａ1");
    // An empty prefix stores -1 in each frame of the group, and the numbers become plain digits.
    s.Combo2 = "";
    ASSERT_TRUE(FormX_CmdOK(d, main, s));
    EXPECT_EQ(d.Waku[1].PrefixIndex, -1);
    EXPECT_EQ(d.Waku[2].PrefixIndex, -1);
    EXPECT_EQ(texts("TO", 1).at({1, 1})->Text, "1");
}
