// The page's insertion, text copy and picture items in the running window:
// the time text and a copied comment through the pop-up menus (the copied
// text on the system clipboard), the page and frame pictures on the
// clipboard without touching the document, the search window, names sent to
// the player list and the merge item under 編集.
#include "../support/MainWindowRig.h"
#include "../support/CanvasWindowRig.h"
#include "../support/ScriptedUi.h"

#include "app/Form1.h"
#include "dialogs/Form11.h"
#include "app/Form1PlayerList.h"
#include "entries/list/Form7.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class ChartTextsWindow : public ::testing::Test, protected CanvasWindowRig {
protected:
    // Marks the document unchanged before the rig is torn down.
    ~ChartTextsWindow() override { w->d.Modified = 0; }
    void closeMenus()
    {
        // Hides every menu and lets the queued events run before the next check.
        for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
        QApplication::processEvents();
    }
    QAction* mainItem(const char* name) { return w->menuBar()->findChild<QAction*>(QString::fromUtf8(name)); }
    TextItem& comment(const QString& text, Single x, Single y, int page = 1)
    {
        Document& d = w->d;
        TextItem* t = List_Append(d.CtItem, d.Counts.KindCounts[6]);
        // Numbers follow the order of appending, from 1.
        t->No = d.Counts.KindCounts[6];
        t->Kind = "CT";
        t->Page = Integer(page);
        t->Waku = 1;
        t->State = "0";
        t->Text = text;
        t->X = x;
        t->Y = y;
        t->W = 1500;
        t->H = 400;
        t->Dir = "H";
        t->FontNo = d.Counts.CatStyle[10];
        return *t;
    }
    // Counts only pure yellow pixels after conversion to RGB32.
    static int yellowPixels(const QImage& img)
    {
        int n = 0;
        const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x)
                if (rgb.pixel(x, y) == qRgb(255, 255, 0)) ++n;
        return n;
    }
    static bool same(const QImage& a, const QImage& b)
    {
        // Both pictures are converted to one format first, so only pixel values are compared.
        return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    }
};

}   // namespace

TEST_F(ChartTextsWindow, TimeTextAndACopiedCommentComeThroughThePopUps)
{
    Document& d = w->d;
    // A fixed clock makes the inserted time text predictable.
    w->Now = [] { return QDateTime(QDate(2009, 12, 31), QTime(10, 30, 0)); };
    click(Qt::RightButton, 2000, 2500);
    ASSERT_TRUE(w->用紙編集->isVisible());
    QAction* time = item(w->用紙編集, "現在時刻挿入");
    ASSERT_TRUE(time && time->isEnabled());
    time->trigger();
    closeMenus();
    ASSERT_EQ(d.Counts.KindCounts[10], 1);
    // The time text is placed at the right-click position.
    EXPECT_EQ(d.TmItem[1].Text, "09/12/31 10:30:0");
    EXPECT_NEAR(d.TmItem[1].X, 2000, 1);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "現在時刻挿入");

    comment(QStringLiteral("表彰式"), 3000, 3000);
    // The point lies inside the comment's box (3000–4500 by 3000–3400).
    click(Qt::RightButton, 3500, 3200);
    ASSERT_TRUE(w->テキストコメント編集->isVisible());
    QAction* copy = item(w->テキストコメント編集, "コメントコピー");
    ASSERT_TRUE(copy && copy->isVisible() && copy->isEnabled());
    copy->trigger();
    closeMenus();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("表彰式"));
    click(Qt::RightButton, 6000, 7000);
    ASSERT_TRUE(w->用紙編集->isVisible());
    QAction* paste = item(w->用紙編集, "コメント貼付");
    ASSERT_TRUE(paste && paste->isVisible() && paste->isEnabled());
    // The paste puts the copied text at the last right-click position, X 6000.
    paste->trigger();
    closeMenus();
    ASSERT_EQ(d.Counts.KindCounts[6], 2);
    EXPECT_EQ(d.CtItem[2].Text, QStringLiteral("表彰式"));
    EXPECT_NEAR(d.CtItem[2].X, 6000, 1);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "コメント貼付");
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(ChartTextsWindow, PageAndFramePicturesGoToTheClipboardAndLeaveTheDocument)
{
    Document& d = w->d;
    comment(QStringLiteral("中"), d.Waku[1].X + 100, d.Waku[1].Y + 100);
    // The page is redrawn first, so its picture holds the comment.
    ShellHooks::Call(d.Hooks.Page_Redraw);
    const Integer undo = d.Undo.UndoCount;
    const Integer modified = d.Modified;

    QAction* page = mainItem("ページコピー2");
    ASSERT_TRUE(page && page->isEnabled());
    QGuiApplication::clipboard()->clear();
    page->trigger();
    const QImage shown = w->PageImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(same(QGuiApplication::clipboard()->image(), shown));
    // The page pop-up's twin puts the same picture there.
    QGuiApplication::clipboard()->clear();
    item(w->用紙編集, "ページコピー")->trigger();
    EXPECT_TRUE(same(QGuiApplication::clipboard()->image(), shown));

    // The frame: its rectangle at the zoom, nothing from outside it.
    QAction* frame = mainItem("枠コピー2");
    ASSERT_TRUE(frame && frame->isEnabled());
    frame->trigger();
    const QImage withOutside0 = QGuiApplication::clipboard()->image();
    // Zoom 0 counts as 100. At 100 percent, 15 twips make a pixel, so a frame 9000 twips wide
    // gives 600 px.
    const double z = (d.Counts.Zoom == 0 ? 100 : d.Counts.Zoom) / 100.0;
    EXPECT_NEAR(withOutside0.width(), d.Waku[1].Width * z / 15, 1.0);
    EXPECT_NEAR(withOutside0.height(), d.Waku[1].Height * z / 15, 1.0);
    // This comment starts 200 twips right of the frame, so the frame picture must not change.
    TextItem& outside = comment(QStringLiteral("外側の文字"), d.Waku[1].X + d.Waku[1].Width + 200, d.Waku[1].Y + 100);
    frame->trigger();
    EXPECT_TRUE(same(QGuiApplication::clipboard()->image(), withOutside0));
    outside.X = d.Waku[1].X + 300;   // inside now: it shows
    item(w->用紙編集, "枠ごとコピー")->trigger();
    EXPECT_FALSE(same(QGuiApplication::clipboard()->image(), withOutside0));

    // Copying pictures records no undo step and leaves the modified flag as it was.
    EXPECT_EQ(d.Undo.UndoCount, undo);
    EXPECT_EQ(d.Modified, modified);
}

