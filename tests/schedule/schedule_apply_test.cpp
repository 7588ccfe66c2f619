// The schedule window's OK: what it refuses without a change, the settings
// it stores in a frame group (and what a reopened window and a saved file
// show of them), a second OK that rebuilds the schedule from nothing, the
// display switches, and lists typed with carriage returns.
#include "ScheduleFixture.h"
#include "../support/ScriptedUi.h"

#include "model/tmt/Tmt.h"
#include "schedule/ScheduleApply.h"
#include "schedule/ScheduleTable.h"
#include "schedule/ScheduleWindow.h"

#include <QTemporaryDir>

namespace {

class ScheduleApplyTest : public ScheduleTest {
protected:
    Form1State main;

    // Three block frames of one group, one per page, the first current.
    void group3()
    {
        for (int p = 1; p <= 3; ++p) frame(8, 4, {}, p);
        d.CurWaku = 1;
    }
    // The window on the current frame, with one block of two dates added.
    FormUState window(bool twoDates = true)
    {
        FormUState s;
        EXPECT_TRUE(FormU_Load(d, s));
        s.Txtymd = "2014/11/05";
        s.TxtFight1 = "1";
        s.TxtFight2 = "2";
        s.TxtPCnt = "2";
        s.TxtFuka = "第*コート";
        s.TxtStart = "09:00";
        s.TxtEnd = "12:00";
        s.TxtInterval = "20";
        EXPECT_TRUE(FormU_CmdTimeSet(s, "2"));
        if (twoDates) {
            s.Txtymd = "2014/11/06";
            s.TxtFight1 = "3";
            s.TxtFight2 = "3";
            EXPECT_TRUE(FormU_CmdTimeSet(s, "2"));
        }
        return s;
    }
    int snapshots() const { return d.Undo.UndoCount; }
    template <class T> int count(const QString& kind, const std::vector<T>& list, int n) const
    {
        int c = 0;
        for (int i = 1; i <= n; ++i)
            if (list[size_t(i)].Kind == kind && list[size_t(i)].State != "2") ++c;
        return c;
    }
    int ty() { return count("TY", d.ToItem, d.Counts.KindCounts[3]); }
};

}   // namespace

TEST_F(ScheduleApplyTest, RefusalsChangeNothing)
{
    group3();
    FormUState s = window();
    const int before = snapshots();
    {
        FormUState empty = s;
        empty.RTxtTime.clear();
        ScriptedUi ui;
        ui.ExpectMsgBox(MsgScheduleListsEmpty, MsgResult::OK);
        EXPECT_FALSE(FormU_CmdOK(d, main, empty));
        EXPECT_EQ(empty.Focus, FormUBox::TxtPCnt);
        EXPECT_EQ(ui.Asked()[0].Text,
            "試合場所と試合開始時刻がセットされていません。\n「場所数」、「開始」「最終」「試合間隔」をセット後、\n"
            "「場所・時間追加」ボタンを押してください");
    }
    {
        FormUState unpaired = s;
        unpaired.RTxtTime.replace("3～3回戦", "3～4回戦");
        ScriptedUi ui;
        ui.ExpectMsgBox(MsgScheduleUnpaired, MsgResult::OK);
        EXPECT_FALSE(FormU_CmdOK(d, main, unpaired));
    }
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("試合進行予定を設定する"), MsgResult::Cancel);
        EXPECT_FALSE(FormU_CmdOK(d, main, s));
    }
    EXPECT_EQ(snapshots(), before);
    EXPECT_EQ(d.Counts.KindCounts[3], 0);
    EXPECT_EQ(d.WakuSchedule[1].PlaceList, "");
}

TEST_F(ScheduleApplyTest, AGroupTakesOneRecordAndOneSnapshot)
{
    group3();
    FormUState s = window();
    s.ChkView3 = false;
    const int before = snapshots();
    ScriptedUi ui;
    ui.ExpectMsgBox(QStringLiteral("試合進行予定を設定する"), MsgResult::Yes);
    ASSERT_TRUE(FormU_CmdOK(d, main, s));
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], ScheduleUndoCaption);
    EXPECT_TRUE(main.試合進行予定を表示.Enabled && main.試合進行予定を表示.Checked);
    for (int f = 1; f <= 3; ++f) {
        const ScheduleRec& r = d.WakuSchedule[size_t(f)];
        EXPECT_EQ(r.Date, "2014/11/06") << f;
        EXPECT_EQ(r.FirstRound, 3);
        EXPECT_EQ(r.LastRound, 3);
        EXPECT_EQ(r.StartTime, "09:00");
        EXPECT_EQ(r.EndTime, "12:00");
        EXPECT_EQ(r.Interval, 20);
        EXPECT_EQ(r.PlaceList, s.RTxtPlace);
        EXPECT_EQ(r.TimeList, s.RTxtTime);
        EXPECT_EQ(r.PlacePrefix, "第*コート");
        EXPECT_EQ(r.PlaceCount, 2);
        EXPECT_EQ(std::vector<int>({r.PlacesShown, r.TimesShown, r.DateLinesShown}), std::vector<int>({1, 1, 0}));
        EXPECT_NE(d.Waku[size_t(f)].MatchNoShown, 0);
    }
    // Every frame scheduled: 7 matches each.
    EXPECT_EQ(ty(), 21);

    // The window opened again on frame 2 shows what OK stored; so does a
    // saved and reopened file.
    d.CurWaku = 2;
    FormUState again;
    ASSERT_TRUE(FormU_Load(d, again));
    EXPECT_EQ(again.RTxtPlace, s.RTxtPlace);
    EXPECT_EQ(again.TxtFight1, "3");
    EXPECT_FALSE(again.ChkView3);
    QTemporaryDir dir;
    ASSERT_TRUE(Tmt_Save(d, dir.filePath("s.tmt")).Ok);
    Document e;
    ASSERT_TRUE(Tmt_Open(e, dir.filePath("s.tmt")).Ok);
    e.CurWaku = 3;
    FormUState opened;
    ASSERT_TRUE(FormU_Load(e, opened));
    EXPECT_EQ(opened.RTxtTime, s.RTxtTime);
    EXPECT_EQ(opened.TxtInterval, "20");
    EXPECT_EQ(opened.TxtPCnt, "2");
}

