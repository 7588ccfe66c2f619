// The main window's chart command items: chosen from their menus they change
// the current frame or the document, record their step and show the result
// in their checks and enabled states.
#include "../support/MainWindowRig.h"
#include "../support/ScriptedUi.h"

#include "app/Form1.h"
#include "model/Undo.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using Form1ChartTest = MainWindowTest;

TEST_F(Form1ChartTest, NamePlacementItemsSetTheFrameAndShowItsCode)
{
    Document& d = w->d;
    ASSERT_EQ(d.CurWaku, 1);
    QAction* right = MenuItem_AtPath(*w, {"書式(&O)", "名前欄文字配置", "右　詰"});
    QAction* left = MenuItem_AtPath(*w, {"書式(&O)", "名前欄文字配置", "左　詰"});
    ASSERT_TRUE(right && left);
    {
        // With a single frame no scope question is asked. 右詰 stores Placement "5" in the current
        // frame, checks only that item and records 文字配置.
        ScriptedUi ui;   // a single frame: no scope question
        right->trigger();
    }
    EXPECT_EQ(d.Waku[1].Placement, "5");
    EXPECT_TRUE(right->isChecked());
    EXPECT_FALSE(left->isChecked());
    EXPECT_EQ(lastCaption(), "文字配置");
    EXPECT_TRUE(w->isEnabled());
    // The Form_Change_by_Waku hook reads the frame back into the menu, so Placement "0" checks 左詰
    // instead.
    d.Waku[1].Placement = "0";
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    EXPECT_TRUE(left->isChecked());
    EXPECT_FALSE(right->isChecked());
}

TEST_F(Form1ChartTest, DelimiterAlignmentItemSwitchesTheFrame)
{
    Document& d = w->d;
    QAction* align = MenuItem_AtPath(*w, {"書式(&O)", "名前欄区切文字", "区切り文字で揃える"});
    ASSERT_TRUE(align);
    // With the separator ・ and SepAlign "1", the item shows unchecked. Triggering it asks a
    // question: Cancel changes nothing, while OK stores SepAlign "0", checks the item and records
    // 中央文字揃え.
    d.Waku[1].NameSeparator = "・";
    d.Waku[1].SepAlign = "1";
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    ASSERT_FALSE(align->isChecked());
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("で文字を揃える事ができます"), MsgResult::Cancel);
        align->trigger();
    }
    EXPECT_FALSE(align->isChecked());
    EXPECT_EQ(d.Waku[1].SepAlign, "1");
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("で文字を揃える事ができます"), MsgResult::OK);
        align->trigger();
    }
    EXPECT_TRUE(align->isChecked());
    EXPECT_EQ(d.Waku[1].SepAlign, "0");
    EXPECT_EQ(lastCaption(), "中央文字揃え");
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(Form1ChartTest, ViewMenuLimitsTheZoomAndSettingsSetTheRounds)
{
    Document& d = w->d;
    // The View menu is the third top-level action. Its page width is set so that, using the
    // window's logical DPI, the picture is 20000 pixels wide at 100 %.
    QAction* view = w->menuBar()->actions().value(2);
    ASSERT_TRUE(view && view->menu());
    ASSERT_EQ(view->text(), "表示(&V)");
    // A page picture 20000 pixels wide at 100 %: only 25 % fits.
    ASSERT_TRUE(w->Rate[4]->isChecked());
    const double saved = d.View.用紙.Width;
    d.View.用紙.Width = 20000.0 * 1440 / w->logicalDpiX() / 56.7;
    // aboutToShow enables only the rates whose picture fits, here the rates of 25 and below; Rate
    // is indexed by rate / 25. With the width restored, every rate is enabled again.
    emit view->menu()->aboutToShow();
    for (int r : RateList) EXPECT_EQ(w->Rate[size_t(r / 25)]->isEnabled(), r <= 25) << r;
    d.View.用紙.Width = saved;
    emit view->menu()->aboutToShow();
    for (int r : RateList) EXPECT_TRUE(w->Rate[size_t(r / 25)]->isEnabled()) << r;

    QAction* rounds = MenuItem_AtPath(*w, {"設定(&S)", "回 戦 数(&K)"});
    ASSERT_TRUE(rounds);
    {
        ScriptedUi ui;
        // The answer 7 to the 1-to-20 prompt sets the current frame's TreeLevels to 7 and records
        // 回戦数変更.
        ui.ExpectInput(QStringLiteral("7"), QStringLiteral("1から20までの数字数を入力して下さい"));
        rounds->trigger();
    }
    EXPECT_EQ(d.Waku[1].TreeLevels, 7);
    EXPECT_EQ(lastCaption(), "回戦数変更");
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(Form1ChartTest, AdvancingTeamItemsShowAndSwitchTheDocumentOptions)
{
    Document& d = w->d;
    QAction* brackets = MenuItem_AtPath(*w, {"設定(&S)", "勝上りチーム設定(&K)", "チーム名にカッコをつける"});
    QAction* byes = MenuItem_AtPath(*w, {"設定(&S)", "勝上りチーム設定(&K)", "シードの場合表示する"});
    ASSERT_TRUE(brackets && byes);
    // Both checks mirror the document options KTKakko and KTSheed. Each trigger flips the check
    // and the option together, and the recorded caption names the new state of the last option
    // flipped.
    EXPECT_EQ(brackets->isChecked(), d.Counts.KTKakko != 0);
    EXPECT_EQ(byes->isChecked(), d.Counts.KTSheed != 0);
    const bool wasBrackets = brackets->isChecked(), wasByes = byes->isChecked();
    brackets->trigger();
    EXPECT_NE(brackets->isChecked(), wasBrackets);
    EXPECT_EQ(d.Counts.KTKakko != 0, brackets->isChecked());
    byes->trigger();
    EXPECT_NE(byes->isChecked(), wasByes);
    EXPECT_EQ(d.Counts.KTSheed != 0, byes->isChecked());
    EXPECT_EQ(lastCaption(), wasByes ? "シードは表示しない" : "シードの場合表示する");
}

TEST_F(Form1ChartTest, InsertWinnerBoxesFollowsTheFrameAndRecordsItsStep)
{
    Document& d = w->d;
    QAction* boxes = MenuItem_AtPath(*w, {"挿入(&I)", "優勝者Boｘ(&V)"});
    ASSERT_TRUE(boxes);
    // After the hook runs, the item is disabled for a frame with no entries and enabled once the
    // frame has 4.
    d.Waku[1].EntryCount = 0;
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    EXPECT_FALSE(boxes->isEnabled());
    d.Waku[1].EntryCount = 4;
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    ASSERT_TRUE(boxes->isEnabled());
    {
        // Answering Ａ records 優勝者Box作成 even though no bracket exists yet, and the window is left
        // enabled.
        ScriptedUi ui;   // no bracket yet: no top is free, the step is recorded all the same
        ui.ExpectInput(QStringLiteral("Ａ"), QStringLiteral("優勝者Box"));
        boxes->trigger();
    }
    EXPECT_EQ(lastCaption(), "優勝者Box作成");
    EXPECT_TRUE(w->isEnabled());
}
