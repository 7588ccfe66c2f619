// The numbering commands in the running main window: the line-group and
// group pop-ups' 試合番号 on a selection built as the rubber band leaves it,
// the name pop-up's 「No」振直し on the row under the mouse, and Insert >
// 試合番号 opening the match-number window modal.
#include "../support/MainWindowRig.h"

#include "bracket/BracketLines.h"
#include "shell/MenuState.h"
#include "canvas/PageMenu.h"
#include "layout/Roster.h"
#include "model/Indexes.h"
#include "model/Selection.h"
#include "schedule/FormX.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

namespace {

// Each test starts from one eight-entry frame with its roster, lines, name items and indexes built
// in SetUp, with frame 1 current and the window's controls synced to that document.
class NumberingMenus : public MainWindowTest {
protected:
    void SetUp() override
    {
        // An eight-entry list frame drawn up to its final.
        Document& d = w->d;
        WakuRec& f = d.Waku[1];
        f.Type = "2";
        f.EntryCount = 8;
        f.FirstEntry = 1;
        f.RoundsL = f.RoundsR = 3;
        f.TreeLevels = 4;
        f.BlocksAcross = f.BlocksDown = 1;
        f.NameBoxHidden = f.BestBoxHidden = f.WinnerBoxHidden = "0";
        f.NumbersShown = -1;
        d.BlockTable.RedimPreserve({1, 8, 2});
        d.BlockTable.Set(8, 1, 1, 1);
        d.BlockRows.resize(2);
        d.BlockRows[1] = 8;
        // The roster is sized for eight rows before names and numbers are written at indexes 1 to
        // 8; index 0 is skipped, as in every 1-based loop here.
        Roster_Redim(d, 8);
        for (int r = 1; r <= 8; ++r) {
            d.RosterName[size_t(r)] = QStringLiteral("選手%1").arg(r);
            d.RosterNo[size_t(r)] = QString::number(r);
        }
        // Index_Lines runs before Waku_BuildLines and again after it and after Index_NameItems, so
        // the line index that the menus read is rebuilt once the lines exist.
        Roster_ToWaku(d, 1, 1, 1);
        Index_Lines(d);
        // A fatal failure here stops SetUp, so no test body runs on a frame whose lines failed to
        // build.
        ASSERT_TRUE(Waku_BuildLines(d, 1, 1));
        Index_NameItems(d);
        Index_Lines(d);
        d.CurWaku = 1;
        w->SyncControls();
    }
    int numbers() const
    {
        // Counts ToItem entries 1 to KindCounts[3] whose Kind is "TO" and whose State is "0";
        // items of any other kind or state are left out.
        int n = 0;
        for (int i = 1; i <= w->d.Counts.KindCounts[3]; ++i)
            if (w->d.ToItem[size_t(i)].Kind == "TO" && w->d.ToItem[size_t(i)].State == "0") ++n;
        return n;
    }
    // Looks an action up by its object name; a null result means the menu has no such action, and
    // every caller asserts before using it.
    QAction* item(QMenu* m, const char* name) { return m->findChild<QAction*>(QString::fromUtf8(name)); }
};

}   // namespace

