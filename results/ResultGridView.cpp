/*
 * Builds the result window's grid view and copies a GridEditState onto it. ResultGrid_MakeView
 * creates the view, its model and the hidden editor once. ResultGrid_Sync then pushes alignments,
 * heading colours, texts, column widths and the current cell, in that order, and ends by placing
 * the editor. ResultGrid_PlaceEditor can also be called alone when only the editor changed.
 */
#include "results/ResultGridView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

QTableView* ResultGrid_MakeView(QWidget* parent, GridModel*& model, QLineEdit*& editor)
{
    QTableView* view = GridView_New(parent, QStringLiteral("MSFlexGrid1"));
    model = GridView_Model(view);
    model->SetResetOnShape(true);
    // Cells are edited only through the separate editor Text2, so the view's own editors stay off.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setTabKeyNavigation(false);
    view->verticalHeader()->setDefaultSectionSize(GridView_Px(ResultRowHeight));
    // Lets GridView_SetWidth give columns very small widths without the header raising them to its
    // default minimum.
    view->horizontalHeader()->setMinimumSectionSize(1);
    editor = GridView_NewEditor(view);
    return view;
}

void ResultGrid_Sync(QTableView* view, GridModel* model, QLineEdit* editor, const GridEditState& s)
{
    const ResultGridCells& g = s.Grid;
    for (int c = 0; c < g.Cols(); ++c) {
        // A column past the end of Centred, HeadColor or ColWidth is left-aligned, gets heading
        // colour -1 and width 0.
        const bool centred = size_t(c) < g.Centred.size() && g.Centred[size_t(c)];
        model->SetAlignment(c, Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
        model->SetHeadColor(c, size_t(c) < g.HeadColor.size() ? g.HeadColor[size_t(c)] : Long(-1));
    }
    model->Show(g.Cells);
    for (int c = 0; c < g.Cols(); ++c)
        GridView_SetWidth(view, c, size_t(c) < g.ColWidth.size() ? g.ColWidth[size_t(c)] : 0);
    // Grid row 0 holds the headings, so the model row is one lower: grid row 3 becomes model row
    // 2. Row 0 or a row past the end leaves the view's current index as it was.
    if (g.Row >= 1 && g.Row < g.Rows()) view->setCurrentIndex(model->index(g.Row - 1, g.Col));
    ResultGrid_PlaceEditor(view, editor, s);
}

void ResultGrid_PlaceEditor(QTableView* view, QLineEdit* editor, const GridEditState& s)
{
    GridView_PlaceEditor(view, editor, s.EditOpen, s.Grid.Row, s.Grid.Col, s.EditText, s.EditCaret);
}
