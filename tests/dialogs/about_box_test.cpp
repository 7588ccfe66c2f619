// The about box: its texts from the title and version, and the window the
// Help menu opens.
#include "dialogs/FormM.h"

#include "support/MainWindowRig.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

// Builds the texts from a given title and ProgramVersion. The loop then checks that each version
// number is written in full, with no padding, whatever its digit count.
TEST(AboutBox, TextsCarryTheTitleAndEveryVersionNumberUnpadded)
{
    const FormMTexts t = FormM_Texts(QStringLiteral("クイロクス"), ProgramVersion);
    EXPECT_EQ(t.Caption, QStringLiteral("クイロクスのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(t.lblTitle, QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ    クイロクス"));
    EXPECT_EQ(t.lblVersion, QStringLiteral("ﾊﾞｰｼﾞｮﾝ \u3000   5.1.0"));
    struct Case {
        AppVersion v;
        const char* tail;
    };
    for (const Case& c : {Case{{5, 10, 0}, "5.10.0"}, Case{{12, 0, 3}, "12.0.3"}, Case{{0, 0, 0}, "0.0.0"}}) {
        const QString line = FormM_Texts(QStringLiteral("x"), c.v).lblVersion;
        // mid(12) skips the fixed twelve-character prefix: 7 half-width characters, a space, the
        // ideographic space and three more spaces. {5, 10, 0} must therefore leave exactly
        // "5.10.0", and {0, 0, 0} "0.0.0".
        EXPECT_EQ(line.mid(12), QString::fromLatin1(c.tail)) << c.tail;
    }
}

TEST(AboutBox, HelpMenuOpensItModallyAndOKClosesIt)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    QAction* item = MenuItem_Find(w.menuBar()->actions(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"));
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isEnabled());
    // Triggering the action must create a FormM under the main window with the object name
    // "FormM", which is what findChild looks up.
    item->trigger();
    auto* f = w.findChild<FormM*>(QStringLiteral("FormM"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("クイロクスのﾊﾞｰｼﾞｮﾝ情報"));
    // The window is wider than its whole title.
    EXPECT_GT(f->width(), f->fontMetrics().horizontalAdvance(f->windowTitle()) + 100);
    EXPECT_TRUE(f->lblVersion->text().endsWith(QStringLiteral("5.1.0")));
    EXPECT_TRUE(w.開く->isEnabled());   // not a registered tool window
    // OK hides the box; the test checks visibility only.
    f->cmdOK->click();
    EXPECT_FALSE(f->isVisible());
}
