/*
 * Handles editing in the detail grid, where row 0 is the heading and rows 1 to Rows()-1 are bouts.
 * Moving between cells goes through GridEdit_Move, with Form4_LeaveCell as the leave step; it
 * stores the editor and then recomputes the win marks from the scores. Cut and copy only record a
 * row number and a mode (1 copy, 2 cut) in the document. Paste inserts a row and copies the names
 * into it. Every change to the rows ends with Form4_ReNumber.
 */
#include "results/DetailGrid.h"

#include "canvas/AltDrag.h"
#include "platform/Prompts.h"
#include "results/ResultEdit.h"
#include "results/TextChecks.h"

namespace {

const QString Mark = QStringLiteral("*");

bool boutRow(const Form4State& s, int r)
{
    // Bout rows are 1..Rows()-1; row 0 is the heading.
    return r >= 1 && r < s.Grid.Rows();
}

void doEvents(const Form4State& s)
{
    // DoEvents is optional; when it is unset, nothing happens.
    if (s.Calls.DoEvents) s.Calls.DoEvents();
}

// Inserts an empty bout row before row t (at the end when t is one past the last).
void insertRow(const Document& d, Form4State& s, int t)
{
    ResultGridCells& g = s.Grid;
    // t may equal Rows(), which appends a row. For example, with Rows 4 and t=2: Rows becomes 5,
    // row 4 takes row 3, row 3 takes row 2, and row 2 is reinitialised.
    if (t < 1 || t > g.Rows()) return;
    g.SetRows(g.Rows() + 1);
    for (int r = g.Rows() - 1; r > t; --r)
        for (int c = 0; c < g.Cols(); ++c) g.SetText(r, c, g.Text(r - 1, c));
    Form4_RowInit(d, s, t);
}

void removeRow(Form4State& s, int r)
{
    ResultGridCells& g = s.Grid;
    // The current row is clamped so that it stays inside the shortened grid.
    if (r < 1 || r >= g.Rows()) return;
    for (int i = r; i < g.Rows() - 1; ++i)
        for (int c = 0; c < g.Cols(); ++c) g.SetText(i, c, g.Text(i + 1, c));
    g.SetRows(g.Rows() - 1);
    if (g.Row >= g.Rows()) g.Row = g.Rows() - 1;
}

void paste(Document& d, Form4State& s, bool below)
{
    if (d.DetailHeldRow == 0) return;
    const int cur = s.Grid.Row;
    const int t = below ? cur + 1 : cur;
    insertRow(d, s, t);
    const int held = d.DetailHeldRow;
    // Inserting at t pushes every row from t down by one, so the held row moves if it was at or
    // below t. For example, held 3, current 2 and pasting above: t=2, so the names are read from
    // row 4.
    const int from = (below ? held <= cur : held < cur) ? held : held + 1;
    // Only the two name columns are copied; the scores and win marks stay as Form4_RowInit left
    // them.
    for (int c = DcName1; c <= DcName2; ++c) s.Grid.SetText(t, c, s.Grid.Text(from, c));
    // A cut removes its source and clears the hold. A copy keeps the hold, so it can be pasted
    // again.
    if (d.DetailHeldMode == 2) {
        removeRow(s, from);
        d.DetailHeldMode = 0;
        d.DetailHeldRow = 0;
    }
    Form4_ReNumber(s);
}

}   // namespace

bool Form4_IsEditCol(int c)
{
    return c == DcName1 || c == DcScore1 || c == DcScore2 || c == DcName2;
}

bool Form4_EditorStore(Form4State& s)
{
    return GridEdit_Store(s, DetailSeparators());
}

void Form4_LeaveCell(Form4State& s)
{
    GridEdit_Leave(s, DetailSeparators(), [&] { Form4_WinMarkFromScore(s); });
}

void Form4_SetCurrentCell(Form4State& s, int row, int col)
{
    GridEdit_Move(s, row, col, [&] { Form4_LeaveCell(s); });
}

void Form4_Scroll(Form4State& s)
{
    Form4_EditorStore(s);
}

