// The 罫線自動 button on a bracket spread over two pages: complete blocks bring
// the group's final-match frame, incomplete ones leave the group without one.
#include "../bracket/GroupFixture.h"
#include "../support/ScriptedUi.h"

#include "shell/Form1State.h"
#include "commands/LineAuto.h"
#include "model/Undo.h"

namespace {

class LineAutoFinalTest : public GroupTest {
protected:
    Form1State s;
    void SetUp() override { ASSERT_TRUE(Undo_Init(d)); }
    void TearDown() override { Undo_Close(d); }
};

}   // namespace

TEST_F(LineAutoFinalTest, CompleteBlocksBringTheGroupsFinalFrame)
{
    const int a = block(4, 1, 1, 2);
    block(4, 2, 1, 2);
    ASSERT_EQ(frameOfLevel(1), 0);
    d.CurWaku = Integer(a);
    d.CurPage = 1;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("罫線を自動でつなぐ場合"), MsgResult::Yes);
        Cmd罫線_Click(d, s);
    }
    const int f = frameOfLevel(1);
    ASSERT_GT(f, 0);
    EXPECT_EQ(d.Waku[size_t(f)].EntryCount, 2);
    EXPECT_EQ(d.CurPage, 1);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "罫線自動描画");
}

TEST_F(LineAutoFinalTest, AFailedCheckLeavesTheGroupWithoutAFinal)
{
    const int a = block(4, 1, 1, 2);
    const int b = block(4, 2, 1, 2);
    // Frame b claims a second block column whose rows have no name boxes:
    // no box can close it.
    d.Waku[size_t(b)].BlocksAcross = 2;
    setBlock(b, 2, 1, 2);
    d.CurWaku = Integer(a);
    d.Sv.Navi = 1;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("罫線を自動でつなぐ場合"), MsgResult::Yes);
        Cmd罫線_Click(d, s);
    }
    EXPECT_EQ(s.座標Text, LineAutoNgHint);
    EXPECT_EQ(frameOfLevel(1), 0);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "罫線自動描画");
}
