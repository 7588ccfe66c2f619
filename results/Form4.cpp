/*
 * Puts the 詳細入力 dialog on screen over the grid logic of results/DetailGrid.h. Most signals, menu
 * actions and filtered events read the editor text where needed, call the matching Form4_
 * function, then Sync. Sync copies the state back onto the widgets, while syncing_ keeps the
 * signals this raises from calling in again. Mouse presses, drags, drops and keys of the grid and
 * the editor all pass through eventFilter. 更新 writes the detail through Form4_CmdOK, syncs the
 * result window the dialog was opened over, and closes.
 */
#include "results/Form4.h"

#include "platform/DragMime_qt.h"
#include "platform/InputCodes_qt.h"
#include "results/ResultEdit.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Twips per pixel, used to hand the window size to Form4_Resize in twips; px turns twips back into
// pixels.
constexpr double Twips = 15.0;
int px(double twips)
{
    return GridView_Px(twips);
}

}   // namespace

Form4::Form4(Document& d, Form8* results, QWidget* parent) : QDialog(parent), d_(d), results_(results)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("詳細入力"));
    // The minimum matches the 6120 by 4300 twips that Form4_Resize enforces.
    setMinimumSize(px(6120), px(4300));
    resize(px(6120), px(4300));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    QMenu* settings = bar->addMenu(QStringLiteral("設　定(S)"));
    名前欄を表示 = settings->addAction(QStringLiteral("名前欄を表示"));
    名前欄を表示->setCheckable(true);
    試合結果も自動更新する = settings->addAction(QStringLiteral("試合結果も自動更新する"));
    試合結果も自動更新する->setCheckable(true);
    settings->addSeparator();
    団体付加文字 = settings->addAction(QStringLiteral("団体付加文字[硬式テニス等]"));
    top->setMenuBar(bar);
    Body = new QWidget(this);
    top->addWidget(Body, 1);

    Label1 = new QLabel(Body);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(px(240), px(60), px(5000), px(300));
    MSFlexGrid1 = ResultGrid_MakeView(Body, Model, Text2);
    MSFlexGrid1->move(px(240), px(420));
    Label2 = new QLabel(Body);
    Label2->setObjectName(QStringLiteral("Label2"));
    CmdOK = new QPushButton(QStringLiteral("更新"), Body);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);
    CmdOK->resize(px(1215), px(375));

    行編集 = new QMenu(QStringLiteral("行編集"), this);
    行の削除 = 行編集->addAction(QStringLiteral("行の削除(&D)"));
    行編集->addSeparator();
    行の切取 = 行編集->addAction(QStringLiteral("行の切取(&M)"));
    行のコピー = 行編集->addAction(QStringLiteral("行のコピー(&C)"));
    行編集->addSeparator();
    行の貼付 = 行編集->addMenu(QStringLiteral("行の貼付(&P)"));
    この行の上に貼付 = 行の貼付->addAction(QStringLiteral("この行の上に貼付"));
    この行の下に貼付 = 行の貼付->addAction(QStringLiteral("この行の下に貼付"));
    行編集->addSeparator();
    空白行挿入 = 行編集->addMenu(QStringLiteral("空白行挿入"));
    この行の上に挿入 = 空白行挿入->addAction(QStringLiteral("この行の上に挿入"));
    この行の下に挿入 = 空白行挿入->addAction(QStringLiteral("この行の下に挿入"));

    // Row commands go through rowCommand, which calls the logic and then Sync without reading the
    // editor first.
    connect(行の削除, &QAction::triggered, this, [this] { rowCommand([this] { Form4_行の削除_Click(d_, s); }); });
    connect(行の切取, &QAction::triggered, this, [this] { rowCommand([this] { Form4_行の切取_Click(d_, s); }); });
    connect(行のコピー, &QAction::triggered, this, [this] { rowCommand([this] { Form4_行のコピー_Click(d_, s); }); });
    connect(この行の上に貼付, &QAction::triggered, this,
        [this] { rowCommand([this] { Form4_この行の上に貼付_Click(d_, s); }); });
    connect(この行の下に貼付, &QAction::triggered, this,
        [this] { rowCommand([this] { Form4_この行の下に貼付_Click(d_, s); }); });
    connect(この行の上に挿入, &QAction::triggered, this,
        [this] { rowCommand([this] { Form4_この行の上に挿入_Click(d_, s); }); });
    connect(この行の下に挿入, &QAction::triggered, this,
        [this] { rowCommand([this] { Form4_この行の下に挿入_Click(d_, s); }); });
    // The editor text is read first; Form4_名前欄を表示_Click itself leaves everything unchanged when
    // that text cannot be stored.
    connect(名前欄を表示, &QAction::triggered, this, [this] {
        readEditor();
        Form4_名前欄を表示_Click(d_, s);
        Sync();
    });
    connect(試合結果も自動更新する, &QAction::triggered, this, [this] {
        Form4_試合結果も自動更新する_Click(d_, s);
        Sync();
    });
    // Form4_団体付加文字_Click reloads rows and columns, so the model is reset before Sync.
    connect(団体付加文字, &QAction::triggered, this, [this] {
        Form4_団体付加文字_Click(d_, s, results_ ? &results_->s : nullptr);
        Model->Reset();
        Sync();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    // textEdited fires on typing but not on setText, so Sync filling the editor does not write
    // back into EditText.
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString& t) { s.EditText = t; });
    // Changes made while Sync runs are ignored, so Sync moving the current cell does not feed
    // back. The view's row r is grid row r + 1, because grid row 0 holds the headings.
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& cur, const QModelIndex&) {
            if (syncing_ || !cur.isValid()) return;
            readEditor();
            Form4_SetCurrentCell(s, cur.row() + 1, cur.column());
            Sync();
        });
    // An open editor has to be placed again when the grid scrolls; with none open nothing happens.
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (syncing_ || !s.EditOpen) return;
        readEditor();
        Form4_Scroll(s);
        Sync();
    });
    // Drops land on the viewport. The filters take mouse and drag events from the viewport and key
    // events from the grid and the editor.
    MSFlexGrid1->viewport()->setAcceptDrops(true);
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid1->viewport()->installEventFilter(this);
    Text2->installEventFilter(this);
    // User input is held back while events are processed, so clicks and keys wait for the running
    // step.
    s.Calls.DoEvents = [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    // The lambda reads OpenPrefixes when called, so the main window may set it after construction.
    s.Calls.OpenPrefixes = [this] {
        if (OpenPrefixes) OpenPrefixes();
    };
}

