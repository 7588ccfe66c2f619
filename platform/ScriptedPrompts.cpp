// Scripted stand-in for the dialogs (see ScriptedPrompts.h).
#include "platform/ScriptedPrompts.h"

// OKCancel and YesNoCancel reach the default case and get Cancel.
MsgResult SafeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK: return MsgResult::OK;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return MsgResult::No;
    default: return MsgResult::Cancel;
    }
}

// The scripted answer must name a button of the set: Yes fits YesNoCancel but not OKCancel. A
// value outside the enum falls through to false.
bool AnswerFits(MsgButtons buttons, MsgResult a)
{
    switch (buttons) {
    case MsgButtons::OK: return a == MsgResult::OK;
    case MsgButtons::OKCancel: return a == MsgResult::OK || a == MsgResult::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return a == MsgResult::Yes || a == MsgResult::No;
    case MsgButtons::YesNoCancel: return a == MsgResult::Yes || a == MsgResult::No || a == MsgResult::Cancel;
    }
    return false;
}

QString PromptKindName(PromptKind k)
{
    switch (k) {
    case PromptKind::MsgBox: return QStringLiteral("message box");
    case PromptKind::Input: return QStringLiteral("input box");
    case PromptKind::OpenFile: return QStringLiteral("open-file dialog");
    case PromptKind::SaveFile: return QStringLiteral("save-file dialog");
    case PromptKind::Font: return QStringLiteral("font dialog");
    case PromptKind::Color: return QStringLiteral("colour dialog");
    }
    return QString();
}

QString MsgResultName(MsgResult r)
{
    switch (r) {
    case MsgResult::OK: return QStringLiteral("OK");
    case MsgResult::Cancel: return QStringLiteral("Cancel");
    case MsgResult::Yes: return QStringLiteral("Yes");
    case MsgResult::No: return QStringLiteral("No");
    }
    return QString();
}

