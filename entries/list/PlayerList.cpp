/*
 * Keeps the player list grid and its editing state. The grid has a heading row 0, list rows
 * 1..Rows()-2, and one trailing blank row. Form_Load sets the grid up and fills it from the
 * document's stored copy through GridLoad; Form_Unload writes any open edit and puts the grid back
 * into that store. Before a change, the code can record a list snapshot in an eight-slot undo
 * ring. Moving the current cell through SetCurrentCell writes an open edit first, and a filled
 * last row always gets a new blank row behind it.
 */
#include "entries/list/PlayerList.h"

#include "model/Indexes.h"
#include "model/Undo.h"
#include "platform/Runtime.h"
#include "render/Handles.h"

#include <QRandomGenerator>

namespace {

const QString CRLF = QStringLiteral("\r\n");

bool isListRow(const FlexGrid& g, int r)
{
    // Row 0 is the heading and the last row is the trailing blank row; for Rows()=5 the list rows
    // are 1..3.
    return r >= 1 && r <= g.Rows() - 2;
}

// A stored list always carries its heading row; the start-up placeholder is
// all empty.
bool isPlaceholder(const StringGrid& store)
{
    // A store of fewer than two rows has no room for a heading and a blank row, so it counts as
    // the placeholder and GridLoad leaves the freshly set-up grid untouched.
    if (store.Rows < 2) return true;
    for (const QString& s : store.Cells)
        if (!s.isEmpty()) return false;
    return true;
}

}   // namespace

QString ListHint(int n)
{
    // Numbers outside 1..6 give an empty hint, so the status shows only its count line.
    switch (n) {
    case 1: return QStringLiteral("データはｸﾞﾘｯﾄﾞに直接入れるか\r「名簿を開く」からインポート");
    case 2: return QStringLiteral("１件づつのデータの落とし込みは、「ALTｷｰ」を押しながらドラッグ＆ドロップ");
    case 3: return QStringLiteral("Noの振り直しは見出し「No」の上で右ボタンクリック");
    case 4: return QStringLiteral("文字の置換えは、置き換えたい列の「見出し」上で右ボタンクリック");
    case 5: return QStringLiteral("列の並び替えは、ソートしたい順に「見出し」を左クリックし、最後に右ボタンクリック");
    case 6: return QStringLiteral("行の移動は移動したい行の「No」の上で右ボタンクリック");
    default: return QString();
    }
}

PlayerList::PlayerList(Document& doc) : d(doc)
{
    RosterGrid_Init(d, NameGrid);
    SortKeys_Clear();
}

void PlayerList::InstallHooks()
{
    // The hooks capture this, so the document must not call them once this list is gone.
    d.Hooks.Form7_GridTexts = [this] { return NameGrid.Cells; };
    d.Hooks.Form7_GridRestore = [this](const StringGrid& g) { GridRestore(g); };
    d.Hooks.Form7_StatusBar_Set = [this](int n) { StatusBar_Set(n); };
}

// ---- window life ----

void PlayerList::Form_Load()
{
    ShellHooks::Call(d.Hooks.Hint_Set, QString());
    d.Canvas.DragMode.clear();
    EditOpen = false;
    // The grid is set up anew on each opening, because GridLoad expects a freshly set-up grid.
    RosterGrid_Init(d, NameGrid);
    SortKeys_Clear();
    GridLoad(d.Undo.UndoGrid);
    StatusBar_Set(0);
    CmdUndoEnabled = false;
    // Resetting the ring's position count makes the snapshots of an earlier opening unreachable,
    // though their slots keep their texts.
    UndoNo = 0;
}

