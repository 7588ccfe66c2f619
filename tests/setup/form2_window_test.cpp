// Road of a new bracket through the windows: the toolbar button 基本設定
// opens the basic settings, OK builds the bracket, and the bracket survives a
// save and an open. Also the page pop-up items of the setup windows.
#include "tests/support/MainWindowRig.h"
#include "app/Form1.h"
#include "canvas/PageMenu.h"
#include "model/tmt/Tmt.h"
#include "platform/Runtime.h"
#include "setup/Form2.h"
#include "setup/SetupWindows.h"

#include "SetupFixture.h"
#include "support/ScriptedUi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The windows have no meta-object of their own: find them by name.
template <class W> W* window(QWidget& parent, const char* name)
{
    return static_cast<W*>(parent.findChild<QDialog*>(QString::fromLatin1(name)));
}

}   // namespace

TEST(Form2Window, NewBracketThroughTheButtonSavesAndOpensTheSame)
{
    QTemporaryDir dir;
    QSettings registry(dir.filePath("reg.ini"), QSettings::IniFormat);
    StartUpEnv env;
    env.IniPath = dir.filePath("Init.ini");
    env.ProgramFolder = dir.path();
    env.Registry = &registry;
    Form1 w(env);
    w.Form_Load();
    ASSERT_EQ(w.d.CurWaku, 1);

    w.Cmd基本->click();
    Form2* f = window<Form2>(w, "Form2");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "第1枠の基本設定");
    EXPECT_EQ(f->Label2->text(), "(2048)まで");
    // A text put into the field as a paste would be is what OK works on.
    f->TxtEntry->setText("16");
    EXPECT_EQ(w.d.WorkWaku.EntryCount, 16);
    EXPECT_EQ(f->TxtFight->text(), "4");
    f->CmdOK->click();
    flushDeletes();
    EXPECT_EQ(window<Form2>(w, "Form2"), nullptr);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], "罫線まで自動描画");
    EXPECT_EQ(w.d.Waku[1].EntryCount, 16);
    EXPECT_GE(w.d.Counts.LineCounts[1], 16);

    const QString path = dir.filePath("cup.tmt");
    ASSERT_TRUE(Tmt_Save(w.d, path).Ok);
    Document back;
    Doc_InitDefaults(back);
    back.MeasurePic = w.d.MeasurePic;
    ASSERT_TRUE(Tmt_Open(back, path).Ok);
    ASSERT_EQ(back.Counts.WakuCount, w.d.Counts.WakuCount);
    EXPECT_EQ(back.Waku[1].EntryCount, 16);
    EXPECT_EQ(back.Waku[1].RoundsL, 4);
    EXPECT_EQ(back.Waku[1].TreeLevels, 5);
    EXPECT_EQ(back.Waku[1].GroupId, w.d.Waku[1].GroupId);
    EXPECT_EQ(back.Counts.EntryCount, 16);
    ASSERT_EQ(back.Counts.LineCounts[1], w.d.Counts.LineCounts[1]);
    for (int i = 1; i <= back.Counts.LineCounts[1]; ++i) {
        const LineItem &a = w.d.LnItem[size_t(i)], &b = back.LnItem[size_t(i)];
        EXPECT_EQ(b.Kind, a.Kind) << i;
        EXPECT_EQ(b.RowList, a.RowList) << i;
        EXPECT_FLOAT_EQ(b.X, a.X) << i;
        EXPECT_FLOAT_EQ(b.Y, a.Y) << i;
        EXPECT_FLOAT_EQ(b.dX, a.dX) << i;
        EXPECT_FLOAT_EQ(b.dY, a.dY) << i;
    }
    ASSERT_EQ(back.Counts.LineCounts[3], w.d.Counts.LineCounts[3]);
    for (int i = 1; i <= back.Counts.LineCounts[3]; ++i)
        EXPECT_EQ(back.OnItem[size_t(i)].Row, w.d.OnItem[size_t(i)].Row);
    EXPECT_TRUE(w.close());
}

TEST(Form2Window, TheButtonOnAFinalFrameOpensTheFrameTypeWindow)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    w.d.Waku[1].Level = 1;
    w.d.Waku[1].EntryCount = 4;
    w.Cmd基本->click();
    EXPECT_EQ(window<Form2>(w, "Form2"), nullptr);
    FormA* a = window<FormA>(w, "FormA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "第1\u3000決勝枠の設定");
    a->close();
    flushDeletes();
    EXPECT_TRUE(w.close());
}

TEST(PageMenu, FrameTypeOnlyForFinalAndPlacementFramesWithEntries)
{
    SetupDoc t;
    CanvasMenus m;
    PageMenu_Set(t.d, m);
    EXPECT_TRUE(m.枠サイズ.Visible);
    EXPECT_FALSE(m.枠タイプ.Visible);
    t.d.Waku[1].Level = 3;
    PageMenu_Set(t.d, m);
    EXPECT_FALSE(m.枠タイプ.Visible);   // no entries yet
    t.d.Waku[1].EntryCount = 2;
    PageMenu_Set(t.d, m);
    EXPECT_TRUE(m.枠タイプ.Visible);
    t.d.CurWaku = 0;
    PageMenu_Set(t.d, m);
    EXPECT_FALSE(m.枠サイズ.Visible);
}

TEST(SetupWindows, TheSizeWindowFollowsTheCurrentFrame)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    w.d.Waku[1].X = 1500;
    w.枠サイズ_Click();
    Form6* f = window<Form6>(w, "Form6");
    ASSERT_NE(f, nullptr);
    const double tpp = f->s.TppX;
    EXPECT_EQ(f->s.Txt[1], QString::number(rt::RoundHalfEven(1500 / tpp)));
    w.d.Waku[1].X = 3000;
    // A frame change closes the window and opens it again on the frame.
    ShellHooks::Call(w.d.Hooks.ToolWins_Refresh, QStringLiteral("W"));
    flushDeletes();
    f = window<Form6>(w, "Form6");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->s.Txt[1], QString::number(rt::RoundHalfEven(3000 / tpp)));
    // The unit chosen outlives the window.
    Form6_UnitClick(w.d, f->s, UnitMm);
    f->close();
    flushDeletes();
    EXPECT_EQ(w.d.SizeUnit, UnitMm);
    EXPECT_TRUE(w.close());
}
