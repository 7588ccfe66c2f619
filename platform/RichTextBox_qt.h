// The comment editor's rich text box over a QTextEdit: selection, selection
// font and colour, and the box's files (rich text or plain text).
#pragma once

#include "layout/RichTextBox.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

class QtRichTextBox : public RichTextBox {
public:
    explicit QtRichTextBox(QTextEdit* edit) : edit_(edit) {}

    QString Text() const override;
    void SetText(const QString& text) override;
    void SetSelStart(int start) override;
    void SetSelLength(int length) override;
    // The face goes on as the family the text is shown in, followed by the
    // installed family it maps to, so the name itself is kept.
    void SetSelFontName(const QString& name) override;
    // A size of 0 or less is skipped: the text keeps its size.
    void SetSelFontSize(Single points) override;
    void SetSelBold(bool on) override;
    void SetSelItalic(bool on) override;
    void SetSelStrikeThru(bool on) override;
    void SetSelUnderline(bool on) override;
    void SetSelColor(Long bgr) override;
    // A rich text file is read with its formatting; any other file as plain
    // text (UTF-8 when it starts with the UTF-8 mark, else code page 932).
    bool LoadFile(const QString& path, QString* error = nullptr) override;
    // Plain text is written in code page 932 with CR LF line breaks (UTF-8
    // with its mark when the text holds a character the code page lacks).
    // The file is replaced only once the whole of it is written.
    bool SaveFile(const QString& path, bool rtf, QString* error = nullptr) override;

    QTextEdit* Edit() const { return edit_; }

private:
    void merge(const QTextCharFormat& f);
    QPointer<QTextEdit> edit_;
    int start_ = 0, length_ = 0;
};