TEST_F(ChartTextsWindow, SearchWindowMarksTheTextsAndAClearOrRedrawDropsTheMarks)
{
    Document& d = w->d;
    comment(QStringLiteral("xxABCxx"), 3000, 3000);
    // This text holds characters that a pattern would treat specially.
    comment(QStringLiteral("a(b*c"), 3000, 5000);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    const QImage plain = w->PageImage();
    ASSERT_EQ(yellowPixels(plain), 0);

    QAction* find = mainItem("検索");
    ASSERT_TRUE(find && find->isEnabled());
    find->trigger();
    Form11* f = w->SearchWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("検索"));
    // The search window is not a registered tool window, so File > Open stays enabled.
    EXPECT_TRUE(w->開く->isEnabled());   // no registered tool window
    // A second trigger brings back the same window and creates no new one.
    find->trigger();                     // the open window again
    EXPECT_EQ(w->SearchWindow(), f);
    EXPECT_EQ(w->findChildren<Form11*>().size(), 1);

    const int repaints = w->s.RepaintCount;
    f->検索開始->click();   // empty box: no redraw
    EXPECT_EQ(w->s.RepaintCount, repaints);
    f->Text1->setText(QStringLiteral("abc"));
    // "abc" matching "xxABCxx" shows that the search ignores case.
    f->検索開始->click();
    const QImage marked = w->PageImage();
    const int one = yellowPixels(marked);
    EXPECT_GT(one, 0);
    // The page picture on the clipboard carries the marks.
    mainItem("ページコピー2")->trigger();
    EXPECT_TRUE(same(QGuiApplication::clipboard()->image(), marked));
    // "(" and "b*c" match literally in "a(b*c", while "a.c" matches nothing, so the box text is
    // never read as a pattern.
    f->Text1->setText(QStringLiteral("("));   // plain text, not a pattern
    f->検索開始->click();
    EXPECT_GT(yellowPixels(w->PageImage()), 0);
    f->Text1->setText(QStringLiteral("b*c"));
    f->検索開始->click();
    EXPECT_GT(yellowPixels(w->PageImage()), 0);
    f->Text1->setText(QStringLiteral("a.c"));
    f->検索開始->click();
    EXPECT_EQ(yellowPixels(w->PageImage()), 0);

    f->Text1->setText(QStringLiteral("abc"));
    f->検索開始->click();
    f->クリア->click();
    EXPECT_TRUE(same(w->PageImage(), plain));
    f->検索開始->click();
    // Any other redraw drops the marks but keeps the search text.
    ShellHooks::Call(d.Hooks.Page_Redraw);   // any other redraw
    EXPECT_EQ(yellowPixels(w->PageImage()), 0);
    EXPECT_EQ(f->Text1->text(), "abc");

    f->close();
    // Deferred deletes are processed so the closed window is destroyed. The next one then starts
    // with an empty box.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->SearchWindow(), nullptr);
    find->trigger();
    ASSERT_NE(w->SearchWindow(), nullptr);
    EXPECT_TRUE(w->SearchWindow()->Text1->text().isEmpty());
    w->SearchWindow()->close();
}

