// Widgets placed by hand grow to their texts: a label and a check box too
// narrow for their texts widen, the widgets to their right move along (only
// where they would be overlapped), the window grows keeping its margin and
// leaves room for its title; a layout's widget and a grid's columns too.
#include "platform/TextFit_qt.h"

#include "support/TextsFit.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(TextFit, NarrowTextsGrowAndPushTheirRowAlong)
{
    QDialog w;
    w.setWindowTitle(QStringLiteral("とても長い題名のウィンドウです"));
    w.setFixedSize(200, 120);
    auto* heading = new QLabel(QStringLiteral("開始No  ～  終了No"), &w);
    heading->setGeometry(10, 10, 30, 17);
    auto* right = new QLabel(QStringLiteral("所属"), &w);   // beside it, on its row
    right->setGeometry(60, 10, 50, 17);
    auto* box = new QLineEdit(&w);   // the same column, a row below
    box->setGeometry(60, 40, 100, 20);
    auto* below = new QCheckBox(QStringLiteral("所属が分散するように並び替える"), &w);
    below->setGeometry(10, 80, 40, 20);   // alone on its row: pushes nothing
    const int boxX = box->x(), margin = w.width() - (box->x() + box->width());

    Window_FitTexts(&w);
    w.show();
    EXPECT_EQ(Window_CutTexts(&w), QStringList{});
    const int grow = heading->width() - 30;
    EXPECT_GT(grow, 0);
    EXPECT_EQ(right->x(), 60 + grow);   // the column to its right moves along
    EXPECT_EQ(box->x(), boxX + grow);
    EXPECT_EQ(heading->x(), 10);
    EXPECT_GE(w.width() - (box->x() + box->width()), margin);
    EXPECT_EQ(w.minimumWidth(), w.maximumWidth());   // still of a fixed size

    // Fitting again changes nothing.
    const QRect before = right->geometry();
    Window_FitTexts(&w);
    EXPECT_EQ(right->geometry(), before);
}

TEST(TextFit, AFrameOfLabelsInALayoutAndGridColumnsWiden)
{
    QDialog w;
    auto* top = new QVBoxLayout(&w);
    auto* body = new QWidget(&w);
    body->setMinimumSize(60, 100);
    top->addWidget(body);
    auto* frame = new QWidget(body);   // placed by hand, its labels by its layout
    auto* help = new QVBoxLayout(frame);
    help->addWidget(new QLabel(QStringLiteral("■ﾏｰｸをﾀﾞﾌﾞﾙｸﾘｯｸ"), frame));
    help->addWidget(new QLabel(QStringLiteral("■「ｷ」は「棄権」"), frame));
    frame->setGeometry(8, 0, 40, 60);
    auto* ok = new QPushButton(QStringLiteral("登　録"), body);
    ok->setGeometry(8, 70, 20, 25);
    Window_FitTexts(&w);
    w.show();
    EXPECT_EQ(Window_CutTexts(&w), QStringList{});
    EXPECT_GE(frame->width(), help->totalMinimumSize().width());

    QTableView grid;
    QStandardItemModel m(1, 2);
    m.setItem(0, 0, new QStandardItem(QStringLiteral("佐藤")));
    m.setItem(0, 1, new QStandardItem(QStringLiteral("東京都立西高等学校東京都立西高等学校")));
    grid.setModel(&m);
    grid.setColumnWidth(0, 200);
    grid.setColumnWidth(1, 40);
    Grid_FitColumns(&grid, 150);
    EXPECT_EQ(grid.columnWidth(0), 200);   // never narrower
    EXPECT_EQ(grid.columnWidth(1), 150);   // as wide as its text, up to the most
}
