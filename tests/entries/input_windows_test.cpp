// The list window's input windows and the name editor on the main window:
// ｼｰﾄﾞ入力 and 所属入力 from the menu 入力補助, and the name editor opened by
// a double-click on a name box, stepping through the rows.
#include "shell/ToolWin.h"
#include "entries/dialogs/Form3.h"
#include "entries/dialogs/FormC.h"
#include "entries/dialogs/FormO.h"
#include "app/Form1PlayerList.h"
#include "entries/list/Form7.h"
#include "model/Indexes.h"
#include "model/Undo.h"
#include "BracketRig.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTextCursor>
#include <QToolButton>

namespace {

// Sends a key press with optional modifiers straight to w, without going through the focus widget.
void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent e(QEvent::KeyPress, k, mods);
    QCoreApplication::sendEvent(w, &e);
}

// A main window with a new 8-entry bracket.
struct Bracket : BracketRig {
    Bracket() : BracketRig(8) {}
    // Opens the list and fills one row per name under the heading row, numbered 1, 2 and so on. It
    // then adds the blank row, renumbers and syncs; the caller closes the window.
    Form7* openList(std::initializer_list<const char*> names)
    {
        w->Cmd選手_Click();
        Form7* f = Form7_Window(*w);
        f->L.NameGrid.SetRows(1);
        int no = 0;
        for (const char* n : names) {
            f->L.NameGrid.AddRow();
            const int r = f->L.NameGrid.Rows() - 1;
            f->L.NameGrid.SetText(r, RcNo, QString::number(++no));
            f->L.NameGrid.SetText(r, RcName, QString::fromUtf8(n));
        }
        f->L.空白行追加();
        f->L.ReNumber();
        f->Sync();
        return f;
    }
    // Returns the chart text item by reference so a test can set it directly. Get is given frame,
    // row and column.
    TextItem& text(int row, int col) { return w->d.NameItem[size_t(w->d.NameIndex.Get(1, row, col))]; }
    // A double-click on the name box of row `row` of frame 1.
    void dblClickName(int row)
    {
        const LineItem& b = w->d.OnItem[size_t(w->d.NameIndex.Get(1, row, ColON))];
        // The clicks land at the centre of the row's ColON box.
        const Single x = b.X + b.dX / 2, y = b.Y + b.dY / 2;
        // The calls follow a real double-click's order: press, release, press, double-click,
        // release.
        w->用紙_MouseDown(1, 0, x, y);
        w->用紙_MouseUp(1, 0, x, y);
        w->用紙_MouseDown(1, 0, x, y);
        w->用紙_DblClick();
        w->用紙_MouseUp(1, 0, x, y);
    }
    void clickName(int row)
    {
        const LineItem& b = w->d.OnItem[size_t(w->d.NameIndex.Get(1, row, ColON))];
        w->用紙_MouseDown(1, 0, b.X + b.dX / 2, b.Y + b.dY / 2);
        w->用紙_MouseUp(1, 0, b.X + b.dX / 2, b.Y + b.dY / 2);
    }
};

}   // namespace

