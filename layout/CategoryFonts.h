// Fonts of the text categories: the font command for one category (dialog,
// category default, the texts it reaches) and setting a font on the texts of
// a category for the selected text, a frame or every frame.
#pragma once

#include "model/Document.h"

#include <QString>
#include <vector>

// What the font command of category c (0..14) works on.
struct TextCategoryInfo {
    QString Name;    // used in the undo caption
    int List = 0;    // text list number
    int Slot = 0;    // CatStyle slot of the category's default font
    QString Scope;   // "P" the selected text, "W" the frame, "A" every frame
    QString Kind;    // kind filter passed on ("" none)
};
// The category's entry; Name empty outside 0..14.
TextCategoryInfo TextCategory_Info(int c);

// The whole font command for category c on frame w: dialog preset from the
// text under the mouse, the chosen font interned as the category default and
// set on the texts, one undo snapshot "<name>変更". False when cancelled
// (nothing changed, nothing recorded).
bool Font_CategoryCmd(Document& d, int c, int w);

// Sets font index i on texts of category c of the list by scope ("P", "W",
// "A"), measuring, anchoring and laying out what changed; the frame's manual
// tower width is left off for those layouts and put back.
void Font_ApplyToTexts(Document& d, std::vector<TextItem>& list, int count, int i, int c, const QString& scope,
    const QString& kind, int w);

// The font of the first text of the current frame (any state) of category c's
// kind; 0 when none.
Integer Texts_FontOfCat(const Document& d, const std::vector<TextItem>& list, int count, int c);