void PlayerList::GridLoad(const StringGrid& store)
{
    if (isPlaceholder(store)) return;
    // Extra stored columns are dropped; with fewer stored columns, the rest keep what the set-up
    // wrote.
    const int cols = std::min(store.Cols, NameGrid.Cols());
    // The stored last row is the trailing blank row; one that holds an entry
    // (a list stored by an older build, or caught by a snapshot) is a list
    // row, and a blank row follows it.
    bool lastFilled = false;
    for (int c = RcName; c <= RcMember && c < store.Cols; ++c) lastFilled |= !store.Get(store.Rows - 1, c).isEmpty();
    // For a 5-row store with an empty last row, rows=4; the loop copies rows 0..3 and its last
    // AddRow leaves row 4 unwritten as the blank row. With a filled last row, rows=5 and row 5
    // becomes the blank row.
    const int rows = lastFilled ? store.Rows : store.Rows - 1;
    NameGrid.SetRows(1);
    for (int r = 0; r < rows; ++r) {
        NameGrid.AddRow();
        for (int c = 0; c < cols; ++c) NameGrid.SetText(r, c, store.Get(r, c));
    }
    ReNumber();
}

void PlayerList::GridRestore(const StringGrid& store)
{
    // The editor closes without writing, so text being typed is dropped in favour of the restored
    // copy.
    EditOpen = false;
    RosterGrid_Init(d, NameGrid);
    GridLoad(store);
}

void PlayerList::Form_Unload()
{
    // A text still being typed belongs to the list that is put away, and a
    // filled last row gets the blank row behind it: the store's last row is
    // the trailing blank row, which the next opening leaves out.
    ListCommit();
    d.Undo.UndoGrid = NameGrid.Cells;
    Sel_HideMarks(d);
    // Only columns 1..6 have their widths kept in the settings.
    for (int i = 1; i <= 6; ++i) d.Sv.GridColWidth7[size_t(i)] = Single(NameGrid.ColWidth[size_t(i)]);
    if (d.Sv.Navi == 1) {
        // The hint applies only when the current frame's first name row holds a name text.
        const int nn = d.NameIndex.Get(d.CurWaku, 1, ColNN);
        if (List_Has(d.NameItem, d.Counts.KindCounts[1], nn) && !d.NameItem[size_t(nn)].Text.isEmpty())
            ShellHooks::Call(
                d.Hooks.Hint_Set, QStringLiteral("名前欄の内容を入れ替える時は「ALTｷｰ」を押しながらﾄﾞﾗｯｸﾞ&ﾄﾞﾛｯﾌﾟ"));
    }
    Undo_SetButtons(d);
    // Marks the list window as closed for the rest of the program.
    d.View.FormOpen[7] = 0;
}

void PlayerList::Form_Activate()
{
    // Only when frame 1 exists does it become current.
    if (d.CurWaku == 0 && List_Has(d.Waku, d.Counts.WakuCount, 1)) d.CurWaku = 1;
}

// ---- numbering and status ----

void PlayerList::StatusBar_Set(int n)
{
    if (n == 0) {
        // With only the heading and the blank row (no list rows), hint 1 says how to fill the
        // list.
        if (NameGrid.Rows() <= 2) {
            n = 1;
        } else {
            const double r = Rnd ? Rnd() : QRandomGenerator::global()->generateDouble();
            // 5*r+2 for r in [0, 1) gives 2..6; r=0.5 gives 4.5, so hint 4. The clamp also keeps
            // an injected source that returns 1 at hint 6.
            n = std::clamp(int(5 * r + 2), 2, 6);
        }
    }
    // Rows()-2 leaves out the heading and the trailing blank row.
    Label1 = QStringLiteral("入力数=") + QString::number(NameGrid.Rows() - 2) + CRLF + ListHint(n);
    // Both entry windows need at least one list row.
    CmdSyozokuEnabled = CmdSheedEnabled = NameGrid.Rows() > 2;
    エラーログEnabled = !ErrLogText.isEmpty();
}

void PlayerList::ReNumber()
{
    Redraw = false;
    // Every row is numbered, the heading (0) and the blank row included.
    for (int r = 0; r < NameGrid.Rows(); ++r) NameGrid.SetText(r, RcRowNo, QString::number(r));
    Redraw = true;
    // The count line replaces any hint until StatusBar_Set runs again.
    Label1 = QStringLiteral("入力数=") + QString::number(NameGrid.Rows() - 2) + CRLF;
}