TEST(InputWindows, SeedWindowHoldsTheListUntilItCloses)
{
    Bracket m;
    Form7* f = m.openList({"A", "B", "C"});
    ASSERT_TRUE(f->CmdSheed->isEnabled());
    ASSERT_TRUE(f->CmdSyozoku->isEnabled());
    // Opens FormO as a child dialog of the main window.
    f->CmdSheed->trigger();
    auto* o = static_cast<FormO*>(m.w->findChild<QDialog*>("FormO"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), "ｼｰﾄﾞ入力");
    EXPECT_EQ(o->StatusBar1->currentMessage(), "ﾚｺｰﾄﾞ数:3");
    EXPECT_FALSE(o->CmdSheedUpdt->isEnabled());
    // While FormO is open, the list window and the chart's undo and redo are disabled.
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(m.w->CmdUndo->isEnabled());   // the chart's undo waits
    EXPECT_FALSE(m.w->CmdRedo->isEnabled());
    EXPECT_EQ(o->CmdSheedUpdt->text(), "シードﾞ更新");

    o->close();   // the close box: nothing written
    FlushDeletes();
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->L.NameGrid.Text(1, RcSeed), "");
    EXPECT_TRUE(m.w->CmdUndo->isEnabled());

    f->CmdSheed->trigger();
    o = static_cast<FormO*>(m.w->findChild<QDialog*>("FormO"));
    ASSERT_NE(o, nullptr);
    // Picking C (grid row 3) and then A (grid row 1) gives them seeds 1 and 2 in that order, as
    // the checks after the update show.
    o->S.MSFlexGrid1_DblClick(3);   // C
    o->S.MSFlexGrid1_DblClick(1);   // A
    o->Sync();
    EXPECT_EQ(o->MSFlexGrid2->model()->index(0, SlName).data().toString(), "C");
    ASSERT_TRUE(o->CmdSheedUpdt->isEnabled());
    // The list's undo count is kept to show that the seed update records only on the chart's undo.
    const int listUndo = f->L.UndoNo;
    // The update writes the seeds, records シード更新 and closes FormO.
    o->CmdSheedUpdt->click();
    FlushDeletes();
    EXPECT_EQ(static_cast<FormO*>(m.w->findChild<QDialog*>("FormO")), nullptr);
    EXPECT_EQ(f->NameGrid->model()->index(2, RcSeed).data().toString(), "1");
    EXPECT_EQ(f->NameGrid->model()->index(0, RcSeed).data().toString(), "2");
    EXPECT_EQ(m.w->d.Undo.UndoCaption[size_t(m.w->d.Undo.UndoCount)], "シード更新");
    EXPECT_EQ(f->L.UndoNo, listUndo);
    EXPECT_TRUE(f->isEnabled());
    f->close();
    FlushDeletes();
}

TEST(InputWindows, AffiliationWindowTakesNumbersFromNoCells)
{
    Bracket m;
    Form7* f = m.openList({"A", "B", "C", "D"});
    // Emptying row 2's No makes 所属入力 ask about renumbering before it opens.
    f->L.NameGrid.SetText(2, RcNo, "");
    f->Sync();
    {
        ScriptedUi ui;   // No: the window closes at once
        ui.ExpectMsgBox("Noに数字が振られていません\n自動で振り直してもよろしいですか？", MsgResult::No);
        f->CmdSyozoku->trigger();
    }
    FlushDeletes();
    EXPECT_EQ(static_cast<Form3*>(f->findChild<QDialog*>("Form3")), nullptr);
    EXPECT_EQ(m.w->d.View.FormOpen[3], 0);
    {
        ScriptedUi ui;
        ui.ExpectMsgBox("Noに数字が振られていません", MsgResult::Yes);
        f->CmdSyozoku->trigger();
    }
    auto* a = static_cast<Form3*>(f->findChild<QDialog*>("Form3"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m.w->d.View.FormOpen[3], 1);
    EXPECT_FALSE(m.w->開く->isEnabled());
    EXPECT_EQ(f->L.NameGrid.Text(2, RcNo), "2");   // numbered afresh

    // Left presses on the No cells of rows 4 and 2, then 3.
    for (int row : {4, 2, 3}) {
        // Each press goes to the viewport at the centre of a row's No cell. With Form3 open, that
        // row's No is fed into Form3's range boxes.
        const QPoint p = f->NameGrid->visualRect(f->NameGrid->model()->index(row - 1, RcNo)).center();
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), f->NameGrid->viewport()->mapToGlobal(QPointF(p)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f->NameGrid->viewport(), &e);
    }
    // The presses fill a start, an end, then the next start, so 4 to 2 is the first range and 3
    // begins the second.
    EXPECT_EQ(a->SrtID[0]->text(), "4");
    EXPECT_EQ(a->EndID[0]->text(), "2");
    EXPECT_EQ(a->SrtID[1]->text(), "3");
    a->zokusei[0]->setText("東高");
    a->CmdOK->click();
    // The range entered backwards as 4 to 2 still reaches rows 2 and 4, while row 1 stays empty.
    EXPECT_EQ(f->NameGrid->model()->index(1, RcSyozoku).data().toString(), "東高");
    EXPECT_EQ(f->NameGrid->model()->index(3, RcSyozoku).data().toString(), "東高");
    EXPECT_EQ(f->NameGrid->model()->index(0, RcSyozoku).data().toString(), "");
    EXPECT_EQ(m.w->d.Undo.UndoCaption[size_t(m.w->d.Undo.UndoCount)], "所属更新");
    // Form3 stays open after OK.
    EXPECT_TRUE(a->isEnabled());
    EXPECT_EQ(a->CmdReset->toolTip(), "IDリセット");
    // IDリセット clears the range numbers but keeps the typed affiliations.
    a->CmdReset->click();
    EXPECT_EQ(a->SrtID[0]->text(), "");
    EXPECT_EQ(a->SrtID[1]->text(), "");
    EXPECT_EQ(a->zokusei[0]->text(), "東高");

    ScriptedUi ui;   // typing warns and keeps the text
    ui.ExpectMsgBox("開始Noは数字を入力して下さい", MsgResult::OK);
    a->SrtID[2]->setText("x");
    EXPECT_EQ(a->SrtID[2]->text(), "x");
    a->close();
    FlushDeletes();
    EXPECT_EQ(m.w->d.View.FormOpen[3], 0);
    f->close();
    FlushDeletes();
}

