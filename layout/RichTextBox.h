// A rich text box as the program's logic sees it (the comment editor): its
// text, a selection with its font, and loading and saving itself as a file.
// The Qt implementation is platform/RichTextBox_qt.h; tests may use a fake.
#pragma once

#include "model/Records.h"

#include <QString>

class RichTextBox {
public:
    virtual ~RichTextBox() = default;

    // The plain text; paragraphs end with "\r\n" as the editor reports them.
    virtual QString Text() const = 0;
    // Replaces the whole text (plain, no formatting of its own).
    virtual void SetText(const QString& text) = 0;

    // The selection: its start (the caret) and length, in characters.
    virtual void SetSelStart(int start) = 0;
    virtual void SetSelLength(int length) = 0;

    // The font of the selection. A value the box cannot take is skipped.
    virtual void SetSelFontName(const QString& name) = 0;
    virtual void SetSelFontSize(Single points) = 0;
    virtual void SetSelBold(bool on) = 0;
    virtual void SetSelItalic(bool on) = 0;
    virtual void SetSelStrikeThru(bool on) = 0;
    virtual void SetSelUnderline(bool on) = 0;
    virtual void SetSelColor(Long bgr) = 0;   // 0x00BBGGRR

    // The box loads a file (rich text when it is one, else plain text) or
    // saves itself as rich text or plain text. False, with the text and the
    // file as they were, when that fails; error then says why.
    virtual bool LoadFile(const QString& path, QString* error = nullptr) = 0;
    virtual bool SaveFile(const QString& path, bool rtf, QString* error = nullptr) = 0;
};

// Shows the whole text of the box in font f: selects all of it and sets the
// selection's face, size (as it is, no scale), bold, italic, strike-through,
// underline and colour, in that order. The text itself is not changed.
void Font_ToRichText(const FontRec& f, RichTextBox& box);
