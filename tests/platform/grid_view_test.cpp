// The platform grid: a grid held as data shown through the table model
// (shape changes keep the current cell, edits reach only editable columns)
// and the one mapping of mouse buttons and modifier keys.
#include "platform/GridView_qt.h"
#include "platform/InputCodes_qt.h"

#include <QTableView>
#include <gtest/gtest.h>

namespace {

StringGrid grid(int rows, int cols)
{
    StringGrid g;
    g.Resize(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.Set(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
    return g;
}

QString text(const QTableView& v, int r, int c)
{
    return v.model()->index(r, c).data().toString();
}

}   // namespace

TEST(GridView, ShowsRowsBelowTheHeadingsAndKeepsTheCurrentCellAcrossShapeChanges)
{
    QTableView* v = GridView_New(nullptr, QStringLiteral("G"));
    std::unique_ptr<QTableView> owner(v);
    GridModel* m = GridView_Model(v);
    m->Show(grid(4, 3));
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "0-1");
    EXPECT_EQ(text(*v, 0, 2), "1-2");
    v->setCurrentIndex(m->index(1, 1));
    // Rows added, then cut below the current cell: it stays, texts follow.
    StringGrid more = grid(6, 3);
    more.Set(2, 1, QStringLiteral("x"));
    m->Show(more);
    EXPECT_EQ(m->rowCount(), 5);
    EXPECT_EQ(text(*v, 1, 1), "x");
    m->Show(grid(3, 2));
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->columnCount(), 2);
    EXPECT_EQ(v->currentIndex(), m->index(1, 1));
    // A reset builds the view anew: no current cell.
    m->Reset();
    m->Show(grid(3, 2));
    EXPECT_FALSE(v->currentIndex().isValid());
    // Without a heading row every row is a model row.
    m->SetHeadingRow(false);
    m->Show(grid(3, 2));
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(text(*v, 0, 0), "0-0");
}

TEST(GridView, EditsReachOnlyEditableColumnsAndTheLookFollowsTheColumns)
{
    QTableView* v = GridView_New(nullptr, QStringLiteral("G"));
    std::unique_ptr<QTableView> owner(v);
    GridModel* m = GridView_Model(v);
    m->SetEditable(2, true);
    m->SetAlignment(0, Qt::AlignCenter);
    m->SetHeadColor(1, 0x00FFC0C0);
    m->Show(grid(3, 3));
    EXPECT_FALSE(m->setData(m->index(0, 1), QStringLiteral("no"), Qt::EditRole));
    EXPECT_TRUE(m->setData(m->index(0, 2), QStringLiteral("7"), Qt::EditRole));
    EXPECT_EQ(m->Cells().Get(1, 2), "7");
    EXPECT_EQ(m->Cells().Get(1, 1), "1-1");
    EXPECT_TRUE(m->flags(m->index(1, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(m->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(m->index(0, 1).data(Qt::TextAlignmentRole).isValid());   // the view's own
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 255));
    EXPECT_FALSE(m->headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
    m->SetFixedCells(1, 1, 0x00E0E0E0);
    EXPECT_EQ(m->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(224, 224, 224));
    EXPECT_EQ(m->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(224, 224, 224));
    EXPECT_FALSE(m->index(1, 1).data(Qt::BackgroundRole).isValid());
    // Twips to pixels; a width of 0 hides the column.
    GridView_SetWidth(v, 1, 1500);
    GridView_SetWidth(v, 2, 0);
    EXPECT_EQ(v->columnWidth(1), 100);
    EXPECT_TRUE(v->isColumnHidden(2));
}

TEST(InputCodes, ButtonsAndModifiersMapToTheHandlersCodes)
{
    EXPECT_EQ(Input_Button(Qt::LeftButton), 1);
    EXPECT_EQ(Input_Button(Qt::RightButton), 2);
    EXPECT_EQ(Input_Button(Qt::MiddleButton), 4);
    EXPECT_EQ(Input_Button(Qt::BackButton), 0);
    EXPECT_EQ(Input_Buttons(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(Input_Shift(Qt::NoModifier), 0);
    EXPECT_EQ(Input_Shift(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(Input_Shift(Qt::ControlModifier | Qt::KeypadModifier), 2);
    EXPECT_EQ(Input_Shift(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}
