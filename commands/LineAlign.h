// 罫線の位置を揃える of the line-group pop-up menu: two selected lines of
// opposite sides brought to their common mean height, and the winner texts of
// the two selected winner boxes placed again.
#pragma once

struct Document;

// Reads the group selection in order: the first two winner boxes (BV) and the
// first two lines of kind L1 or L3; other members are passed over. Both lines
// are re-joined at the mean of their heights, each followed by the winner text
// of the box in the same selection place. Records "罫線の位置を揃える".
void 罫線の位置を揃える_Click(Document& d);
