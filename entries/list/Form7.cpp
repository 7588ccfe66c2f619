/*
 * Builds the player list window (menu bar, button row, grid, in-cell editor and message label) and
 * ties each widget to the PlayerList L. Every mouse, key, scroll and button event is forwarded to
 * L, usually after the editor's text has been copied into L.EditText, and then Sync copies L's
 * state back onto the widgets. syncing_ is raised for the whole of Sync so that signals fired by
 * its own widget writes are not sent back to L. Column widths are kept in L in twips and shown in
 * pixels at 15 twips to a pixel. Form_Load installs the call-backs L uses during long commands,
 * and Form_Unload removes them.
 */
#include "entries/list/Form7.h"

#include "canvas/AltDrag.h"
#include "entries/dialogs/Form3.h"
#include "entries/arrange/Form10.h"
#include "entries/import/FormR.h"
#include "platform/DragMime_qt.h"
#include "platform/GridView_qt.h"
#include "platform/InputCodes_qt.h"
#include "platform/TextFit_qt.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double Twips = 15.0;   // twips per screen pixel

int px(double twips)
{
    // Rounds to the nearest pixel: 480 twips gives 32 px, and 400 twips gives 26.67 + 0.5, which
    // is 27 px.
    return int(twips / Twips + 0.5);
}

// 3600 twips is 240 px.
constexpr int FittedColumnMax = 3600;   // twips: the widest a column grows to its texts

QToolButton* button(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    // An empty caption falls back to the object name without its first three characters, so
    // "CmdSort" gives "Sort".
    b->setText(caption.isEmpty() ? QString::fromUtf8(name).mid(3) : caption);
    b->setToolTip(tip);
    b->setFixedSize(px(480), px(400));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(b);
    return b;
}

}   // namespace

