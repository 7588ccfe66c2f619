/*
 * Shows the seed entry logic S as a window with two read-only tables for S's MSFlexGrid1 and
 * MSFlexGrid2, a button pair between them and the ｼｰﾄﾞ更新 button. Sync redraws both tables, the
 * status text and the enable states from S after each action. Mouse events on the two table
 * viewports and on the first table's heading go through the event filter and become S calls. Those
 * calls count grid rows from 1, since grid row 0 holds the headings. Form_Load calls the list's
 * CellSave, loads S from NameGrid and calls HoldList(true); Form_Unload calls HoldList(false) and
 * then Closed.
 */
#include "entries/dialogs/FormO.h"

#include "entries/list/PlayerList.h"
#include "platform/GridView_qt.h"
#include "platform/InputCodes_qt.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr double Twips = 15.0;
int px(double twips)
{
    return int(twips / Twips + 0.5);
}

QTableView* grid(QWidget* parent, const char* name)
{
    QTableView* t = GridView_New(parent, QString::fromUtf8(name));
    // There is no in-place editing; a click selects one whole row, and double-clicks are handled
    // by the filter instead.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setMinimumWidth(px(3500));
    return t;
}

}   // namespace

FormO::FormO(Document& d, PlayerList& list, QWidget* parent) : ClosingDialog(parent), S(d), L(list), d_(d)
{
    setObjectName(QStringLiteral("FormO"));
    setWindowTitle(QStringLiteral("ｼｰﾄﾞ入力"));
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    Label1 = new QLabel(
        QStringLiteral("■シードの設定は、各行をダブルクリック　　■見出しをクリックするとソートされます"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    head->addWidget(Label1, 1);
    CmdSheedUpdt = new QPushButton(QStringLiteral("シードﾞ更新"), this);
    CmdSheedUpdt->setObjectName(QStringLiteral("CmdSheedUpdt"));
    CmdSheedUpdt->setToolTip(QStringLiteral("「選手一覧」のｼｰﾄﾞを更新"));
    head->addWidget(CmdSheedUpdt);
    top->addLayout(head);

    auto* body = new QHBoxLayout;
    MSFlexGrid1 = grid(this, "MSFlexGrid1");
    MSFlexGrid2 = grid(this, "MSFlexGrid2");
    auto* mid = new QVBoxLayout;
    QStyle* st = style();
    CmdSheedSet = new QToolButton(this);
    CmdSheedSet->setObjectName(QStringLiteral("CmdSheedSet"));
    CmdSheedSet->setToolTip(QStringLiteral("ｼｰﾄﾞのみセット"));
    CmdSheedSet->setIcon(st->standardIcon(QStyle::SP_ArrowRight));
    CmdBack = new QToolButton(this);
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    CmdBack->setToolTip(QStringLiteral("全て戻す"));
    CmdBack->setIcon(st->standardIcon(QStyle::SP_ArrowLeft));
    for (QToolButton* b : {CmdSheedSet, CmdBack}) b->setFixedSize(px(500), px(500));
    mid->addStretch();
    mid->addWidget(CmdSheedSet);
    mid->addWidget(CmdBack);
    mid->addStretch();
    body->addWidget(MSFlexGrid1, 1);
    body->addLayout(mid);
    body->addWidget(MSFlexGrid2, 1);
    top->addLayout(body, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    top->addWidget(StatusBar1);
    resize(px(9000), px(6000));

    for (QTableView* t : {MSFlexGrid1, MSFlexGrid2}) {
        t->viewport()->installEventFilter(this);
        t->horizontalHeader()->viewport()->installEventFilter(this);
    }
    connect(CmdSheedSet, &QToolButton::clicked, this, [this] {
        S.CmdSheedSet_Click();
        Sync();
    });
    connect(CmdBack, &QToolButton::clicked, this, [this] {
        S.CmdBack_Click();
        Sync();
    });
    connect(CmdSheedUpdt, &QPushButton::clicked, this, [this] { CmdSheedUpdt_Click(); });
}

void FormO::Form_Load()
{
    L.CellSave();
    S.Form_Load(L.NameGrid);
    if (HoldList) HoldList(true);
    Sync();
}

void FormO::fill(QTableView* t, const FlexGrid& g, int rowHeight)
{
    // Repaints are held off while the model and widths are refilled, so the table draws once.
    t->setUpdatesEnabled(false);
    GridModel* m = GridView_Model(t);
    for (int c = 0; c < g.Cols(); ++c) {
        // Only the seed list's SlName column is left-aligned; every other cell is centred.
        const bool left = t == MSFlexGrid2 && c == SlName;
        m->SetAlignment(c, left ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignCenter));
    }
    m->Show(g.Cells);
    // ColWidth has RosterCols entries, so columns past 6 reuse column 6's width: column 8 reads
    // ColWidth[6].
    for (int c = 0; c < g.Cols(); ++c) GridView_SetWidth(t, c, g.ColWidth[size_t(std::min(c, RosterCols - 1))]);
    t->verticalHeader()->setDefaultSectionSize(px(rowHeight));
    t->setUpdatesEnabled(true);
}

void FormO::Sync()
{
    fill(MSFlexGrid1, S.MSFlexGrid1, PlayerGridRowHeight);
    fill(MSFlexGrid2, S.MSFlexGrid2, SeedListRowHeight);
    StatusBar1->showMessage(S.StatusText);
    CmdSheedUpdt->setEnabled(S.CmdSheedUpdtEnabled);
    setEnabled(S.Enabled);
}

void FormO::CmdSheedUpdt_Click()
{
    S.CmdSheedUpdt_Click(L.NameGrid);
    if (Updated) Updated();
    // After closing, the parent window is brought back to the front.
    close();
    if (QWidget* p = parentWidget()) {
        p->show();
        p->raise();
        p->activateWindow();
    }
}

bool FormO::gridMouse(QTableView* t, QEvent* e)
{
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint p = m->position().toPoint();
    // rowAt gives -1 below the last row, which becomes 0 and counts as no row; view row 0 is grid
    // row 1.
    const int row = t->rowAt(p.y()) + 1, col = t->columnAt(p.x());
    const bool onRow = row >= 1;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // A new press ends any double-click state, so its release is handled again.
        afterDouble_ = false;
        if (t == MSFlexGrid2 && onRow) {
            // Only seed-list presses can start a drag, and only when S accepts the button and row.
            dragging_ = S.MSFlexGrid2_MouseDown(Input_Button(m->button()), row);
            pressAt_ = p;
        }
        // Presses pass on so the view still selects the row.
        return false;
    case QEvent::MouseButtonDblClick:
        afterDouble_ = true;
        dragging_ = false;
        // A double-click off the rows is swallowed with no effect.
        if (!onRow) return true;
        if (t == MSFlexGrid1) S.MSFlexGrid1_DblClick(row);
        else S.MSFlexGrid2_DblClick(row);
        Sync();
        return true;
    case QEvent::MouseButtonRelease: {
        // The pointer must have moved at least the platform drag distance, in Manhattan length,
        // since the press; a shorter move drops nothing.
        const bool wasDrag = dragging_ && (p - pressAt_).manhattanLength() >= QApplication::startDragDistance();
        dragging_ = false;
        // The release that ends a double-click triggers no click or drop.
        if (afterDouble_) {
            afterDouble_ = false;
            return false;
        }
        if (t == MSFlexGrid2) {
            // The seed list's drag stays inside the grid: a release on
            // another data row, after the pointer moved the drag distance,
            // is the drop.
            if (wasDrag && onRow) {
                S.MSFlexGrid2_DragDrop(row);
                Sync();
            }
            return false;
        }
        // A click on a data cell of the player table goes to S with its grid row and column.
        if (onRow && col >= 0) {
            S.MSFlexGrid1_Click(row, col);
            Sync();
        }
        return false;
    }
    default: return false;
    }
}

bool FormO::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    const bool mouse =
        t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick;
    if (mouse) {
        if (watched == MSFlexGrid1->viewport()) return gridMouse(MSFlexGrid1, e);
        if (watched == MSFlexGrid2->viewport()) return gridMouse(MSFlexGrid2, e);
        if (watched == MSFlexGrid1->horizontalHeader()->viewport()) {
            // A heading click flips the column's direction and sorts; the
            // second half of a double-click is no further click.
            if (t == QEvent::MouseButtonDblClick) afterDouble_ = true;
            // Presses go on to the heading and double-clicks are swallowed; only a release sorts.
            if (t != QEvent::MouseButtonRelease) return t == QEvent::MouseButtonDblClick;
            if (afterDouble_) {
                afterDouble_ = false;
                return true;
            }
            const int c =
                MSFlexGrid1->horizontalHeader()->logicalIndexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
            // logicalIndexAt gives -1 past the last column, so such a release does nothing.
            if (c >= 0) {
                // Row 0 tells S the click was on a heading.
                S.MSFlexGrid1_Click(0, c);
                Sync();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool FormO::Form_Unload()
{
    // Undoes Form_Load's HoldList(true) before Closed is called.
    if (HoldList) HoldList(false);
    if (Closed) Closed();
    return true;
}
