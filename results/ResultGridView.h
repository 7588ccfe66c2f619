// The result windows' grids on the platform grid (platform/GridView_qt.h):
// the grid state's cells, column widths, centred columns, heading colours
// and current cell copied onto the view, and the cell editor Text2 over it.
#pragma once

#include "platform/GridView_qt.h"
#include "results/ResultGrid.h"

// A grid named MSFlexGrid1 for the editing state's cells, with its hidden editor Text2.
QTableView* ResultGrid_MakeView(QWidget* parent, GridModel*& model, QLineEdit*& editor);
// Copies shape, texts, look, column widths (0 hides a column) and the current
// cell onto the view, then shows the editor over the current cell or hides it.
void ResultGrid_Sync(QTableView* view, GridModel* model, QLineEdit* editor, const GridEditState& s);
// Shows the editor over the current cell with its text, or hides it.
void ResultGrid_PlaceEditor(QTableView* view, QLineEdit* editor, const GridEditState& s);
