// The export windows reached from the File menu of the running program.
#include "excel/Form12.h"
#include "excel/FormH.h"

#include "support/MainWindowRig.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace {

TEST(ExcelWindows, FileMenuOpensCardAndListWindowsOrRefuses)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    {
        // No frame with entries: the message, no window.
        ScriptedUi ui;
        // Both messages are queued, but the cards item uses only one, as Pending shows; the list
        // item takes the second.
        ui.ExpectMsgBox(QStringLiteral("先にトーナメント表を作成して、一旦保存してください。"), MsgResult::OK);
        ui.ExpectMsgBox(QStringLiteral("先にトーナメント表を作成して、一旦保存してください。"), MsgResult::OK);
        MenuItem_AtPath(w, {"ファイル(&F)", "対戦票出力(&J)"})->trigger();
        EXPECT_EQ(ui.Pending(), 1);
        MenuItem_AtPath(w, {"ファイル(&F)", "対戦一覧出力(&K)"})->trigger();
    }
    EXPECT_FALSE(static_cast<FormH*>(w.findChild<QDialog*>(QStringLiteral("FormH"))));
    EXPECT_FALSE(static_cast<Form12*>(w.findChild<QDialog*>(QStringLiteral("Form12"))));

    // Giving frame 1 eight entries, three rounds and state "0" is enough for both menu items to
    // open their windows.
    w.d.Waku[1].EntryCount = 8;
    w.d.Waku[1].RoundsL = 3;
    w.d.Waku[1].State = "0";
    ScriptedUi ui;
    MenuItem_AtPath(w, {"ファイル(&F)", "対戦票出力(&J)"})->trigger();
    MenuItem_AtPath(w, {"ファイル(&F)", "対戦一覧出力(&K)"})->trigger();
    FormH* h = static_cast<FormH*>(w.findChild<QDialog*>(QStringLiteral("FormH")));
    Form12* l = static_cast<Form12*>(w.findChild<QDialog*>(QStringLiteral("Form12")));
    ASSERT_TRUE(h);
    ASSERT_TRUE(l);
    EXPECT_EQ(h->windowTitle(), QStringLiteral("対戦票"));
    // The cards window opens on the first option, with the second option and the match-number list
    // disabled and Label7 hidden.
    EXPECT_TRUE(h->OptAll[1]->isChecked());
    EXPECT_FALSE(h->OptAll[2]->isEnabled());
    EXPECT_FALSE(h->LstNo->isEnabled());
    EXPECT_TRUE(h->Label7->isHidden());
    EXPECT_EQ(l->windowTitle(), QStringLiteral("対戦一覧"));
    // The open flag at index 17 of FormOpen is 1 while the windows are open and drops to 0 once
    // both are closed and pending events are processed.
    EXPECT_EQ(w.d.View.FormOpen[17], 1);
    h->close();
    l->close();
    QApplication::processEvents();
    EXPECT_EQ(w.d.View.FormOpen[17], 0);
}

}   // namespace
