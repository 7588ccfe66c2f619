// Windows laid out in fixed sizes sized to their own texts in the fonts of
// this system: a label, button or check box whose text would be cut grows to
// its measured text, the widgets to its right move along with it, and the
// window grows to hold everything and to show its title; grid columns grow
// to the texts they usually hold.
#pragma once

#include <QString>

class QTableView;
class QWidget;

// Room a title bar takes beside the title (icon, close button, margins).
constexpr int TitleBarAllowance = 100;

// The text a label or button shows (a button's access-key marks left out).
QString Text_Shown(const QWidget* w);

// The width a label, push button, check box or radio button gives its text
// (its contents in its style, less the label's margin and indent); -1 for
// any other widget and for a label that wraps its text.
int Text_Room(const QWidget* w);

// The width a label, push button, check box or radio button needs to show
// its text whole in its own font and style; for a widget with a layout, the
// layout's smallest width; 0 for anything else.
int Text_WidthNeeded(const QWidget* w);

// Widens w, keeping its left edge, to show its text whole (never narrowing
// it). Widgets beside it (same parent, to the right of its old right edge)
// move right by as much where they would be overlapped, and its parents
// grow to keep their margins.
void Text_Fit(QWidget* w);

// Text_Fit for every label, button, check box and radio button of window
// placed by hand (not by a layout), from left to right, then the window's
// width at least its title's. Called by a window placing its widgets by
// hand, once its texts are set.
void Window_FitTexts(QWidget* window);

// Widens the visible columns of a grid to their widest text (heading and
// the cells shown), each at most maxPx wide; never narrows a column.
void Grid_FitColumns(QTableView* view, int maxPx);
