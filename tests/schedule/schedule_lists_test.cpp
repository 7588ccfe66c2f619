// The schedule window's boxes and lists without the window: loading a
// frame's record, the blocks 場所・時間追加 generates (places by pattern,
// start times by interval), replacing and sorting blocks, the refused boxes,
// and the check that pairs the two lists.
#include "../bracket/GroupFixture.h"
#include "../support/ScriptedUi.h"

#include "platform/Runtime.h"
#include "schedule/ScheduleLists.h"
#include "schedule/ScheduleWindow.h"

namespace {

// The boxes of the window as a user fills them for one block.
FormUState boxes(const QString& date, const QString& from, const QString& to, const QString& count,
    const QString& pattern = QStringLiteral("第*コート"))
{
    // With start 09:00, end 10:00 and a 30-minute interval, every block these boxes add gets the
    // same three start times, 09:00, 09:30 and 10:00, so the time list only changes with the
    // header.
    FormUState s;
    s.Txtymd = date;
    s.TxtFight1 = from;
    s.TxtFight2 = to;
    s.TxtPCnt = count;
    s.TxtFuka = pattern;
    s.TxtStart = QStringLiteral("09:00");
    s.TxtEnd = QStringLiteral("10:00");
    s.TxtInterval = QStringLiteral("30");
    return s;
}

// Keeps the place count, pattern and time boxes already in the state and changes only the date and
// rounds. A failed ASSERT here returns only from this helper, not from the calling test.
void add(FormUState& s, const QString& date, const QString& from, const QString& to)
{
    s.Txtymd = date;
    s.TxtFight1 = from;
    s.TxtFight2 = to;
    ASSERT_TRUE(FormU_CmdTimeSet(s, QStringLiteral("2")));
}

// The body lines generated for a block, without its header.
QStringList bodyOf(const QString& list)
{
    // Works for a list holding one block only. Each generated line ends in a newline, so "---
    // h\nA\nB\n" splits into "--- h", "A", "B" and an empty string; dropping the first and last
    // leaves "A" and "B".
    QStringList lines = list.split(QLatin1Char('\n'));
    lines.removeFirst();
    lines.removeLast();
    return lines;
}

class ScheduleLoad : public GroupTest {};

}   // namespace

TEST_F(ScheduleLoad, AnEmptyRecordOpensOnTheDefaults)
{
    block(16);
    d.CurWaku = 1;
    FormUState s;
    ASSERT_TRUE(FormU_Load(d, s));
    EXPECT_EQ(s.Txtymd, rt::Format(QDate::currentDate(), QStringLiteral("yyyy/mm/dd")));
    EXPECT_EQ(s.TxtFight1, "1");
    EXPECT_EQ(s.TxtFight2, "4");   // the lines reach round 5: one below it
    EXPECT_EQ(s.TxtStart, "09:00");
    EXPECT_EQ(s.TxtEnd, "23:59");
    EXPECT_EQ(s.TxtInterval, "30");
    EXPECT_EQ(s.TxtPCnt, "");
    EXPECT_TRUE(s.ChkView1 && s.ChkView2 && s.ChkView3);
    // OK stays disabled while the record holds no lists; the next test shows stored lists enabling
    // it.
    EXPECT_FALSE(s.CmdOKEnabled);

    // A two-sided frame plays its final at the highest round.
    d.Waku[1].Type = "3";
    // Reloads into the same state, so this checks that Load overwrites the last-round box rather
    // than keeping the earlier "4".
    ASSERT_TRUE(FormU_Load(d, s));
    EXPECT_EQ(s.TxtFight2, "5");

    // Without a current frame nothing is filled.
    d.CurWaku = 0;
    FormUState none;
    // The start box stays empty, so Load gives up before it fills any default.
    EXPECT_FALSE(FormU_Load(d, none));
    EXPECT_EQ(none.TxtStart, "");
}

