// The window FormT in the running main window: opened from the line pop-up,
// the line-group pop-up and the free-line group pop-up (modeless) and by a
// double-click on a free line (modal), shown again on a new hit, and closed
// by its close box without a change.
#include "../support/MainWindowRig.h"

#include "bracket/BracketLines.h"
#include "dialogs/FormT.h"
#include "layout/Roster.h"
#include "model/Indexes.h"
#include "model/Selection.h"
#include "model/Styles.h"
#include "render/Lines.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds one four-entry list frame with its bracket lines in a shown main window, then runs FormT
// through the pop-ups and the mouse. The mouse helpers turn document coordinates into page-widget
// pixels and send press, release and double-click events to the page, so hits go through the main
// window's own handling. freeLine adds free lines, and group imitates a band selection with its
// outline, which the group pop-ups need. Each test checks modality, whether the point fields are
// shown, and what OK or the close box leaves in the document.
class FormTWindow : public MainWindowTest {
protected:
    void SetUp() override
    {
        w->resize(900, 700);
        w->show();
        // A four-entry list frame with its bracket lines.
        Document& d = w->d;
        WakuRec& f = d.Waku[1];
        f.Type = "2";
        f.EntryCount = 4;
        f.FirstEntry = 1;
        f.RoundsL = f.RoundsR = 2;
        f.TreeLevels = 3;
        f.BlocksAcross = f.BlocksDown = 1;
        f.NameBoxHidden = f.BestBoxHidden = f.WinnerBoxHidden = "0";
        d.BlockTable.RedimPreserve({1, 8, 2});
        d.BlockTable.Set(4, 1, 1, 1);
        d.BlockRows.resize(2);
        d.BlockRows[1] = 4;
        // Four named entries are placed into frame 1 before its lines are built.
        Roster_Redim(d, 4);
        for (int r = 1; r <= 4; ++r) d.RosterName[size_t(r)] = QStringLiteral("選手%1").arg(r);
        Roster_ToWaku(d, 1, 1, 1);
        // Lines are indexed again after Waku_BuildLines, with name items indexed in between, so
        // the page sees the built lines.
        Index_Lines(d);
        ASSERT_TRUE(Waku_BuildLines(d, 1, 1));
        Index_NameItems(d);
        Index_Lines(d);
        // Frame 1 is made current and the controls are synced with it.
        d.CurWaku = 1;
        w->SyncControls();
    }
    void TearDown() override
    {
        for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
        if (w->d.Modified != 0) {
            MainWindowTest::TearDown();
            return;
        }
        ScriptedUi ui;   // nothing changed: no question on closing
        EXPECT_TRUE(w->close());
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, Single x, Single y)
    {
        QWidget* page = w->用紙;
        // Document coordinates scale by the page widget's size over the paper size, so x =
        // PaperWidth / 2 lands at half the widget's width.
        const QPointF at(
            x * page->width() / w->d.PageSetup.PaperWidth, y * page->height() / w->d.PageSetup.PaperHeight);
        // A release reports no held buttons; a press or double-click reports the one pressed.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, at, page->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(page, &e);
    }
    void click(Qt::MouseButton button, Single x, Single y)
    {
        mouse(QEvent::MouseButtonPress, button, x, y);
        mouse(QEvent::MouseButtonRelease, button, x, y);
    }
    // The middle of a line, where a press hits it.
    static QPointF middle(const LineItem& l) { return {l.X + l.dX / 2, l.Y + l.dY / 2}; }
    void rightClick(const LineItem& l) { click(Qt::RightButton, Single(middle(l).x()), Single(middle(l).y())); }