TEST_F(ScheduleApplyTest, ASecondOkRebuildsTheScheduleFromNothing)
{
    frame(8, 4);
    d.CurWaku = 1;
    // A match number that the schedule keeps.
    TextItem& no = addText(d.ToItem, 3, "TO", 1, "A1");
    no.Round = 1;
    no.Row = 1;
    FormUState s = window(false);
    s.ChkView3 = false;
    ASSERT_TRUE(FormU_CmdOK(d, main, s));
    const int first = ty();
    EXPECT_EQ(first, 6);   // rounds 1 and 2
    s.TxtPCnt = "1";
    s.TxtFight1 = "1";
    s.TxtFight2 = "3";
    s.Txtymd = "2014/11/05";
    ASSERT_TRUE(FormU_CmdTimeSet(s, "2"));
    ASSERT_TRUE(FormU_CmdOK(d, main, s));
    EXPECT_EQ(ty(), 7);
    // Purged: no deleted text stays; the match number is still there.
    for (int i = 1; i <= d.Counts.KindCounts[3]; ++i) EXPECT_NE(d.ToItem[size_t(i)].State, "2");
    EXPECT_EQ(count("TO", d.ToItem, d.Counts.KindCounts[3]), 1);
    // One slot per schedule text, in list order.
    ASSERT_EQ(d.Counts.ScheduleCount, 7);
    int slotNo = 0;
    for (int i = 1; i <= d.Counts.KindCounts[3]; ++i) {
        const TextItem& t = d.ToItem[size_t(i)];
        if (t.Kind != "TY") continue;
        EXPECT_EQ(t.ScheduleNo, ++slotNo);
        ASSERT_TRUE(ScheduleTable_Get(d, t.ScheduleNo));
        EXPECT_EQ(ScheduleTable_Get(d, t.ScheduleNo)->PlaceNo, 0);
    }
}

TEST_F(ScheduleApplyTest, WithoutPlacesAndTimesOnlyTheOldTextsGo)
{
    frame(8, 4);
    d.CurWaku = 1;
    FormUState s = window();
    ASSERT_TRUE(FormU_CmdOK(d, main, s));
    ASSERT_GT(ty(), 0);
    const int dates = count("BT", d.TmItem, d.Counts.KindCounts[10]);
    EXPECT_EQ(dates, 2);
    s.ChkView1 = s.ChkView2 = false;
    ASSERT_TRUE(FormU_CmdOK(d, main, s));
    EXPECT_EQ(ty(), 0);
    // The date texts and the division line are made again.
    EXPECT_EQ(count("BT", d.TmItem, d.Counts.KindCounts[10]), 2);
    EXPECT_EQ(count("BL", d.L5Item, d.Counts.LineCounts[5]), 1);
}

TEST_F(ScheduleApplyTest, ListsAreNormalisedBeforeTheyAreRead)
{
    frame(4, 3);
    d.CurWaku = 1;
    FormUState s;
    ASSERT_TRUE(FormU_Load(d, s));
    s.RTxtPlace = "--- 2014/11/05 1～2回戦\r\n東\r\n\r\n西\r\n";
    s.RTxtTime = "--- 2014/11/05 1～2回戦\r\n09:00\r\n10:00\r\n";
    ASSERT_TRUE(FormU_CmdOK(d, main, s));
    EXPECT_FALSE(s.RTxtPlace.contains('\r'));
    EXPECT_FALSE(d.WakuSchedule[1].TimeList.contains('\r'));
    for (int i = 1; i <= d.Counts.KindCounts[3]; ++i) EXPECT_FALSE(d.ToItem[size_t(i)].Text.contains('\r'));
    EXPECT_EQ(texts("TY").at({1, 1})->Text, "東\n09:00");
    EXPECT_EQ(texts("TY").at({1, 3})->Text, "西\n09:00");
    EXPECT_EQ(Schedule_NormaliseList("a\r\n\r\nb\r\n"), "a\nb");
}
