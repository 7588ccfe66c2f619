// The word palette (FormL) without its widgets: three lists of words with a
// selection and a current word each, the placement option and the check
// boxes, the list commands (add, delete, select, sort, paste, move between
// lists) and the hand-over of the chosen words to a drop on the page.
#pragma once

#include "canvas/WordDrop.h"
#include "model/Document.h"

#include <QString>
#include <array>

// The palette's working state; list k (1..3) is index k - 1 of the arrays.
struct FormLState {
    // Words, selection flags and the placement option (0..5) as the page's
    // drop reads them; NoLf there follows the setting.
    WordPalette P;
    std::array<int, 3> Current{-1, -1, -1};   // the word last clicked, -1 none
    int PopupCol = 0;                         // the list a button last went down or up on
    int OpenCol = 0;                          // destination of opened words, 0 as saved
    bool ChkExclusive = false;
    bool ChkNoLf = false;
    bool CmdDragEnabled = false;
    QString Status;      // the status bar's one panel
    FontRec TangoFont;   // the word font
    // The open panel (word files) instead of the add panel.
    bool OpenState = false;
};

// The status text of a loaded palette.
extern const QString WordPaletteStatus;

// Load: the words of WordList with the list numbers 1..3 in their lists and
// order, nothing selected; the word font; "中央配置" for a current frame of
// type "1", else "内側揃え"; the check boxes from the settings; the status.
void FormL_Load(Document& d, FormLState& s);
// The lists written back into WordList (list 1, 2, 3, each top to bottom).
void FormL_StoreWords(Document& d, const FormLState& s);
// Unload: the words stored and the main window's hint line emptied.
void FormL_Unload(Document& d, const FormLState& s);

// The drag button on exactly while a word is selected.
void DragButton_Refresh(FormLState& s);
// The choice the page's drop reads: the lists, their selection, the option
// and the setting NoLf.
WordPalette FormL_Choice(const Document& d, const FormLState& s);

// List k's words and selection flags.
QStringList& FormL_Words(FormLState& s, int k);
std::vector<bool>& FormL_Selected(FormLState& s, int k);
// Appends a word to list k (unselected).
void FormL_Append(FormLState& s, int k, const QString& word);
// A click on word row of list k: its flag toggles and it becomes current.
void FormL_ListClick(FormLState& s, int k, int row);

// "単語xへ": text appended to list k unless empty.
void FormL_CmdAdd(FormLState& s, int k, const QString& text);
// The selected words of the three lists.
int FormL_SelectedCount(const FormLState& s);
// Delete: asks for the selected words (No the default); Yes removes them.
// False when nothing was removed.
bool FormL_CmdDel(FormLState& s);
void FormL_CmdSelect(FormLState& s);
void FormL_CmdRelease(FormLState& s);
// The check boxes, stored in the settings at once.
void FormL_ChkExclusiveClick(Document& d, FormLState& s, bool on);
void FormL_ChkNoLfClick(Document& d, FormLState& s, bool on);

// What a button going down on list k does: a menu (right button) with the
// sort items shown only for a non-empty list, a move drag (left with Alt
// alone, when the current word is selected), or nothing.
enum class ListPress { None, Menu, MenuPasteOnly, Drag };
ListPress FormL_ListMouseDown(FormLState& s, int k, int button, int shift);
// Button up on list k: with 排他選択 only the current word may stay selected
// in list k.
void FormL_ListMouseUp(FormLState& s, int k);

// A word dragged from list `from` dropped on list `to`: the current word of
// `from` moves to the end of `to`. False (nothing changed) for the same list
// or no current word.
bool FormL_MoveWord(FormLState& s, int from, int to);
// A word dragged from list `from` dropped on the input box: the current word
// leaves its list and is returned for the box; nullopt when none.
std::optional<QString> FormL_TakeWord(FormLState& s, int from);
// Sorts list k by character codes, ascending or descending, without a
// selection.
void FormL_Sort(FormLState& s, int k, bool ascending);
// The clipboard text appended to list k as one word (line breaks kept).
void FormL_Paste(FormLState& s, int k, const QString& text);
// The word font through the font dialog: CatStyle 7 := the interned font; no
// undo step, the document not marked. False when cancelled.
bool FormL_CmdFont(Document& d, FormLState& s);