Form7::Form7(Document& d, PlayerList& list, QWidget* parent) : ClosingDialog(parent), L(list), d_(d)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("選手一覧(チーム一覧)"));
    // 4000 by 8190 twips is 267 by 546 px.
    setMinimumSize(px(4000), px(8190));
    resize(px(6000), px(8190));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);

    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    DataSave = file->addAction(QStringLiteral("ｴｸｽﾎﾟｰﾄ(&S) "));
    QMenu* hojyo = bar->addMenu(QStringLiteral("入力補助"));
    CmdSyozoku = hojyo->addAction(QStringLiteral("所属入力(&Z)"));
    CmdSheed = hojyo->addAction(QStringLiteral("ｼｰﾄﾞ入力(&S)"));
    エラーログ = bar->addAction(QStringLiteral("エラーログ"));
    top->setMenuBar(bar);

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    CmdImport = button(this, row, "CmdImport", QStringLiteral("名簿"), QStringLiteral("名簿を開く"));
    CmdDel = button(this, row, "CmdDel", QStringLiteral("削除"), QStringLiteral("グリッド内の全データ削除"));
    CmdSort = button(this, row, "CmdSort", QStringLiteral("並替1"),
        QStringLiteral("入力順のデータが離れた位置に来るように並び替え"));
    CmdSortSd = button(this, row, "CmdSortSd", QStringLiteral("並替2"),
        QStringLiteral("標準罫線の時、所属ができるだけ均等になるよう並び替え"));
    CmdSheedDown = button(this, row, "CmdSheedDown", QStringLiteral("ｼｰﾄﾞ"), QStringLiteral("「シード」のみを設定"));
    CmdDownAll = button(
        this, row, "CmdDownAll", QStringLiteral("全↓"), QStringLiteral("全ドロップ(一覧の上から順番に表に落とします)"));
    CmdAllUp = button(this, row, "CmdAllUp", QStringLiteral("全↑"), QStringLiteral("一覧に全て戻す"));
    CmdUndo = button(this, row, "CmdUndo", QStringLiteral("戻す"), L.CmdUndoTip);
    row->addStretch();
    top->addLayout(row);

    NameGrid = GridView_New(this, QStringLiteral("NameGrid"));
    // The view never edits by itself; editing goes through L and the editor Text2.
    NameGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    NameGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    NameGrid->setTabKeyNavigation(false);
    NameGrid->verticalHeader()->setDefaultSectionSize(px(RosterRowHeight));
    NameGrid->horizontalHeader()->setSectionsClickable(true);
    GridView_Model(NameGrid)->SetAlignment(RcNo, Qt::AlignCenter);
    top->addWidget(NameGrid, 1);
    Text2 = GridView_NewEditor(NameGrid);
    // Text3 is only 1 px square, so it can take focus without being seen.
    Text3 = new QLineEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setFixedSize(1, 1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFixedHeight(px(855));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(Label1);

    buildListMenus();

    // The filters catch presses on the cells, releases on the headings, and key presses in the
    // grid and in the editor.
    NameGrid->installEventFilter(this);
    NameGrid->viewport()->installEventFilter(this);
    NameGrid->horizontalHeader()->viewport()->installEventFilter(this);
    Text2->installEventFilter(this);
    // View rows are grid rows minus one, since grid row 0 is shown as the header. During Sync the
    // change came from Sync itself and is skipped.
    connect(NameGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& cur, const QModelIndex&) {
            if (syncing_ || !cur.isValid()) return;
            L.SetCurrentCell(cur.row() + 1, cur.column());
            Sync();
        });
    connect(NameGrid->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int c) {
        // A header press reaches L as a left press on row 0, the heading row.
        L.NameGrid_MouseDown(MouseLeft, 0, 0, c);
        Sync();
    });
    connect(NameGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (syncing_) return;
        // The editor's text is stored before L handles the scroll, since the editor may be moved
        // or closed.
        L.EditText = Text2->text();
        L.NameGrid_Scroll();
        Sync();
    });
    connect(NameGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        // Widths are stored in twips (100 px becomes 1500). Column 0, columns from RosterCols on,
        // and resizes made by Sync are not stored.
        if (!syncing_ && c >= 1 && c < RosterCols) L.NameGrid.ColWidth[size_t(c)] = Integer(w * Twips);
    });
    // textEdited fires only for the user's typing, so Sync's own setText does not reach
    // L.EditText.
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString& t) { L.EditText = t; });
    connect(CmdSheedDown, &QToolButton::clicked, this, [this] { CmdSheedDown_Click(); });
    connect(CmdDownAll, &QToolButton::clicked, this, [this] { CmdDownAll_Click(); });
    connect(CmdUndo, &QToolButton::clicked, this, [this] { CmdUndo_Click(); });
    connect(CmdSheed, &QAction::triggered, this, [this] { CmdSheed_Click(); });
    connect(CmdSyozoku, &QAction::triggered, this, [this] { CmdSyozoku_Click(); });
    // Commands with no window-side step go through Run.
    connect(CmdDel, &QToolButton::clicked, this, [this] { Run(&PlayerList::CmdDel_Click); });
    connect(CmdAllUp, &QToolButton::clicked, this, [this] { Run(&PlayerList::CmdAllUp_Click); });
    connect(CmdSort, &QToolButton::clicked, this, [this] { CmdSort_Click(); });
    connect(CmdSortSd, &QToolButton::clicked, this, [this] { CmdSortSd_Click(); });
    connect(エラーログ, &QAction::triggered, this, [this] { L.エラーログ_Click(); });
    connect(CmdImport, &QToolButton::clicked, this, [this] { CmdImport_Click(); });
    connect(DataSave, &QAction::triggered, this, [this] { DataSave_Click(); });
}

void Form7::Form_Load()
{
    // The waiting text and the disabled window show before a long command runs on.
    L.DoEvents = [this] {
        Label1->setText(L.Label1);
        setEnabled(L.Enabled);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    L.MainToFront = [this] {
        if (QWidget* p = parentWidget()) {
            p->raise();
            p->activateWindow();
        }
    };
    // The error log, modal over the list, shows the list as it now stands.
    L.ShowErrLog = [this] {
        // Sync runs first so the window behind the log shows the current grid.
        Sync();
        Form10 log(L.ErrLogText, this);
        log.exec();
    };
    // The call-backs are installed before L.Form_Load, which may already use them.
    L.Form_Load();
    Sync();
}

void Form7::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    L.Form_Activate();
}