void Form4::Form_Load()
{
    // Form4_Load rebuilds the grid, so the model is reset before Sync.
    Form4_Load(d_, s, results_ ? &results_->s : nullptr);
    Model->Reset();
    Sync();
}

void Form4::Sync()
{
    // syncing_ stays true while the widgets are set, so the handlers above ignore the signals this
    // raises.
    syncing_ = true;
    Label1->setText(s.Label1);
    Label2->setText(s.Label2);
    名前欄を表示->setChecked(s.名前欄を表示);
    試合結果も自動更新する->setChecked(s.試合結果も自動更新する);
    ResultGrid_Sync(MSFlexGrid1, Model, Text2, s);
    syncing_ = false;
}

void Form4::readEditor()
{
    if (s.EditOpen) s.EditText = GridEditor_Text(Text2);
}

void Form4::CmdOK_Click()
{
    // A refused editor text leaves the dialog open, and Sync shows the text again. After a write,
    // the result window is synced because the automatic update may have changed its grid; then
    // Applied runs and the dialog closes.
    readEditor();
    if (!Form4_CmdOK(d_, s, results_ ? &results_->s : nullptr)) {
        Sync();
        return;
    }
    if (results_) results_->Sync();
    if (Applied) Applied();
    accept();
}

void Form4::Form_Resize()
{
    // Below the minimum size the window is resized and left; that resize comes back here through
    // resizeEvent. CmdOKTop counts from the window's top, so the menu bar's height is taken off to
    // place the button inside Body.
    const Form4Layout l = Form4_Resize(Single(width() * Twips), Single(height() * Twips));
    if (px(l.Width) != width() || px(l.Height) != height()) {
        resize(px(l.Width), px(l.Height));
        return;
    }
    MSFlexGrid1->resize(std::max(1, px(l.GridWidth)), std::max(1, px(l.GridHeight)));
    const int menu = height() - Body->height();
    CmdOK->move(px(l.Width) - CmdOK->width() - px(480), px(l.CmdOKTop) - menu);
    Label2->setGeometry(MSFlexGrid1->x(), MSFlexGrid1->y() + MSFlexGrid1->height() + px(60), px(5000), px(300));
    ResultGrid_PlaceEditor(MSFlexGrid1, Text2, s);
}

void Form4::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void Form4::rowCommand(const std::function<void()>& command)
{
    command();
    Sync();
}

