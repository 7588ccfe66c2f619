// The text insert and edit dialog (FormF) without its widgets: inserting a
// comment at the point last clicked, editing a free text element (comment,
// word, match number, schedule text, current time, split date, winner text)
// with its font, spacings, direction, placement and position, and the
// comment file.
#pragma once

#include "layout/RichTextBox.h"
#include "model/Document.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct ToolWinSet;

// The dialog's controls and working values.
struct FormFState {
    bool Update = false;    // fixed at load: an element is edited
    QString Caption;        // "コメント挿入", "<word>更新"
    QString CmdOKCaption;   // "挿入ＯＫ" or "更新ＯＫ"

    FontRec EditFont;              // the font being edited
    Integer EditFontNo = 0;        // its font-table index after OK
    Single EditX = 0, EditY = 0;   // the element's position as loaded (twips)

    QStringList SpacingItems;     // list of both spacing boxes
    QString Cmb文字間, Cmb行間;   // texts of the spacing boxes
    std::array<QString, 2> Label6{QStringLiteral("文字幅の"), QStringLiteral("文字高の")};
    int Opt縦横 = 1;    // 1 横書, 2 縦書
    int SoroeOpt = 2;   // placement code 0..5
    std::array<bool, 6> SoroeEnabled{true, true, true, true, true, true};
    int Opt位置 = 0;   // 0 指定なし, 1 左, 2 中央, 3 右
    std::array<bool, 4> Opt位置Enabled{true, true, true, true};
    QString TxtX, TxtY;         // millimetres as shown
    QString TxtXTag, TxtYTag;   // their texts as loaded
    int Focus = 0;              // box to focus after a refused OK: 1 TxtX, 2 TxtY
};

// Captions of the OK button.
extern const QString CmdOKInsert;   // "挿入ＯＫ"
extern const QString CmdOKUpdate;   // "更新ＯＫ"

// The caption word of a kind ("コメント" for kinds the dialog does not know).
QString TextDialog_KindWord(const QString& kind);
// The CatStyle slot whose font OK sets for a kind; -1 for none.
int TextDialog_FontSlot(const QString& kind);
// The text list of an editable kind and its count (KindCounts entry);
// nullptr for any other kind.
std::vector<TextItem>* TextDialog_List(Document& d, const QString& kind, Integer*& count);

// Hands a text over to the dialog for an edit, as a double-click on the
// page or the winner text's 編集・向き item does: for a winner box ("BV")
// the winner text under the point x, y (page twips) is looked up first; then
// CurElem goes into EditTarget. False, with nothing handed over, for a kind
// the dialog does not edit or a winner box without a winner text there.
bool TextDialog_RequestEdit(Document& d, const QString& kind, Single x, Single y);

// Fills the controls for an insert (EditTarget.ElemNo 0) or for an update of
// the element that the hit test copied into HitText, and shows its text in
// the editor.
void FormF_Load(Document& d, FormFState& s, RichTextBox& editor);
// Shows the whole editor text in font p of the font table; the caret goes
// back to the start. An index outside the table changes nothing.
void FormF_RtxtPreview(Document& d, RichTextBox& editor, Integer p);
// Relabels the two spacing boxes for direction 1 (横書) or 2 (縦書).
void FormF_Opt縦横Click(FormFState& s, int index);
// The font button: edits EditFont through the font dialog and shows the
// editor text in it. False (nothing changed) when the dialog was cancelled.
bool FormF_CmdFont(FormFState& s, RichTextBox& editor);
// The OK button: checks the position boxes (a message and false when one is
// refused, nothing changed), then inserts the comment or updates the
// element, redraws the page and records the undo snapshot. True when the
// dialog is to close.
bool FormF_CmdOK(Document& d, FormFState& s, RichTextBox& editor);
// The window unloads: a match-number edit has the match-card window (slot
// 17) closed and shown again with the new numbers.
void FormF_Unload(Document& d, const ToolWinSet& w);

// The names of a row sent to the comment editor: the texts of the four
// name columns (No, name, affiliation, other) of the row of the line or box
// last hit (HitLine) on the current frame, each non-empty one followed by
// one blank; "" when the row has none.
QString コメントへ送る_Text(const Document& d);
// Appends text, its trailing blanks dropped, to the editor (after a line
// feed when the editor holds text) and shows it in the comment font.
void FormF_AppendText(Document& d, RichTextBox& editor, const QString& text);

// The comment file: open loads a rich or plain text file into the editor;
// save writes the editor as rich text (name ending in ".rtf") or plain text
// (".txt" added to a name without any "."). Both start in FilePath slot 3
// and remember the chosen name there. A file that cannot be read or
// written is told and changes nothing. True when a file was loaded / saved.
bool FormF_コメントを開く(Document& d, RichTextBox& editor);
bool FormF_コメントを保存(Document& d, RichTextBox& editor);
// The name a comment is saved under, and whether as rich text.
QString CommentFile_SaveName(const QString& chosen, bool* rtf);

// The editor text as the element stores it: carriage returns removed, and
// one final line feed dropped.
QString TextDialog_StoredText(const QString& editorText);
