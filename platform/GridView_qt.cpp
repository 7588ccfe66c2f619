/*
 * Puts a StringGrid on screen through a QTableView. GridModel keeps a copy of the grid, serves the
 * rows below the heading row as model rows and row 0 as the horizontal header, and writes the
 * view's edits back into that copy. Each column's alignment, heading colour and editability sit in
 * vectors that grow on demand and are read on every data request. A QLineEdit laid over a cell is
 * the cell editor, and an event filter records its open input-method composition so that
 * GridEditor_Text can commit it before the text is read.
 */
#include "platform/GridView_qt.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

// Stores value at index i and first grows the vector with standard, so a setter may name any
// column. On an empty vector, setAt(v, 3, x, s) gives {s, s, s, x}. A negative index is ignored.
template <typename T> void setAt(std::vector<T>& v, int i, T value, T standard)
{
    if (i < 0) return;
    if (size_t(i) >= v.size()) v.resize(size_t(i) + 1, standard);
    v[size_t(i)] = value;
}

template <typename T> T at(const std::vector<T>& v, int i, T standard)
{
    return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : standard;
}

// The low byte is red, the next byte green and the third blue, so 0x00FF8000 gives red 0x00, green
// 0x80 and blue 0xFF.
QColor colorOf(Long bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}   // namespace

void GridModel::Show(const StringGrid& g)
{
    // The heading row is not a model row, so a 5-row grid with headings gives 4 model rows. A grid
    // with no rows gives 0, not -1.
    const int rows = std::max(0, g.Rows - first()), cols = g.Cols;
    // A full reset drops the view's current cell, selection and scroll position. It happens once
    // after Reset, or on any shape change while SetResetOnShape is on.
    if (reset_ || (resetOnShape_ && (rows != rows_ || cols != cols_))) {
        reset_ = false;
        beginResetModel();
        cells_ = g;
        rows_ = rows;
        cols_ = cols;
        endResetModel();
        return;
    }
    // Every cell reads the new texts (a cell outside them reads as "") while
    // the columns, then the rows, are cut or added at the end.
    cells_ = g;
    if (cols < cols_) {
        beginRemoveColumns(QModelIndex(), cols, cols_ - 1);
        cols_ = cols;
        endRemoveColumns();
    } else if (cols > cols_) {
        beginInsertColumns(QModelIndex(), cols_, cols - 1);
        cols_ = cols;
        endInsertColumns();
    }
    if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    } else if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    }
    // Any text may have changed, so the whole block is reported. The headers are reported too,
    // because they are row 0 of the same cells. With no rows or columns there is no valid index to
    // report.
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

void GridModel::SetAlignment(int col, Qt::Alignment a)
{
    setAt(align_, col, a, Qt::Alignment());
}

void GridModel::SetHeadColor(int col, Long bgr)
{
    setAt(headColor_, col, bgr, Long(-1));
}

void GridModel::SetEditable(int col, bool on)
{
    setAt(editable_, col, on, false);
}

void GridModel::SetFixedCells(int rows, int cols, Long bgr)
{
    fixedRows_ = rows;
    fixedCols_ = cols;
    fixedColor_ = bgr;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    // Model row 0 is grid row 1 when there is a heading row, so first() is added before the cell
    // is read.
    if (role == Qt::DisplayRole || role == Qt::EditRole) return cells_.Get(index.row() + first(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment a = at(align_, index.column(), Qt::Alignment());
        if (a) return int(a);
    }
    if (role == Qt::BackgroundRole && fixedColor_ >= 0 && (index.row() < fixedRows_ || index.column() < fixedCols_))
        return colorOf(fixedColor_);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !headingRow_)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) return cells_.Get(0, section);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role == Qt::BackgroundRole) {
        const Long bgr = at(headColor_, section, Long(-1));
        if (bgr >= 0) return colorOf(bgr);
    }
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && at(editable_, index.column(), false)) f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The editable check is repeated here, so a write to a read-only column fails whoever calls.
    // The value goes into cells_ at its grid row, where Cells() returns it.
    if (!index.isValid() || role != Qt::EditRole || !at(editable_, index.column(), false)) return false;
    cells_.Set(index.row() + first(), index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}

int GridView_Px(double twips)
{
    // Rounds to the nearest pixel for widths of zero or more: 1440 twips gives 96 pixels, and 22
    // twips (1.47) gives 1.
    return int(twips / 15.0 + 0.5);
}

QTableView* GridView_New(QWidget* parent, const QString& name)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(new GridModel(view));
    view->verticalHeader()->hide();
    return view;
}

GridModel* GridView_Model(const QTableView* view)
{
    return static_cast<GridModel*>(view->model());
}

void GridView_SetWidth(QTableView* view, int col, double twips)
{
    // A width of 0 or less only hides the column and keeps its stored width. The width is set only
    // when the rounded pixels differ, so repeating the same width changes nothing.
    view->setColumnHidden(col, twips <= 0);
    if (twips > 0 && view->columnWidth(col) != GridView_Px(twips)) view->setColumnWidth(col, GridView_Px(twips));
}

