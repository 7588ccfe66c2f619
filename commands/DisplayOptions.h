// Per-frame display options of the main window's menus: the direction of
// vertical multi-line texts, the side of the entry numbers, brackets around
// affiliations, the circled win mark of result details, the name delimiter,
// the affiliations of final and placement-match frames and the best-X fill of
// name boxes. Each command asks for its frames, changes them, lays them out
// again where texts move, redraws the page and records an undo snapshot.
#pragma once

struct Document;
struct Form1State;

// Menu items whose check stands for the current frame (Form1State): the new
// state is the opposite of the item's check; Cancel in the scope question
// leaves the document and the check as they were.
void 右から表示_Click(Document& d, Form1State& s);
void 外側_Click(Document& d, Form1State& s);
void 罫線側_Click(Document& d, Form1State& s);
void 所属に括弧をつける_Click(Document& d, Form1State& s);
void 詳細の勝を丸で囲む_Click(Document& d, Form1State& s);
// Asks for one delimiter character, then for the frames of the current
// frame's group; aligns the current frame on it.
void 名前区切り文字の設定_Click(Document& d, Form1State& s);

// Pop-up items of the page. Their checks are the current frame's state when
// the menu opens, so the commands read that state from the document.
// The current final frame shows its qualifiers' affiliations or stops.
void 決勝の所属を表示_Click(Document& d);
// The current placement-match frame shows its losers' affiliations or stops;
// its size follows.
void 決定戦の所属を表示_Click(Document& d);
// The check of the pop-up item ベストX塗り(index): the current frame's best-X
// number is `index`, whether its fill is on or off.
bool BestX_Checked(const Document& d, int index);
// Best-X fill (index 1, 2, 4, 8, 16, 32) switched to the opposite of the
// item's check: on when unchecked, off when checked; either way the best-X
// number becomes `index`.
void ベストX塗り_Click(Document& d, int index);
// The name box under the mouse (CurElem) in the best-X style, or back in the
// name-box style when it has another style.
void 名前欄ベストX塗り_Click(Document& d);
