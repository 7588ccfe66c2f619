// The player list window's logic without its controls: the list grid and its
// trailing blank row, the list store while the window is closed, the status
// text, numbering, the list's own undo ring, cell editing and keyboard
// navigation, and the transfers of list rows into the name rows of a frame
// group. The window (Form7) shows this state and passes its events in.
#pragma once

#include "entries/arrange/RosterGrid.h"
#include "model/Document.h"
#include "platform/GridKeys.h"

#include <array>
#include <functional>
#include <vector>

// Mouse buttons and the Alt shift state of a press on the grid.
enum ListMouse : int { MouseLeft = 1, MouseRight = 2, ShiftAlt = 4 };

// What a press on the grid asks the window to do next.
enum class GridPress { Nothing, Drag, RowMenu, Edit };
// What a release over the grid asks the window to do next.
enum class GridRelease { Nothing, HeadingMenu };

// Heading colours of the list grid (0x00BBGGRR): a chosen column, the others.
constexpr int32_t HeadingChosen = 0xFF8080;   // RGB(128, 128, 255)
constexpr int32_t HeadingPlain = 0xE0E0E0;    // RGB(224, 224, 224)

// Enabled items of the row menu 行編集.
struct RowMenuState {
    bool 行の削除 = false, この行の下に移動 = false, この行の上に移動 = false, 行のコピー = false, 行の貼付 = false,
         空白行挿入 = false, 行の移動 = false;
};

// Enabled items of the heading menu 見出し.
struct HeadingMenuState {
    bool 昇順ソート = false, 降順ソート = false, 特定文字削除 = false, 文字の置換え = false, No振直し = false,
         削除 = false;
};

// Hints of the status text by message number (1..6).
QString ListHint(int n);

class PlayerList {
public:
    explicit PlayerList(Document& d);

    Document& d;
    FlexGrid NameGrid;
    FlexGrid MSFlexGrid1;   // the unseen work grid of 並替2

    // ---- public variables of the window ----
    bool NoFlg = false;   // the list rows carry entry numbers
    Integer UndoNo = 0;   // positions of the undo ring that can be taken back

    // ---- the status line and the window's controls ----
    QString Label1;
    bool CmdUndoEnabled = false;
    QString CmdUndoTip = QStringLiteral("グリッド操作のやり直し");
    bool CmdSyozokuEnabled = false, CmdSheedEnabled = false, エラーログEnabled = false;
    bool Enabled = true;   // false while a transfer runs
    bool Busy = false;     // the hourglass pointer
    bool Redraw = true;    // the grid's drawing
    QString ErrLogText;    // the clash report of the last arrangement
    Integer CopyRowNo = 0, MoveRowNo = 0;
    RowMenuState RowMenu;
    HeadingMenuState HeadingMenu;
    // The chosen columns in the order their headings were chosen
    // (SortKeys[1..SortKeyCount]; element 0 unused) and each heading's colour.
    std::vector<Integer> SortKeys{0};
    Integer SortKeyCount = 0;
    std::array<int32_t, RosterCols> HeadingColor{};

    // ---- the in-cell editor (Text2) ----
    bool EditOpen = false;   // the editor is shown over the current cell
    QString EditText;
    int EditCaret = 0;
    Integer EnterMode = 0;   // 0 Enter steps right, 1 down

    // ---- the undo ring ----
    static constexpr int RingSize = 8;
    Integer GridUndoRing = 0;
    std::array<Integer, RingSize + 1> GridUndoSlot{};
    std::array<QString, RingSize + 1> GridUndoCaption;
    std::array<StringGrid, RingSize + 1> GridUndoText;   // by slot; its row count is the snapshot's

    // ---- call-backs into the window (empty in tests) ----
    std::function<double()> Rnd;         // uniform in [0, 1); the program's random source when empty
    std::function<void()> DoEvents;      // let pending window messages run once
    std::function<void()> MainToFront;   // bring the main window to the front
    std::function<void()> ShowErrLog;    // the error log window Form10, modal

    // Sets the undo history's call-backs for the list grid (its texts for a
    // snapshot, its refill after an undo, its status text).
    void InstallHooks();

    // ---- window life ----
    void Form_Load();       // sets the grid up and fills it from the store
    void Form_Unload();     // puts the grid into the store and tidies the main window
    void Form_Activate();   // no current frame: frame 1 becomes current
    // The loading rule: fills a freshly set-up grid from a stored copy; the
    // start-up placeholder (no heading row) loads nothing. The stored last
    // row is left out as the trailing blank row unless it holds an entry.
    void GridLoad(const StringGrid& store);
    // An undo of the chart brought back a copy of the grid.
    void GridRestore(const StringGrid& store);

