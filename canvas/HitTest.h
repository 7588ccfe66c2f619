// Which element lies under a press on the page: the element lists of the
// current page asked in a fixed order, and the tests of one text, line or
// picture list. A hit fills CurElem, copies the record into HitText or
// HitLine, lays the outline Unt(0) over it and makes its frame current.
#pragma once

#include "model/Document.h"

#include <QString>
#include <vector>

// How far around a text, line or box a press still finds it (0.7 mm).
constexpr Single HitTolerance = 39.69f;

// Asks the lists of the current page in this order and stops at the first
// hit: words, times and dates, comments, match numbers and schedules, winner
// boxes, bracket lines, free lines, scores, advancing teams, result details,
// name boxes, pictures. The main window is disabled meanwhile.
bool Element_HitTest(Document& d, Single x, Single y);

// The first shown text of the current page in items 1..count whose rectangle,
// grown by HitTolerance, holds (x, y); filter "" takes any kind, else only
// that two-letter kind. CurElem's press point becomes (x, y) even without a
// hit.
bool Texts_HitTest(
    Document& d, const std::vector<TextItem>& list, int count, Single x, Single y, const QString& filter);
// The same over a line list; name boxes and winner boxes are found while
// hidden, the other kinds only while shown.
bool Lines_HitTest(Document& d, const std::vector<LineItem>& list, int count, Single x, Single y);
// The first shown picture of the current page holding (x, y), without
// tolerance; it gets its eight sizing handles.
bool Pictures_HitTest(Document& d, Single x, Single y);

// Exchanges the contents of two strings.
void Str_Swap(QString& a, QString& b);
