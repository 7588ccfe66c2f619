// The frame menus: result display checks and their code, placements by
// frame type, number position captions, schedule and match-number items,
// the merge item, and the refresh without any frame.
#include "tests/support/StartedShell.h"
#include "shell/MenuState.h"
#include "app/PageCommands.h"
#include "app/StartUp.h"
#include "model/Document.h"
#include "model/Select.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text helper appends an item to d.ToItem and numbers it with KindCounts[3] as read after the
// append; the kind, frame and state it sets are what the schedule and match-number checks read.
struct Started : StartedShell {
    WakuRec& w(int i = 1) { return d.Waku[size_t(i)]; }
    void text(const QString& kind, Integer waku, const QString& state)
    {
        TextItem* t = List_Append(d.ToItem, d.Counts.KindCounts[3]);
        t->No = d.Counts.KindCounts[3];
        t->Kind = kind;
        t->Waku = waku;
        t->State = state;
    }
};

}   // namespace

TEST(MenuState, DisplayDigitsRoundTripThroughTheChecks)
{
    // Each case traces one ShowDigits value to the five checks and back. 1010 checks TK and TP and
    // reads back as 1010. 101 lacks the leading digit, so lines and TD are checked. 1111 and -1
    // both check all five, and all checked reads back as -1.
    struct Case {
        Integer digits;
        std::array<bool, 5> checks;
        Integer code;
    };   // all, TK, lines, TP, TD
    for (Case c : {Case{1010, {false, true, false, true, false}, 1010}, Case{1111, {true, true, true, true, true}, -1},
             Case{-1, {true, true, true, true, true}, -1}, Case{0, {false, false, false, false, false}, 0},
             Case{101, {false, false, true, false, true}, 101}}) {
        // A fresh shell for each case, so no check set by an earlier case survives.
        Started t;
        t.w().ShowDigits = c.digits;
        Form_Change_by_Waku(t.d, t.s);
        const std::array<bool, 5> got{t.s.全て表示.Checked, t.s.勝上りチーム表示.Checked, t.s.勝者ラインを表示.Checked,
            t.s.得点を表示.Checked, t.s.詳細を表示.Checked};
        EXPECT_EQ(got, c.checks) << c.digits;
        EXPECT_EQ(ShowFlags_Get(t.s), c.code) << c.digits;
    }
}

TEST(MenuState, SelectingAnotherFrameSetsItsChecks)
{
    Started t;
    // Frame 1 keeps its defaults apart from the fields set below, while frame 2 gets Level 1,
    // which is the case where the outer-side item is enabled.
    CmdNewPage_Click(t.d, t.s);   // frame 2 on page 2
    t.w(1).Placement = "3";
    t.w(1).CommentsShown = -1;
    t.w(1).NumbersShown = 0;
    t.w(2).Placement = "5";
    t.w(2).CommentsShown = 0;
    t.w(2).NumbersShown = -1;
    t.w(2).NoPosition = "1";
    // RightToLeft "1" swaps the captions to 左側/右側. Setting it back to "0" and refreshing restores
    // 外側.
    t.w(2).RightToLeft = "1";
    t.w(2).Level = 1;
    t.w(2).KakkoOpt = 1;
    Waku_Select(t.d, 1);
    EXPECT_TRUE(t.s.配置[3].Checked);
    EXPECT_TRUE(t.s.コメントを表示.Checked);
    EXPECT_FALSE(t.s.外側.Enabled);
    Waku_Select(t.d, 2);
    EXPECT_FALSE(t.s.配置[3].Checked);
    EXPECT_TRUE(t.s.配置[5].Checked);
    EXPECT_FALSE(t.s.コメントを表示.Checked);
    EXPECT_TRUE(t.s.罫線側.Checked);
    EXPECT_FALSE(t.s.外側.Checked);
    EXPECT_TRUE(t.s.外側.Enabled);
    EXPECT_EQ(t.s.外側.Caption, "左側");
    EXPECT_EQ(t.s.罫線側.Caption, "右側");
    EXPECT_FALSE(t.s.所属に括弧をつける.Checked);
    t.w(2).RightToLeft = "0";
    Form_Change_by_Waku(t.d, t.s);
    EXPECT_EQ(t.s.外側.Caption, "外側");
}

TEST(MenuState, PlacementsOfTypeOneAndFramesWithoutEntries)
{
    // Type "1" without entries disables placements 2 and 4, the result button and the match-number
    // item, but not basic settings. Type "2" with 8 entries enables all six placements.
    Started t;
    t.w().Type = "1";
    t.w().EntryCount = 0;
    CommandButton_Enabled_Set(t.d, t.s);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.s.配置[size_t(i)].Enabled, i != 2 && i != 4) << i;
    EXPECT_TRUE(t.s.Cmd基本.Enabled);
    EXPECT_FALSE(t.s.Cmd結果.Enabled);
    EXPECT_FALSE(t.s.試合番号.Enabled);
    t.w().Type = "2";
    t.w().EntryCount = 8;
    CommandButton_Enabled_Set(t.d, t.s);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(t.s.配置[size_t(i)].Enabled) << i;
    EXPECT_TRUE(t.s.Cmd結果.Enabled);
}

TEST(MenuState, ScheduleAndMatchNumberItemsFollowTheFramesTexts)
{
    Started t;
    t.text("TY", 1, "1");   // hidden schedule text
    t.text("TO", 2, "0");   // another frame's match number
    t.text("TO", 1, "2");   // deleted
    t.w().ScheduleShown = -1;
    t.w().MatchNoShown = -1;
    // Only frame 1's texts count. Hidden TY still enables the schedule item, unchecked. Neither
    // another frame's TO nor a deleted TO enables the match-number item, and both Shown fields are
    // written back to 0.
    試合進行と順番EnabledSet(t.d, t.s, 1);
    EXPECT_TRUE(t.s.試合進行予定を表示.Enabled);
    EXPECT_FALSE(t.s.試合進行予定を表示.Checked);
    EXPECT_FALSE(t.s.試合番号を表示.Enabled);
    EXPECT_EQ(t.w().ScheduleShown, 0);
    EXPECT_EQ(t.w().MatchNoShown, 0);
    t.text("TO", 1, "0");
    // A live TO on frame 1 checks the item and writes -1 back.
    試合進行と順番EnabledSet(t.d, t.s, 1);
    EXPECT_TRUE(t.s.試合番号を表示.Checked);
    EXPECT_EQ(t.w().MatchNoShown, -1);

    文字統合_Click(t.d, t.s);
    EXPECT_TRUE(t.s.試合番号と単語.Enabled);
    Document empty;
    // A default Document leaves the merge item disabled.
    文字統合_Click(empty, t.s);
    EXPECT_FALSE(t.s.試合番号と単語.Enabled);
}

// With no frame at all the refresh must not make a frame that does not
// exist current.
TEST(MenuState, RefreshWithoutFramesSelectsNothing)
{
    // A default Document: the refresh keeps CurWaku at 0 and leaves the stale placement check
    // alone.
    Document d;
    Form1State s;
    s.配置[2].Checked = true;
    Form_Change_by_Waku(d, s);
    EXPECT_EQ(d.CurWaku, 0);
    EXPECT_TRUE(s.配置[2].Checked);
    CommandButton_Enabled_Set(d, s);
    EXPECT_EQ(s.StatusText, NoFrameStatusText);

    Started t;
    // Once a frame exists, CurWaku 0 is moved onto frame 1.
    t.d.CurWaku = 0;
    Form_Change_by_Waku(t.d, t.s);
    EXPECT_EQ(t.d.CurWaku, 1);
}
