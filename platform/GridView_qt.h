// The windows' grids on the screen: a grid of texts held as data
// (StringGrid, row 0 the headings) shown by a table model under a
// QTableView, the cell editor laid over a cell of the view, and the key codes
// the grid logic takes. The windows keep their grid as data and copy it onto
// the model with GridModel::Show after every change.
#pragma once

#include "model/Records.h"
#include "model/StringGrid.h"
#include "platform/GridKeys.h"

#include <QAbstractTableModel>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QPoint;
class QTableView;
class QWidget;

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // With a heading row (the standard) row 0 of the cells gives the
    // headings and the rows below it are the model's rows 0..; without one
    // every row is a model row and the headings are empty.
    void SetHeadingRow(bool on) { headingRow_ = on; }
    // Copies the cells onto the model. Rows and columns are added or cut at
    // the end as the shape changed, so the current cell and the selection
    // stay where they still exist; every text is taken anew.
    void Show(const StringGrid& g);
    // The next Show builds the view anew (current cell, selection and scroll
    // position too); with SetResetOnShape every Show that changes the shape does.
    void Reset() { reset_ = true; }
    void SetResetOnShape(bool on) { resetOnShape_ = on; }
    // The cells as shown, with the edits the view wrote into them.
    const StringGrid& Cells() const { return cells_; }
    // A column's look, taken by the next Show: the alignment of its texts
    // (none: the view's own), its heading colour (0x00BBGGRR; -1 none) and
    // whether the view may edit its cells.
    void SetAlignment(int col, Qt::Alignment a);
    void SetHeadColor(int col, Long bgr);
    void SetEditable(int col, bool on);
    // The first rows and columns of the model drawn as the grid's fixed
    // cells, on the colour bgr (0x00BBGGRR).
    void SetFixedCells(int rows, int cols, Long bgr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    int first() const { return headingRow_ ? 1 : 0; }
    StringGrid cells_;
    int rows_ = 0, cols_ = 0;   // the shape the view knows
    bool headingRow_ = true;
    bool reset_ = false;
    bool resetOnShape_ = false;
    std::vector<Qt::Alignment> align_;
    std::vector<Long> headColor_;
    std::vector<bool> editable_;
    int fixedRows_ = 0, fixedCols_ = 0;
    Long fixedColor_ = -1;
};

// Twips to screen pixels of the windows (15 twips a pixel).
int GridView_Px(double twips);
// A table view named name over a new GridModel (the view owns it), without
// the row headings.
QTableView* GridView_New(QWidget* parent, const QString& name);
// The model of a view GridView_New made.
GridModel* GridView_Model(const QTableView* view);
// A column's width in twips; 0 or less hides the column.
void GridView_SetWidth(QTableView* view, int col, double twips);
// The hidden cell editor Text2 over the view's cells. It follows the input
// method's composition, so that GridEditor_Text can keep it.
QLineEdit* GridView_NewEditor(QTableView* view);
// The editor's text as the user sees it: a composition of the input method
// still open (characters typed but not yet confirmed, as when a cell or a
// button is clicked straight after typing) is committed into the editor
// first, by the input method or, where it commits nothing, as it shows.
QString GridEditor_Text(QLineEdit* editor);
// Shows the editor over the cell (row counted with the heading row; row 0 is
// the heading cell) with its text and caret, or hides it (the view takes
// the focus back from it).
void GridView_PlaceEditor(
    QTableView* view, QLineEdit* editor, bool open, int row, int col, const QString& text, int caret);
// The grid cell (row counted with the heading row, column) under a viewport point.
bool GridView_CellAt(const QTableView* view, const QPoint& p, int& row, int& col);

// The grid logic's code of Esc, Enter, Tab, Up, Down, Backspace, space and
// F2; -1 for any other key.
int GridKey_Code(const QKeyEvent* e);
// The editor's keys that move on in the grid (Esc, Enter, Tab, Up, Down) as
// their code; 0 for any other key, which the text box takes.
int GridKey_EditorMove(const QKeyEvent* e);
// True for the keys the grid and its editor keep from the window's shortcuts
// (Esc, Tab, Enter).
bool GridKey_Claimed(const QKeyEvent* e);
// A key on the grid as the grid logic takes it: a typed character (typed
// holds it; -1 for a character outside ASCII), a control key 0..32, or
// GridKey_None for keys the view handles itself (arrows, keys with Ctrl or
// Alt). Esc is GridKey_None too: it never opens the cell editor, and the view
// hands it on to the window, which closes through its closing steps (Esc
// with the editor open is the editor's key, GridKey_EditorMove).
constexpr int GridKey_None = -1000;
int GridKey_Char(const QKeyEvent* e, QString& typed);
