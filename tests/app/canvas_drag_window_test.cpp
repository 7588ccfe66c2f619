// The page picture followed by the pointer in the window: a comment dragged
// with its ghost and no page drawn meanwhile, the frame moved by its marker,
// the frame resized by a handle, the 編集 menu's Altドラッグ, drops from other
// windows through the program's own drag data, clicks drawing a new bracket's
// lines and a band grouping them, the group pop-up's commands, and a player
// list row dropped onto a name box.
#include "../support/MainWindowRig.h"
#include "../support/PageComment.h"

#include "canvas/Drop.h"
#include "app/Form1PlayerList.h"
#include "entries/list/Form7.h"
#include "model/Indexes.h"
#include "model/Selection.h"
#include "platform/DragMime_qt.h"
#include "render/Handles.h"
#include "setup/BasicSettings.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>

namespace {

// The window is shown at a fixed size, so the mapping from twips to pixels stays the same
// throughout each case.
class CanvasDragWindow : public MainWindowTest {
protected:
    CanvasDragWindow()
    {
        w->resize(900, 700);
        w->show();
    }
    // Closed without saving; a document left unchanged asks nothing.
    void TearDown() override
    {
        ScriptedUi ui;
        // A message box is expected only for a modified document, and it is answered No. The close
        // itself must succeed.
        if (w->d.Modified != 0) ui.ExpectMsgBox(QString(), MsgResult::No);
        EXPECT_TRUE(w->close());
    }
    QWidget* page() const { return w->用紙; }
    QPointF at(Single x, Single y) const
    {
        // Scales twips to pixels by the ratio of widget size to paper size. For example, a 600 px
        // wide page for a paper 12000 twips wide puts x 3000 at 150 px.
        return {x * page()->width() / w->d.PageSetup.PaperWidth, y * page()->height() / w->d.PageSetup.PaperHeight};
    }
    void mouse(QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons held, Single x, Single y,
        Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        const QPointF p = at(x, y);
        // The global position is taken from the same local point, so both coordinates agree.
        QMouseEvent e(t, p, page()->mapToGlobal(p), b, held, keys);
        QApplication::sendEvent(page(), &e);
    }
    void press(Single x, Single y, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, y, keys);
    }
    void move(Single x, Single y, Qt::MouseButtons held = Qt::LeftButton)
    {
        // The changed button is NoButton and the held set is separate. Passing Qt::NoButton as
        // held gives a hover.
        mouse(QEvent::MouseMove, Qt::NoButton, held, x, y);
    }
    // Nothing is held after the release.
    void release(Single x, Single y) { mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y); }
    void click(Single x, Single y)
    {
        press(x, y);
        release(x, y);
    }
    // A new bracket of n entries on frame 1 (names only, or with its lines).
    void bracket(const QString& n, bool lines)
    {
        BasicSettings s;
        // The setup dialog is driven directly: load, entry count text, option 2 only when lines
        // are not wanted, then OK.
        ASSERT_EQ(Form2_Load(w->d, s), Form2LoadResult::Loaded);
        Form2_TxtEntry_Changed(w->d, s, n);
        if (!lines) Form2_OptAuto_Click(w->d, s, 2);
        ASSERT_TRUE(Form2_CmdOK(w->d, s));
        // The window controls are resynchronised with the new document before any click.
        w->SyncControls();
    }
    TextItem& comment(Single x, Single y) { return PageComment(w->d, x, y, 600, 300); }
};

}   // namespace

TEST_F(CanvasDragWindow, ACommentIsDraggedWithItsGhostAndNoPageIsDrawnMeanwhile)
{
    Document& d = w->d;
    comment(3000, 3000);
    // The press lands 100 twips inside the comment's corner, so the item keeps that offset while
    // dragged.
    press(3100, 3100);
    ASSERT_EQ(d.Canvas.DragMode, "CCT");
    ASSERT_TRUE(w->dragging());
    const int drawn = w->s.RepaintCount;
    // Twenty steps end at (4100, 4900 is not reached) 4100, 3900. While they run, only the ghost
    // moves and the repaint count must stay put.
    for (int i = 1; i <= 20; ++i) move(3100 + 50 * i, 3100 + 40 * i);
    EXPECT_EQ(w->s.RepaintCount, drawn);
    ASSERT_GE(d.View.Unt.size(), 2u);
    EXPECT_TRUE(d.View.Unt[1].Visible);
    EXPECT_FALSE(d.View.Unt[0].Visible);
    // The ghost's left is the press offset applied to the pointer: 4100 − 100 = 4000.
    EXPECT_NEAR(d.View.Unt[1].Left, 4000, 20);   // a pixel is some twips
    release(4100, 3900);
    EXPECT_FALSE(w->dragging());
    // The drop applies the total move (+1000, +800) to the item: 3000 + 1000 and 3000 + 800.
    EXPECT_NEAR(d.CtItem[1].X, 4000, 20);
    EXPECT_NEAR(d.CtItem[1].Y, 3800, 20);
    EXPECT_EQ(d.CtItem[1].Relative, "1");
    EXPECT_EQ(lastCaption(), "移動");
    // Exactly one page repaint happens, and only at the drop.
    EXPECT_EQ(w->s.RepaintCount, drawn + 1);
    EXPECT_EQ(d.Canvas.DragMode, "CCT");

    // A click without moving changes nothing; a double-click then opens the
    // editor (the release after it is no drop).
    const Integer steps = d.Undo.UndoCount;
    // The spot is 50 twips inside the moved comment. A press and release there must record no undo
    // step.
    const Single x = d.CtItem[1].X + 50, y = d.CtItem[1].Y + 50;
    click(x, y);
    EXPECT_EQ(d.Undo.UndoCount, steps);
    EXPECT_FALSE(w->dragging());
}

