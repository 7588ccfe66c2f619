// The tool-window registry in the running main window: real tool windows
// register while open, a new current frame closes them and shows them again
// for the new frame at the place they had, and File > Open comes back only
// when the last one has closed.
#include "tests/support/MainWindowRig.h"
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "model/Select.h"
#include "model/WakuNew.h"
#include "setup/SetupWindows.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Window : MainWindowRig {
    Window()
    {
        w->resize(900, 700);
        w->show();
    }
    ~Window() { w->close(); }
    template <class T = QDialog> T* find(const char* name) const { return w->findChild<T*>(QString::fromUtf8(name)); }
    bool openEnabled() const { return w->開く->isEnabled() && w->CmdOpn->isEnabled(); }
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}   // namespace

TEST(ToolWinWindows, NewFrameClosesAndShowsTheWindowsAgainInTheirPlaces)
{
    Window t;
    Form1& w = *t.w;
    // A second frame, current; frame 1 has entries and other margins.
    w.d.Waku[1].EntryCount = 8;
    ASSERT_TRUE(Waku_New(w.d, 1));
    ASSERT_EQ(w.d.CurWaku, 2);
    w.d.Waku[1].X += 1134;

    w.枠サイズ_Click();
    w.位置調整_Click();
    w.やぐら幅_Click();
    QPointer<Form6> size = t.find<Form6>("Form6");
    QPointer<FormW> offsets = t.find<FormW>("FormW");
    QPointer<FormE> tower = t.find<FormE>("FormE");
    ASSERT_TRUE(size && offsets && tower);
    EXPECT_FALSE(t.openEnabled());
    const auto frame2Texts = size->s.Txt;
    size->move(130, 90);
    offsets->move(400, 60);

    // Clicking a launcher again brings the open window forward.
    w.枠サイズ_Click();
    EXPECT_EQ(w.findChildren<QDialog*>(QStringLiteral("Form6")).size(), 1);

    // Frame 1 becomes current: the frame size and offset windows close and
    // open again for it; the tower width window stays as it was.
    Waku_SelectFirst(w.d, 1);
    ASSERT_EQ(w.d.CurWaku, 1);
    t.flush();
    EXPECT_TRUE(size.isNull());
    EXPECT_TRUE(offsets.isNull());
    EXPECT_FALSE(tower.isNull());
    auto* size2 = t.find<Form6>("Form6");
    auto* offsets2 = t.find<FormW>("FormW");
    ASSERT_TRUE(size2 && offsets2);
    EXPECT_TRUE(size2->isVisible());
    EXPECT_TRUE(offsets2->isVisible());
    EXPECT_EQ(size2->pos(), QPoint(130, 90));
    EXPECT_EQ(offsets2->pos(), QPoint(400, 60));
    FrameSizeState frame1;
    Form6_Load(w.d, frame1, 15, 15);
    EXPECT_EQ(size2->s.Txt, frame1.Txt);
    EXPECT_NE(size2->s.Txt, frame2Texts);
    for (int i : {6, 14, 32}) EXPECT_EQ(w.d.View.FormOpen[size_t(i)], 1) << i;
    EXPECT_FALSE(t.openEnabled());

    // File > Open waits for the last registered window.
    size2->close();
    offsets2->close();
    t.flush();
    EXPECT_EQ(w.d.View.FormOpen[6], 0);
    EXPECT_FALSE(t.openEnabled());
    tower->close();
    t.flush();
    EXPECT_TRUE(t.openEnabled());
    for (Integer f : w.d.View.FormOpen) EXPECT_EQ(f, 0);
}

