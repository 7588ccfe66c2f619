#include "shell/Form1State.h"
#include "app/StartUp.h"
#include "layout/StrikeLines.h"
#include "model/Document.h"

#include <gtest/gtest.h>

// The tick of 棄権者の字消 follows the current frame and decides whether new
// strike-out lines are shown.
TEST(StrikeTick, FollowsTheCurrentFrameAndDrivesTheStrikeOuts)
{
    Document d;
    Form1State s;
    Shell_InstallHooks(d, s);
    d.Waku.resize(3);
    d.Counts.WakuCount = 2;
    d.Waku[1].StrikeShown = -1;
    d.Waku[2].StrikeShown = 0;

    d.CurWaku = 1;
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    EXPECT_TRUE(s.棄権者の字消.Checked);
    EXPECT_TRUE(StrikeMenu_Checked(d));

    d.CurWaku = 2;
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    EXPECT_FALSE(StrikeMenu_Checked(d));

    s.棄権者の字消.Checked = true;   // ticked by hand
    EXPECT_TRUE(StrikeMenu_Checked(d));
}
