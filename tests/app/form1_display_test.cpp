// The main window's display items: chosen from their menus they change the
// current frame, record their step, and show the frame's state afterwards.
#include "../support/MainWindowRig.h"
#include "../support/ScriptedUi.h"

#include "app/Form1.h"
#include "model/Undo.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using Form1DisplayTest = MainWindowTest;

TEST_F(Form1DisplayTest, FormatDelimiterItemChangesTheCurrentFrame)
{
    Document& d = w->d;
    ASSERT_EQ(d.CurWaku, 1);
    QAction* set = MenuItem_AtPath(*w, {"書式(&O)", "名前欄区切文字", "区切り文字の設定(&S)"});
    QAction* align = MenuItem_AtPath(*w, {"書式(&O)", "名前欄区切文字", "区切り文字で揃える"});
    ASSERT_TRUE(set && align);
    d.Waku[1].SepAlign = "1";
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    EXPECT_FALSE(align->isChecked());
    {
        ScriptedUi ui;   // a single frame: no scope question
        ui.ExpectInput(QStringLiteral("｜"), QStringLiteral("区切り文字"));
        set->trigger();
    }
    EXPECT_EQ(d.Waku[1].NameSeparator, "｜");
    EXPECT_EQ(d.Waku[1].SepAlign, "0");
    EXPECT_TRUE(align->isChecked());
    EXPECT_EQ(lastCaption(), "区切り文字変更");
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(Form1DisplayTest, ViewItemsToggleTheFrameAndFollowTheCurrentFrame)
{
    Document& d = w->d;
    QAction* all = MenuItem_AtPath(*w, {"表示(&V)", "結果表示", "全て表示(&A)"});
    QAction* scores = MenuItem_AtPath(*w, {"表示(&V)", "結果表示", "得点を表示(&T)"});
    ASSERT_TRUE(all && scores);
    d.Waku[1].ShowDigits = 0;
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    ASSERT_FALSE(all->isChecked());

    all->trigger();
    EXPECT_EQ(d.Waku[1].ShowDigits, -1);
    EXPECT_TRUE(all->isChecked());
    EXPECT_TRUE(scores->isChecked());
    EXPECT_EQ(lastCaption(), "試合結果を全て表示する");

    // Another frame becomes current: the checks show its settings.
    const Integer steps = d.Undo.UndoCount;
    d.Waku.push_back(d.Waku[1]);
    d.Counts.WakuCount = 2;
    d.Waku[2].No = 2;
    d.Waku[2].ShowDigits = 10;
    d.CurWaku = 2;
    ShellHooks::Call(d.Hooks.Form_Change_by_Waku);
    EXPECT_FALSE(all->isChecked());
    EXPECT_TRUE(scores->isChecked());
    {   // Cancel in the scope question leaves the item as it was.
        ScriptedUi ui;
        ui.ExpectMsgBox(QStringLiteral("得点を表示しない"), MsgResult::Cancel);
        scores->trigger();
    }
    EXPECT_TRUE(scores->isChecked());
    EXPECT_EQ(d.Waku[2].ShowDigits, 10);
    EXPECT_EQ(d.Undo.UndoCount, steps);
}