TEST_F(CanvasDragWindow, TheFrameFollowsItsMarkerAndAHandleResizesIt)
{
    Document& d = w->d;
    WakuRec& f = d.Waku[1];
    ASSERT_TRUE(d.View.WakuMarker.Visible);
    // The start values are copied first because f changes at each release.
    const Single x0 = f.X, y0 = f.Y, w0 = f.Width;

    // The marker edge: the frame and the handles follow at the release.
    press(x0 + 500, y0 + 10);
    ASSERT_EQ(d.Canvas.DragMode, "MWK");
    move(x0 + 800, y0 + 160);
    // During the drag only the marker follows. The frame moves at the release.
    EXPECT_NEAR(d.View.WakuMarker.Left, x0 + 300, 20);
    release(x0 + 800, y0 + 160);
    EXPECT_NEAR(f.X, x0 + 300, 20);
    EXPECT_NEAR(f.Y, y0 + 150, 20);
    EXPECT_EQ(lastCaption(), "表示枠移動");

    // Hovering the right handle shows the sizing pointer; dragging it widens.
    const ShapeRect& h = d.View.Handles[4];
    // The handle's centre is used, so the hit does not depend on the handle's size.
    const Single hx = h.Left + h.Width / 2, hy = h.Top + h.Height / 2;
    move(hx, hy, Qt::NoButton);
    EXPECT_EQ(page()->cursor().shape(), Qt::SizeHorCursor);
    press(hx, hy);
    ASSERT_TRUE(w->dragging());
    // Moving 300 left only resizes the preview rectangle. The frame width stays w0 until the
    // release.
    move(hx - 300, hy);
    EXPECT_TRUE(d.View.DragImage.Visible);   // the rectangle the drop would give
    EXPECT_NEAR(d.View.DragImage.Width, w0 - 300, 20);
    EXPECT_FLOAT_EQ(f.Width, w0);
    release(hx - 300, hy);
    EXPECT_FALSE(d.View.DragImage.Visible);
    EXPECT_NEAR(f.Width, w0 - 300, 20);
    EXPECT_EQ(lastCaption(), "サイズ変更");
    // Hovering away from every handle puts the plain pointer back.
    move(1, 1, Qt::NoButton);
    EXPECT_EQ(page()->cursor().shape(), Qt::ArrowCursor);

    // A handle's drag scrolls from where the view stands, not from where it
    // stood at the last press on the page.
    d.View.VScroll1.Value = 7;
    const ShapeRect& left = d.View.Handles[3];
    press(left.Left + left.Width / 2, left.Top + left.Height / 2);
    ASSERT_TRUE(w->dragging());
    EXPECT_FLOAT_EQ(d.Canvas.ScrollPosV, 7);
    release(left.Left + left.Width / 2, left.Top + left.Height / 2);
}

TEST_F(CanvasDragWindow, AltDragInTheEditMenuMakesAPlainPressCountAsAlt)
{
    QAction* alt = MenuItem_AtPath(*w, {"編集(&E)", "Altドラッグ"});
    ASSERT_NE(alt, nullptr);
    EXPECT_TRUE(alt->isCheckable());
    EXPECT_FALSE(alt->isChecked());
    Document& d = w->d;
    TextItem* t = List_Append(d.ToItem, d.Counts.KindCounts[3]);
    t->No = 1;
    t->Kind = "TY";
    t->Page = 1;
    t->Waku = 1;
    t->Text = "A";
    t->X = 3000;
    t->Y = 3000;
    t->W = 600;
    t->H = 300;
    alt->trigger();
    EXPECT_TRUE(d.View.AltDrag);
    press(3100, 3100);
    EXPECT_EQ(d.Canvas.DragMode, "MTY");
    release(3100, 3100);
    alt->trigger();
    press(3100, 3100);
    EXPECT_EQ(d.Canvas.DragMode, "CTY");
    release(3100, 3100);
}

