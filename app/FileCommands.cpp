#include "app/FileCommands.h"

#include "model/Document.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "model/tmt/Tmt.h"
#include "platform/FileErrors.h"
#include "platform/Prompts.h"
#include "render/Handles.h"
#include "results/SharePaths.h"

#include <QFile>
#include <QFileInfo>

const QString SaveQuestion = QStringLiteral("現在編集中のものを保存しますか?");
const QString ReplaceQuestion = QStringLiteral("%1 は既に存在します。\n置き換えますか?");

QString TmtPath_WithExtension(const QString& path)
{
    // Any dot in the file name is an extension of the user's own.
    if (path.isEmpty() || Path_FileName(path).contains(u'.')) return path;
    return path + QStringLiteral(".tmt");
}

namespace {

FileDialogRequest tmtDialog(const Document& d, const QString& title)
{
    FileDialogInit init;
    FileDialog_Prepare(init, d.Sv.FilePath[1], QString());
    FileDialogRequest req;
    req.Title = title;
    req.Filter = QStringLiteral("tmt|*.tmt");
    req.InitialPath = init.FileName.isEmpty() ? init.InitDir : Path_Join(init.InitDir, init.FileName);
    return req;
}

// After a document was read: redraw, a fresh history starting with "開く".
void afterOpen(Document& d, Form1State& s, const QString& path)
{
    s.Caption = Path_BaseName(path);
    // The shared files of the tournament used before are not this one's.
    SharePaths_Clear(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Reset(d);
    Undo_Save(d, QStringLiteral("開く"));
    d.Modified = 0;
}

}   // namespace

Integer SaveCheck(Document& d, Form1State& s)
{
    if (d.Modified == 0) return 0;
    switch (UI().MsgBox(SaveQuestion, MsgButtons::YesNoCancel)) {
    case MsgResult::Yes: 名前を付けて保存_Click(d, s); return s.SaveCancelled;
    case MsgResult::No: return 0;
    default: return -1;
    }
}

bool FileOpen_Path(Document& d, Form1State& s, const QString& path)
{
    s.Enabled = false;
    QString error;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        error = QStringLiteral("ファイルが見つかりません。");
    } else {
        TmtResult r = Tmt_Open(d, path);
        if (r.Ok) {
            afterOpen(d, s, path);
            s.Enabled = true;
            return true;
        }
        error = r.Error;
    }
    UI().MsgBox(File_Message(QStringLiteral("ファイルを開けませんでした。"), path, error));
    s.Enabled = true;
    return false;
}

void 開く_Click(Document& d, Form1State& s)
{
    if (SaveCheck(d, s) == -1) return;
    Sel_HideMarks(d);
    s.Enabled = false;
    std::optional<QString> name = UI().OpenFile(tmtDialog(d, QStringLiteral("開く")));
    if (name && !name->isEmpty()) {
        if (FileOpen_Path(d, s, *name)) s.座標Text.clear();
    }
    s.Enabled = true;
}

bool File_Save(Document& d, Form1State& s, const QString& path)
{
    TmtResult r = Tmt_Save(d, path);
    if (!r.Ok) {
        UI().MsgBox(File_Message(QStringLiteral("ファイルを保存できませんでした。"), path, r.Error));
        return false;
    }
    for (const QString& shared : {d.ShareResultPath, d.ShareDetailPath})
        if (!shared.isEmpty() && QFile::exists(shared)) QFile::remove(shared);
    d.Modified = 0;
    return true;
}

void CmdSaveF_Click(Document& d, Form1State& s)
{
    if (s.Caption != AppTitle && !d.Sv.FilePath[1].isEmpty()) File_Save(d, s, d.Sv.FilePath[1]);
    else 名前を付けて保存_Click(d, s);
}

void 名前を付けて保存_Click(Document& d, Form1State& s)
{
    Sel_HideMarks(d);
    s.SaveCancelled = 0;
    FileDialogRequest req = tmtDialog(d, QStringLiteral("名前を付けて保存"));
    // A name typed without an extension is saved as "name.tmt", and the
    // dialog's question about an existing file asks about that file.
    req.SuffixFromFilter = true;
    std::optional<QString> name = UI().SaveFile(req);
    if (!name || name->isEmpty()) {
        s.SaveCancelled = -1;
        return;
    }
    // A dialog that hands back a name without its extension asked about the
    // name as typed, not about the ".tmt" written now: asked here.
    const QString path = TmtPath_WithExtension(*name);
    if (path != *name && QFileInfo::exists(path)
        && UI().MsgBox(ReplaceQuestion.arg(Path_FileName(path)), MsgButtons::YesNoDefaultNo) != MsgResult::Yes) {
        s.SaveCancelled = -1;
        return;
    }
    // The current path names the new file only once it is written.
    if (!File_Save(d, s, path)) {
        s.SaveCancelled = -1;
        return;
    }
    d.Sv.FilePath[1] = path;
}
