// The font and spacing dialog (FormD) without its widgets: the font, the
// character spacing and the item gap of one text category, or of the name
// columns, for whole frames or for the name row under the mouse.
#pragma once

#include "model/Document.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// One text category as the dialog treats it.
struct FontDlgCategory {
    QString Name;    // in the caption; "" for the categories without a menu item (2, 3, 4)
    int List = 0;    // text list number; 0 none
    int Slot = 0;    // CatStyle slot of the category's default font
    QString Kind;    // kind code that narrows the texts ("" none)
    QString Scope;   // scope handed on; "" the dialog's own request (FontDlgKind)
};
// The entry of category c; an empty entry outside 0..14.
FontDlgCategory FontDlg_Category(int c);
// The menu captions of the Format menu's ﾌｫﾝﾄ・文字間隔 items by category
// ("" where the category has no item).
const QStringList& FontDlg_MenuCaptions();

// The dialog's controls and working values.
struct FormDState {
    QString Kind;       // FontDlgKind at load
    Integer Mode = 0;   // FontDlgMode at load
    QString Caption;
    FontRec WorkFont;           // the font being edited
    bool FontChanged = false;   // a change not yet applied

    // Layout (twips): the name-column panel Frame0 and the category panel Frame1.
    bool NameMode = false;   // Frame0 shown
    Single Frame0Height = 0, Frame1Height = 0, Frame1Top = 0, CmdOKTop = 0, WindowHeight = 0;
    bool CmdFont0Visible = true;   // CmdFont(0) and Label6(0)

    QStringList SpacingItems;   // "0", "10", ... "200"
    QString Cmb文字間;
    bool Cmb文字間Enabled = true;   // Label2 follows it
    QString Text1;
    bool Text1Enabled = true;       // Label3 and Label5 follow it
    std::array<bool, 5> Check2{};   // 1..4: No, 選手名, 所属, その他
    std::array<QString, 2> Label6;
    int Focus = 0;   // control to focus after a refused OK: 1 Cmb文字間, 2 Text1
};

// The name-column check boxes' captions and tags (index 1..4).
extern const std::array<QString, 5> Check2Captions;
extern const std::array<QString, 5> Check2Tags;

// The KindName at the position where KindCode holds code; "" when absent.
QString KindName_OfCode(const QString& code);
// Enables or greys the item gap box and its labels.
void ItemGap_Enable(FormDState& s, bool on);
// The font index that category k's texts use in the current frame.
Integer CategoryFont_Current(const Document& d, const FormDState& s, int k);
// Sets f to the current font of the dialog's category and returns its
// character spacing.
Single CategorySpacing_Current(const Document& d, const FormDState& s, Integer& f);

// Fills the controls from d.FontDlgKind and d.FontDlgMode.
void FormD_Load(Document& d, FormDState& s);
// ﾌｫﾝﾄ変更 (i = 0 category panel, 1 name-column panel): edits WorkFont in the
// font dialog. False (nothing changed) when cancelled.
bool FormD_CmdFont(FormDState& s, int i);
void FormD_CmdAll(FormDState& s);
void FormD_CmdReset(FormDState& s);
// A name-column box was clicked: the spacing and font shown follow the first
// ticked column.
void FormD_Check2Click(const Document& d, FormDState& s);
// The spacing was picked / the item gap box clicked: notes a change.
void FormD_Cmb文字間Click(FormDState& s);
void FormD_Text1Click(FormDState& s);
// OK: checks the fields (a message and false when one is refused), asks the
// scope (false on Cancel), applies the font and spacings to the frames of
// the scope, redraws and records "フォント・文字間変更". True when the
// window is to close.
bool FormD_CmdOK(Document& d, FormDState& s);
// The window closes: with a change pending, asks whether to apply it (Yes
// runs OK). The window closes whatever the answer.
void FormD_Unload(Document& d, FormDState& s);