void Form4_CellEditStart(Form4State& s, int key, const QString& typed)
{
    if (!boutRow(s, s.Grid.Row) || !Form4_IsEditCol(s.Grid.Col)) return;
    GridEdit_Start(s, key, typed);
}

void Form4_GridKeyPress(Form4State& s, int key, const QString& typed)
{
    Form4_CellEditStart(s, key, typed);
}

bool Form4_EditorKeyDown(const Document& d, Form4State& s, int code)
{
    // Text that is too long consumes the key without moving.
    if (GridEdit_TooLong(s)) return true;
    return Form4_EditorKeyMove(d, s, code);
}

bool Form4_EditorKeyMove(const Document& d, Form4State& s, int code)
{
    ResultGridCells& g = s.Grid;
    const int last = g.Rows() - 1;
    switch (code) {
    // Esc only clears EditOpen; nothing is stored here.
    case GkEsc: s.EditOpen = false; return true;
    case GkEnter:
    case GkTab: {
        doEvents(s);
        const int r = g.Row, c = g.Col;
        // On a name column, Enter or Tab moves down, adding a bout when on the last row. The
        // editor reopens only if the move actually reached the new row.
        if (c == DcName1 || c == DcName2) {
            if (r == last) Form4_RowsAdd(d, s, last + 1, 1);
            Form4_SetCurrentCell(s, r + 1, c);
            if (g.Row == r + 1) Form4_CellEditStart(s, GkSpace);
        } else if (c == DcScore1) {
            Form4_SetCurrentCell(s, r, DcScore2);
        } else if (c == DcScore2) {
            if (r < last) {
                Form4_SetCurrentCell(s, r + 1, DcScore1);
            } else {
                // The score being typed counts as the cell's text.
                const QString score2 = s.EditOpen ? s.EditText : g.Text(r, DcScore2);
                if (!g.Text(r, DcScore1).isEmpty() || !score2.isEmpty()) {
                    Form4_RowsAdd(d, s, last + 1, 1);
                    Form4_SetCurrentCell(s, r + 1, DcScore1);
                    if (g.Row == r + 1) Form4_CellEditStart(s, GkSpace);
                }
            }
        }
        return true;
    }
    case GkUp:
        doEvents(s);
        // Up stops at row 1 and Down stops at the last row.
        if (g.Row > 1) Form4_SetCurrentCell(s, g.Row - 1, g.Col);
        return true;
    case GkDown:
        doEvents(s);
        if (g.Row < last) Form4_SetCurrentCell(s, g.Row + 1, g.Col);
        return true;
    // Keys not handled here return false and are left to the editor.
    default: return false;
    }
}

void Form4_WinMarkFromScore(Form4State& s)
{
    ResultGridCells& g = s.Grid;
    const int r = g.Row;
    // Both marks are cleared first. A mark is set only when both scores parse and differ, and it
    // goes to the higher one: "3" against "1" marks DcWin1. Equal or unparsable scores leave both
    // marks empty.
    if (r == 0 || !Form4_IsEditCol(g.Col)) return;
    g.SetText(r, DcWin1, QString());
    g.SetText(r, DcWin2, QString());
    const auto v1 = Score_Value(g.Text(r, DcScore1)), v2 = Score_Value(g.Text(r, DcScore2));
    if (v1 && v2 && *v1 != *v2) g.SetText(r, *v1 > *v2 ? DcWin1 : DcWin2, Mark);
}

void Form4_GridClick(Form4State& s, int row, int col)
{
    Form4_SetCurrentCell(s, row, col);
    ResultGridCells& g = s.Grid;
    // A click acts only if the move succeeded on a bout row. Clicking an empty win cell marks it
    // and clears the other side; clicking a marked cell leaves it as it is.
    if (g.Row != row || g.Col != col || !boutRow(s, row)) return;
    if (Form4_IsEditCol(col)) {
        Form4_CellEditStart(s, GkSpace);
    } else if ((col == DcWin1 || col == DcWin2) && g.Text(row, col).isEmpty()) {
        g.SetText(row, col, Mark);
        g.SetText(row, col == DcWin1 ? DcWin2 : DcWin1, QString());
    }
}