ScriptedPrompts::ScriptedPrompts(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

// The failure is counted whether or not a handler was given.
void ScriptedPrompts::Fail(const QString& message)
{
    ++failures_;
    if (onFailure_) onFailure_(message);
}

void ScriptedPrompts::ExpectMsgBox(const QString& textContains, MsgResult answer)
{
    Expectation e;
    e.Kind = PromptKind::MsgBox;
    e.Contains = textContains;
    e.Msg = answer;
    queue_.push_back(e);
}

void ScriptedPrompts::ExpectInput(std::optional<QString> answer, const QString& textContains)
{
    Expectation e;
    e.Kind = PromptKind::Input;
    e.Contains = textContains;
    e.Text = std::move(answer);
    queue_.push_back(e);
}

void ScriptedPrompts::ExpectOpenFile(std::optional<QString> path, const QString& titleContains)
{
    Expectation e;
    e.Kind = PromptKind::OpenFile;
    e.Contains = titleContains;
    e.Text = std::move(path);
    queue_.push_back(e);
}

void ScriptedPrompts::ExpectSaveFile(std::optional<QString> path, const QString& titleContains)
{
    Expectation e;
    e.Kind = PromptKind::SaveFile;
    e.Contains = titleContains;
    e.Text = std::move(path);
    queue_.push_back(e);
}

// An empty Contains lets any font question match, so the kind alone decides.
void ScriptedPrompts::ExpectFont(std::optional<FontSpec> answer)
{
    Expectation e;
    e.Kind = PromptKind::Font;
    e.Contains = QString();
    e.Font = std::move(answer);
    queue_.push_back(e);
}

void ScriptedPrompts::ExpectColor(std::optional<int32_t> answer)
{
    Expectation e;
    e.Kind = PromptKind::Color;
    e.Contains = QString();
    e.Color = answer;
    queue_.push_back(e);
}

// Reports the unused expectations front to back, leaving Pending() at 0.
void ScriptedPrompts::CheckDone()
{
    while (!queue_.empty()) {
        const Expectation& e = queue_.front();
        QString what = PromptKindName(e.Kind);
        if (!e.Contains.isEmpty()) what += QStringLiteral(" containing \"%1\"").arg(e.Contains);
        Fail(QStringLiteral("expected %1 was never asked").arg(what));
        queue_.pop_front();
    }
}

// On a mismatch the expectation stays at the front, so every later question is also compared
// against it until one matches.
bool ScriptedPrompts::Take(PromptKind kind, const QString& text, Expectation& taken)
{
    if (queue_.empty()) {
        Fail(QStringLiteral("unexpected %1: \"%2\"").arg(PromptKindName(kind), text));
        return false;
    }
    const Expectation& e = queue_.front();
    // A match needs the same kind and, when Contains is set, Contains as a case-sensitive
    // substring of the text: "Save" matches "Save changes?" but not "save changes?".
    if (e.Kind != kind || (!e.Contains.isEmpty() && !text.contains(e.Contains))) {
        QString want = PromptKindName(e.Kind);
        if (!e.Contains.isEmpty()) want += QStringLiteral(" containing \"%1\"").arg(e.Contains);
        Fail(QStringLiteral("unexpected %1: \"%2\" (expected %3)").arg(PromptKindName(kind), text, want));
        return false;
    }
    // Moved out before pop_front, which would otherwise destroy the reference.
    taken = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

// The question is recorded before Take, so Asked() also lists questions that were not expected.
MsgResult ScriptedPrompts::MsgBox(const QString& text, MsgButtons buttons, const QString& caption)
{
    AskedPrompt a;
    a.Kind = PromptKind::MsgBox;
    a.Text = text;
    a.Caption = caption;
    a.Buttons = buttons;
    asked_.push_back(a);
    Expectation e;
    bool ok = Take(PromptKind::MsgBox, text, e);
    // A failed match answers as an unanswered box would: No for YesNo, OK for OK.
    if (!ok) return SafeAnswer(buttons);
    // The expectation is already used at this point. For example, ExpectMsgBox("x", Yes) against
    // an OK-only box reports a failure and answers OK.
    if (!AnswerFits(buttons, e.Msg)) {
        Fail(QStringLiteral("scripted answer %1 is not a button of the message box \"%2\"")
                 .arg(MsgResultName(e.Msg), text));
        return SafeAnswer(buttons);
    }
    return e.Msg;
}

std::optional<QString> ScriptedPrompts::InputBox(
    const QString& prompt, const QString& caption, const QString& defaultText)
{
    AskedPrompt a;
    a.Kind = PromptKind::Input;
    a.Text = prompt;
    a.Caption = caption;
    a.DefaultText = defaultText;
    asked_.push_back(a);
    Expectation e;
    bool ok = Take(PromptKind::Input, prompt, e);
    // A mismatch answers nullopt, the same as a scripted cancel.
    return ok ? e.Text : std::nullopt;
}

std::optional<QString> ScriptedPrompts::OpenFile(const FileDialogRequest& req)
{
    AskedPrompt a;
    a.Kind = PromptKind::OpenFile;
    a.Text = req.Title;
    a.File = req;
    asked_.push_back(a);
    Expectation e;
    bool ok = Take(PromptKind::OpenFile, req.Title, e);
    return ok ? e.Text : std::nullopt;
}

std::optional<QString> ScriptedPrompts::SaveFile(const FileDialogRequest& req)
{
    AskedPrompt a;
    a.Kind = PromptKind::SaveFile;
    a.Text = req.Title;
    a.File = req;
    asked_.push_back(a);
    Expectation e;
    bool ok = Take(PromptKind::SaveFile, req.Title, e);
    return ok ? e.Text : std::nullopt;
}

// f keeps its starting font on a mismatch or a nullopt answer, and false means the dialog was
// cancelled.
bool ScriptedPrompts::FontDialog(FontSpec& f)
{
    AskedPrompt a;
    a.Kind = PromptKind::Font;
    a.Font = f;
    asked_.push_back(a);
    Expectation e;
    // f.Name only appears in the failure message, since font expectations have no Contains text.
    bool ok = Take(PromptKind::Font, f.Name, e);
    if (!ok || !e.Font) return false;
    f = *e.Font;
    return true;
}

std::optional<int32_t> ScriptedPrompts::ColorDialog(int32_t initial)
{
    AskedPrompt a;
    a.Kind = PromptKind::Color;
    a.Color = initial;
    asked_.push_back(a);
    Expectation e;
    bool ok = Take(PromptKind::Color, QString(), e);
    return ok ? e.Color : std::nullopt;
}

// The log grows first, so its size is this call's number. With CancelProgressAt = 3, calls 1 and 2
// go on, and call 3 and every later call return false. A value of 0 or less never cancels.
bool ScriptedPrompts::Progress(const QString& text, int done, int total)
{
    ProgressLog << QStringLiteral("%1 %2/%3").arg(text).arg(done).arg(total);
    return CancelProgressAt <= 0 || ProgressLog.size() < CancelProgressAt;
}