void PlayerList::ID_Renum()
{
    // Entry numbers go to list rows only, counting from 1.
    for (int r = 1; r <= NameGrid.Rows() - 2; ++r) NameGrid.SetText(r, RcNo, QString::number(r));
}

bool PlayerList::No有無() const
{
    for (int r = 1; r <= NameGrid.Rows() - 2; ++r)
        if (!NameGrid.Text(r, RcNo).isEmpty()) return true;
    return false;
}

void PlayerList::空白行追加()
{
    // A grid with no columns has never been set up, so it gets its heading row and one blank row.
    if (NameGrid.Cols() == 0) {
        NameGrid.FixedRows = 1;
        NameGrid.SetCols(RosterCols);
        NameGrid.SetRows(2);
    } else {
        NameGrid.AddRow();
    }
    const int last = NameGrid.Rows() - 1;
    NameGrid.SetText(last, RcRowNo, QString::number(last));
    StatusBar_Set(0);
}

// ---- the undo ring ----

void PlayerList::GridSave(const QString& caption)
{
    // When the ring is full (UndoNo=8, count 9), the oldest position is dropped: positions 2..8
    // move down to 1..7, and the new snapshot takes position 8.
    int count = UndoNo + 1;
    if (count > RingSize) {
        count = RingSize;
        for (int i = 1; i < RingSize; ++i) {
            GridUndoSlot[size_t(i)] = GridUndoSlot[size_t(i + 1)];
            GridUndoCaption[size_t(i)] = GridUndoCaption[size_t(i + 1)];
        }
    }
    // The next slot that no position still to be taken back refers to, so
    // that every position brings back its own snapshot.
    int slot = GridUndoRing;
    for (int tries = 0; tries < RingSize; ++tries) {
        // Slots cycle 1..8, so after slot 8 comes 1. At most seven positions are kept, so a free
        // slot turns up within eight tries.
        slot = slot % RingSize + 1;
        bool used = false;
        for (int i = 1; i < count; ++i) used |= GridUndoSlot[size_t(i)] == slot;
        if (!used) break;
    }
    GridUndoRing = Integer(slot);
    CmdUndoEnabled = true;
    UndoNo = Integer(count);
    GridUndoSlot[size_t(count)] = Integer(slot);
    GridUndoCaption[size_t(count)] = caption;
    CmdUndoTip = caption + QStringLiteral("のやり直し");
    // The slot keeps its storage: a snapshot of a list no larger than any
    // before allocates nothing but the shared texts.
    StringGrid& held = GridUndoText[size_t(slot)];
    // A grid of another column count is copied cell by cell into a store resized to RosterCols
    // columns.
    if (NameGrid.Cols() == RosterCols) {
        held.Cells.assign(NameGrid.Cells.Cells.begin(), NameGrid.Cells.Cells.end());
        held.Rows = NameGrid.Rows();
        held.Cols = RosterCols;
    } else {
        held.Resize(NameGrid.Rows(), RosterCols);
        for (int r = 0; r < NameGrid.Rows(); ++r)
            for (int c = 0; c < RosterCols; ++c) held.Set(r, c, NameGrid.Text(r, c));
    }
}

void PlayerList::Grid_Undo()
{
    // An empty ring, or a position that names no valid slot, leaves the grid unchanged.
    if (UndoNo < 1 || UndoNo > RingSize) return;
    const int s = GridUndoSlot[size_t(UndoNo)];
    if (s < 1 || s > RingSize) return;
    const StringGrid& held = GridUndoText[size_t(s)];
    NameGrid.SetRows(held.Rows);
    // Row 0 is not copied, so the heading stays as it is now.
    for (int r = 1; r < held.Rows; ++r)
        for (int c = 0; c < RosterCols; ++c) NameGrid.SetText(r, c, held.Get(r, c));
    --UndoNo;
    // Each undo takes back one position; at zero the button is disabled.
    if (UndoNo > 0) {
        CmdUndoTip = GridUndoCaption[size_t(UndoNo)] + QStringLiteral("のやり直し");
    } else {
        UndoNo = 0;
        CmdUndoEnabled = false;
    }
}

