// The word palette FormL in the running main window: opened from the page
// pop-up, words clicked, moved by an Alt drag between lists, handed to the
// page by the Drag button's drop, and stored when the program quits with the
// palette still open.
#include "../support/MainWindowRig.h"

#include "dialogs/FormL.h"
#include "dialogs/WordFileCommands.h"
#include "platform/DragMime_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <memory>

namespace {

// Runs the word palette FormL in a shown main window seeded with three stored words, two in column
// 1 and one in column 3. The fixture opens the palette through the page-edit menu's 単語挿入 action.
// It drives the palette with synthetic mouse presses, with drag-enter and drop pairs built by
// DragMime_Make, and with a scripted UI for message boxes and file panels. Tests swap the drag
// starter for a recorder to see which source and number a press would drag, and restore it with an
// empty function. Teardown hides stray menus before closing the main window.
class FormLWindow : public MainWindowTest {
protected:
    // Words are added through List_Append, which grows wdcnt. Col picks the palette list each word
    // shows in.
    void SetUp() override
    {
        w->resize(900, 700);
        w->show();
        WordRec* r = List_Append(w->d.Sv.WordList, w->d.Sv.wdcnt);
        r->Col = 1;
        r->Txt = QStringLiteral("第1コート");
        r = List_Append(w->d.Sv.WordList, w->d.Sv.wdcnt);
        r->Col = 1;
        r->Txt = QStringLiteral("第2コート");
        r = List_Append(w->d.Sv.WordList, w->d.Sv.wdcnt);
        r->Col = 3;
        r->Txt = QStringLiteral("10:00");
    }
    void TearDown() override
    {
        // Menus a test left open are hidden first. A modified document is left to the base
        // TearDown; an unmodified one must close without a question, since the ScriptedUi has none
        // scripted.
        for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
        if (w->d.Modified != 0) {
            MainWindowTest::TearDown();
            return;
        }
        ScriptedUi ui;
        EXPECT_TRUE(w->close());
    }
    FormL* open()
    {
        // The action is found by object name and enabled by hand, so the palette opens whatever
        // state the pop-up would have given the action.
        QAction* a = w->用紙編集->findChild<QAction*>(QStringLiteral("単語挿入"));
        EXPECT_TRUE(a);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        return w->findChild<FormL*>(QStringLiteral("FormL"));
    }
    // A left click on a word: the list toggles it and makes it current.
    static void click(QListWidget* l, int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Press and release land at the centre of the item's rectangle and go to the viewport,
        // where the list takes mouse input.
        const QPoint p = l->visualItemRect(l->item(row)).center();
        QMouseEvent press(
            QEvent::MouseButtonPress, p, l->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, mods);
        QApplication::sendEvent(l->viewport(), &press);
        QMouseEvent release(
            QEvent::MouseButtonRelease, p, l->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(l->viewport(), &release);
    }
    // Sends a drag of the program's own data to a widget; true when taken.
    static bool drop(QWidget* to, DragSource source, int number = 0, QPointF at = QPointF(5, 5))
    {
        // The mime data is owned here and outlives both events, which only point at it. The drop
        // is sent only if the enter event was accepted.
        std::unique_ptr<QMimeData> data(DragMime_Make(source, number));
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent e(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
        return e.isAccepted();
    }
    static QStringList texts(QListWidget* l)
    {
        QStringList out;
        // Item texts in row order, so a list's contents can be compared as a whole.
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
};

}   // namespace

TEST_F(FormLWindow, OpensFromThePagePopupAndClosesWithItsWordsStored)
{
    QPointer<FormL> f = open();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("単語挿入"));
    EXPECT_FALSE(w->開く->isEnabled());   // a registered tool window is open
    // Column 1 words fill List1[1] in stored order; the column 3 word fills List1[3].
    EXPECT_EQ(texts(f->List1[1]), (QStringList{QStringLiteral("第1コート"), QStringLiteral("第2コート")}));
    EXPECT_EQ(texts(f->List1[3]), QStringList{"10:00"});
    EXPECT_TRUE(f->SoroeOpt[2]->isChecked());
    EXPECT_FALSE(f->CmdDrag->isEnabled());
    EXPECT_TRUE(f->CmdOpen->isEnabled());
    EXPECT_TRUE(f->CmdSave->isEnabled());
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_EQ(f->StatusBar1->currentMessage(), QStringLiteral("単語を選択し「Drag」を押しながらで表にドロップ"));

    // A click selecting one word is enough to enable Drag.
    click(f->List1[3], 0);
    EXPECT_TRUE(f->List1[3]->item(0)->isSelected());
    EXPECT_TRUE(f->CmdDrag->isEnabled());
    f->Text1->setPlainText(QStringLiteral("11:00"));
    // CmdAdd[3] appends Text1's text to list 3 and leaves the edit box as it was.
    f->CmdAdd[3]->click();
    EXPECT_EQ(texts(f->List1[3]), (QStringList{"10:00", "11:00"}));
    EXPECT_EQ(f->Text1->toPlainText(), "11:00");

    f->close();
    // The palette deletes itself later; flushing deferred deletes turns the QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_TRUE(w->開く->isEnabled());
    // Closing writes the lists back: the three seeded words plus 11:00 at index 4.
    EXPECT_EQ(w->d.Sv.wdcnt, 4);
    EXPECT_EQ(w->d.Sv.WordList[4].Txt, "11:00");

    // Reopened: the words in their lists, nothing selected.
    f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(texts(f->List1[3]), (QStringList{"10:00", "11:00"}));
    EXPECT_TRUE(f->List1[3]->selectedItems().isEmpty());
    f->close();
}

TEST_F(FormLWindow, AnAltDragMovesTheCurrentWordToAnotherList)
{
    FormL* f = open();
    ASSERT_TRUE(f);
    std::vector<std::pair<DragSource, int>> started;
    DragMime_SetStarter([&](QObject*, DragSource source, int number) { started.emplace_back(source, number); });
    click(f->List1[1], 1);   // 第2コート selected and current
    click(f->List1[1], 1, Qt::AltModifier);
    DragMime_SetStarter({});
    // Only the Alt press starts a drag, and its number names the list the word comes from.
    EXPECT_EQ(started, (std::vector<std::pair<DragSource, int>>{{DragSource::WordList, 1}}));
    EXPECT_TRUE(f->List1[1]->item(1)->isSelected());   // the Alt press toggles nothing

    // A drop of a list's own word back on that list is either refused or leaves its two words in
    // place.
    EXPECT_FALSE(drop(f->List1[1]->viewport(), DragSource::WordList, 1) && texts(f->List1[1]).size() != 2);
    EXPECT_EQ(texts(f->List1[1]).size(), 2);
    EXPECT_FALSE(drop(f->List1[3]->viewport(), DragSource::CmdDrag));
    // A WordList drop moves the current word of the numbered list, here 第2コート from list 1, to the
    // end of the target list.
    EXPECT_TRUE(drop(f->List1[3]->viewport(), DragSource::WordList, 1));
    EXPECT_EQ(texts(f->List1[1]), QStringList{QStringLiteral("第1コート")});
    EXPECT_EQ(texts(f->List1[3]), (QStringList{"10:00", QStringLiteral("第2コート")}));

    click(f->List1[3], 0);
    // The same kind of drop on the edit box puts the word there and takes it out of list 3.
    EXPECT_TRUE(drop(f->Text1->viewport(), DragSource::WordList, 3));
    EXPECT_EQ(f->Text1->toPlainText(), "10:00");
    EXPECT_EQ(texts(f->List1[3]), QStringList{QStringLiteral("第2コート")});
    f->close();
}

TEST_F(FormLWindow, TheRightButtonShowsTheListMenuAndPastes)
{
    FormL* f = open();
    ASSERT_TRUE(f);
    QApplication::clipboard()->setText(QStringLiteral("A\nB"));
    QListWidget* l = f->List1[2];
    const QPoint p(5, 5);
    QMouseEvent press(
        QEvent::MouseButtonPress, p, l->viewport()->mapToGlobal(p), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &press);
    // The right press shows the list menu without its sort item. Paste is enabled because the
    // clipboard holds text.
    EXPECT_TRUE(f->List編集->isVisible());
    EXPECT_FALSE(f->昇順ソート->isVisible());
    EXPECT_TRUE(f->貼付->isEnabled());
    // The menu is hidden before paste is triggered so it does not stay up.
    f->List編集->hide();
    f->貼付->trigger();
    // The two-line clipboard text becomes a single item, not one item per line.
    EXPECT_EQ(texts(l), QStringList{"A\nB"});
    QApplication::clipboard()->clear();
    f->close();
}

TEST_F(FormLWindow, TheDragButtonsDropOnThePageAddsOneWordText)
{
    FormL* f = open();
    ASSERT_TRUE(f);
    std::vector<std::pair<DragSource, int>> started;
    DragMime_SetStarter([&](QObject*, DragSource source, int number) { started.emplace_back(source, number); });
    // With one word chosen in list 1 and one in list 3, the press on Drag starts a CmdDrag drag
    // with number 0.
    click(f->List1[1], 0);
    click(f->List1[3], 0);
    const QPoint b = f->CmdDrag->rect().center();
    QMouseEvent press(
        QEvent::MouseButtonPress, b, f->CmdDrag->mapToGlobal(b), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->CmdDrag, &press);
    DragMime_SetStarter({});
    EXPECT_EQ(started, (std::vector<std::pair<DragSource, int>>{{DragSource::CmdDrag, 0}}));

    Document& d = w->d;
    const Integer before = d.Counts.KindCounts[7];
    EXPECT_FALSE(drop(f->List1[2]->viewport(), DragSource::CmdDrag));   // the palette's own lists take no words
    ASSERT_TRUE(drop(w->用紙, DragSource::CmdDrag, 0, QPointF(200, 200)));
    ASSERT_EQ(d.Counts.KindCounts[7], before + 1);
    const TextItem& t = d.CwItem[size_t(d.Counts.KindCounts[7])];
    EXPECT_EQ(t.Kind, "CW");
    // The text joins the chosen words in list order with a newline. Placement follows the
    // palette's default SoroeOpt[2].
    EXPECT_EQ(t.Text, QStringLiteral("第1コート\n10:00"));
    EXPECT_EQ(t.Placement, "2");
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], QStringLiteral("試合場所・時間の入力"));
    f->close();
}

