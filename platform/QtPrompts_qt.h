// The program's dialogs: message and input boxes, open / save file, font
// and colour dialogs, built with Qt widgets.
#pragma once

#include "platform/Prompts.h"
#include "platform/QtFont_qt.h"
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>
#include <memory>

class QFileDialog;
class QMessageBox;
class QInputDialog;

class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    ~QtPrompts() override { delete progress_.data(); }
    // The window the dialogs are centred on (may change when windows open).
    void SetParent(QWidget* parent) { parent_ = parent; }

    MsgResult MsgBox(
        const QString& text, MsgButtons buttons = MsgButtons::OK, const QString& caption = QString()) override;
    std::optional<QString> InputBox(
        const QString& prompt, const QString& caption = QString(), const QString& defaultText = QString()) override;
    std::optional<QString> OpenFile(const FileDialogRequest& req) override;
    std::optional<QString> SaveFile(const FileDialogRequest& req) override;
    bool FontDialog(FontSpec& f) override;
    std::optional<int32_t> ColorDialog(int32_t initial) override;
    bool Progress(const QString& text, int done, int total) override;
    void ProgressEnd() override;

private:
    QPointer<QWidget> parent_;
    QPointer<QProgressDialog> progress_;   // owned by parent_ too: it may go with it
};

// A message box without an icon, with exactly the buttons of the set
// (labelled OK, キャンセル, はい, いいえ) and the caption, or the application
// title when the caption is empty.
std::unique_ptr<QMessageBox> MakeMessageBox(
    const QString& text, MsgButtons buttons, const QString& caption, QWidget* parent);
// The answer for the button a message box returned; a box closed without a
// button gives Cancel where there is one, otherwise No or OK.
MsgResult MsgResultOf(int standardButton, MsgButtons buttons);
// An input box with the prompt, caption (or application title) and text.
std::unique_ptr<QInputDialog> MakeInputBox(
    const QString& prompt, const QString& caption, const QString& defaultText, QWidget* parent);

// The open dialog of a request (an existing file) and the save dialog (its
// extension following the filter chosen when the request asks for it): Qt's
// own dialogs in Japanese (FileDialog_SpeakJapanese).
std::unique_ptr<QFileDialog> MakeOpenDialog(const FileDialogRequest& req, QWidget* parent);
std::unique_ptr<QFileDialog> MakeSaveDialog(const FileDialogRequest& req, QWidget* parent);
// The extension of a Qt filter's first pattern ("JPEG (*.jpg *.jpeg)" gives
// "jpg"); "" for "*" or "*.*".
QString FilterSuffix(const QString& qtFilter);

// "テキスト|*.rtf;*.txt|すべて|*.*" (description|patterns pairs) as a Qt filter
// "テキスト (*.rtf *.txt);;すべて (*.*)". A text without '|' is taken as a
// Qt filter already; a description without patterns is dropped.
QString QtFileFilter(const QString& filter);

// 0x00BBGGRR and QColor.
QColor ColorFromBgr(int32_t bgr);
int32_t BgrFromColor(const QColor& c);

// The font the dialog starts with: DialogFontOf (QtFont_qt.h).
// The chosen font as the document stores it. The colour is kept from
// `before`. The family is stored under a Windows name so documents stay
// readable elsewhere: the name of `before` when it maps to the chosen family,
// otherwise ＭＳ 明朝 / ＭＳ ゴシック / ＭＳ Ｐ明朝 / ＭＳ Ｐゴシック for the four
// IPA families, otherwise the family as chosen.
FontSpec FontSpecOf(const QFont& chosen, const FontSpec& before);