TEST_F(ScheduleLoad, StoredListsBringTheirSwitches)
{
    block(8);
    d.CurWaku = 1;
    ScheduleRec& r = d.WakuSchedule[1];
    r.Date = "2014/11/05";
    r.FirstRound = 2;
    r.LastRound = 3;
    r.StartTime = "10:00";
    r.EndTime = "12:00";
    r.Interval = 45;
    r.PlaceCount = 2;
    r.PlacePrefix = "*コート";
    r.PlacesShown = 1;
    r.TimesShown = 1;
    r.DateLinesShown = 0;
    FormUState s;
    ASSERT_TRUE(FormU_Load(d, s));
    EXPECT_TRUE(s.ChkView1 && s.ChkView2 && s.ChkView3);   // empty lists: all ticked
    r.PlaceList = "--- 2014/11/05 2～3回戦\n1コート\n";
    r.TimeList = "--- 2014/11/05 2～3回戦\n10:00\n";
    // With both lists stored, the switches follow the record's PlacesShown, TimesShown and
    // DateLinesShown flags, 1, 1 and 0, instead of all being ticked.
    ASSERT_TRUE(FormU_Load(d, s));
    EXPECT_TRUE(s.ChkView1);
    EXPECT_TRUE(s.ChkView2);
    EXPECT_FALSE(s.ChkView3);
    EXPECT_TRUE(s.CmdOKEnabled);
    // Every box comes back as text from the record: the interval 45 as "45", the place count 2 as
    // "2", and both lists unchanged.
    const QStringList shown{s.Txtymd, s.TxtFight1, s.TxtFight2, s.TxtStart, s.TxtEnd, s.TxtInterval, s.TxtPCnt,
        s.TxtFuka, s.RTxtPlace, s.RTxtTime};
    EXPECT_EQ(
        shown, (QStringList{"2014/11/05", "2", "3", "10:00", "12:00", "45", "2", "*コート", r.PlaceList, r.TimeList}));
}

TEST(ScheduleLists, AddingABlockFillsBothListsInTheirNormalForm)
{
    ScriptedUi ui;
    FormUState s = boxes("2014/11/05", "1", "3", "3");
    ASSERT_TRUE(FormU_CmdTimeSet(s, "2"));
    // Each header reads "--- date from～to回戦". The pattern's asterisk takes the place number, and
    // every line, including the last, ends in a newline.
    EXPECT_EQ(s.RTxtPlace, "--- 2014/11/05 1～3回戦\n第1コート\n第2コート\n第3コート\n");
    EXPECT_EQ(s.RTxtTime, "--- 2014/11/05 1～3回戦\n09:00\n09:30\n10:00\n");
    EXPECT_TRUE(s.CmdOKEnabled);
    EXPECT_TRUE(s.Label5Visible);
    // The undo copy is taken before the add, so the first add leaves it holding the empty lists.
    EXPECT_EQ(s.SavedPlaces, "");

    // A later day: two blocks each, the first closed below the second's first round.
    add(s, "2014/11/06", "4", "5");
    EXPECT_EQ(s.RTxtPlace,
        "--- 2014/11/05 1～3回戦\n第1コート\n第2コート\n第3コート\n"
        "--- 2014/11/06 4～5回戦\n第1コート\n第2コート\n第3コート\n");
    // The undo copy now holds the place list from before this add, the single 11/05 block.
    // FormU_CmdUndo restores that one step.
    EXPECT_EQ(s.SavedPlaces, "--- 2014/11/05 1～3回戦\n第1コート\n第2コート\n第3コート\n");
    // The same date and first round replaces its block whatever its last round.
    s.TxtPCnt = "1";
    // Replacing the block keeps its stored header "1～3回戦" although the boxes now say 1 to 2. The
    // one place comes from the changed count, and the times stay the same because the time boxes
    // did not change.
    add(s, "2014/11/05", "1", "2");
    EXPECT_EQ(s.RTxtPlace,
        "--- 2014/11/05 1～3回戦\n第1コート\n"
        "--- 2014/11/06 4～5回戦\n第1コート\n第2コート\n第3コート\n");
    EXPECT_EQ(s.RTxtTime,
        "--- 2014/11/05 1～3回戦\n09:00\n09:30\n10:00\n"
        "--- 2014/11/06 4～5回戦\n09:00\n09:30\n10:00\n");
}