void PlayerList::CmdUndo_Click()
{
    // Text still being typed is dropped, not written, before the undo.
    EditOpen = false;
    Grid_Undo();
    StatusBar_Set(0);
}

// ---- cell editing ----

void PlayerList::Grid_StartEdit(int key, const QString& typed)
{
    const int col = NameGrid.Col, row = NameGrid.Row;
    // Only columns RcName..RcMember open the editor.
    if (col < RcName || col > RcMember) return;
    if (row < 0 || row >= NameGrid.Rows()) return;
    // Editing a filled last row first adds the new trailing blank row.
    if (row == NameGrid.Rows() - 1 && rowFilled(row)) 空白行追加();
    // A key outside 0..GkSpace is a typed character: the editor starts with it, with the caret at
    // the end. Keys 0..GkSpace open the cell's own text with the caret at 0.
    if (key < 0 || key > GkSpace) {
        EditText = typed.isEmpty() ? QString(QChar(char16_t(key))) : typed;
        EditCaret = int(EditText.size());
    } else {
        EditText = NameGrid.Text(row, col);
        EditCaret = 0;
    }
    EditOpen = true;
}

void PlayerList::NameGrid_KeyPress(int key, const QString& typed)
{
    Grid_StartEdit(key, typed);
}

void PlayerList::NameGrid_KeyDown(int key)
{
    // Codes above 127 and F2 open the editor on the cell's current text.
    if (key > 127 || key == GkF2) Grid_StartEdit(GkSpace);
}

void PlayerList::SetCurrentCell(int row, int col)
{
    // The max(0, ...) keeps the clamp range valid on an empty grid; Rows()=0 gives clamp(row, 0,
    // 0).
    row = std::clamp(row, 0, std::max(0, NameGrid.Rows() - 1));
    col = std::clamp(col, 0, std::max(0, NameGrid.Cols() - 1));
    // Staying in the same cell keeps an open edit open.
    if (row == NameGrid.Row && col == NameGrid.Col) return;
    NameGrid_LeaveCell();
    NameGrid.Row = row;
    NameGrid.Col = col;
}

void PlayerList::NameGrid_LeaveCell()
{
    if (!EditOpen) return;
    // The snapshot comes before the write, so an undo brings back the cell's text from before the
    // edit; CellSave writes without a snapshot.
    GridSave(QStringLiteral("文字修正"));
    commitEdit();
}

void PlayerList::CellSave()
{
    if (!EditOpen) return;
    commitEdit();
}

void PlayerList::commitEdit()
{
    const int row = NameGrid.Row;
    // The text goes to the current cell, so this must run before Row or Col change.
    NameGrid.SetText(row, NameGrid.Col, EditText);
    EditOpen = false;
    // A text written into the trailing blank row makes it a list row at once:
    // counted, kept by every closing, and never taken for the blank row by a
    // command that fills or drops that row.
    if (row == NameGrid.Rows() - 1 && row >= NameGrid.FixedRows && rowFilled(row)) 空白行追加();
}

bool PlayerList::rowFilled(int row) const
{
    for (int c = RcName; c <= RcMember; ++c)
        if (!NameGrid.Text(row, c).isEmpty()) return true;
    return false;
}

void PlayerList::ListCommit()
{
    CellSave();
    // Rows written into the last row from elsewhere keep a blank row too.
    const int last = NameGrid.Rows() - 1;
    if (last >= NameGrid.FixedRows && rowFilled(last)) 空白行追加();
}