    // ---- numbering and status ----
    void StatusBar_Set(int n);
    void ReNumber();
    void ID_Renum();
    bool No有無() const;
    void 空白行追加();
    int DataRows() const { return std::max(0, NameGrid.Rows() - 2); }

    // ---- the undo ring ----
    void GridSave(const QString& caption);
    void Grid_Undo();
    void CmdUndo_Click();

    // ---- cell editing ----
    // key: a typed character's code (typed holds its text), or 0..32.
    void Grid_StartEdit(int key, const QString& typed = QString());
    void NameGrid_KeyPress(int key, const QString& typed = QString());
    void NameGrid_KeyDown(int key);
    // Makes (row, col) current; leaving the cell commits an open edit first.
    void SetCurrentCell(int row, int col);
    void NameGrid_LeaveCell();
    void CellSave();
    // Before a command takes the list's rows: an open edit is written into
    // its cell, and a filled last row gets the trailing blank row after it,
    // so every row typed is a list row.
    void ListCommit();
    void NameGrid_Scroll() { CellSave(); }
    void Form_Click() { EditOpen = false; }
    // Esc, Enter, Tab, Up and Down in the editor; true when the key was one of them.
    bool Grid_EditKey(int key);
    void Text3_GotFocus();
    GridPress NameGrid_MouseDown(int button, int shift, int row, int col);
    void Grid_EnterDown() { EnterMode = 1; }
    void Grid_EnterRight() { EnterMode = 0; }
    void Grid_PrevCell();
    long Grid_NextNo() const;

    // ---- the row menu 行編集 and 全削除 (RowCommands.cpp) ----
    void 行のコピー_Click();
    void 行の貼付_Click();
    void 行の移動_Click();
    void この行の上に移動_Click();
    void この行の下に移動_Click();
    void 行の削除_Click();
    void 行の上に挿入_Click();
    void 行の下に挿入_Click();
    void CmdDel_Click();
    void Grid_ClearAll();

    // ---- chosen columns, the heading menu and the column sorts (ColumnTools.cpp) ----
    GridRelease NameGrid_MouseUp(int button, int shift, int row, int col);
    void SortKeys_Remove(Integer col);
    void SortKeys_Clear();
    QString SortKeys_Caption() const;
    void Grid_SortByKeys(int setting);
    void 昇順ソート_Click();
    void 降順ソート_Click();
    // ---- column tools ----
    void No振直し_Click();
    void 特定文字削除_Click();
    void 文字の置換え_Click();
    void 列削除_Click();

    // ---- list rows to name rows ----
    // Moves list row LNo into name row BNo of frame ix and removes it from
    // the grid. False, with nothing changed, when LNo is not a list row or the
    // name row has no name text to receive it.
    bool ListToBox(Integer LNo, Integer BNo, Integer ix, bool noFlg);
    void CmdSheedDown_Click();   // シード投下
    void CmdDownAll_Click();     // 全ドロップ

    // ---- name rows back to the list (entries/transfer/BoxToList.cpp) ----
    // Copies name row BNo of frame ix into the existing grid row LNo and
    // empties the name row (its number becomes its entry number).
    void BoxToList(Integer BNo, Integer LNo, Integer ix);
    void CmdAllUp_Click();   // 一覧に全て戻す
    // Copies the ｼｰﾄﾞ and その他 cells of list row LNo into the entry records
    // of name row BNo of the current frame.
    void ListToEntry(Integer BNo, Integer LNo);
    // ---- bracket order (entries/arrange/BracketOrder.cpp) ----
    void CmdSort_Click();      // 並替1: seeds to their positions, the rest spread in list order
    void CmdSortSd_Click();    // 並替2: the roster arrangement with affiliations spread
    void エラーログ_Click();   // the clash report of the last 並替2

    // ---- the CSV export (entries/import/PlayerListCsv.cpp) ----
    void DataSave_Click();   // ｴｸｽﾎﾟｰﾄ

private:
    void moveMarkedRow(bool below);
    void columnSort(int setting);
    void clearAll(bool resetNoFlg);
    void finishDrop(const std::vector<Integer>& frames, Integer first, Integer last, const QString& caption);
    void setBusy(bool on);
    // Writes the editor's text into the current cell and closes the editor;
    // a filled trailing blank row gets a new blank row behind it.
    void commitEdit();
    bool nameEmpty(int f, int row) const;
    // ListToBox without removing the list row.
    bool rowToBox(Integer LNo, Integer BNo, Integer ix, bool noFlg);
    bool rowFilled(int row) const;   // a text in one of the columns 選手名 .. 団体選手
};
