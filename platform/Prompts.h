// Message boxes, input boxes and the open, save, font and colour dialogs.
// Everything that asks the user goes through the current Prompts object:
// the Qt implementation in the program, a scripted stand-in in tests.
#pragma once

#include "platform/Measure.h"
#include <QString>
#include <optional>

// YesNoDefaultNo: Yes and No with No the default button (Enter answers No).
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MsgResult { OK, Cancel, Yes, No };

struct FileDialogRequest {
    QString Title;
    QString Filter;        // "tmt|*.tmt" style or a Qt filter
    QString InitialPath;   // folder or file
    // Save dialogs: a name typed without an extension gets the extension of
    // the filter chosen ("*.jpg" gives ".jpg"), before the dialog asks
    // whether to replace an existing file.
    bool SuffixFromFilter = false;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Caption "" means the application title.
    virtual MsgResult MsgBox(
        const QString& text, MsgButtons buttons = MsgButtons::OK, const QString& caption = QString()) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> InputBox(
        const QString& prompt, const QString& caption = QString(), const QString& defaultText = QString()) = 0;
    virtual std::optional<QString> OpenFile(const FileDialogRequest& req) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogRequest& req) = 0;
    // true and f updated when confirmed; false and f unchanged when cancelled.
    virtual bool FontDialog(FontSpec& f) = 0;
    // The chosen colour (0x00BBGGRR), nullopt when cancelled.
    virtual std::optional<int32_t> ColorDialog(int32_t initial) = 0;
    // A long run (a workbook through LibreOffice): a progress window with a
    // 中止 button, shown from the first call until ProgressEnd; done of total
    // steps (total 0: not known). False once the user asked to stop.
    virtual bool Progress(const QString& text, int done, int total) { return true; }
    virtual void ProgressEnd() {}
};

// The current prompts object. Until one is set (or after SetPrompts(nullptr))
// a silent stand-in answers: OK for an OK-only box, otherwise Cancel / No,
// and nullopt / false for the dialogs.
Prompts& UI();
void SetPrompts(Prompts* p);
// The object set with SetPrompts, or nullptr (so it can be put back later).
Prompts* CurrentPrompts();

// The application title used as the default caption.
extern const QString AppTitle;   // "クイロクス"