void Form7::Sync()
{
    syncing_ = true;
    const FlexGrid& g = L.NameGrid;
    // The seed entry window holds list rows by number while it is open.
    setEnabled(L.Enabled && !(Shell.ListRowsHeld && Shell.ListRowsHeld()));
    // The override cursor is set and restored only when L.Busy changes, so each set is paired with
    // exactly one restore.
    if (L.Busy != waitCursor_) {
        if (L.Busy) QApplication::setOverrideCursor(Qt::WaitCursor);
        else QApplication::restoreOverrideCursor();
        waitCursor_ = L.Busy;
    }
    syncHeadings();
    GridView_Model(NameGrid)->Show(g.Cells);
    for (int c = 0; c < g.Cols() && c < RosterCols; ++c) GridView_SetWidth(NameGrid, c, g.ColWidth[size_t(c)]);
    // Columns grow to the names and affiliations the rows hold whenever rows
    // come or go; a column the user narrows stays so until then.
    if (g.Rows() != fittedRows_) {
        fittedRows_ = g.Rows();
        // Fitting is capped at 240 px. A stored width is raised to the fitted width only when the
        // fitted one is wider, so columns never shrink here.
        Grid_FitColumns(NameGrid, px(FittedColumnMax));
        for (int c = 1; c < g.Cols() && c < RosterCols; ++c)
            if (!NameGrid->isColumnHidden(c) && px(g.ColWidth[size_t(c)]) < NameGrid->columnWidth(c))
                L.NameGrid.ColWidth[size_t(c)] = Integer(NameGrid->columnWidth(c) * Twips);
    }
    // Grid row 0 (the heading) maps to no current cell in the view.
    NameGrid->setCurrentIndex(g.Row >= 1 ? NameGrid->model()->index(g.Row - 1, g.Col) : QModelIndex());
    Label1->setText(L.Label1);
    CmdUndo->setEnabled(L.CmdUndoEnabled);
    CmdUndo->setToolTip(L.CmdUndoTip);
    CmdSyozoku->setEnabled(L.CmdSyozokuEnabled);
    CmdSheed->setEnabled(L.CmdSheedEnabled);
    エラーログ->setEnabled(L.エラーログEnabled);
    // The editor is placed last, after the current cell it sits over has been set.
    syncEditor();
    syncing_ = false;
}

void Form7::syncEditor()
{
    GridView_PlaceEditor(NameGrid, Text2, L.EditOpen, L.NameGrid.Row, L.NameGrid.Col, L.EditText, L.EditCaret);
}

void Form7::gridMouseDown(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const int r = NameGrid->rowAt(p.y()), c = NameGrid->columnAt(p.x());
    // A press outside any cell is swallowed without reaching L.
    if (r < 0 || c < 0) return;
    L.EditText = Text2->text();
    const int button = Input_Button(e->button());
    // With 編集 > Altドラッグ checked a plain left press counts as Alt alone.
    const int shift = AltDrag_Shift(d_, button, Input_Shift(e->modifiers()));
    const GridPress what = L.NameGrid_MouseDown(button, shift, r + 1, c);
    Sync();
    // A left press on a No cell feeds the affiliation entry window.
    if (what == GridPress::Nothing && button == MouseLeft && c == RcNo)
        if (Form3* f = affiliationWindow()) f->NoCell_Pressed(L.NameGrid.Text(r + 1, RcNo));
    // A list row pressed with Alt goes to the page's name boxes.
    if (what == GridPress::Drag) DragMime_Start(NameGrid, DragSource::NameGrid);
    if (what == GridPress::RowMenu) rowMenuPopup(e->globalPosition().toPoint());
}

// Tab moves focus out through Text3_GotFocus. F2, Backspace, Space and Enter go to L as key codes.
bool Form7::gridKey(QKeyEvent* e)
{
    const int code = GridKey_Code(e);
    if (code == GkTab) {
        L.Text3_GotFocus();
        Sync();
        return true;
    }
    if (code == GkF2) {
        L.NameGrid_KeyDown(GkF2);
        Sync();
        return true;
    }
    if (code == GkBack || code == GkSpace || code == GkEnter) {
        L.NameGrid_KeyPress(code);
        Sync();
        return true;
    }
    const QString t = e->text();
    // A printable character typed without Ctrl or Alt goes to L as its code and its text. Keys not
    // handled here, such as arrows, return false so the view moves its current cell itself.
    if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        L.NameGrid_KeyPress(int(t.at(0).unicode()), t);
        Sync();
        return true;
    }
    return false;   // the grid moves its current cell itself
}

