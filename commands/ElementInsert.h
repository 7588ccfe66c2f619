// Single elements put on the chart from the page pop-up 用紙編集 at the point
// of the press that opened it: the current date and time, and a free vertical
// or horizontal line across the current frame. (The picture insertion lives
// with the pictures, app/Pictures.h.)
#pragma once

#include "model/Document.h"

#include <QDateTime>

// The time text of a moment: "yy/m/d h:m:s", two-digit year, nothing else
// zero-padded (2015-01-01 08:05:09 gives "15/1/1 8:5:9").
QString CurrentTime_Text(const QDateTime& now);

// A TM text with the time now at the click point, owned by the current frame
// and on its page, in the page-number font (CatStyle 8), placement "3",
// measured; redraws and records "現在時刻挿入". Nothing without a current frame.
void 現在時刻挿入_Click(Document& d, const QDateTime& now);

// A free line (L5) across the current frame at the click point: vertical at
// the click X, 113.4 twips inside the frame's top and bottom; horizontal at
// the click Y, 28.35 twips inside its left and right. Drawn in the free-line
// style turned black (interned). Redraws and records "縦線挿入" / "横線挿入".
// Nothing without a current frame.
void 縦線挿入_Click(Document& d);
void 横線挿入_Click(Document& d);
