// The style dialogs as windows over their procedures, opened from the main
// window's menus as registered tool windows.
#include "tests/support/MainWindowRig.h"

#include "dialogs/FormK.h"
#include "dialogs/FormP.h"
#include "render/Lines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Shows the rig's main window at a fixed size so its menus and tool windows behave as on screen,
// and closes it when the test ends.
struct Window : MainWindowRig {
    Window()
    {
        w->resize(900, 700);
        w->show();
    }
    ~Window() { w->close(); }
    QAction* item(const char* caption) const
    {
        // Finds a menu item by its caption among the menu bar's actions, mnemonic ampersand
        // included.
        return MenuItem_Find(w->menuBar()->actions(), QString::fromUtf8(caption));
    }
    // Both the open menu item and the open button must be enabled; the tests expect them off while
    // a style window is up.
    bool openEnabled() const { return w->開く->isEnabled() && w->CmdOpn->isEnabled(); }
    // Delivers pending deferred deletes so a window removed with deleteLater is destroyed and any
    // QPointer watching it turns null.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}   // namespace

TEST(StyleWindows, FrameLineStylesFromTheFormatMenuRestyleTheCurrentFrame)
{
    Window t;
    Form1& w = *t.w;
    ASSERT_GE(w.d.CurWaku, 1);
    QAction* menu = t.item("線  種(&L)");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->isEnabled());
    menu->trigger();
    // The window is found by object name as a child of the main window.
    QPointer<FormK> f = w.findChild<FormK*>(QStringLiteral("FormK"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("線　種"));
    EXPECT_FALSE(t.openEnabled());

    f->CmbLineKind[1]->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, so the signal the dialog listens to is sent
    // by hand.
    emit f->CmbLineKind[1]->activated(1);
    EXPECT_EQ(f->s.NormStyle.Kind, 2);
    // Width entry 2 is 3 pixels, which locks the kind combo and shows it as solid.
    f->LWidth[1]->setCurrentIndex(2);
    emit f->LWidth[1]->activated(2);
    EXPECT_FALSE(f->CmbLineKind[1]->isEnabled());
    EXPECT_EQ(f->CmbLineKind[1]->currentText(), QStringLiteral("実線"));
    f->CmdOK->click();
    Window::flush();

    // After OK and the deferred delete the window no longer exists.
    EXPECT_FALSE(f);
    const LineStyle& l = LineStyle_Of(w.d, w.d.Waku[size_t(w.d.CurWaku)].NormalLineStyle);
    EXPECT_EQ(l.Width, 3);
    EXPECT_EQ(l.Kind, 0);
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], QStringLiteral("線　種変更"));
    EXPECT_TRUE(t.openEnabled());
}

TEST(StyleWindows, BoxStylesOpenFromTheFillMenuForEachKindOfBox)
{
    Window t;
    Form1& w = *t.w;
    ASSERT_GE(w.d.CurWaku, 1);
    const struct {
        const char* item;
        const char* caption;
        bool best, note;
    } kinds[] = {{"優勝者", "第1枠 優勝者囲み枠ﾌﾟﾛﾊﾟﾃｨ", false, false},
        {"名前欄", "第1枠 名前囲み枠ﾌﾟﾛﾊﾟﾃｨ", false, true}, {"ベストX", "ベストX囲み枠ﾌﾟﾛﾊﾟﾃｨ", true, false}};
    QPointer<FormP> last;
    for (const auto& k : kinds) {
        QAction* a =
            MenuItem_AtPath(w, {QStringLiteral("書式(&O)"), QStringLiteral("面の塗り"), QString::fromUtf8(k.item)});
        ASSERT_TRUE(a) << k.item;
        ASSERT_TRUE(a->isEnabled()) << k.item;
        a->trigger();
        Window::flush();
        // Opening another box kind closes the window opened for the one before.
        EXPECT_FALSE(last) << k.item;   // the window of the last request closed
        QPointer<FormP> f = w.findChild<FormP*>(QStringLiteral("FormP"));
        ASSERT_TRUE(f) << k.item;
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->isModal());
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(k.caption));
        EXPECT_EQ(f->Frame3->isVisible(), k.best);
        EXPECT_EQ(f->Label4->isVisible(), k.note);
        EXPECT_FALSE(t.openEnabled());
        last = f;
    }

    // The best-X window applies a count and closes.
    last->CmbBest->setCurrentText(QStringLiteral("4"));
    // Border width 3 disables the kind combo, as in the line styles dialog.
    last->枠線幅[3]->click();
    EXPECT_FALSE(last->CmbLineKind->isEnabled());
    last->CmdOK->click();
    Window::flush();
    EXPECT_FALSE(last);
    const WakuRec& f = w.d.Waku[size_t(w.d.CurWaku)];
    // OK stores the chosen best count on the frame and the width on its best box style.
    EXPECT_EQ(f.BestLevel, 4);
    EXPECT_EQ(w.d.BoxStyles[size_t(f.BestBoxStyle)].BorderWidth, 3);
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], QStringLiteral("箱のﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_TRUE(t.openEnabled());
}
