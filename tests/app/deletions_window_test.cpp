// The deletions and frame items in the running window: the page menu's frame
// items, the text menu's 削除, the Delete key on the page picture, and the
// Edit menu's submenu 削除 with its items and the background item's rule.
#include "../support/CanvasWindowRig.h"
#include "../support/PageComment.h"
#include "../support/ScriptedUi.h"

#include "app/Form1.h"
#include "model/Selection.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Each test drives the running window w that CanvasWindowRig provides; the helpers below open its
// page menu, place comments and read the newest undo step.
class DeletionsWindow : public ::testing::Test, protected CanvasWindowRig {
protected:
    // Opens the page menu at (x, y) and chooses the item; false when it is
    // not offered.
    bool pageItem(const char* name, Single x = 100, Single y = 100)
    {
        // The right click opens the page menu 用紙編集 at (x, y). The item is then found by object
        // name, and a missing, hidden or disabled item counts as not offered and is never
        // triggered.
        click(Qt::RightButton, x, y);
        QAction* a = w->用紙編集->findChild<QAction*>(QString::fromUtf8(name));
        const bool offered = a && a->isVisible() && a->isEnabled();
        if (offered) a->trigger();
        // The menu is hidden and pending events are processed whether or not the item ran, so the
        // next call opens the menu afresh.
        w->用紙編集->hide();
        QApplication::processEvents();
        return offered;
    }
    TextItem& comment(Single x, Single y)
    {
        // Places a 1500 by 400 comment at (x, y) and gives it the font number held in
        // CatStyle[10].
        TextItem& t = PageComment(w->d, x, y, 1500, 400);
        t.FontNo = w->d.Counts.CatStyle[10];
        return t;
    }
    // UndoCaption is indexed by UndoCount, so this reads the caption of the most recently recorded
    // step.
    QString caption() const { return w->d.Undo.UndoCaption[size_t(w->d.Undo.UndoCount)]; }
};

}   // namespace

TEST_F(DeletionsWindow, ThePageMenuCopiesPastesDeletesAndInsertsFrames)
{
    Document& d = w->d;
    // Frame 1 needs entries for its copy item to be offered. Paste is not offered until a copy has
    // been made, and copying stores frame 1's number in WakuClip.
    d.Waku[1].EntryCount = 4;   // cut and copy are offered for a frame with entries
    EXPECT_FALSE(pageItem("枠貼付"));
    ASSERT_TRUE(pageItem("枠コピー"));
    EXPECT_EQ(d.Canvas.WakuClip, 1);
    // Pasting at (200, 300) adds a second frame whose X is 200 and records the step 枠貼付. After one
    // paste the item is withdrawn again.
    ASSERT_TRUE(pageItem("枠貼付", 200, 300));
    ASSERT_EQ(d.Counts.WakuCount, 2);
    EXPECT_FLOAT_EQ(d.Waku[2].X, 200);
    EXPECT_EQ(caption(), QStringLiteral("枠貼付"));
    EXPECT_FALSE(pageItem("枠貼付"));   // pasted once per copy

    ASSERT_TRUE(pageItem("枠削除"));
    EXPECT_EQ(caption(), QStringLiteral("枠削除"));
    ASSERT_TRUE(pageItem("枠挿入", 400, 500));
    EXPECT_EQ(caption(), QStringLiteral("枠挿入"));
    // The frame inserted at (400, 500) becomes the current frame and has a width of 2500.
    EXPECT_FLOAT_EQ(d.Waku[size_t(d.CurWaku)].Width, 2500);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(DeletionsWindow, TheTextMenuAndTheDeleteKeyDeleteTheTextUnderTheMouse)
{
    Document& d = w->d;
    comment(3000, 3000);
    // A right click inside the comment at (3000, 3000) opens the text menu, not the page menu. Its
    // 削除 item marks CtItem[1] with State "2" and records the step 削除.
    click(Qt::RightButton, 3500, 3200);
    ASSERT_TRUE(w->テキストコメント編集->isVisible());
    QAction* del = w->テキストコメント編集->findChild<QAction*>(QStringLiteral("コメント削除"));
    ASSERT_NE(del, nullptr);
    ASSERT_TRUE(del->isVisible() && del->isEnabled());
    del->trigger();
    w->テキストコメント編集->hide();
    QApplication::processEvents();
    EXPECT_EQ(d.CtItem[1].State, QStringLiteral("2"));
    EXPECT_EQ(caption(), QStringLiteral("削除"));

    TextItem& t = comment(6000, 6000);
    // This marks the second comment as the text under the mouse for the key handler on the page
    // picture 用紙.
    d.Canvas.HitText = t;
    const Integer undo = d.Undo.UndoCount;
    // A Backspace release in drag mode CCT and a Delete release in mode CTK both leave the comment
    // in State "0" and record no step. This is why the undo count is compared with the value saved
    // before the loop.
    for (auto [key, code] : {std::pair{Qt::Key_Backspace, "CCT"}, std::pair{Qt::Key_Delete, "CTK"}}) {
        d.Canvas.DragMode = QString::fromLatin1(code);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w->用紙, &up);
    }
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_EQ(t.State, QStringLiteral("0"));
    // In mode MCT, a Shift+Delete release deletes the second comment and records the step 削除.
    d.Canvas.DragMode = QStringLiteral("MCT");
    QKeyEvent del2(QEvent::KeyRelease, Qt::Key_Delete, Qt::ShiftModifier);
    QApplication::sendEvent(w->用紙, &del2);
    EXPECT_EQ(d.CtItem[2].State, QStringLiteral("2"));
    EXPECT_EQ(caption(), QStringLiteral("削除"));
}