    // Pop-up items are found by their object names, given in UTF-8.
    QAction* item(QMenu* m, const char* name) { return m->findChild<QAction*>(QString::fromUtf8(name)); }
    FormT* formT() { return w->findChild<FormT*>(QStringLiteral("FormT")); }
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    int freeLine(Single x, Single y, Single dx, Single dy)
    {
        Document& d = w->d;
        // List_Append grows LineCounts[5], and the new count becomes the line's number and the
        // return value.
        LineItem* l = List_Append(d.L5Item, d.Counts.LineCounts[5]);
        l->No = d.Counts.LineCounts[5];
        l->Kind = "L5";
        l->Page = 1;
        l->Waku = 1;
        l->State = "0";
        l->X = x;
        l->Y = y;
        l->dX = dx;
        l->dY = dy;
        l->StyleNo = d.L5LineStyle.Index;
        return d.Counts.LineCounts[5];
    }
    // A group selection as the band leaves it, under its outline.
    void group(const QString& tag, const std::vector<std::pair<const char*, int>>& members)
    {
        Document& d = w->d;
        // The list is reset to one empty entry with a count of zero, so appended members start at
        // index 1.
        d.SelList.assign(1, SelEntry{});
        d.SelCount = 0;
        Single l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
        for (auto [kind, n] : members) {
            // The member's kind picks its list: L5 free lines, BV, or otherwise the ordinary
            // lines.
            const std::vector<LineItem>& list = QString(kind) == "L5" ? d.L5Item
                : QString(kind) == "BV"                               ? d.BvItem
                                                                      : d.LnItem;
            const LineItem& x = list[size_t(n)];
            SelEntry* e = List_Append(d.SelList, d.SelCount);
            Sel_FromLine(d, x, *e);
            e->Kind = kind;
            e->ElemNo = Integer(n);
            // Both ends of each line count, so lines with a negative dX or dY are still boxed.
            l = std::min({l, x.X, x.X + x.dX});
            r = std::max({r, x.X, x.X + x.dX});
            t = std::min({t, x.Y, x.Y + x.dY});
            b = std::max({b, x.Y, x.Y + x.dY});
        }
        // The outline pads the box by 50 on each side. Three 500-long lines at 3000, 3600 and 4200
        // give left 2950 and width 4700 - 3000 + 100 = 1800.
        d.View.Grp = {.Left = l - 50, .Top = t - 50, .Width = r - l + 100, .Height = b - t + 100, .Visible = true};
        d.View.GrpTag = tag;
    }
};

}   // namespace

TEST_F(FormTWindow, TheLinePopupOpensItModelessForTheLineUnderTheMouse)
{
    Document& d = w->d;
    const LineItem line = d.LnItem[1];
    rightClick(line);
    // The right press records the line for dragging, as DragMode "C" followed by its kind.
    ASSERT_EQ(d.Canvas.DragMode, "C" + line.Kind);
    QAction* a = item(w->罫線右ボタン, "線種プロパティ");
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QPointer<FormT> f = formT();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("線種プロパティ"));
    EXPECT_FALSE(f->Frame2->isVisible());
    EXPECT_FALSE(w->開く->isEnabled());   // a registered tool window is open

    // Width 3 applies only to the line under the mouse; LnItem[2] keeps the old style.
    f->OptWid[3]->click();
    f->CmdOK->click();
    flush();
    EXPECT_FALSE(f);
    EXPECT_EQ(LineStyle_Of(d, d.LnItem[1].StyleNo).Width, 3);
    EXPECT_EQ(d.LnItem[2].StyleNo, line.StyleNo);
    EXPECT_EQ(lastCaption(), QStringLiteral("線種プロパティ変更"));
    EXPECT_TRUE(w->開く->isEnabled());
}

TEST_F(FormTWindow, ANewHitShowsItAgainAndItsCloseBoxAppliesNothing)
{
    Document& d = w->d;
    rightClick(d.LnItem[1]);
    item(w->罫線右ボタン, "線種プロパティ")->trigger();
    QPointer<FormT> first = formT();
    ASSERT_TRUE(first);
    // LineStyle_Intern returns a style number for these values, given to LnItem[2] so the reopened
    // window can be checked against it.
    const Integer wide = LineStyle_Intern(d, LineStyle{.Kind = 0, .Color = 0xFF, .Width = 4});
    d.LnItem[2].StyleNo = wide;

    // A press on another line closes the window and shows it for that line.
    const QPointF at = middle(d.LnItem[2]);
    // Only the press is sent here; the window is checked for the new line before the matching
    // release.
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, Single(at.x()), Single(at.y()));
    flush();
    EXPECT_FALSE(first);
    QPointer<FormT> again = formT();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->OptWid[4]->isChecked());
    EXPECT_EQ(again->s.EditStyle.Color, 0xFF);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Single(at.x()), Single(at.y()));

    const Integer undo = d.Undo.UndoCount;
    // The width picked before the close box is discarded.
    again->OptWid[1]->click();
    again->close();
    flush();
    EXPECT_FALSE(again);
    EXPECT_EQ(d.LnItem[2].StyleNo, wide);
    EXPECT_EQ(d.Undo.UndoCount, undo);
}