TEST(ScheduleLists, BlocksComeOutSortedByDateThenRoundNumber)
{
    ScriptedUi ui;
    FormUState s = boxes("2014/11/06", "4", "5", "1");
    ASSERT_TRUE(FormU_CmdTimeSet(s, "2"));
    // Added second but listed first, because the blocks are ordered by date.
    add(s, "2014/11/05", "1", "3");
    EXPECT_EQ(s.RTxtPlace, "--- 2014/11/05 1～3回戦\n第1コート\n--- 2014/11/06 4～5回戦\n第1コート\n");

    // Round 10 after round 9 of the same date, both kept.
    FormUState r = boxes("2014/11/07", "10", "11", "1");
    ASSERT_TRUE(FormU_CmdTimeSet(r, "2"));
    // Rounds sort as numbers: compared as text, "10" would come before "9".
    add(r, "2014/11/07", "9", "9");
    EXPECT_EQ(r.RTxtPlace, "--- 2014/11/07 9～9回戦\n第1コート\n--- 2014/11/07 10～11回戦\n第1コート\n");
    EXPECT_EQ(r.RTxtTime,
        "--- 2014/11/07 9～9回戦\n09:00\n09:30\n10:00\n"
        "--- 2014/11/07 10～11回戦\n09:00\n09:30\n10:00\n");
}

TEST(ScheduleLists, PlacePatternsAndStartTimes)
{
    ScriptedUi ui;
    const struct {
        const char* pattern;
        QStringList places;
    } patterns[] = {
        {"コート", {"1コート", "2コート"}},
        {"", {"1", "2"}},
        {"*組*", {"1組1", "2組2"}},
    };
    // A pattern without an asterisk gets the number in front ("コート" gives "1コート"), an empty
    // pattern gives the bare number, and each asterisk is replaced ("*組*" gives "1組1").
    for (const auto& c : patterns) {
        FormUState s = boxes("2014/11/05", "1", "2", "2", QString::fromUtf8(c.pattern));
        ASSERT_TRUE(FormU_CmdTimeSet(s, "2"));
        EXPECT_EQ(bodyOf(s.RTxtPlace), c.places) << c.pattern;
    }
    const struct {
        const char *start, *end, *interval;
        QStringList times;
        const char* endBox;
    } times[] = {
        {"23:00", "23:59", "40", {"23:00", "23:40"}, "23:59"}, {"10:00", "09:00", "30", {"10:00"}, "09:00"},
        {"22:30", "", "45", {"22:30", "23:15"}, "23:59"},   // an empty latest time is filled in
        {"09:00", "09:50", "180", {"09:00"}, "09:50"},
        {"23:58", "23:59", "1", {"23:58", "23:59"}, "23:59"},   // never past midnight
    };
    // Times step by the interval and stop at the latest time. 23:00 plus 40 gives 23:40, and the
    // next step would pass 23:59. An end before the start still yields the start. 22:30 plus 45
    // gives 23:15 with the empty end filled as 23:59. 09:00 plus 180 passes 09:50 at once.
    for (const auto& c : times) {
        FormUState s = boxes("2014/11/05", "1", "2", "1");
        s.TxtStart = c.start;
        s.TxtEnd = c.end;
        s.TxtInterval = c.interval;
        ASSERT_TRUE(FormU_CmdTimeSet(s, "2"));
        EXPECT_EQ(bodyOf(s.RTxtTime), c.times) << c.start << " " << c.interval;
        EXPECT_EQ(s.TxtEnd, c.endBox);
    }
}