TEST_F(FormLWindow, QuittingWithThePaletteOpenStoresTheWordsOnScreen)
{
    FormL* f = open();
    ASSERT_TRUE(f);
    f->Text1->setPlainText(QStringLiteral("第3コート"));
    f->CmdAdd[2]->click();
    ScriptedUi ui;
    ASSERT_TRUE(w->close());
    // The new word is stored at index 3, between the column 1 and column 3 words, so quitting
    // stores the words in column order.
    ASSERT_EQ(w->d.Sv.wdcnt, 4);
    EXPECT_EQ(w->d.Sv.WordList[3].Col, 2);
    EXPECT_EQ(w->d.Sv.WordList[3].Txt, QStringLiteral("第3コート"));
    // The count also reaches Init.ini in the fixture's directory.
    QSettings ini(dir.filePath("Init.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Sv/wdcnt").toInt(), 4);
}

TEST_F(FormLWindow, TheOpenPanelReadsAWordFileSavedByTheSaveButton)
{
    FormL* f = open();
    ASSERT_TRUE(f);
    // FormLFlag is cleared so that the once-a-run hint appears in this test.
    FormLFlag = false;
    QTemporaryDir tmp;
    const QString name = tmp.filePath(QStringLiteral("会場.txt"));
    ScriptedUi ui;
    ui.ExpectSaveFile(name);
    // The scripted save panel returns the name, which is then kept as FilePath[3].
    f->CmdSave->click();
    EXPECT_EQ(w->d.Sv.FilePath[3], name);

    // The open panel replaces the add panel; selection and placement wait.
    ui.ExpectMsgBox(QStringLiteral("「ファイルを開く」を押してください"), MsgResult::OK);
    f->CmdOpen->click();
    EXPECT_TRUE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Frame2->isEnabled());
    EXPECT_FALSE(f->Frame1->isVisible());
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->CmdSelect->isEnabled());
    EXPECT_FALSE(f->CmdRelease->isEnabled());
    EXPECT_FALSE(f->Frame3->isEnabled());
    EXPECT_TRUE(f->Option[0]->isChecked());
    EXPECT_EQ(f->Option[3]->toolTip(), QStringLiteral("右端のエリアへ送る"));
    f->CmdCancel->click();
    EXPECT_TRUE(f->Frame1->isVisible());
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(f->CmdSelect->isEnabled());
    EXPECT_TRUE(f->Frame3->isEnabled());

    f->CmdOpen->click();   // the hint only once a run
    // With Option[2], every word of the opened file goes to list 2, whatever column it was saved
    // from; list 1 keeps its own two words.
    f->Option[2]->click();
    ui.ExpectOpenFile(name);
    f->CmdFileOpen->click();
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_TRUE(f->Frame1->isVisible());
    EXPECT_EQ(texts(f->List1[2]), (QStringList{QStringLiteral("第1コート"), QStringLiteral("第2コート"), "10:00"}));
    EXPECT_EQ(texts(f->List1[1]).size(), 2);
    EXPECT_TRUE(f->Option[2]->isChecked());   // kept while the palette is open
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f = open();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Option[0]->isChecked());   // a new palette starts at 規定
    EXPECT_EQ(texts(f->List1[2]).size(), 3);
    f->close();
}
