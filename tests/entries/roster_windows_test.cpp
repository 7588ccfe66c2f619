// The bracket orders, the error log and the roster import in the running
// list window: 並替2 opens エラーログ with its report, 名簿を開く opens the
// import window whose drop and インポート開始 fill the list, and closing the
// program keeps the import's settings in Init.ini.
#include "app/Form1.h"
#include "entries/arrange/Form10.h"
#include "entries/import/FormR.h"
#include "app/Form1PlayerList.h"
#include "entries/list/Form7.h"
#include "platform/Codec932.h"
#include "platform/IniFile.h"
#include "support/MainWindowRig.h"
#include "support/ScriptedUi.h"

#include <QAction>
#include <functional>
#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Delivers every pending DeferredDelete event, so objects already scheduled with deleteLater are
// destroyed before the test returns instead of outliving it.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

using MainWindow = MainWindowRig;

}   // namespace

TEST(RosterWindows, Sort2ShowsTheErrorLogAndTheMenuReopensIt)
{
    MainWindow m;
    Form1& w = *m.w;
    // Frame 1 is given six entries, the same six rows the list is filled with below.
    w.d.Waku[1].EntryCount = 6;
    w.Cmd選手_Click();
    Form7* f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->CmdSort->isEnabled());
    EXPECT_TRUE(f->CmdSortSd->isEnabled());
    EXPECT_FALSE(f->エラーログ->isEnabled());
    // Eight grid rows: heading row 0, six named rows, and one left blank at the end.
    f->L.NameGrid.SetRows(8);
    for (int r = 1; r <= 6; ++r) {
        f->L.NameGrid.SetText(r, RcName, QString::number(r));
        // Row 4 alone is 西高, while the other five share 東高.
        f->L.NameGrid.SetText(r, RcSyozoku, r == 4 ? "西高" : "東高");
    }
    f->Sync();

    QStringList shown;
    // Reads and closes the error log once it is shown (it runs modal).
    std::function<void()> readLog = [&] {
        QTimer::singleShot(10, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "Form10" && top->isVisible()) {
                    auto* log = static_cast<Form10*>(top);
                    shown << log->windowTitle() << log->Text1->toPlainText();
                    EXPECT_TRUE(log->isModal());
                    log->close();
                    return;
                }
            // No visible log window yet, so poll again after another 10 ms.
            readLog();
        });
    };
    ScriptedUi ui;
    // The sort first asks this question, answered Yes, before the error log appears.
    ui.ExpectMsgBox("標準罫線の時、所属ができるだけ均等に", MsgResult::Yes);
    readLog();
    f->CmdSortSd->click();
    // Each showing of the log adds two entries, title then text, so one showing gives 2 here and
    // two showings give 4.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "エラーログ");
    EXPECT_EQ(shown[1], ErrLog_Paragraphs(f->L.ErrLogText));
    EXPECT_TRUE(shown[1].contains("重複\n"));   // one report line per paragraph
    EXPECT_TRUE(f->エラーログ->isEnabled());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_EQ(f->NameGrid->model()->rowCount(), 7);   // six rows and the blank row

    readLog();
    // The menu action opens the same report again.
    f->エラーログ->trigger();
    EXPECT_EQ(shown.size(), 4);
    f->close();
    flushDeletes();
}

TEST(RosterWindows, ImportWindowOpensFromTheListAndFillsIt)
{
    MainWindow m;
    Form1& w = *m.w;
    w.Cmd選手_Click();
    Form7* f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->CmdImport->isEnabled());
    ASSERT_TRUE(f->DataSave->isEnabled());
    const QString path = m.dir.filePath("名簿.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written in code page 932: a heading line plus two players.
    file.write(cp932::Encode("番号,選手,学校\r\n1,山田,東高\r\n2,鈴木,西高\r\n"));
    file.close();

    ScriptedUi ui;
    ui.ExpectOpenFile(path);
    f->CmdImport->click();
    FormR* r = f->FormR_;
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(r->windowTitle().startsWith("選手インポート:mdb,mde,txt,csv,xls　"));
    // One preview row for the heading line and one for each of the two data lines.
    EXPECT_EQ(r->MSFlexGrid1->model()->rowCount(), 3);
    EXPECT_EQ(r->StatusBar1->text(), "選手名等にｲﾝﾎﾟｰﾄする列をﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟ");
    EXPECT_FALSE(r->DBOK->isEnabled());

    // Column 2 (選手) dragged onto 選手名, column 3 onto 所属.
    ASSERT_TRUE(r->R.MSFlexGrid1_MouseDown(1, 2));
    r->TxtIX_DragDrop(2, ImportPreviewName);
    ASSERT_TRUE(r->R.MSFlexGrid1_MouseDown(1, 3));
    r->TxtIX_DragDrop(3, ImportPreviewName);
    EXPECT_EQ(r->TxtIX[2]->text(), "選手");
    // Disabled at the start, OK becomes enabled once columns have been dropped onto the boxes.
    EXPECT_TRUE(r->DBOK->isEnabled());
    r->DBOK->click();
    EXPECT_FALSE(r->isVisible());
    // Three model rows for two imported players, and model row 1 holds the CSV's second player.
    ASSERT_EQ(f->NameGrid->model()->rowCount(), 3);
    EXPECT_EQ(f->NameGrid->model()->index(1, RcName).data().toString(), "鈴木");
    EXPECT_EQ(f->NameGrid->model()->index(1, RcSyozoku).data().toString(), "西高");
    // The import records an undo snapshot captioned データインポート at the current undo count.
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], "データインポート");
    f->close();
    flushDeletes();
}

TEST(RosterWindows, ClosingTheProgramKeepsTheImportSettingsAndColumnWidths)
{
    MainWindow m;
    Form1& w = *m.w;
    w.Cmd選手_Click();
    Form7* f = Form7_Window(w);
    ASSERT_NE(f, nullptr);
    const QString path = m.dir.filePath("a.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A single heading line of two columns, x and y, in plain ASCII.
    file.write("x,y\r\n");
    file.close();
    {
        // Scoped so the scripted UI ends right after the import window opens.
        ScriptedUi ui;
        ui.ExpectOpenFile(path);
        f->CmdImport->click();
    }
    FormR* r = f->FormR_;
    ASSERT_NE(r, nullptr);
    r->NextCheck->setChecked(true);
    r->NoImp->setText("2-3");
    ASSERT_TRUE(r->R.MSFlexGrid1_MouseDown(1, 2));
    r->TxtIX_DragDrop(2, ImportPreviewName);
    // The 150 set here is stored as 2250 in Init.ini, 15 times the width.
    f->NameGrid->setColumnWidth(RcName, 150);

    w.d.Modified = 0;   // no save question
    // The settings above are read back from the file the program wrote on closing.
    w.close();          // the import and list windows close before Init.ini is written
    flushDeletes();
    IniFile ini(m.dir.filePath("Init.ini"));
    EXPECT_EQ(ini.GetString("Sv", "NextFlg", ""), "1");
    EXPECT_EQ(ini.GetString("Sv", "Nogyo11", ""), "2-3");
    // Holds "y", the heading of column 2 that was dropped onto box 2.
    EXPECT_EQ(ini.GetString("Ip", "kmkstr2", ""), "y");
    EXPECT_EQ(ini.GetString("Form7", "CellWid2", ""), "2250");
}
