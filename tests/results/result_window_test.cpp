// The result window's opening (share question and share paths), closing and
// round switch with pending changes, and the sizes that move with it.
#include "ResultFixture.h"

#include "app/FileCommands.h"
#include "results/SharePaths.h"
#include "support/StartedShell.h"

// Each case checks that SharePath_Derive swaps only the last suffix of the file name. "a.b.tmt"
// becomes "a.b.dat1", and the old suffix is matched in any case. A dot in a folder name such as
// "s.v2" is left alone and ".dat1" is appended. A path already ending in ".dat1", in any case, or
// an empty path gives an empty string.
TEST(SharePaths, OnlyTheFinalSuffixOfTheFileNameIsReplaced)
{
    struct Case {
        const char* tournament;
        const char* dat1;
    };
    for (Case c :
        {Case{"/s/cup.tmt", "/s/cup.dat1"}, Case{"/s/CUP.TMT", "/s/CUP.dat1"}, Case{"/s/a.b.tmt", "/s/a.b.dat1"},
            Case{"/s.v2/cup", "/s.v2/cup.dat1"}, Case{"C:\\s.v2\\cup", "C:\\s.v2\\cup.dat1"}, Case{"/s/cup.dat1", ""},
            Case{"/s/CUP.DAT1", ""}, Case{"", ""}})
        EXPECT_EQ(SharePath_Derive(c.tournament, ".dat1"), QString(c.dat1)) << c.tournament;
}

TEST_F(ResultTest, ASavedTournamentSharesWithoutAQuestion)
{
    const int f = block(4);
    // ShareResults of -1 turns sharing on; answering No in the next test sets it to 0.
    d.ShareSettings.ShareResults = -1;
    // With a saved file path, the three share paths are derived beside it: "/share/cup.TMT" gives
    // cup.dat1, cup.dat2 and cup.loc in the same folder.
    d.Sv.FilePath[1] = "/share/cup.TMT";
    open(f);
    EXPECT_TRUE(s.ShareChecked);
    EXPECT_TRUE(s.cmdUpdtVisible);
    EXPECT_EQ(d.ShareResultPath, "/share/cup.dat1");
    EXPECT_EQ(d.ShareDetailPath, "/share/cup.dat2");
    EXPECT_EQ(d.ShareLockPath, "/share/cup.loc");
    EXPECT_EQ(d.PrevPage, 1);
}

TEST_F(ResultTest, AnUnsavedTournamentWithSharingOnAsksFirst)
{
    const int f = block(4);
    // No file path is set here, so opening with sharing on asks the question first.
    d.CurWaku = Integer(f);
    d.ShareSettings.ShareResults = -1;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("試合結果を共有で更新しますか？", MsgResult::Yes);
        ui.ExpectMsgBox(
            "他のPCと共有で更新するためには\r\n一旦、トーナメント表を共有フォルダーに保存してください", MsgResult::OK);
        // Yes with no share path yet brings the save-first message, and the window does not open.
        EXPECT_EQ(Form8_Load(d, s), Form8Open::Closed);
    }
    // The refused open leaves the setting on, so every later open asks again.
    EXPECT_EQ(d.ShareSettings.ShareResults, -1);
    {
        // Paths left from a file used before: sharing goes on with them.
        d.ShareResultPath = "/old/cup.dat1";
        ScriptedUi ui;
        ui.ExpectMsgBox("試合結果を共有で更新しますか？", MsgResult::Yes);
        Form8State t;
        EXPECT_EQ(Form8_Load(d, t), Form8Open::Opened);
        EXPECT_TRUE(t.ShareChecked);
        EXPECT_EQ(d.ShareResultPath, "/old/cup.dat1");
    }
    {
        ScriptedUi ui;
        // No turns sharing off in the settings and hides the update button.
        ui.ExpectMsgBox("試合結果を共有で更新しますか？", MsgResult::No);
        Form8State t;
        EXPECT_EQ(Form8_Load(d, t), Form8Open::Opened);
        EXPECT_FALSE(t.ShareChecked);
        EXPECT_FALSE(t.cmdUpdtVisible);
        EXPECT_EQ(d.ShareSettings.ShareResults, 0);
    }
    // Sharing off: nothing asked.
    Form8State t;
    EXPECT_EQ(Form8_Load(d, t), Form8Open::Opened);
}

// FileOpen_Path clears all three share paths left from the earlier tournament.
TEST(SharePaths, OpeningAFileForgetsThePathsOfTheTournamentBefore)
{
    StartedShell t;
    const QString path = t.dir.filePath("other.tmt");
    ASSERT_TRUE(File_Save(t.d, t.s, path));
    t.d.ShareResultPath = "/old/cup.dat1";
    t.d.ShareDetailPath = "/old/cup.dat2";
    t.d.ShareLockPath = "/old/cup.loc";
    ASSERT_TRUE(FileOpen_Path(t.d, t.s, path));
    EXPECT_EQ(t.d.ShareResultPath, "");
    EXPECT_EQ(t.d.ShareDetailPath, "");
    EXPECT_EQ(t.d.ShareLockPath, "");
    Undo_Close(t.d);
}

