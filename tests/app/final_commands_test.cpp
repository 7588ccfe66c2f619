// The page pop-up commands 決勝戦挿入 and 決定戦挿入: the block frame they are
// made for, the question before replacing a final frame, and the undo captions.
#include "tests/support/MainWindowRig.h"
#include "../bracket/GroupFixture.h"
#include "../support/ScriptedUi.h"

#include "app/FinalCommands.h"
#include "app/Form1.h"
#include "canvas/DecisionMenu.h"
#include "model/Undo.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

// The fixture builds on GroupTest, which provides block and frameOfLevel, and opens the undo
// history so the commands can record steps. TearDown closes the history.
class FinalCommandsTest : public GroupTest {
protected:
    void SetUp() override
    {
        GroupTest::SetUp();
        ASSERT_TRUE(Undo_Init(d));
    }
    void TearDown() override { Undo_Close(d); }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
};

TEST_F(FinalCommandsTest, FinalInsertAsksBeforeMovingAnExistingFinalFrame)
{
    // Two blocks of 4 entries are made. The first 決勝戦挿入 asks nothing and creates a two-entry final
    // frame at CurElem (1200, 3400).
    block(4);
    block(4);
    d.CurPage = 1;
    d.CurElem.X = 1200;
    d.CurElem.Y = 3400;
    {
        ScriptedUi ui;   // no final frame yet: no question
        EXPECT_TRUE(決勝戦挿入_Click(d));
    }
    const int f = frameOfLevel(1);
    ASSERT_GT(f, 0);
    EXPECT_EQ(d.Waku[size_t(f)].EntryCount, 2);
    EXPECT_FLOAT_EQ(d.Waku[size_t(f)].X, 1200);
    EXPECT_FLOAT_EQ(d.Waku[size_t(f)].Y, 3400);
    EXPECT_EQ(lastCaption(), QStringLiteral("決勝戦挿入"));
    const Integer undoCount = d.Undo.UndoCount;

    // With a final frame already present, the command asks first. Cancel returns false and leaves
    // the frame at X 1200, recording no step. OK moves that same frame to X 2000 and records one
    // step.
    d.CurElem.X = 2000;
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("既に挿入中の決勝戦は削除しますか？"), MsgResult::Cancel);
        EXPECT_FALSE(決勝戦挿入_Click(d));
    }
    EXPECT_FLOAT_EQ(d.Waku[size_t(f)].X, 1200);
    EXPECT_EQ(d.Undo.UndoCount, undoCount);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("既に挿入中の決勝戦は削除しますか？"), MsgResult::OK);
        EXPECT_TRUE(決勝戦挿入_Click(d));
    }
    EXPECT_EQ(frameOfLevel(1), f);   // the same frame, moved
    EXPECT_FLOAT_EQ(d.Waku[size_t(f)].X, 2000);
    EXPECT_EQ(d.Undo.UndoCount, undoCount + 1);
}

TEST_F(FinalCommandsTest, PlacementInsertUsesTheBlockFrameOfThePageOrTheTwoBefore)
{
    // The block frame was made before CurPage was set to 3. The placement frame for level 3 is
    // still found and made on page 3.
    block(8);
    d.Counts.PageCount = 4;
    d.CurElem.X = 3000;
    d.CurElem.Y = 4000;
    d.CurPage = 3;   // two pages after the block frame: still found
    決定戦_Click(d, 3);
    const int p = frameOfLevel(3);
    ASSERT_GT(p, 0);
    EXPECT_EQ(d.Waku[size_t(p)].Page, 3);
    EXPECT_EQ(lastCaption(), QStringLiteral("決定戦追加"));

    // Three pages on there is no block frame: nothing is made, the snapshot
    // is still recorded.
    const Integer frames = d.Counts.WakuCount;
    // From page 4 no block frame is found, so the frame count is unchanged and no level-5 frame
    // exists. The step 決定戦追加 is recorded all the same.
    d.CurPage = 4;
    d.CurWaku = 0;
    決定戦_Click(d, 5);
    EXPECT_EQ(d.Counts.WakuCount, frames);
    EXPECT_EQ(frameOfLevel(5), 0);
    EXPECT_EQ(lastCaption(), QStringLiteral("決定戦追加"));
}

TEST_F(FinalCommandsTest, DecisionMenuShowsItemsByTheGroupsEntryCount)
{
    // For the 6-entry block, all four items are visible but only the first is enabled, and none is
    // checked. After a level-3 placement frame is made, the first item is checked.
    block(6);
    DecisionMenuState m;
    DecisionMenu_Set(d, 1, m);
    EXPECT_TRUE(m.Visible);
    const bool enabled[4] = {true, false, false, false};
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_TRUE(m.Items[j].Visible) << j;
        EXPECT_EQ(m.Items[j].Enabled, enabled[j]) << j;
        EXPECT_FALSE(m.Items[j].Checked) << j;
    }
    決定戦_Click(d, 3);
    DecisionMenu_Set(d, 1, m);
    EXPECT_TRUE(m.Items[0].Checked);

    DecisionMenuState none;
    // With argument 4 the menu is hidden and its first item is hidden too.
    DecisionMenu_Set(d, 4, none);
    EXPECT_FALSE(none.Visible);
    EXPECT_FALSE(none.Items[0].Visible);
}

TEST(Form1Window, PageMenuCarriesTheFinalAndPlacementItems)
{
    // The page menu must hold the 決勝戦挿入 action and the 決定戦挿入 submenu, whose four items appear in
    // this order with these texts.
    MainWindowRig rig;
    Form1& w = *rig.w;
    ASSERT_TRUE(w.用紙編集->actions().contains(w.決勝戦挿入));
    EXPECT_EQ(w.決勝戦挿入->text(), QStringLiteral("決勝戦挿入(&F)"));
    ASSERT_TRUE(w.用紙編集->actions().contains(w.決定戦挿入->menuAction()));
    const QStringList captions{"3位決定戦", "5～6位決定戦", "7～8位決定戦", "12位決定戦"};
    for (int j = 0; j < 4; ++j) {
        ASSERT_TRUE(w.決定戦挿入->actions().contains(w.決定戦[size_t(j)]));
        EXPECT_EQ(w.決定戦[size_t(j)]->text(), captions[j]);
    }
}