TEST_F(CanvasDragWindow, OnlyTheProgramsOwnDragDataDropsOnThePage)
{
    Document& d = w->d;
    comment(3000, 3000);
    press(3100, 3100);
    release(3100, 3100);
    // Sends enter and drop at the same point and counts the drop only if both were accepted. The
    // data is deleted here because neither event takes ownership of it.
    auto dropWith = [&](QMimeData* data, Single x, Single y) {
        const QPointF p = at(x, y);
        QDragEnterEvent enter(p.toPoint(), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page(), &enter);
        QDropEvent drop(p, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page(), &drop);
        const bool taken = enter.isAccepted() && drop.isAccepted();
        delete data;
        return taken;
    };
    auto foreign = new QMimeData;
    // The program's MIME type with content it did not produce is refused.
    foreign->setData(DragMimeType, "somebody\nUnt");
    EXPECT_FALSE(dropWith(foreign, 5000, 5000));
    auto plain = new QMimeData;
    // Plain text is refused as well. The comment stays at X 3000.
    plain->setText("Unt");
    EXPECT_FALSE(dropWith(plain, 5000, 5000));
    EXPECT_FLOAT_EQ(d.CtItem[1].X, 3000);
    EXPECT_EQ(
        DragMime_Source(std::unique_ptr<QMimeData>(DragMime_Make(DragSource::NameGrid)).get()), DragSource::NameGrid);
    d.View.VScroll1.Value = 3;   // another window's drag scrolls from where the view stands
    // The earlier press 100 twips inside the comment gives the offset. A drop at 5100 therefore
    // puts X at 5000.
    EXPECT_TRUE(dropWith(DragMime_Make(DragSource::Unt), 5100, 5100));
    EXPECT_FLOAT_EQ(d.Canvas.ScrollPosV, 3);
    EXPECT_NEAR(d.CtItem[1].X, 5000, 20);
}

TEST_F(CanvasDragWindow, ThreeClicksOnANewBracketsNameBoxDrawItsLine)
{
    // The bracket is made without lines, so frame 1 starts with no lines.
    bracket("8", false);
    Document& d = w->d;
    ASSERT_EQ(d.Counts.LineCounts[1], 0);
    const LineItem& box = d.OnItem[1];
    const Single x = box.X + box.dX / 2, y = box.Y + box.dY / 2;
    // The first click on the name box's centre starts a line. The next two add steps to that line,
    // so it ends with 3 steps and still one line.
    click(x, y);
    ASSERT_EQ(d.Counts.LineCounts[1], 1);
    EXPECT_EQ(lastCaption(), "開始罫線追加");
    click(x, y);
    click(x, y);
    EXPECT_EQ(d.LnItem[1].StepCount, 3);
    EXPECT_EQ(lastCaption(), "罫線追加");
    EXPECT_EQ(d.Counts.LineCounts[1], 1);
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
}

TEST_F(CanvasDragWindow, ABandOverANewBracketGroupsItsLines)
{
    bracket("8", true);
    Document& d = w->d;
    // The first-round lines of rows 1 and 2 and what joins them.
    const LineItem& a = d.OnItem[1];
    const LineItem& b = d.OnItem[2];
    // The band starts 100 twips right of row 1's box. It spans from 50 twips above row 1 to 50
    // below row 2's box.
    const Single left = a.X + a.dX + 100, top = a.Y - 50, bottom = b.Y + b.dY + 50;
    press(left, top);
    // The press gives COT; the first move switches to MOT and shows the band.
    ASSERT_EQ(d.Canvas.DragMode, "COT");
    move(left + 300, bottom);
    EXPECT_TRUE(d.View.Grp.Visible);
    EXPECT_EQ(d.Canvas.DragMode, "MOT");
    release(left + 300, bottom);
    EXPECT_GT(d.SelCount, 0);
    EXPECT_TRUE(d.View.Grp.Visible);
    // Either group tag is accepted, and the actual one is printed if neither appears.
    EXPECT_TRUE(d.View.GrpTag == "GL" || d.View.GrpTag == "GK") << d.View.GrpTag.toStdString();
    EXPECT_TRUE(d.Canvas.DragMode.isEmpty());
}