TEST_F(ResultTest, ClosingWithPendingChangesAsksToCommit)
{
    const int f = block(4);
    open(f);
    // Unloading asks to commit only when a result was entered.
    Form8_Unload(d, s);   // nothing pending: no question
    EXPECT_EQ(d.Counts.KekkaCount, 0);

    open(f);
    result(1, 1);
    {
        ScriptedUi ui;
        // No discards the entry: nothing is counted and updtF is cleared.
        ui.ExpectMsgBox("データを更新しますか？", MsgResult::No);
        Form8_Unload(d, s);
    }
    EXPECT_EQ(d.Counts.KekkaCount, 0);
    EXPECT_FALSE(s.updtF);

    open(f);
    result(1, 1);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("データを更新しますか？", MsgResult::Yes);
        Form8_Unload(d, s);
    }
    // Yes commits: round 1 of this four-entry block then holds four records, and an undo step is
    // added under the result-update caption.
    EXPECT_EQ(records(f, 1).size(), 4u);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "試合結果更新");
}

TEST_F(ResultTest, AnotherRoundWithPendingChangesAsksAndNoStaysOnTheOldRound)
{
    const int f = block(8);
    open(f);
    result(1, 1);
    {
        ScriptedUi ui;
        // Changing the round with an entry pending asks. No keeps round 1 shown with the edit
        // still pending and marked "*" in row 1, column 3, and nothing is committed.
        ui.ExpectMsgBox("ﾃﾞｰﾀが変更されていますが、更新しますか？", MsgResult::No);
        Form8_ListFight_Click(d, s, 1);
    }
    EXPECT_EQ(s.NowFight, 1);
    EXPECT_EQ(s.RoundIndex, 1);
    EXPECT_TRUE(s.updtF);
    EXPECT_EQ(s.Grid.Text(1, 3), "*");
    EXPECT_EQ(d.Counts.KekkaCount, 0);
    {
        ScriptedUi ui;
        // Yes commits the pending entry first, then moves to round 2.
        ui.ExpectMsgBox("ﾃﾞｰﾀが変更されていますが、更新しますか？", MsgResult::Yes);
        Form8_ListFight_Click(d, s, 1);
    }
    EXPECT_EQ(s.NowFight, 2);
    EXPECT_FALSE(s.updtF);
    EXPECT_EQ(records(f, 1).size(), 8u);
    // A typed text that is no round selects the round shown again.
    Form8_ListFight_Change(d, s, "第9回戦");
    EXPECT_EQ(s.NowFight, 2);
    EXPECT_EQ(s.RoundIndex, 1);
}

TEST(ResultLayout, TheWindowKeepsItsLeastSizeAndTheButtonFollowsTheGrid)
{
    // Width grows from 5000 to its least 6800 and height from 6000 to 7500, a growth of 1800 and
    // 1500.
    Form8Metrics m;
    m.Width = 5000;
    m.Height = 6000;
    m.InnerWidth = 4900;
    m.InnerHeight = 5200;
    m.StatusTop = 5200;
    m.CmdOKWidth = 1335;
    m.CmdOKHeight = 375;
    m.cmdUpdtWidth = 2055;
    m.RoundBoxWidth = 1600;
    m.GridTop = 480;
    Form8Layout l = Form8_Resize(m);
    EXPECT_EQ(l.Width, 6800);
    EXPECT_EQ(l.Height, 7500);
    EXPECT_TRUE(l.Frame1Visible);
    // The grid width is inner width plus growth less 20, 4900 + 1800 - 20 = 6680. The grid height
    // is inner height plus growth less the frame height 1455 and 700.
    EXPECT_EQ(l.GridWidth, 4900 + 1800 - 20);
    EXPECT_EQ(l.GridHeight, 5200 + 1500 - (1455 + 700));
    EXPECT_EQ(l.CmdOKTop, 480 + l.GridHeight + 150);
    // Both buttons end 300 short of the right edge, and the round box is centred over the grid.
    EXPECT_EQ(l.CmdOKLeft, 6800 - 1335 - 300);
    EXPECT_EQ(l.cmdUpdtLeft, 6800 - 2055 - 300);
    EXPECT_EQ(l.Frame1Top, 5200 + 1500 - 1455 - 20);
    EXPECT_EQ(l.RoundBoxLeft, (l.GridWidth - 1600) / 2);
    m.Width = 9000;
    m.Height = 9000;
    l = Form8_Resize(m);
    EXPECT_EQ(l.Width, 9000);
    // At 9000 by 9000 nothing grows, so the grid width is 4900 - 20 = 4880.
    EXPECT_EQ(l.GridWidth, 4880);
}
