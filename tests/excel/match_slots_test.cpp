// The matches of a round as the card and list exports read them, on brackets
// drawn by the bracket construction.
#include "excel/MatchSlots.h"

#include "../schedule/ScheduleFixture.h"
#include "commands/KindDeletions.h"
#include "model/Indexes.h"

namespace {

// Each helper below reads the schedule fixture's document d afresh, so results and texts entered
// between calls show in the next call.
class MatchSlotsTest : public ScheduleTest {
protected:
    // The descriptors of the rows that carry a match, "row:desc".
    QStringList cards(int f, int r)
    {
        // The match-number index is built on each call, so texts added by addText after an earlier
        // call are taken into account.
        TextKeyIndex to;
        MatchNo_IndexCards(d, to);
        CardSlots s;
        Match_SlotsCards(d, to, r, f, s);
        QStringList out;
        // Slots are read from 1, and a "*" descriptor marks a slot that carries no match, so round
        // 2 of eight entries reports only slots 1 and 5.
        for (size_t i = 1; i < s.SlotDesc.size(); ++i)
            if (s.SlotDesc[i] != QStringLiteral("*")) out << QStringLiteral("%1:%2").arg(i).arg(s.SlotDesc[i]);
        return out;
    }
    // The same ListSlots s and row table t pass through every round from 1 up to upTo, and only
    // the state after round upTo is read. For example, list(f, 3) runs rounds 1, 2 and 3 and
    // reports "1:1 2 3 4,5 6 7 8".
    QStringList list(int f, int upTo, ListSlots* last = nullptr)
    {
        TextKeyIndex to, ty;
        MatchNo_IndexList(d, to, ty);
        RowListTable t = RowListTable_Make(d);
        ListSlots s;
        QStringList out;
        for (int r = 1; r <= upTo; ++r) {
            Match_SlotsList(d, to, ty, r, f, t, s);
            if (r < upTo) continue;
            for (size_t i = 1; i < s.SlotDesc.size(); ++i)
                if (s.SlotDesc[i] != QStringLiteral("*")) out << QStringLiteral("%1:%2").arg(i).arg(s.SlotDesc[i]);
        }
        // When last is given, it receives the slots of round upTo, so a test can check their match
        // numbers, places and times.
        if (last) *last = s;
        return out;
    }
    TextItem& addText(const char* kind, int f, int r, int row, const QString& text, const char* state = "0")
    {
        // Appends to d.ToItem, counted by KindCounts[3]. The item's No is the count after the
        // append, so it equals the new count.
        TextItem* t = List_Append(d.ToItem, d.Counts.KindCounts[3]);
        t->No = d.Counts.KindCounts[3];
        t->Kind = QString::fromLatin1(kind);
        t->Waku = Integer(f);
        t->Round = Integer(r);
        t->Row = Integer(row);
        // The default state "0" is an ordinary text. In MatchNumbersFromTexts, "1" (hidden) still
        // yields a match number and "2" (deleted) does not.
        t->State = QString::fromLatin1(state);
        t->Text = text;
        return *t;
    }
};

TEST_F(MatchSlotsTest, EightEntriesBeforeAndAfterTheFirstRound)
{
    // Before any result, a card shows 0,0 for each undecided side, while the list joins the rows
    // that can reach that side, e.g. "1 2,3 4" for round 2, slot 1.
    const int f = frame(8, 4);
    EXPECT_EQ(cards(f, 1), QStringList({"1:1,2", "3:3,4", "5:5,6", "7:7,8"}));
    EXPECT_EQ(cards(f, 2), QStringList({"1:0,0", "5:0,0"}));
    EXPECT_EQ(cards(f, 3), QStringList({"1:0,0"}));
    EXPECT_EQ(list(f, 1), QStringList({"1:1,2", "3:3,4", "5:5,6", "7:7,8"}));
    EXPECT_EQ(list(f, 2), QStringList({"1:1 2,3 4", "5:5 6,7 8"}));
    EXPECT_EQ(list(f, 3), QStringList({"1:1 2 3 4,5 6 7 8"}));
    // After these four round-1 results the expected slots name rows 2, 3, 6 and 7, and cards and
    // list agree on round 2. Round 3 stays 0,0 on the card, and the list joins the winners that
    // can reach each side.
    win(f, 1, 2, 1);
    win(f, 1, 3, 4);
    win(f, 1, 6, 5);
    win(f, 1, 7, 8);
    EXPECT_EQ(cards(f, 2), QStringList({"1:2,3", "5:6,7"}));
    EXPECT_EQ(cards(f, 3), QStringList({"1:0,0"}));
    EXPECT_EQ(list(f, 2), QStringList({"1:2,3", "5:6,7"}));
    EXPECT_EQ(list(f, 3), QStringList({"1:2 3,6 7"}));
}

// Results entered and then deleted (編集 > 削除 > 結果削除): the sides they
// decided are open again in both exports.
TEST_F(MatchSlotsTest, DeletedResultsDecideNoSide)
{
    // One scenario: its label for failure output, whether results are cleared, and the expected
    // round-2 cards and round-2/round-3 lists.
    struct Case {
        const char* what;
        bool cleared;
        QStringList cards2, list2, list3;
    };
    const Case cases[] = {
        {"entered", false, {"1:2,3", "5:6,7"}, {"1:2,3", "5:6,7"}, {"1:2 3,6 7"}},
        {"deleted", true, {"1:0,0", "5:0,0"}, {"1:1 2,3 4", "5:5 6,7 8"}, {"1:1 2 3 4,5 6 7 8"}},
    };
    for (const Case& c : cases) {
        const int f = frame(8, 4);
        win(f, 1, 2, 1);
        win(f, 1, 3, 4);
        win(f, 1, 6, 5);
        win(f, 1, 7, 8);
        // Clearing results over the frame range f..f returns both exports to exactly what they
        // showed before any result.
        if (c.cleared) Waku_ClearResults(d, Integer(f), Integer(f));
        EXPECT_EQ(cards(f, 2), c.cards2) << c.what;
        EXPECT_EQ(list(f, 2), c.list2) << c.what;
        EXPECT_EQ(list(f, 3), c.list3) << c.what;
    }
    // The final of a two-sided frame: both finalists, then none.
    for (bool cleared : {false, true}) {
        const int f = twoSided(4);
        win(f, 1, 2, 1);
        win(f, 1, 3, 4);
        if (cleared) Waku_ClearResults(d, Integer(f), Integer(f));
        // The final of a two-sided frame is read at round RoundsL. Once results are cleared, its
        // card reads "-1" and its list falls back to the row groups "1 2,3 4".
        const int r = d.Waku[size_t(f)].RoundsL;
        EXPECT_EQ(cards(f, r), QStringList(cleared ? "1:-1" : "1:2,3")) << cleared;
        EXPECT_EQ(list(f, r), QStringList(cleared ? "1:1 2,3 4" : "1:2,3")) << cleared;
    }
}

TEST_F(MatchSlotsTest, ByesMeetInTheRoundTheirLineReaches)
{
    // With the pairs given to frame, only rows 4 and 5 meet in round 1. In round 2, row 3's
    // opponent is open (0) on the card, while the list names rows "4 5", which can reach it.
    const int f = frame(5, 4, {{1, 2}, {2, 2}, {3, 2}});
    EXPECT_EQ(cards(f, 1), QStringList({"4:4,5"}));
    EXPECT_EQ(cards(f, 2), QStringList({"1:1,2", "3:3,0"}));
    EXPECT_EQ(list(f, 2), QStringList({"1:1,2", "3:3,4 5"}));
}

TEST_F(MatchSlotsTest, MatchNumbersFromTexts)
{
    const int f = frame(8, 4);
    addText("TO", f, 1, 2, QStringLiteral("A1\n第1コート\n10:00"));
    addText("TO", f, 1, 3, QStringLiteral("A2"), "1");   // hidden: counts
    addText("TO", f, 1, 5, QStringLiteral("A3"), "2");   // deleted: does not
    addText("TO", f, 1, 7, QStringLiteral("A4\n第1コート\n10:00"));
    addText("TY", f, 1, 7, QStringLiteral("第2コート\n09:30"));
    addText("TY", f, 1, 1, QStringLiteral("第3コート\n09：30"));
    TextKeyIndex to;
    MatchNo_IndexCards(d, to);
    CardSlots c;
    Match_SlotsCards(d, to, 1, f, c);
    EXPECT_EQ(c.SlotMatchNo[1], QStringLiteral("A1"));   // a text on row 2 of the match
    EXPECT_EQ(c.SlotMatchNo[3], QStringLiteral("A2"));
    EXPECT_EQ(c.SlotMatchNo[5], QString());
    ListSlots l;
    list(f, 1, &l);
    EXPECT_EQ(l.SlotMatchNo[1], QString());   // the list takes the carrying row only
    // On slot 1, only a TY text is present, and its full-width-colon line ends up in the place
    // together with the court.
    EXPECT_EQ(l.SlotPlace[1], QStringLiteral("第3コート 09：30"));
    EXPECT_EQ(l.SlotMatchNo[7], QStringLiteral("A4"));
    // Slot 7 has both a TO and a TY text, so place and time each join one part from each, TO
    // first, separated by a space.
    EXPECT_EQ(l.SlotPlace[7], QStringLiteral("第1コート 第2コート"));
    EXPECT_EQ(l.SlotTime[7], QStringLiteral("10:00 09:30"));
}

TEST_F(MatchSlotsTest, TwoSidedFinal)
{
    const int f = twoSided(4);
    const int r = d.Waku[size_t(f)].RoundsL;
    QStringList c = cards(f, r);
    ASSERT_EQ(c.size(), 1);
    // The card of a two-sided final carries a '-', and its list row names exactly two sides, one
    // comma.
    EXPECT_TRUE(c[0].contains(u'-')) << c[0].toStdString();
    EXPECT_EQ(list(f, r).value(0).count(u','), 1);
}

}   // namespace