TEST(InputWindows, NameEditorOpensOnADoubleClickAndStepsThroughTheRows)
{
    Bracket m;
    Form1& w = *m.w;
    // Row 3's affiliation is stored in brackets. The editor shows 東高 without them and writes 西高
    // back as (西高).
    m.text(3, ColNN).Text = "山田";
    m.text(3, ColNS).Text = "(東高)";
    m.dblClickName(3);
    auto* c = static_cast<FormC*>(w.findChild<QDialog*>("FormC"));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->windowTitle(), "選手・所属名 編集");
    EXPECT_EQ(c->Text1[2]->toPlainText(), "山田");
    EXPECT_EQ(c->Text1[3]->toPlainText(), "東高");
    EXPECT_EQ(c->CmdNext->text(), "→次 ");
    EXPECT_EQ(c->CmdNext->toolTip(), "更新して次へ");
    EXPECT_FALSE(w.開く->isEnabled());
    EXPECT_EQ(w.d.View.FormOpen[ToolWin_Index("FormC")], 1);

    // Typing: Enter moves on box by box, Enter on "→次 " stores the row.
    c->Text1[1]->setFocus();
    key(c->Text1[1], Qt::Key_Return);
    c->Text1[3]->setPlainText("西高");
    c->Text1[3]->moveCursor(QTextCursor::End);
    key(c->Text1[3], Qt::Key_Return);
    key(c->Text1[4], Qt::Key_Return);
    // Storing row 3 also moves the editor to row 4 and records 名前・所属更新 on the chart's undo.
    key(c->CmdNext, Qt::Key_Return);
    EXPECT_EQ(m.text(3, ColNS).Text, "(西高)");
    EXPECT_EQ(c->E.CurRow, 4);
    EXPECT_EQ(w.d.Undo.UndoCaption[size_t(w.d.Undo.UndoCount)], "名前・所属更新");

    // Ctrl+Enter breaks the line and keeps the focus.
    c->Text1[2]->setPlainText("佐藤");
    c->Text1[2]->moveCursor(QTextCursor::End);
    key(c->Text1[2], Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(c->Text1[2]->toPlainText(), "佐藤\n");
    // Cancel empties the edited box and then disables itself.
    c->CmdCancel->click();
    EXPECT_EQ(c->Text1[2]->toPlainText(), "");
    EXPECT_FALSE(c->CmdCancel->isEnabled());

    // A click on another name box of the frame shows the editor on that row.
    m.clickName(6);
    FlushDeletes();
    // The editor is looked up again after the click and the flush rather than reusing c.
    c = static_cast<FormC*>(w.findChild<QDialog*>("FormC"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->E.CurRow, 6);
    c->close();
    FlushDeletes();
    EXPECT_TRUE(w.開く->isEnabled());
}