TEST_F(ChartTextsWindow, NamesGoToThePlayerListAndTheMergeSitsUnderEdit)
{
    Document& d = w->d;
    // A second live frame: the best-X command asks for the scope.
    WakuRec second = d.Waku[1];
    second.No = 2;
    *List_Append(d.Waku, d.Counts.WakuCount) = second;
    // Frame 1 is copied as frame 2, and the metrics list is sized for indexes 0 to 2.
    d.WakuMetricsList.resize(3);
    QAction* all = item(w->用紙編集, "ベストを送る_99");
    ASSERT_NE(all, nullptr);
    {
        ScriptedUi ui;
        // Cancel sends nothing: no list window opens and the list's undo stays 0.
        ui.ExpectMsgBox(QStringLiteral("全ての枠に対して、全て送る場合は「Y」を"), MsgResult::Cancel);
        w->ベストを送る_Click(99);
    }
    EXPECT_EQ(Form7_Window(*w), nullptr);
    EXPECT_EQ(Form7_List(*w).UndoNo, 0);
    {
        ScriptedUi ui;
        // Answering No limits the send to the selected frame.
        ui.ExpectMsgBox(QStringLiteral("現在選択中の枠に対して、全て送る場合は「N」を"), MsgResult::No);
        all->trigger();
    }
    ASSERT_NE(Form7_Window(*w), nullptr);
    PlayerList& L = Form7_List(*w);
    EXPECT_EQ(L.GridUndoCaption[size_t(L.UndoNo)], "ベストを送る");
    EXPECT_EQ(L.NameGrid.Rows(), 2);   // the start frame has no names
    // The name pop-up's send: an empty name box gives an empty data row.
    d.Canvas.HitLine = LineItem{};
    d.Canvas.HitLine.Row = 1;
    QAction* one = item(w->名前編集, "選手一覧へ送る_単体");
    ASSERT_NE(one, nullptr);
    // While rows are held, neither the single send nor the best send adds rows.
    w->s.ListRowsHeld = true;   // the seed entry window is open: nothing is sent
    one->trigger();
    w->ベストを送る_Click(99);
    EXPECT_EQ(L.NameGrid.Rows(), 2);
    w->s.ListRowsHeld = false;
    one->trigger();
    EXPECT_EQ(L.NameGrid.Rows(), 3);
    EXPECT_EQ(L.GridUndoCaption[size_t(L.UndoNo)], "選手一覧へ送る");
    // The grid's 3 rows show as 2 data rows in the view.
    EXPECT_EQ(Form7_Window(*w)->NameGrid->model()->rowCount(), 2);   // the data rows under the headings
    EXPECT_TRUE(w->isEnabled());
    Form7_Window(*w)->close();

    // 編集(&E) > 文字統合: enabled only while there are texts to merge.
    QAction* merge = mainItem("試合番号と単語");
    ASSERT_NE(merge, nullptr);
    QMenu* sub = w->menuBar()->findChild<QMenu*>(QStringLiteral("文字統合"));
    ASSERT_NE(sub, nullptr);
    QStringList path;
    MenuItem_Find(w->menuBar()->actions(), merge->text(), &path);
    EXPECT_EQ(path, (QStringList{"編集(&E)", "文字統合"}));
    // The enabled state is recomputed each time the submenu is about to show.
    emit sub->aboutToShow();
    EXPECT_FALSE(merge->isEnabled());
    TextItem* t = List_Append(d.CwItem, d.Counts.KindCounts[7]);
    // A deleted text still enables the merge.
    t->State = "2";   // deleted ones count
    emit sub->aboutToShow();
    EXPECT_TRUE(merge->isEnabled());
}
