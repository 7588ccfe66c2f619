/*
 * Runs the word palette's file commands. Saving flattens every list with WordFile_Text and writes
 * it to a chosen file. Opening takes two steps: FormL_CmdOpen shows the open panel (with a hint
 * once per run, tracked by FormLFlag), the user picks OpenCol, and FormL_CmdFileOpen reads the
 * file and appends the words. Both commands start from FilePath slot 3, which the comment file
 * commands also use.
 */
#include "dialogs/WordFileCommands.h"

#include "platform/Prompts.h"

#include <QFileInfo>

bool FormLFlag = false;

namespace {

const QString WordFileFilter = QStringLiteral("テキスト|*.txt;*.rtf");
// Limit on the total words across all three lists; it is checked before any word is appended, so a
// file loads completely or not at all.
constexpr int MaxWords = 32767;

QString fullName(const QString& name)
{
    // The remembered path is stored as an absolute path.
    return QFileInfo(name).absoluteFilePath();
}

void report(const QString& what, const QString& name, const QString& error)
{
    UI().MsgBox(what + QStringLiteral("\n") + name + (error.isEmpty() ? QString() : QStringLiteral("\n") + error),
        MsgButtons::OK);
}

}   // namespace

bool FormL_CmdSave(Document& d, const FormLState& s)
{
    const QString text = WordFile_Text(s.P.Words);
    // Empty text means all three lists are empty, so no dialog opens.
    if (text.isEmpty()) return false;
    FileDialogRequest req;
    req.Title = QStringLiteral("単語の保存");
    req.Filter = WordFileFilter;
    req.InitialPath = d.Sv.FilePath[3];
    const std::optional<QString> name = UI().SaveFile(req);
    if (!name || name->isEmpty()) return false;
    QString error;
    if (!WordFile_Save(*name, text, &error)) {
        report(QStringLiteral("単語を保存できませんでした。"), *name, error);
        return false;
    }
    d.Sv.FilePath[3] = fullName(*name);
    return true;
}

void FormL_CmdOpen(FormLState& s)
{
    s.OpenState = true;
    if (FormLFlag) return;
    UI().MsgBox(QStringLiteral("登録単語を流し込む先を選択後\n「ファイルを開く」を押してください"), MsgButtons::OK);
    FormLFlag = true;
}

void FormL_OptionClick(FormLState& s, int index)
{
    if (index >= 0 && index <= 3) s.OpenCol = index;
}

void FormL_CmdCancel(FormLState& s)
{
    s.OpenState = false;
}

bool FormL_CmdFileOpen(Document& d, FormLState& s)
{
    FileDialogRequest req;
    req.Title = QStringLiteral("単語を開く");
    req.Filter = WordFileFilter;
    req.InitialPath = d.Sv.FilePath[3];
    const std::optional<QString> name = UI().OpenFile(req);
    // The panel closes before the result is examined, so a cancel or an error also returns to the
    // add panel.
    FormL_CmdCancel(s);
    if (!name || name->isEmpty()) return false;
    QString error;
    const auto words = WordFile_Load(*name, s.OpenCol, &error);
    if (!words) {
        report(QStringLiteral("単語のファイルを読めませんでした。"), *name, error);
        return false;
    }
    qsizetype now = 0;
    for (const QStringList& l : s.P.Words) now += l.size();
    // For example, 32760 existing words plus a file of 10 words comes to 32770 and is refused.
    if (now + qsizetype(words->size()) > MaxWords) {
        report(QStringLiteral("単語が多すぎるため、ファイルを読み込めませんでした。"), *name, QString());
        return false;
    }
    // Each word goes to w.Col, which Word_AddLine has already replaced with OpenCol when OpenCol
    // is 1..3.
    for (const FileWord& w : *words) FormL_Append(s, w.Col, w.Txt);
    d.Sv.FilePath[3] = fullName(*name);
    DragButton_Refresh(s);
    return true;
}