TEST_F(CanvasDragWindow, TheGroupMenusCommandsActOnTheSelectedGroup)
{
    Document& d = w->d;
    // Three comments, 500 wide, at X 1000, 2000 and 6000.
    for (Single x : {Single(1000), Single(2000), Single(6000)}) comment(x, 3000).W = 500;
    d.View.Grp = {.Left = 900, .Top = 2900, .Width = 6000, .Height = 600, .Visible = true};
    d.View.GrpTag = "GC";
    // Slot 0 of SelList is left empty, and the three entries follow from index 1.
    d.SelList.assign(1, SelEntry{});
    for (int i = 1; i <= 3; ++i) {
        SelEntry e;
        Sel_FromText(d, d.CtItem[size_t(i)], e);
        d.SelList.push_back(e);
    }
    d.SelCount = 3;
    d.Canvas.DragMode = "CGC";
    Sel_ShowMarks(d);
    // The mode and the marks are set first, so applying the menus enables the group items.
    w->CanvasMenus_Apply();
    auto item = [&](const char* name) { return w->findChild<QAction*>(QString::fromUtf8(name)); };
    for (const char* name : {"LRKintou", "GroupDelete", "GroupFont", "グループコピー"}) {
        ASSERT_NE(item(name), nullptr) << name;
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    }
    item("LRKintou")->trigger();
    // Span 1000 to 6500 minus three widths of 500 leaves 4000, so each gap is 2000. The middle
    // item goes to 1000 + 500 + 2000 = 3500.
    EXPECT_FLOAT_EQ(d.CtItem[2].X, 1000 + 500 + (6000 - 1000 - 1000) / 2.0f);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "左右均等配置");
    item("グループコピー")->trigger();
    EXPECT_EQ(d.Canvas.CopyMode, "GC");
    item("GroupDelete")->trigger();
    // Deleting marks each member with state "2" and hides the group rectangle.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.CtItem[size_t(i)].State, "2") << i;
    EXPECT_FALSE(d.View.Grp.Visible);
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "グループ削除");
}

TEST_F(CanvasDragWindow, AListRowPressedWithAltIsDroppedOntoANameBox)
{
    bracket("8", false);
    Document& d = w->d;
    Form7_Open(*w);
    Form7* list = Form7_Window(*w);
    ASSERT_NE(list, nullptr);
    list->L.NameGrid.SetRows(3);
    list->L.NameGrid.SetText(1, RcName, QStringLiteral("山田"));
    list->L.NameGrid.SetText(1, RcSyozoku, QStringLiteral("東高"));
    // A nonzero list undo number lets the drop show that it resets it.
    list->L.UndoNo = 2;
    list->Sync();
    std::vector<std::pair<DragSource, int>> started;
    // The starter records the source and number instead of running a real system drag.
    DragMime_SetStarter([&](QObject*, DragSource source, int number) { started.emplace_back(source, number); });
    QWidget* grid = list->NameGrid->viewport();
    const QRect cell = list->NameGrid->visualRect(list->NameGrid->model()->index(0, RcName));
    // An Alt press on view row 0, the first data row under the headings, must start a NameGrid
    // drag numbered 0 and set ND.
    QMouseEvent alt(QEvent::MouseButtonPress, cell.center(), grid->mapToGlobal(cell.center()), Qt::LeftButton,
        Qt::LeftButton, Qt::AltModifier);
    QApplication::sendEvent(grid, &alt);
    DragMime_SetStarter({});
    EXPECT_EQ(started, (std::vector<std::pair<DragSource, int>>{{DragSource::NameGrid, 0}}));
    EXPECT_EQ(d.Canvas.DragMode, "ND");

    // The target is the name box that NameIndex gives for (1, 5).
    const LineItem& box = d.OnItem[size_t(d.NameIndex.Get(1, 5, ColON))];
    const QPointF p = at(box.X + box.dX / 2, box.Y + box.dY / 2);
    std::unique_ptr<QMimeData> data(DragMime_Make(DragSource::NameGrid));
    QDragEnterEvent over(p.toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page(), &over);
    EXPECT_TRUE(over.isAccepted());
    EXPECT_TRUE(d.View.Unt[0].Visible);   // the box it would fill
    QDropEvent drop(p, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page(), &drop);
    EXPECT_EQ(d.NameItem[size_t(d.NameIndex.Get(1, 5, ColNN))].Text, "山田");
    // The dropped row leaves the list: 3 rows become 2, the list's undo is reset and its undo
    // button is disabled.
    EXPECT_EQ(list->L.NameGrid.Rows(), 2);
    EXPECT_EQ(list->L.UndoNo, 0);
    EXPECT_FALSE(list->CmdUndo->isEnabled());
    EXPECT_EQ(d.Undo.UndoCaption[size_t(d.Undo.UndoCount)], "名前ドロップ");
    list->close();
}
