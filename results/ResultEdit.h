// Editing the result grid before it is committed: the score editor laid over
// a score cell, its keys and length check, the focus catcher, the win marks
// set by clicks or derived from the scores, the 詳細 column, and switching the
// round with the round box. Every edit changes only the grid and sets the
// pending flag; nothing reaches the document until the commit.
#pragma once

#include "results/ResultGrid.h"
#include "platform/GridKeys.h"

// The message of a score that is too long (more than 20 characters).
extern const QString TooLongMessage;
// The most characters the editors take (40 bytes at two per character).
constexpr int EditorMaxChars = 20;
// True when the text is longer than the editors take.
bool Editor_TooLong(const QString& text);
// A score as a number for the score rules: its value rounded half to even;
// nullopt for a text that is not a number or lies outside the 16-bit range.
std::optional<int16_t> Score_Value(const QString& text);

// The editing shared by the window grids. Stores an open editor into the
// current cell and hides it; false, with a message and the editor still
// open, when its text holds one of the separators.
bool GridEdit_Store(GridEditState& s, const QStringList& separators);
// Opens the editor on the current cell: a typed character (key above 32 or
// negative, typed holding it) starts the text with the caret after it, keys
// 0..32 start it with the cell's text and the caret at its start.
void GridEdit_Start(GridEditState& s, int key, const QString& typed);
// Makes (row, col) current: leave runs for the cell left, and a text it could
// not store keeps the cursor where it is.
void GridEdit_Move(GridEditState& s, int row, int col, const std::function<void()>& leave);
// The grid leaves its current cell: an open editor on a data row is stored,
// and only a stored text runs the window's score rules.
void GridEdit_Leave(GridEditState& s, const QStringList& separators, const std::function<void()>& scoreRules);
// The length check before an editor key: a text past 20 characters is
// emptied with a message; true when that happened.
bool GridEdit_TooLong(GridEditState& s);

// True when column c is a score cell (4 or 8 in the two-entrant layout,
// position 4 of an entrant's block otherwise).
bool Form8_IsScoreCol(const Form8State& s, int c);
// The position 1..7 of column c in its entrant block.
int Form8_BlockPos(int c);

// Stores an open editor's text into the current cell and hides the editor;
// a text holding "," is refused with a message and the editor stays open.
bool Form8_EditorStore(Form8State& s);
// Makes (row, col) current; an open editor is committed into the cell left
// and the row's win marks derived again.
void Form8_SetCurrentCell(Form8State& s, int row, int col);
// The grid leaves its current cell: an open editor is stored and the score rules run.
void Form8_LeaveCell(Form8State& s);
// The grid scrolls: an open editor is stored, without the score rules.
void Form8_Scroll(Form8State& s);

// Opens the editor on the current score cell: a typed character (key above 32
// or negative, typed holding it) starts the text, keys 0..32 start it with the
// cell's text. Nothing on other cells.
void Form8_CellEditStart(Form8State& s, int key, const QString& typed = QString());
// Grid keys: a character, or the key codes above 127 and F2 (as the key 32).
void Form8_GridKeyPress(Form8State& s, int key, const QString& typed = QString());
void Form8_GridKeyDown(Form8State& s, int code);
// A key in the editor: the length check, then Esc, Enter, Tab, Up and Down.
// False when the key belongs to the text box.
bool Form8_EditorKeyDown(Form8State& s, int code);
// The editor's Esc, Enter, Tab, Up and Down.
bool Form8_EditorKeyMove(Form8State& s, int code);
// The focus catcher: on to the next score cell.
void Form8_Text3_GotFocus(Form8State& s);
// Derives the current row's win marks from its scores.
void Form8_WinMarkFromScore(Form8State& s);

// Mouse on a cell (row, col): win marks, the editor, the detail window.
void Form8_GridClick(Document& d, Form8State& s, int row, int col);
void Form8_GridDblClick(Form8State& s, int row, int col);

// A round chosen in the round box (index 0 = round 1): pending changes are
// offered for a commit first; No keeps the grid on its round.
void Form8_ListFight_Click(Document& d, Form8State& s, int index);
// A text typed into the round box that is no entry selects the round shown again.
void Form8_ListFight_Change(Document& d, Form8State& s, const QString& text);