TEST(ScheduleLists, RefusedBoxesChangeNothing)
{
    const struct {
        FormUBox box;
        const char* text;
        QString message;
    } cases[] = {
        {FormUBox::Txtymd, "", MsgDateMissing},
        {FormUBox::TxtFight1, "", MsgRoundNotNumber},
        {FormUBox::TxtFight1, "一", MsgRoundNotNumber},
        {FormUBox::TxtFight2, "", MsgRoundNotNumber},
        {FormUBox::TxtPCnt, "", MsgPlaceCountMissing},
        {FormUBox::TxtPCnt, "三", MsgNotNumber},
        {FormUBox::TxtStart, "", MsgStartMissing},
        {FormUBox::TxtStart, "9:00", MsgTimeFormat},
        {FormUBox::TxtStart, "09-00", MsgTimeFormat},
        {FormUBox::TxtStart, "25:00", MsgTimeFormat},
        {FormUBox::TxtEnd, "12:75", MsgTimeFormat},
        {FormUBox::TxtInterval, "", MsgIntervalMissing},
        {FormUBox::TxtInterval, "0", MsgIntervalRange},
        {FormUBox::TxtInterval, "181", MsgIntervalRange},
        {FormUBox::TxtInterval, "半", MsgIntervalRange},
    };
    // Each case puts one bad value into one box. The lists and the undo copy are seeded first, so
    // the test can show that a refusal leaves all three as they were.
    for (const auto& c : cases) {
        FormUState s = boxes("2014/11/05", "1", "3", "2");
        s.RTxtPlace = "--- 2014/11/04 1～1回戦\nA\n";
        s.RTxtTime = "--- 2014/11/04 1～1回戦\n08:00\n";
        s.SavedPlaces = "saved";
        QString* field = nullptr;
        switch (c.box) {
        case FormUBox::Txtymd: field = &s.Txtymd; break;
        case FormUBox::TxtFight1: field = &s.TxtFight1; break;
        case FormUBox::TxtFight2: field = &s.TxtFight2; break;
        case FormUBox::TxtPCnt: field = &s.TxtPCnt; break;
        case FormUBox::TxtStart: field = &s.TxtStart; break;
        case FormUBox::TxtEnd: field = &s.TxtEnd; break;
        case FormUBox::TxtInterval: field = &s.TxtInterval; break;
        default: break;
        }
        ASSERT_TRUE(field);
        *field = QString::fromUtf8(c.text);
        // The copy is taken after the bad value is written, so only the lists are compared against
        // it; the box itself may keep its bad text.
        const FormUState before = s;
        ScriptedUi ui;
        ui.ExpectMsgBox(c.message, MsgResult::OK);
        EXPECT_FALSE(FormU_CmdTimeSet(s, "2")) << c.text;
        EXPECT_EQ(s.Focus, c.box) << c.text;
        EXPECT_EQ(s.RTxtPlace, before.RTxtPlace);
        EXPECT_EQ(s.RTxtTime, before.RTxtTime);
        EXPECT_EQ(s.SavedPlaces, "saved");
        // OK also stays disabled after any refusal.
        EXPECT_FALSE(s.CmdOKEnabled);
    }
    // The interval's bounds pass.
    for (const char* interval : {"1", "180"}) {
        ScriptedUi ui;
        FormUState s = boxes("2014/11/05", "1", "3", "2");
        s.TxtInterval = interval;
        EXPECT_TRUE(FormU_CmdTimeSet(s, "2")) << interval;
    }
}