TEST_F(FormTWindow, TheLineGroupPopupRestylesTheGroupsLines)
{
    Document& d = w->d;
    group("GL", {{"L1", 1}, {"L1", 2}});
    const QPointF at = middle(d.LnItem[1]);
    click(Qt::RightButton, Single(at.x()), Single(at.y()));
    QAction* a = item(w->罫線グループ編集, "グループ線種プロパティ");
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    QPointer<FormT> f = formT();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isModal());
    EXPECT_FALSE(f->Frame2->isVisible());
    f->CmbLineKind->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's choice
    // would.
    emit f->CmbLineKind->activated(1);
    f->CmdOK->click();
    flush();
    EXPECT_EQ(d.LnItem[1].StyleNo, d.LnItem[2].StyleNo);
    // Kind box index 1 gives kind 2, now in one style shared by both group lines.
    EXPECT_EQ(LineStyle_Of(d, d.LnItem[1].StyleNo).Kind, 2);
}

TEST_F(FormTWindow, TheFreeLineGroupPopupRestylesItsLines)
{
    Document& d = w->d;
    // Three horizontal 500-long free lines at X 3000, 3600 and 4200 on Y 8000; the right click at
    // 3250 hits the middle of the first.
    for (int i = 0; i < 3; ++i) freeLine(3000 + 600 * Single(i), 8000, 500, 0);
    group("G5", {{"L5", 1}, {"L5", 2}, {"L5", 3}});
    click(Qt::RightButton, 3250, 8000);
    QAction* a = item(w->グループ編集, "追加罫線プロパティ");
    ASSERT_TRUE(a && a->isVisible() && a->isEnabled());
    a->trigger();
    QPointer<FormT> f = formT();
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isModal());
    EXPECT_FALSE(f->Frame2->isVisible());
    f->OptWid[2]->click();
    f->CmdOK->click();
    flush();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(LineStyle_Of(d, d.L5Item[size_t(i)].StyleNo).Width, 2) << i;
        // Restyling leaves each line's position unchanged.
        EXPECT_EQ(d.L5Item[size_t(i)].X, 3000 + 600 * Single(i - 1));
    }
}

TEST_F(FormTWindow, ADoubleClickOnAFreeLineOpensItModalWithItsPoints)
{
    Document& d = w->d;
    // The line runs from 2835 to 3969 on Y 9000, so X 3400 is on it.
    const int n = freeLine(2835, 9000, 1134, 0);
    const Single x = 3400, y = 9000;
    // Press, release, double-click, release is the order a real double click arrives in.
    click(Qt::LeftButton, x, y);
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, x, y);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, x, y);
    QPointer<FormT> f = formT();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isModal());
    EXPECT_TRUE(f->Frame2->isVisible());
    // Points show in units of 56.7 with one decimal: 2835 gives 50.0 and 3969 gives 70.0.
    EXPECT_EQ(f->TextX[1]->text(), "50.0");
    EXPECT_EQ(f->TextX[2]->text(), "70.0");
    EXPECT_EQ(f->TextY[1]->text(), QString::number(9000 / 56.7, 'f', 1));
    // Moving the end to 30.0, that is 1701, keeps X and makes dX = 1701 - 2835 = -1134.
    f->TextX[2]->setText("30.0");
    f->CmdOK->click();
    flush();
    EXPECT_FALSE(f);
    EXPECT_EQ(d.L5Item[size_t(n)].X, 2835);
    EXPECT_FLOAT_EQ(d.L5Item[size_t(n)].dX, -1134);
    // No drag mode is left over once the modal dialog has closed.
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
}