bool PlayerList::Grid_EditKey(int key)
{
    const int last = NameGrid.Rows() - 1;
    const int row = NameGrid.Row, col = NameGrid.Col;
    switch (key) {
    // Esc closes the editor without writing its text.
    case GkEsc: EditOpen = false; return true;
    case GkEnter:
    case GkTab:
        if (DoEvents) DoEvents();
        if (EnterMode == 1) {
            // In down mode Enter stops at the last row; in right mode it wraps from RcMember to
            // RcName of the next row, otherwise it steps right.
            if (row < last) SetCurrentCell(row + 1, col);
        } else if (row < last && col == RcMember) {
            SetCurrentCell(row + 1, RcName);
        } else if (col < NameGrid.Cols() - 1) {
            SetCurrentCell(row, col + 1);
        }
        return true;
    case GkUp:
        if (DoEvents) DoEvents();
        // Up stops at the first list row and never reaches the heading.
        if (row > NameGrid.FixedRows) SetCurrentCell(row - 1, col);
        return true;
    case GkDown:
        if (DoEvents) DoEvents();
        if (row < last) SetCurrentCell(row + 1, col);
        return true;
    default: return false;
    }
}

void PlayerList::Text3_GotFocus()
{
    const int row = NameGrid.Row, col = NameGrid.Col;
    if (col == RcMember) {
        // At RcMember of the last row the cell stays current.
        if (row < NameGrid.Rows() - 1) SetCurrentCell(row + 1, RcName);
    } else {
        SetCurrentCell(row, col + 1);
    }
    if (DoEvents) DoEvents();
}

void PlayerList::Grid_PrevCell()
{
    const int row = NameGrid.Row, col = NameGrid.Col;
    if (col == RcName) {
        // Row 1 is the first list row, so stepping back from its RcName goes nowhere.
        if (row >= 2) SetCurrentCell(row - 1, RcMember);
    } else {
        SetCurrentCell(row, col - 1);
    }
    if (DoEvents) DoEvents();
}

long PlayerList::Grid_NextNo() const
{
    long best = 0;
    bool any = false;
    // Numbers that do not parse are skipped: "3", "x" and "7" give 8, and no number at all gives
    // 1.
    for (int r = 1; r <= NameGrid.Rows() - 2; ++r) {
        const auto v = rt::TryCLng(NameGrid.Text(r, RcNo));
        if (!v) continue;
        if (!any || *v > best) best = *v;
        any = true;
    }
    return any ? best + 1 : 1;
}

GridPress PlayerList::NameGrid_MouseDown(int button, int shift, int row, int col)
{
    SetCurrentCell(row, col);
    // SetCurrentCell clamps the press position, so the position is read back from the grid.
    row = NameGrid.Row;
    col = NameGrid.Col;
    const bool listRow = isListRow(NameGrid, row);
    // Alt with the left button on a list row starts the drag of that row into the name rows.
    if (listRow && button == MouseLeft && shift == ShiftAlt) {
        d.Canvas.DragMode = QStringLiteral("ND");
        return GridPress::Drag;
    }
    // A list row without a row number gets its number here.
    if (listRow && NameGrid.Text(row, RcRowNo).isEmpty()) NameGrid.SetText(row, RcRowNo, QString::number(row));
    if (col == RcNo && row != 0) {
        if (button == MouseLeft) return GridPress::Nothing;   // feeds the affiliation entry window when it is open
        RowMenu = RowMenuState{};
        // On the trailing blank row the row menu opens with every item disabled.
        if (row != NameGrid.Rows() - 1) {
            RowMenu.行の削除 = RowMenu.行のコピー = RowMenu.空白行挿入 = RowMenu.行の移動 = true;
            // Moving above or below needs a marked row, and pasting needs a copied row.
            RowMenu.この行の上に移動 = RowMenu.この行の下に移動 = MoveRowNo != 0;
            RowMenu.行の貼付 = CopyRowNo != 0;
        }
        return GridPress::RowMenu;
    }
    if (row == 0) return GridPress::Nothing;
    // Elsewhere a press opens the editor on the cell's text; a column that cannot be edited leaves
    // it closed and reports Nothing.
    Grid_StartEdit(GkSpace);
    return EditOpen ? GridPress::Edit : GridPress::Nothing;
}
