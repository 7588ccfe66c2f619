// The score marks window's logic without its widgets: the user's list of
// marks (the walkover mark and winning techniques) kept in MarkList, its list
// and registration views, adding and deleting marks, and a double-clicked
// mark put into the result grid's score editor.
#pragma once

#include "results/ResultGrid.h"

#include <QStringList>

struct FormQState {
    QStringList List;          // the working copy of MarkList
    int Selected = -1;         // the list's selected item
    bool Registering = true;   // the view flag: the registration view is shown
    QString Text1;             // the mark to add
    QString MenuCaption;       // マーク登録: the view it switches to
    Single ListTop = 0;        // twips
    Single Height = 0;         // the window's height (twips)
    bool Frame1Visible = false;
    bool DeleteEnabled = false;
};

// Design sizes of the window (twips).
constexpr Single FormQListHeight = 2580;
constexpr Single FormQFrameHeight = 1395;

// Opening: the list view, and every non-empty mark of MarkList.
void FormQ_Load(const Document& d, FormQState& q);
// Switches between the registration view and the list view.
void FormQ_マーク登録_Click(FormQState& q);
// Appends the typed mark (duplicates allowed); a mark holding "," is refused.
void FormQ_CmdAdd_Click(FormQState& q);
// The selected mark replaces the text of the result grid's editor when it
// stands on a score cell; false when nothing was put in.
bool FormQ_List1_DblClick(const FormQState& q, Form8State& f8);
// A right press on the list opens the pop-up menu only over a selected mark.
bool FormQ_List1_MouseDown(FormQState& q, int button);
// Deletes the selected mark after the question.
void FormQ_削除_Click(FormQState& q);
// Closing: the list becomes MarkList, in its order.
void FormQ_Unload(Document& d, const FormQState& q);
