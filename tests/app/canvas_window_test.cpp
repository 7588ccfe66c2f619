// The page picture under the mouse: a right click on a text opens the text
// pop-up menu, whose フォント item changes the text's font through the font
// dialog; the page menu opens at a right press beside every frame.
#include "../support/CanvasWindowRig.h"
#include "../support/ScriptedUi.h"

#include "app/Form1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class CanvasWindow : public ::testing::Test, protected CanvasWindowRig {};

}   // namespace

TEST_F(CanvasWindow, TheTextMenusFontItemChangesTheFontOfTheTextUnderTheMouse)
{
    Document& d = w->d;
    TextItem* t = List_Append(d.CtItem, d.Counts.KindCounts[6]);
    t->No = 1;
    t->Kind = "CT";
    t->Page = 1;
    t->Waku = 1;
    t->State = "0";
    t->Text = QStringLiteral("表彰式");
    t->X = 3000;
    t->Y = 3000;
    t->W = 1500;
    t->H = 400;
    t->FontNo = d.Counts.CatStyle[10];
    const Integer before = t->FontNo;
    const size_t fonts = d.FontTable.size();
    const Integer undo = d.Undo.UndoCount;

    // Cancelled: nothing changes and nothing is recorded.
    click(Qt::RightButton, 3500, 3200);
    ASSERT_TRUE(w->テキストコメント編集->isVisible());
    EXPECT_EQ(d.Canvas.DragMode, "CCT");
    QAction* font = item(w->テキストコメント編集, "テキストフォント");
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->isVisible() && font->isEnabled());
    EXPECT_EQ(font->text(), QStringLiteral("フォント(&F)"));
    {
        ScriptedUi ui;
        ui.ExpectFont(std::nullopt);
        font->trigger();
    }
    w->テキストコメント編集->hide();
    QApplication::processEvents();
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
    EXPECT_EQ(d.CtItem[1].FontNo, before);
    EXPECT_EQ(d.FontTable.size(), fonts);
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_TRUE(w->isEnabled());

    // Confirmed: the text takes the chosen font, one snapshot is recorded.
    click(Qt::RightButton, 3500, 3200);
    FontSpec chosen;
    chosen.Name = QStringLiteral("ＭＳ ゴシック");
    chosen.Size = 16;
    chosen.Bold = true;
    {
        ScriptedUi ui;
        ui.ExpectFont(chosen);
        font->trigger();
    }
    const Integer after = d.CtItem[1].FontNo;
    EXPECT_NE(after, before);
    ASSERT_TRUE(after > 0 && size_t(after) < d.FontTable.size());
    EXPECT_EQ(d.FontTable[size_t(after)].Name, chosen.Name);
    EXPECT_FLOAT_EQ(d.FontTable[size_t(after)].Size, 16);
    EXPECT_EQ(d.Counts.CatStyle[10], after);
    EXPECT_EQ(d.Undo.UndoCount, undo + 1);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], QStringLiteral("コメント変更"));
    EXPECT_FALSE(d.View.Unt[0].Visible);   // the selection marks are gone
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(CanvasWindow, ARightPressBesideEveryFrameOpensThePageMenuWithItsItems)
{
    click(Qt::RightButton, 100, 100);   // in the margin, outside frame 1
    ASSERT_TRUE(w->用紙編集->isVisible());
    QAction* size = item(w->用紙編集, "枠サイズ");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->text(), QStringLiteral("枠ﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_TRUE(size->isVisible() && size->isEnabled());
    QAction* insert = item(w->用紙編集, "枠挿入");
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(insert->isVisible());
    // The frame of the start has no entries: its cut and copy are not offered.
    EXPECT_FALSE(item(w->用紙編集, "枠切取")->isVisible());
    // Dividers are the menu's separators, never items of dashes.
    for (QMenu* m : {w->用紙編集, w->名前編集, w->テキストコメント編集, w->グループ編集, w->罫線グループ編集})
        for (QAction* a : m->actions())
            EXPECT_EQ(a->isSeparator(), a->objectName().startsWith("ba")) << a->objectName().toStdString();
    EXPECT_TRUE(item(w->用紙編集, "bar53_1")->isVisible());
    EXPECT_FLOAT_EQ(w->d.CurElem.X, 100);
    EXPECT_EQ(w->d.CurWaku, 1);
}