void Form4_GridDblClick(Form4State& s, int row, int col)
{
    Form4_SetCurrentCell(s, row, col);
    if (!boutRow(s, row) || s.Grid.Row != row || s.Grid.Col != col) return;
    if (col == DcWin1 || col == DcWin2) s.Grid.SetText(row, col, QString());
}

DetailPress Form4_GridMouseDown(const Document& d, Form4State& s, int button, int shift, int row, int col)
{
    const int last = s.Grid.Rows() - 1;
    // 編集 > Altドラッグ: a plain left press counts as one with Alt.
    shift = AltDrag_Shift(d, button, shift);
    // A drag starts only for the left button with shift 4 after AltDrag_Shift, on a name cell of
    // rows 1 to last-1.
    if (button == 1 && shift == 4 && row >= 1 && row < last && (col == DcName1 || col == DcName2)) {
        Form4_SetCurrentCell(s, row, col);
        if (s.Grid.Row != row || s.Grid.Col != col) return DetailPress::Nothing;
        s.DragRow = row;
        s.DragCol = col;
        return DetailPress::Drag;
    }
    Form4_SetCurrentCell(s, row, col);
    // The row menu opens only for a right press on the label column of a bout row that became
    // current. Delete is disabled on the last row, and paste is enabled while a row is held.
    if (col != DcLabel || row < 1 || button != 2 || s.Grid.Row != row) return DetailPress::Nothing;
    s.行の削除Enabled = row != last;
    s.行の切取Enabled = true;
    s.行のコピーEnabled = true;
    s.行の貼付Enabled = d.DetailHeldMode != 0;
    return DetailPress::RowMenu;
}

bool Form4_GridDragDrop(Form4State& s, int row, int col)
{
    const int from = s.DragRow, c = s.DragCol;
    // The drag state is cleared before the checks, so a refused drop also ends the drag.
    s.DragRow = s.DragCol = 0;
    // A heading never takes a name, and a name never leaves its side.
    if (from < 1 || col != c || row < 1 || row >= s.Grid.Rows() || row == from) return false;
    const QString moved = s.Grid.Text(from, c);
    s.Grid.SetText(from, c, s.Grid.Text(row, c));
    s.Grid.SetText(row, c, moved);
    return true;
}

void Form4_行の削除_Click(const Document& d, Form4State& s)
{
    Q_UNUSED(d);
    const int r = s.Grid.Row;
    if (r < 1) return;
    // When only one bout row is left, it is kept and a message is shown.
    if (r == 1 && s.Grid.Rows() == 2) {
        UI().MsgBox(QStringLiteral("最後の行は削除できません"));
        return;
    }
    removeRow(s, r);
    Form4_ReNumber(s);
}

void Form4_行の切取_Click(Document& d, const Form4State& s)
{
    // Only the row number is held. The names are read at paste time, so edits made to that row in
    // between are pasted too.
    d.DetailHeldRow = Integer(s.Grid.Row);
    d.DetailHeldMode = 2;
}

void Form4_行のコピー_Click(Document& d, const Form4State& s)
{
    d.DetailHeldRow = Integer(s.Grid.Row);
    d.DetailHeldMode = 1;
}

void Form4_この行の上に貼付_Click(Document& d, Form4State& s)
{
    paste(d, s, false);
}
void Form4_この行の下に貼付_Click(Document& d, Form4State& s)
{
    paste(d, s, true);
}

void Form4_この行の上に挿入_Click(const Document& d, Form4State& s)
{
    insertRow(d, s, s.Grid.Row);
    Form4_ReNumber(s);
}

void Form4_この行の下に挿入_Click(const Document& d, Form4State& s)
{
    insertRow(d, s, s.Grid.Row + 1);
    Form4_ReNumber(s);
}

void Form4_ReNumber(Form4State& s)
{
    // Labels are rewritten as 1, 2, 3 and so on after every insert, delete or paste.
    for (int r = 1; r < s.Grid.Rows(); ++r) s.Grid.SetText(r, DcLabel, QString::number(r));
}