void Form4::gridMouseDown(QMouseEvent* e)
{
    // Presses outside any cell are dropped. Form4_GridMouseDown chooses between a drag, the row
    // menu and a plain press, and only button 1 goes on to Form4_GridClick.
    int row = 0, col = 0;
    if (!GridView_CellAt(MSFlexGrid1, e->position().toPoint(), row, col)) return;
    readEditor();
    const int button = Input_Button(e->button());
    const int shift = Input_Shift(e->modifiers());
    const DetailPress what = Form4_GridMouseDown(d_, s, button, shift, row, col);
    if (what == DetailPress::Drag) {
        Sync();
        auto* drag = new QDrag(MSFlexGrid1);
        drag->setMimeData(DragMime_Make(DragSource::DetailGrid));
        // exec returns only after the drop or a cancel, so the drag fields are cleared after
        // Form4_GridDragDrop has run.
        drag->exec(Qt::MoveAction);
        // Every drop ends the drag, also one that exchanged nothing.
        s.DragRow = s.DragCol = 0;
        Sync();
        return;
    }
    if (what == DetailPress::RowMenu) {
        Sync();
        // The menu items are enabled from the flags Form4_GridMouseDown has just set.
        行の削除->setEnabled(s.行の削除Enabled);
        行の切取->setEnabled(s.行の切取Enabled);
        行のコピー->setEnabled(s.行のコピーEnabled);
        行の貼付->setEnabled(s.行の貼付Enabled);
        行編集->popup(e->globalPosition().toPoint());
        return;
    }
    if (button == 1) Form4_GridClick(s, row, col);
    Sync();
}

bool Form4::gridKey(QKeyEvent* e)
{
    // Keys that GridKey_Char turns into a code go to Form4_GridKeyPress and are consumed.
    QString typed;
    const int key = GridKey_Char(e, typed);
    if (key == GridKey_None) return false;   // arrows and the like move the current cell
    Form4_GridKeyPress(s, key, typed);
    Sync();
    return true;
}

bool Form4::editorKey(QKeyEvent* e)
{
    // When Form4_EditorKeyDown declines a key, the line edit handles it; a key that moves the cell
    // returns the focus to the grid.
    readEditor();
    const int move = GridKey_EditorMove(e);
    if (!Form4_EditorKeyDown(d_, s, move)) return false;
    if (move) MSFlexGrid1->setFocus();
    Sync();
    return true;
}

bool Form4::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (watched == MSFlexGrid1->viewport()) {
        if (t == QEvent::MouseButtonPress) {
            // The press is consumed so the view does not move the selection itself. The grid takes
            // the focus unless the press opened the editor.
            gridMouseDown(static_cast<QMouseEvent*>(e));
            if (!s.EditOpen) MSFlexGrid1->setFocus();
            return true;
        }
        // Only drags from this grid are accepted; any other drag is ignored over the viewport.
        if (t == QEvent::DragEnter || t == QEvent::DragMove) {
            auto* de = static_cast<QDropEvent*>(e);
            if (DragMime_Source(de->mimeData()) == DragSource::DetailGrid) de->acceptProposedAction();
            else de->ignore();
            return true;
        }
        if (t == QEvent::Drop) {
            // The dragged name is dropped on the cell under the pointer.
            auto* de = static_cast<QDropEvent*>(e);
            int row = 0, col = 0;
            // A drop outside any cell is still accepted but exchanges nothing.
            if (DragMime_Source(de->mimeData()) == DragSource::DetailGrid
                && GridView_CellAt(MSFlexGrid1, de->position().toPoint(), row, col))
                Form4_GridDragDrop(s, row, col);
            de->acceptProposedAction();
            Sync();
            return true;
        }
        if (t == QEvent::MouseButtonDblClick) {
            // Only left double-clicks on a cell reach the logic, but every double-click is
            // consumed.
            auto* me = static_cast<QMouseEvent*>(e);
            int row = 0, col = 0;
            if (me->button() == Qt::LeftButton && GridView_CellAt(MSFlexGrid1, me->position().toPoint(), row, col)) {
                readEditor();
                Form4_GridDblClick(s, row, col);
                Sync();
            }
            return true;
        }
    }
    if (watched == MSFlexGrid1 && t == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(e));
    if (watched == Text2 && t == QEvent::KeyPress) return editorKey(static_cast<QKeyEvent*>(e));
    // Keys the grid claims are accepted as shortcut overrides, so menu shortcuts do not take them
    // and they arrive as key presses.
    if ((watched == Text2 || watched == MSFlexGrid1) && t == QEvent::ShortcutOverride) {
        if (GridKey_Claimed(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