namespace {

// The composition the input method shows in a cell editor, kept as the
// editor's property while it is open.
constexpr const char* OpenComposition = "qxComposition";

class CompositionWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Each InputMethod event carries the current preedit, and a commit carries an empty one,
        // so the property is empty only while no composition is open. Returning false lets the
        // editor still handle the event.
        if (e->type() == QEvent::InputMethod)
            watched->setProperty(OpenComposition, static_cast<QInputMethodEvent*>(e)->preeditString());
        return false;
    }
};

}   // namespace

QLineEdit* GridView_NewEditor(QTableView* view)
{
    auto* editor = new QLineEdit(view->viewport());
    editor->setObjectName(QStringLiteral("Text2"));
    editor->setFrame(false);
    editor->installEventFilter(new CompositionWatch(editor));
    editor->hide();
    return editor;
}

QString GridEditor_Text(QLineEdit* editor)
{
    // Only a focused editor is asked to commit, since the input method works on the focus object.
    // A commit's empty preedit clears the property through the watch, and the block below is then
    // skipped.
    if (editor->hasFocus() && !editor->property(OpenComposition).toString().isEmpty())
        QGuiApplication::inputMethod()->commit();
    const QString open = editor->property(OpenComposition).toString();
    if (!open.isEmpty()) {
        // The input method committed nothing (or had lost the editor): the
        // characters it showed are what the user typed.
        QInputMethodEvent e;
        e.setCommitString(open);
        // The built event goes through the editor's normal input handling and inserts the shown
        // characters at the caret. The property and the input method are then cleared, so the same
        // composition is not inserted a second time.
        QCoreApplication::sendEvent(editor, &e);
        editor->setProperty(OpenComposition, QString());
        QGuiApplication::inputMethod()->reset();
    }
    return editor->text();
}

void GridView_PlaceEditor(
    QTableView* view, QLineEdit* editor, bool open, int row, int col, const QString& text, int caret)
{
    if (!open) {
        if (editor->isVisible() && editor->hasFocus()) view->setFocus();
        if (!editor->property(OpenComposition).toString().isEmpty()) {
            // An edit closed without its text (Esc) drops the composition too.
            editor->setProperty(OpenComposition, QString());
            QGuiApplication::inputMethod()->reset();
        }
        editor->hide();
        return;
    }
    QRect cell;
    if (row >= 1) {
        cell = view->visualRect(view->model()->index(row - 1, col));
    } else {
        // The heading cell: over the top of the viewport.
        const QHeaderView* h = view->horizontalHeader();
        // sectionViewportPosition follows horizontal scrolling, so the editor stays over the
        // heading column even after the view has scrolled.
        cell = QRect(h->sectionViewportPosition(col), 0, h->sectionSize(col), h->height());
    }
    editor->setGeometry(cell);
    if (editor->text() != text) editor->setText(text);
    editor->setCursorPosition(caret);
    editor->show();
    editor->setFocus();
}

bool GridView_CellAt(const QTableView* view, const QPoint& p, int& row, int& col)
{
    // rowAt and columnAt give -1 off the cells, and then neither output is touched. Otherwise one
    // is added to the row so that it counts the heading row, as the grid logic does.
    const int r = view->rowAt(p.y()), c = view->columnAt(p.x());
    if (r < 0 || c < 0) return false;
    row = r + 1;
    col = c;
    return true;
}

int GridKey_Code(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: return GkEsc;
    case Qt::Key_Return:
    case Qt::Key_Enter: return GkEnter;
    case Qt::Key_Tab: return GkTab;
    case Qt::Key_Up: return GkUp;
    case Qt::Key_Down: return GkDown;
    case Qt::Key_Backspace: return GkBack;
    case Qt::Key_Space: return GkSpace;
    case Qt::Key_F2: return GkF2;
    default: return -1;
    }
}

int GridKey_EditorMove(const QKeyEvent* e)
{
    const int code = GridKey_Code(e);
    return code == GkEsc || code == GkEnter || code == GkTab || code == GkUp || code == GkDown ? code : 0;
}

bool GridKey_Claimed(const QKeyEvent* e)
{
    const int code = GridKey_Code(e);
    return code == GkEsc || code == GkTab || code == GkEnter;
}

int GridKey_Char(const QKeyEvent* e, QString& typed)
{
    typed.clear();
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return GridKey_None;
    const int code = GridKey_Code(e);
    if (code == GkEsc) return GridKey_None;   // the view passes it on to the window
    if (code == GkBack || code == GkSpace || code == GkEnter) return code;
    const QString t = e->text();
    // Keys with no printable text, such as the arrows, Tab, F2 and Delete, give GridKey_None.
    if (t.isEmpty() || !t.at(0).isPrint()) return GridKey_None;
    typed = t;
    const char16_t c = t.at(0).unicode();
    // Space was handled above, so the ASCII range here is 33 to 127: 'a' gives 97, while 'あ' gives
    // -1 with typed holding it.
    return c > 32 && c < 128 ? int(c) : -1;   // other characters count as double-byte
}
