// The result detail window's logic without its widgets: the bouts of one
// match between two sides in a grid (order label, players, win marks and
// scores), loaded from the match's detail text or the teams' members, edited
// cell by cell with rows added at the end, rearranged by the row commands and
// written back as the match's detail text ("TD"), which decides the match in
// the result grid when the automatic update is on.
#pragma once

#include "results/ResultGrid.h"

#include <functional>

// Columns of the detail grid.
enum DetailColumn : int {
    DcLabel = 0,
    DcName1 = 1,
    DcWin1 = 2,
    DcScore1 = 3,
    DcDash = 4,
    DcScore2 = 5,
    DcWin2 = 6,
    DcName2 = 7
};
constexpr int DetailCols = 8;

// The detail text: rows of eleven fields, each followed by "#$", every row
// closed by "#%".
QString DetailText_Row(const QStringList& fields);
// The fields of the first row of a detail text into out; out is left as it
// was when the text has no closed row.
void Form4_HeaderSplit(const QString& text, QStringList& out);

struct Form4Calls {
    std::function<void()> DoEvents;       // let pending window events run
    std::function<void()> OpenPrefixes;   // the detail prefixes dialog, modal
};

// What a press on the grid asks the window to do.
enum class DetailPress { Nothing, Drag, RowMenu };

struct Form4State : GridEditState {
    Integer MatchRound = 0, MatchPair = 0;
    QString SideNo1, SideNo2, SideRow1, SideRow2;
    QString Label1, Label2;
    bool 名前欄を表示 = false;             // its check
    bool 試合結果も自動更新する = false;   // its check
    // The row menu 行編集 as it opens.
    bool 行の削除Enabled = false, 行の切取Enabled = false, 行のコピーEnabled = false, 行の貼付Enabled = false;
    // The name being dragged.
    int DragRow = 0, DragCol = 0;
    Form4Calls Calls;
};

// ---- loading, writing, the automatic update (DetailWindow.cpp) ----
// Loads the match (DetailCaller 8: the result grid's current row, f8; else
// the detail under the mouse, CurElem) and its bouts. Nothing without a
// current frame.
void Form4_Load(Document& d, Form4State& s, const Form8State* f8);
// 更新: the grid becomes the match's detail text, measured and placed, the
// result grid updated when the setting asks for it, the snapshot
// "結果詳細の更新" recorded. False when the editor's text may not be stored.
bool Form4_CmdOK(Document& d, Form4State& s, Form8State* f8);
// The bouts won by each side decide the result grid's row of the match.
void Form4_ResultAutoUpdate(Document& d, const Form4State& s, Form8State* f8);
void Form4_HintSet(const Document& d, Form4State& s);
void Form4_RowInit(const Document& d, Form4State& s, int r);
void Form4_RowsAdd(const Document& d, Form4State& s, int start, int count);
// The window's least size (6120 × 4300 twips) and what moves with it.
struct Form4Layout {
    Single Width = 0, Height = 0, GridWidth = 0, GridHeight = 0, CmdOKTop = 0;
};
Form4Layout Form4_Resize(Single width, Single height);
// The menu 設　定: the name columns, the automatic update, the prefixes.
void Form4_名前欄を表示_Click(Document& d, Form4State& s);
void Form4_試合結果も自動更新する_Click(Document& d, Form4State& s);
void Form4_団体付加文字_Click(Document& d, Form4State& s, const Form8State* f8);

// ---- editing and the row commands (DetailEdit.cpp) ----
bool Form4_IsEditCol(int c);
// Stores an open editor into the current cell; a text holding ",", "#$" or
// "#%" is refused with a message and the editor stays open.
bool Form4_EditorStore(Form4State& s);
void Form4_SetCurrentCell(Form4State& s, int row, int col);
void Form4_LeaveCell(Form4State& s);
void Form4_Scroll(Form4State& s);
void Form4_CellEditStart(Form4State& s, int key, const QString& typed = QString());
void Form4_GridKeyPress(Form4State& s, int key, const QString& typed = QString());
bool Form4_EditorKeyDown(const Document& d, Form4State& s, int code);
bool Form4_EditorKeyMove(const Document& d, Form4State& s, int code);
void Form4_WinMarkFromScore(Form4State& s);
void Form4_GridClick(Form4State& s, int row, int col);
void Form4_GridDblClick(Form4State& s, int row, int col);
// A press: Alt (shift 4, or none while 編集 > Altドラッグ is checked) with the
// left button on a name of a bout row starts a drag of that name; a right
// press on the order column opens the row menu.
DetailPress Form4_GridMouseDown(const Document& d, Form4State& s, int button, int shift, int row, int col);
// The dragged name dropped on (row, col): the two names of one column change
// places. False when nothing was exchanged.
bool Form4_GridDragDrop(Form4State& s, int row, int col);
void Form4_行の削除_Click(const Document& d, Form4State& s);
void Form4_行の切取_Click(Document& d, const Form4State& s);
void Form4_行のコピー_Click(Document& d, const Form4State& s);
void Form4_この行の上に貼付_Click(Document& d, Form4State& s);
void Form4_この行の下に貼付_Click(Document& d, Form4State& s);
void Form4_この行の上に挿入_Click(const Document& d, Form4State& s);
void Form4_この行の下に挿入_Click(const Document& d, Form4State& s);
void Form4_ReNumber(Form4State& s);