TEST_F(NumberingMenus, TheLineGroupsItemNumbersTheSelectedArea)
{
    Document& d = w->d;
    // The band's selection: every bracket line of the frame, and its outline.
    Single l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    // The selection list is reset to a single element with a count of zero before the lines are
    // appended.
    d.SelList.assign(1, SelEntry{});
    d.SelCount = 0;
    // Each bracket line becomes one selection entry whose ElemNo points back at its LnItem index,
    // and the outline grows to cover both ends of the line, X to X+dX and Y to Y+dY, whatever the
    // signs of dX and dY.
    for (int i = 1; i <= d.Counts.LineCounts[1]; ++i) {
        const LineItem& x = d.LnItem[size_t(i)];
        SelEntry* e = List_Append(d.SelList, d.SelCount);
        Sel_FromLine(d, x, *e);
        e->ElemNo = Integer(i);
        l = std::min({l, x.X, x.X + x.dX});
        r = std::max({r, x.X, x.X + x.dX});
        t = std::min({t, x.Y, x.Y + x.dY});
        b = std::max({b, x.Y, x.Y + x.dY});
    }
    d.View.Grp = {.Left = l, .Top = t, .Width = r - l, .Height = b - t};
    // "GL" must pick the line-group menu; CanvasMenus_Apply then pushes the prepared menu state
    // onto the window's actions before the item is looked up and its enabled state is checked.
    ASSERT_EQ(ContextMenu_Prepare(d, w->s.Menus, "GL"), CanvasMenu::罫線グループ編集);
    w->CanvasMenus_Apply();
    QAction* a = item(w->罫線グループ編集, "罫線内試合番号");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEnabled());
    {
        // The scripted UI lives only inside this block: it answers the one input prompt with "A1"
        // and is gone before the next command.
        ScriptedUi ui;
        ui.ExpectInput(QStringLiteral("A1"), QStringLiteral("試合番号を指定した番号から振ることができます"));
        a->trigger();
    }
    // Eight entries give 4 + 2 + 1 = 7 matches, so seven numbers are shown, the show-numbers check
    // is on and the command leaves its undo caption.
    EXPECT_EQ(numbers(), 7);
    EXPECT_TRUE(w->試合番号を表示->isChecked());
    EXPECT_EQ(lastCaption(), "試合番号");

    // The text group's item runs the same command.
    ASSERT_EQ(ContextMenu_Prepare(d, w->s.Menus, "GO"), CanvasMenu::グループ編集);
    w->CanvasMenus_Apply();
    QAction* c = item(w->グループ編集, "コメント内試合番号");
    ASSERT_TRUE(c && c->isVisible() && c->isEnabled());
    // Numbering again from "B1" still gives 7 rather than 14, so the earlier A numbers no longer
    // count as shown, and the last ToItem reads B7, the seventh from B1.
    ScriptedUi ui;
    ui.ExpectInput(QStringLiteral("B1"), QStringLiteral("試合番号を指定した番号から振ることができます"));
    c->trigger();
    EXPECT_EQ(numbers(), 7);
    EXPECT_EQ(d.ToItem[size_t(d.Counts.KindCounts[3])].Text, "B7");
}

TEST_F(NumberingMenus, TheNamePopupRenumbersFromTheRowUnderTheMouse)
{
    Document& d = w->d;
    // CurElem stands for the row under the mouse: the name row 3.
    d.CurElem.Kind = "ON";
    d.CurElem.Row = 3;
    ASSERT_EQ(ContextMenu_Prepare(d, w->s.Menus, "ON"), CanvasMenu::名前編集);
    w->CanvasMenus_Apply();
    QAction* a = item(w->名前編集, "No振直し");
    ASSERT_TRUE(a && a->isEnabled());
    ScriptedUi ui;
    // Renumbering from row 3 with 10: row 2 keeps "2", row 3 becomes 10 and each later row counts
    // on, so row 8 is 10 + 5 = 15.
    ui.ExpectInput(QStringLiteral("10"), QStringLiteral("選択したNoから後ろ全てを振り直すことができます"));
    a->trigger();
    EXPECT_EQ(d.NameItem[size_t(d.NameIndex.Get(1, 2, 1))].Text, "2");
    EXPECT_EQ(d.NameItem[size_t(d.NameIndex.Get(1, 3, 1))].Text, "10");
    EXPECT_EQ(d.NameItem[size_t(d.NameIndex.Get(1, 8, 1))].Text, "15");
    EXPECT_EQ(lastCaption(), "No振り直し");
}

TEST_F(NumberingMenus, InsertMatchNumberOpensTheModalWindow)
{
    // The enabled states are set from the document and synced before the Insert item is found by
    // its path of captions.
    CommandButton_Enabled_Set(w->d, w->s);
    w->SyncControls();
    QAction* a = MenuItem_AtPath(*w, {"挿入(&I)", "試合番号(&O)"});
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    auto* f = w->findChild<FormX*>("FormX");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isModal());
    EXPECT_EQ(f->windowTitle(), "第1枠の試合番号");
    // FormOpen[33] is 1 while the window is open and goes back to 0 after OK closes it.
    EXPECT_EQ(w->d.View.FormOpen[33], 1);
    f->Combo1->setEditText("2");
    f->CmdOK->click();
    // The window is deleted later; running the pending DeferredDelete events is what lets
    // findChild stop finding it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w->findChild<FormX*>("FormX"));
    EXPECT_EQ(w->d.View.FormOpen[33], 0);
    EXPECT_EQ(numbers(), 7);
    EXPECT_EQ(lastCaption(), "試合番号");
}