TEST_F(DeletionsWindow, TheDeleteKeyDeletesTheElementGroup)
{
    Document& d = w->d;
    const Integer na = comment(3000, 3000).No;
    const Integer nb = comment(3000, 4000).No;
    // Resizing to one element before pushing puts the two selected comments at indices 1 and 2,
    // with SelCount set to match.
    d.SelList.resize(1);
    d.SelList.push_back(SelEntry{.Kind = "CT", .ElemNo = na});
    d.SelList.push_back(SelEntry{.Kind = "CT", .ElemNo = nb});
    d.SelCount = 2;
    // In mode MGC a Delete release deletes every selected comment, empties the selection and
    // records one step, グループ削除.
    d.Canvas.DragMode = QStringLiteral("MGC");
    QKeyEvent del(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(w->用紙, &del);
    EXPECT_EQ(d.CtItem[size_t(na)].State, QStringLiteral("2"));
    EXPECT_EQ(d.CtItem[size_t(nb)].State, QStringLiteral("2"));
    EXPECT_EQ(d.SelCount, 0);
    EXPECT_EQ(caption(), QStringLiteral("グループ削除"));
}

TEST_F(DeletionsWindow, TheEditMenuHoldsTheDeletionsAndTheirItemsRun)
{
    ASSERT_NE(w->一括削除, nullptr);
    QStringList captions;
    // Separators are skipped, and the texts keep their & mnemonics, so the expected list matches
    // the menu text exactly.
    for (QAction* a : w->一括削除->actions())
        if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions,
        (QStringList{"コメント以外削除", "コメントと枠以外削除", "試合進行予定削除(&Y)", "背景削除(&B)", "名前削除(&N)",
            "罫線削除(&K)", "結果削除(&R)", "コメント削除(&C)", "単語削除(&T)"}));
    // The background item is looked up by object name. It only turns disabled once aboutToShow has
    // run the menu's update.
    QAction* background = w->一括削除->findChild<QAction*>(QStringLiteral("背景削除1"));
    ASSERT_NE(background, nullptr);
    emit w->一括削除->aboutToShow();
    EXPECT_FALSE(background->isEnabled());   // the page has no background picture

    Document& d = w->d;
    d.Waku[1].EntryCount = 4;
    // The item is triggered by its object name, and the caption it records, 名前削除, differs from
    // both its object name and its menu text.
    w->一括削除->findChild<QAction*>(QStringLiteral("枠内名前削除"))->trigger();   // one frame: no question
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], QStringLiteral("名前削除"));
    w->一括削除->findChild<QAction*>(QStringLiteral("コメント以外削除"))->trigger();
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], QStringLiteral("コメント以外削除"));
    // コメント以外削除 clears frame 1's entries, which were set to 4 above.
    EXPECT_EQ(d.Waku[1].EntryCount, 0);
    EXPECT_TRUE(w->isEnabled());
}