// A window closed for a frame change that it does not follow stays closed,
// and the flags never stay at "waiting".
TEST(ToolWinWindows, RefreshWithoutReopenLeavesNoWindowWaiting)
{
    Window t;
    Form1& w = *t.w;
    w.枠サイズ_Click();
    QPointer<Form6> size = t.find<Form6>("Form6");
    ASSERT_TRUE(size);
    // A name box selected: Form6 is not among the windows this closes.
    ShellHooks::Call(w.d.Hooks.ToolWins_Refresh, QStringLiteral("N"));
    t.flush();
    EXPECT_FALSE(size.isNull());
    EXPECT_EQ(w.d.View.FormOpen[6], 1);
    size->close();
    t.flush();
    EXPECT_TRUE(t.openEnabled());
}

// The modal paper settings window registers too: File > Open is disabled
// while it is open.
TEST(ToolWinWindows, PaperSettingsWindowIsRegisteredWhileOpen)
{
    Window t;
    Form1& w = *t.w;
    QAction* paper = MenuItem_Find(w.menuBar()->actions(), QStringLiteral("用紙設定(&T)"));
    ASSERT_TRUE(paper);
    bool seen = false;
    QTimer::singleShot(0, &w, [&] {
        auto* f9 = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        seen = f9 && w.d.View.FormOpen[9] == 1 && !t.openEnabled();
        if (f9) f9->reject();
    });
    paper->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(w.d.View.FormOpen[9], 0);
    EXPECT_TRUE(t.openEnabled());
}

// The printer dialog opens through the launcher: the drag state and the
// group markers go first; a cancelled dialog prints nothing.
TEST(ToolWinWindows, PrinterDialogDropsTheGroupMarkers)
{
    Window t;
    Form1& w = *t.w;
    w.d.View.Unt.resize(4);
    w.d.Canvas.DragMode = "G";
    QAction* setUp = MenuItem_Find(w.menuBar()->actions(), QStringLiteral("ﾌﾟﾘﾝﾀｰの設定(&U)"));
    ASSERT_TRUE(setUp);
    bool shown = false;
    QTimer::singleShot(0, &w, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        shown = dlg && w.d.View.Unt.size() == 1 && w.d.Canvas.DragMode.isEmpty();
        if (dlg) dlg->reject();
    });
    setUp->trigger();
    EXPECT_TRUE(shown);
    EXPECT_NE(w.d.PrintCancel, 0);
}

// A registered window opened without a launcher closes when the selection it
// shows changes, and the registry does not count it as open any more.
TEST(ToolWinWindows, WindowWithoutLauncherClosesOnRefresh)
{
    Window t;
    Form1& w = *t.w;
    QPointer<QDialog> coords = new QDialog(&w);
    w.ShowForm(coords, 0, QStringLiteral("Form5"));
    EXPECT_EQ(w.d.View.FormOpen[5], 1);
    EXPECT_FALSE(t.openEnabled());
    ShellHooks::Call(w.d.Hooks.ToolWins_Refresh, QStringLiteral("L"));
    t.flush();
    EXPECT_TRUE(coords.isNull());
    EXPECT_EQ(w.d.View.FormOpen[5], 0);
    EXPECT_TRUE(t.openEnabled());
}

// Windows opened through the launcher drop the group selection; windows
// shown directly leave it on the page.
TEST(ToolWinWindows, OnlyTheLauncherDropsTheGroupSelection)
{
    struct Case {
        const char* name;
        void (Form1::*open)();
        bool dropped;
    };
    for (Case c : {Case{"枠サイズ", &Form1::枠サイズ_Click, true}, Case{"位置調整", &Form1::位置調整_Click, true},
             Case{"やぐら幅", &Form1::やぐら幅_Click, false},
             Case{"ワンクリック罫線", &Form1::ワンクリック罫線_Click, false},
             Case{"自動罫線設定", &Form1::自動罫線設定_Click, false}}) {
        Window t;
        Form1& w = *t.w;
        w.d.View.Unt.resize(3);
        w.d.Canvas.DragMode = "G";
        (w.*c.open)();
        EXPECT_EQ(w.d.View.Unt.size(), c.dropped ? 1u : 3u) << c.name;
        EXPECT_EQ(w.d.Canvas.DragMode.isEmpty(), c.dropped) << c.name;
    }
}
