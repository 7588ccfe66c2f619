// The result windows' grids on the screen: the grid state as a table model
// (rows 1.. of the grid are the model's rows 0.., row 0 gives the headings)
// under a QTableView, the cell editor laid over the current cell in the
// grid's viewport, and the key codes the grid logic takes.
#pragma once

#include "results/ResultGrid.h"

#include <QAbstractTableModel>

class QKeyEvent;
class QLineEdit;
class QPoint;
class QTableView;
class QWidget;

class ResultGridModel : public QAbstractTableModel {
public:
    explicit ResultGridModel(ResultGridCells& g, QObject* parent = nullptr) : QAbstractTableModel(parent), g_(g) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The grid changed shape, or only its texts.
    void Reset();
    void Changed();

private:
    ResultGridCells& g_;
};

// Twips to screen pixels of the windows (15 twips a pixel).
int GridView_Px(double twips);
// A grid over the editing state's cells, with its hidden editor Text2.
QTableView* GridView_Make(QWidget* parent, GridEditState& s, ResultGridModel*& model, QLineEdit*& editor);
// Copies shape, texts, column widths (0 hides a column) and the current cell
// onto the view, then shows the editor over the current cell or hides it.
void GridView_Sync(QTableView* view, ResultGridModel* model, QLineEdit* editor, const GridEditState& s);
// Shows the editor over the current cell with its text, or hides it.
void GridView_PlaceEditor(QTableView* view, ResultGridModel* model, QLineEdit* editor, const GridEditState& s);
// The grid cell (row counted with the headings, column) under a viewport point.
bool GridView_CellAt(const QTableView* view, const QPoint& p, int& row, int& col);
// The key codes of the grid logic (Esc, Enter, Tab, Up, Down, Backspace,
// space, F2); -1 for any other key.
int GridKey_Code(const QKeyEvent* e);
// The editor's keys that move on in the grid (Esc, Enter, Tab, Up, Down) as
// their code; 0 for any other key, which the text box takes.
int GridKey_EditorMove(const QKeyEvent* e);
// True for the keys the grid and its editor keep from the window's shortcuts
// (Esc, Tab, Enter).
bool GridKey_Claimed(const QKeyEvent* e);
// A key on the grid as the grid logic takes it: a typed character (typed
// holds it; -1 for a character outside ASCII), a control key 0..32, or
// GridKey_None for keys the view handles itself (arrows, keys with Ctrl or Alt).
constexpr int GridKey_None = -1000;
int GridKey_Char(const QKeyEvent* e, QString& typed);
