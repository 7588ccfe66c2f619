// The text content editor's logic without its widgets: the text and the
// writing direction of the score text (or match-number or winner text) that
// the chart's double-click handed over in HitText, written back, measured,
// placed and recorded as "テキスト変更".
#pragma once

#include "layout/RichTextBox.h"
#include "model/Document.h"

struct FormIState {
    int Opt = 2;       // 1 縦 (vertical), 2 横 (horizontal)
    QString LoadDir;   // the direction the text had when the window opened
};

// Fills the box from HitText (the empty winner placeholder shows as empty).
void FormI_Load(const Document& d, FormIState& s, RichTextBox& box);
// Writes the box and the direction into the element; false, with nothing
// changed, when a score text holds "," (the box keeps it for a correction).
bool FormI_CmdOK(Document& d, const FormIState& s, const RichTextBox& box);
