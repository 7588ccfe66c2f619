// Scripted stand-in for the dialogs: tests queue the questions they expect
// with their answers, in order; every question asked is recorded, and an
// unexpected question or an unused expectation is reported as a failure.
#pragma once

#include "platform/Prompts.h"
#include <QStringList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

enum class PromptKind { MsgBox, Input, OpenFile, SaveFile, Font, Color };

// One question as it was asked.
struct AskedPrompt {
    PromptKind Kind = PromptKind::MsgBox;
    QString Text;      // message, input prompt or file dialog title
    QString Caption;   // as passed ("" = application title)
    MsgButtons Buttons = MsgButtons::OK;
    QString DefaultText;      // input box
    FileDialogRequest File;   // open / save
    FontSpec Font;            // font dialog: the font it started with
    int32_t Color = 0;        // colour dialog: the colour it started with
};

class ScriptedPrompts : public Prompts {
public:
    using FailureHandler = std::function<void(const QString& message)>;

    // Failures go to onFailure; without one they are only counted.
    explicit ScriptedPrompts(FailureHandler onFailure = {});
    ~ScriptedPrompts() override = default;

    // Expectations, answered in the order they were queued. `textContains`
    // ("" = any) must occur in the message / prompt / dialog title.
    void ExpectMsgBox(const QString& textContains, MsgResult answer);
    void ExpectInput(std::optional<QString> answer, const QString& textContains = QString());
    void ExpectOpenFile(std::optional<QString> path, const QString& titleContains = QString());
    void ExpectSaveFile(std::optional<QString> path, const QString& titleContains = QString());
    void ExpectFont(std::optional<FontSpec> answer);
    void ExpectColor(std::optional<int32_t> answer);

    // Everything asked so far, in order (expected or not).
    const std::vector<AskedPrompt>& Asked() const { return asked_; }
    // Expectations not yet used.
    int Pending() const { return int(queue_.size()); }
    // Failures reported so far.
    int Failures() const { return failures_; }
    // Reports every unused expectation as a failure and drops it.
    void CheckDone();

    MsgResult MsgBox(
        const QString& text, MsgButtons buttons = MsgButtons::OK, const QString& caption = QString()) override;
    std::optional<QString> InputBox(
        const QString& prompt, const QString& caption = QString(), const QString& defaultText = QString()) override;
    std::optional<QString> OpenFile(const FileDialogRequest& req) override;
    std::optional<QString> SaveFile(const FileDialogRequest& req) override;
    bool FontDialog(FontSpec& f) override;
    std::optional<int32_t> ColorDialog(int32_t initial) override;
    // Progress is recorded (ProgressLog, one "text done/total" a call) and
    // answers "go on" until the call numbered CancelProgressAt (from 1).
    bool Progress(const QString& text, int done, int total) override;
    void ProgressEnd() override { ++ProgressEnds; }
    QStringList ProgressLog;
    int CancelProgressAt = 0;
    int ProgressEnds = 0;

private:
    struct Expectation {
        PromptKind Kind = PromptKind::MsgBox;
        QString Contains;
        MsgResult Msg = MsgResult::OK;
        std::optional<QString> Text;
        std::optional<FontSpec> Font;
        std::optional<int32_t> Color;
    };
    // Takes the next expectation into `taken` when it matches kind and text;
    // otherwise reports, returns false and leaves the expectation queued.
    bool Take(PromptKind kind, const QString& text, Expectation& taken);
    void Fail(const QString& message);

    FailureHandler onFailure_;
    std::deque<Expectation> queue_;
    std::vector<AskedPrompt> asked_;
    int failures_ = 0;
};

// The answer a dialog gives when nobody answers: OK for an OK-only box,
// otherwise Cancel (or No for Yes/No).
MsgResult SafeAnswer(MsgButtons buttons);
// True when answer is one of the buttons of the set.
bool AnswerFits(MsgButtons buttons, MsgResult answer);
// Readable names for failure messages.
QString PromptKindName(PromptKind k);
QString MsgResultName(MsgResult r);
