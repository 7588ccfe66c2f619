/*
 * Joins the grid state to Qt. ResultGridModel reads the cells by reference and shifts rows by one,
 * so grid row 0 becomes the horizontal header. GridView_Make builds the view with its editor as a
 * child of the viewport, and GridView_Sync pushes the state onto both after each change. The model
 * keeps no copy, which is why Sync calls Reset or Changed before the view repaints. The GridKey_
 * functions turn key events into the codes the grid logic takes.
 */
#include "results/GridView.h"

#include "results/ResultEdit.h"

#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

QColor colorOf(Long bgr)
{
    // The value holds red in its low byte and blue in bits 16 to 23, so 0x0000FF gives pure red.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

int ResultGridModel::rowCount(const QModelIndex& parent) const
{
    // A grid of 5 rows gives 4 model rows; a grid with no rows gives 0, not -1.
    return parent.isValid() ? 0 : std::max(0, g_.Rows() - 1);
}

int ResultGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : g_.Cols();
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int c = index.column();
    if (role == Qt::DisplayRole) return g_.Text(index.row() + 1, c);
    if (role == Qt::TextAlignmentRole) {
        // Columns beyond the Centred list are aligned to the left.
        const bool centred = size_t(c) < g_.Centred.size() && g_.Centred[size_t(c)];
        return int(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    return {};
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return g_.Text(0, section);
    // Headings without a colour entry keep the default background.
    if (role == Qt::BackgroundRole && size_t(section) < g_.HeadColor.size())
        return colorOf(g_.HeadColor[size_t(section)]);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

void ResultGridModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void ResultGridModel::Changed()
{
    // The whole table is announced as changed; an empty table skips this, as index(-1, -1) would
    // be invalid.
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

int GridView_Px(double twips)
{
    return int(twips / 15.0 + 0.5);
}

QTableView* GridView_Make(QWidget* parent, GridEditState& s, ResultGridModel*& model, QLineEdit*& editor)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QStringLiteral("MSFlexGrid1"));
    model = new ResultGridModel(s.Grid, view);
    view->setModel(model);
    // The view never opens its own editor; all editing goes through Text2 laid over the cell.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes to the grid logic as RkTab instead of moving between cells.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(GridView_Px(ResultRowHeight));
    view->horizontalHeader()->setMinimumSectionSize(1);
    // As a child of the viewport, the editor shares the coordinates of visualRect and is clipped
    // with the cells.
    editor = new QLineEdit(view->viewport());
    editor->setObjectName(QStringLiteral("Text2"));
    editor->setFrame(false);
    editor->hide();
    return view;
}

void GridView_Sync(QTableView* view, ResultGridModel* model, QLineEdit* editor, const GridEditState& s)
{
    const ResultGridCells& g = s.Grid;
    // A change of shape needs a reset. For example, a grid grown from 5 to 6 rows gives a model
    // count of 4 against 5.
    if (model->rowCount() != g.Rows() - 1 || model->columnCount() != g.Cols()) model->Reset();
    else model->Changed();
    for (int c = 0; c < g.Cols(); ++c) {
        const Single w = size_t(c) < g.ColWidth.size() ? g.ColWidth[size_t(c)] : 0;
        // Widths missing from ColWidth count as 0 and hide the column; a width is set only when it
        // differs, so the view is not relaid for nothing.
        view->setColumnHidden(c, w <= 0);
        if (w > 0 && view->columnWidth(c) != GridView_Px(w)) view->setColumnWidth(c, GridView_Px(w));
    }
    // Grid row 0 is the headings and has no model row, so the current index is then left alone.
    if (g.Row >= 1 && g.Row < g.Rows()) view->setCurrentIndex(model->index(g.Row - 1, g.Col));
    GridView_PlaceEditor(view, model, editor, s);
}

void GridView_PlaceEditor(QTableView* view, ResultGridModel* model, QLineEdit* editor, const GridEditState& s)
{
    if (!s.EditOpen) {
        // Focus goes back to the grid only when the editor held it, so hiding it does not leave
        // focus on a hidden widget.
        if (editor->isVisible() && editor->hasFocus()) view->setFocus();
        editor->hide();
        return;
    }
    // The caret is placed after the text, because setText moves it to the end.
    editor->setGeometry(view->visualRect(model->index(s.Grid.Row - 1, s.Grid.Col)));
    if (editor->text() != s.EditText) editor->setText(s.EditText);
    editor->setCursorPosition(s.EditCaret);
    editor->show();
    editor->setFocus();
}

bool GridView_CellAt(const QTableView* view, const QPoint& p, int& row, int& col)
{
    const int r = view->rowAt(p.y()), c = view->columnAt(p.x());
    if (r < 0 || c < 0) return false;
    // rowAt and columnAt give -1 off the cells; the row is shifted back to count the headings row.
    row = r + 1;
    col = c;
    return true;
}

int GridKey_Code(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: return RkEsc;
    case Qt::Key_Return:
    case Qt::Key_Enter: return RkEnter;
    case Qt::Key_Tab: return RkTab;
    case Qt::Key_Up: return RkUp;
    case Qt::Key_Down: return RkDown;
    // Backspace yields 8, its ASCII code.
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return RkSpace;
    case Qt::Key_F2: return RkF2;
    default: return -1;
    }
}

int GridKey_EditorMove(const QKeyEvent* e)
{
    const int code = GridKey_Code(e);
    return code == RkEsc || code == RkEnter || code == RkTab || code == RkUp || code == RkDown ? code : 0;
}

bool GridKey_Claimed(const QKeyEvent* e)
{
    const int code = GridKey_Code(e);
    return code == RkEsc || code == RkTab || code == RkEnter;
}

int GridKey_Char(const QKeyEvent* e, QString& typed)
{
    typed.clear();
    // Ctrl and Alt chords are left to the view and the window's shortcuts, with typed left empty.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return GridKey_None;
    const int code = GridKey_Code(e);
    // These keys return their code with typed left empty.
    if (code == 8 || code == RkSpace || code == RkEnter || code == RkEsc) return code;
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint()) return GridKey_None;
    typed = t;
    const char16_t c = t.at(0).unicode();
    // For example, 'a' gives 97 and an accented letter gives -1, with typed holding it; a space
    // never gets here.
    return c > 32 && c < 128 ? int(c) : -1;   // other characters count as double-byte
}