bool Form7::editorKey(QKeyEvent* e)
{
    const int code = GridKey_Code(e);
    // Only Esc, Enter, Tab, Up and Down are taken from the editor. Any other key edits the text as
    // usual.
    if (code != GkEsc && code != GkEnter && code != GkTab && code != GkUp && code != GkDown) return false;
    L.EditText = Text2->text();
    L.Grid_EditKey(code);
    // Focus returns to the grid after L handles the key, so the next key press reaches gridKey.
    NameGrid->setFocus();
    Sync();
    return true;
}

bool Form7::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == NameGrid->viewport() && e->type() == QEvent::MouseButtonPress) {
        gridMouseDown(static_cast<QMouseEvent*>(e));
        // The press is consumed, so the view never moves its own selection; Sync sets the current
        // cell from L.
        return true;
    }
    if (watched == NameGrid->horizontalHeader()->viewport() && e->type() == QEvent::MouseButtonRelease) {
        headingRelease(static_cast<QMouseEvent*>(e));
        // Returning false lets the header finish its own handling of the release.
        return false;
    }
    if (watched == NameGrid && e->type() == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(e));
    if (watched == Text2 && e->type() == QEvent::KeyPress) return editorKey(static_cast<QKeyEvent*>(e));
    if (watched == Text2 && e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Accepting the shortcut override for Esc and Tab delivers them to the editor as key
        // presses, where editorKey handles them.
        if (GridKey_Code(k) == GkEsc || GridKey_Code(k) == GkTab) {
            e->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void Form7::mousePressEvent(QMouseEvent* e)
{
    L.Form_Click();
    Sync();
    QDialog::mousePressEvent(e);
}

bool Form7::Form_Unload()
{
    if (FormR_) FormR_->close();   // the import window keeps its settings first
    L.EditText = Text2->text();
    // Widths of visible columns are read from the view; hidden columns keep their stored widths.
    for (int c = 1; c < RosterCols && c < NameGrid->model()->columnCount(); ++c)
        if (!NameGrid->isColumnHidden(c)) L.NameGrid.ColWidth[size_t(c)] = Integer(NameGrid->columnWidth(c) * Twips);
    L.Form_Unload();
    // The call-backs capture this window, and L outlives it, so they are cleared.
    L.DoEvents = nullptr;
    L.MainToFront = nullptr;
    L.ShowErrLog = nullptr;
    if (QWidget* p = parentWidget()) {
        p->raise();
        p->activateWindow();
    }
    // Always true: the window never refuses to close.
    return true;
}

void Form7::CmdSheedDown_Click()
{
    L.EditText = Text2->text();
    L.CmdSheedDown_Click();
    Sync();
}

void Form7::CmdDownAll_Click()
{
    L.EditText = Text2->text();
    L.CmdDownAll_Click();
    Sync();
}

void Form7::CmdSort_Click()
{
    L.EditText = Text2->text();
    L.CmdSort_Click();
    Sync();
}

void Form7::CmdSortSd_Click()
{
    L.EditText = Text2->text();
    L.CmdSortSd_Click();
    Sync();
}

void Form7::CmdImport_Click()
{
    L.EditText = Text2->text();
    // A pending cell edit is saved into the grid before the import window reads or changes the
    // list.
    L.CellSave();
    Sync();
    // The import window is built once and deletes itself on close. FormR_ is a QPointer, so it
    // becomes null on close and the next click builds a new window.
    if (!FormR_) {
        FormR_ = new FormR(d_, L, this);
        FormR_->setAttribute(Qt::WA_DeleteOnClose);
        FormR_->AfterImport = [this] {
            Sync();
            show();
            raise();
        };
    }
    FormR_->CmdOpen_Click();
    Sync();
}

void Form7::DataSave_Click()
{
    L.EditText = Text2->text();
    L.DataSave_Click();
    Sync();
}

void Form7::CmdUndo_Click()
{
    L.CmdUndo_Click();
    Sync();
}