TEST(ScheduleLists, CheckPairsTheListsOrRefusesThemUnchanged)
{
    FormUState s;
    // Typed by hand, with carriage returns and blank lines, out of order.
    s.RTxtPlace = "--- 2014/11/06 3～4回戦\r\n東\r\n\r\n西\r\n--- 2014/11/05 1～2回戦\n東\n";
    s.RTxtTime = "--- 2014/11/05 1～2回戦\n09:00\n--- 2014/11/06 3～4回戦\n13:00\r\n13:30\n";
    std::vector<ScheduleBlock> blocks;
    // The check normalises as it reads: it drops carriage returns and blank lines, orders the
    // blocks by date, and writes both lists back in that form.
    ASSERT_TRUE(Schedule_CheckLists(s, "3", blocks));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].Date, "2014/11/05");
    EXPECT_EQ(blocks[0].ToRound, 2);
    EXPECT_FALSE(blocks[0].FinalFlag);
    // A block's lines are joined without a trailing newline, unlike the lists in the boxes.
    EXPECT_EQ(blocks[1].Lines, "東\n西");
    EXPECT_EQ(blocks[1].TimeLines, "13:00\n13:30");
    EXPECT_TRUE(blocks[1].FinalFlag);   // the last block of a two-sided frame
    EXPECT_EQ(s.RTxtPlace, "--- 2014/11/05 1～2回戦\n東\n--- 2014/11/06 3～4回戦\n東\n西\n");
    EXPECT_EQ(s.RTxtTime, "--- 2014/11/05 1～2回戦\n09:00\n--- 2014/11/06 3～4回戦\n13:00\n13:30\n");

    // A place block without its time twin.
    FormUState bad;
    bad.RTxtPlace = "--- 2014/11/05 1～2回戦\n東\n--- 2014/11/06 3～4回戦\n東\n";
    // The second headers differ only in the last round, 4 against 5. That is enough to leave the
    // place block unpaired, and the refusal must not write the normalised lists back.
    bad.RTxtTime = "--- 2014/11/05 1～2回戦\n09:00\n--- 2014/11/06 3～5回戦\n09:00\n";
    const FormUState before = bad;
    EXPECT_FALSE(Schedule_CheckLists(bad, "2", blocks));
    EXPECT_EQ(bad.RTxtPlace, before.RTxtPlace);
    EXPECT_EQ(bad.RTxtTime, before.RTxtTime);

    // A place count of 0 adds a header without places: the check refuses it.
    ScriptedUi ui;
    // A count of 0 passes the box checks and adds a header with no place lines, so only the
    // pairing check catches it.
    FormUState zero = boxes("2014/11/05", "1", "2", "0");
    ASSERT_TRUE(FormU_CmdTimeSet(zero, "2"));
    EXPECT_FALSE(Schedule_CheckLists(zero, "2", blocks));
}

TEST(ScheduleWindowButtons, UndoAndDeleteWorkOnBothLists)
{
    FormUState s;
    s.RTxtPlace = "A\n";
    s.RTxtTime = "09:00\n";
    s.SavedPlaces = "P\n";
    s.SavedTimes = "T\n";
    // Undo copies both saved lists back and enables OK, but leaves the saved copies in place.
    FormU_CmdUndo(s);
    EXPECT_EQ(s.RTxtPlace, "P\n");
    EXPECT_EQ(s.RTxtTime, "T\n");
    EXPECT_TRUE(s.CmdOKEnabled);
    FormU_CmdUndo(s);   // one step only: the same copies again
    EXPECT_EQ(s.RTxtPlace, "P\n");

    {
        ScriptedUi ui;
        // Answering No leaves both lists as they were.
        ui.ExpectMsgBox(QStringLiteral("試合場所と試合時間を削除します。よろしいですか？"), MsgResult::No);
        FormU_CmdDelete(s);
        EXPECT_EQ(s.RTxtPlace, "P\n");
        ui.ExpectMsgBox(QStringLiteral("試合場所と試合時間を削除します。よろしいですか？"), MsgResult::Yes);
        FormU_CmdDelete(s);
        EXPECT_EQ(s.RTxtPlace, "");
        EXPECT_EQ(s.RTxtTime, "");
    }
    ScriptedUi quiet;   // both lists empty: no question
    FormU_CmdDelete(s);
    // A delete on empty lists asks nothing and leaves the undo copy untouched.
    EXPECT_EQ(s.SavedPlaces, "P\n");
}
