#include "results/ResultShare.h"

#include "model/Undo.h"
#include "platform/Prompts.h"
#include "results/ResultCommit.h"
#include "results/ResultFiles.h"

#include <QFile>
#include <QFileInfo>

const QString ShareBusyMessage = QStringLiteral(
    "ただ今、共有の結果ファイルを使用中です\r\nこのPCのデータは更新されていませんので、しばらくたってから再度更新して下さい");

namespace {

constexpr int LockRetries = 10000;

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// Removes the lock file it took on every way out.
struct LockHeld {
    QString Path;
    ~LockHeld()
    {
        if (!Path.isEmpty()) QFile::remove(Path);
    }
};

void rebuildGrid(Document& d, Form8State& s)
{
    ResultGrid_Setup(d, s, d.CurWaku, s.NowFight);
    ResultGrid_Fill(d, s, d.CurWaku, s.NowFight);
}

} // namespace

ShareLock ShareLock_Take(const QString& path, const std::function<void(int)>& retry, QString& error)
{
    int failures = 0;   // creates that failed although no lock file stood there
    for (int attempt = 0; attempt <= LockRetries; ++attempt) {
        if (attempt > 0 && retry) retry(attempt);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const bool ok = f.write("lock\r\n") == 6;
            error = f.errorString();
            f.close();
            if (ok) return ShareLock::Taken;
            QFile::remove(path);
            return ShareLock::Failed;
        }
        if (QFileInfo::exists(path)) continue;   // another PC holds it
        error = f.errorString();
        if (++failures >= 3) return ShareLock::Failed;
    }
    return ShareLock::Busy;
}

bool Form8_ShareReady(Document& d, Form8State& s)
{
    Q_UNUSED(s);
    if (!d.ShareResultPath.isEmpty()) return true;
    UI().MsgBox(QStringLiteral("結果を共有するには\r\n一旦、トーナメント表を共有フォルダーに保存してください"));
    return false;
}

bool Form8_ShareMerge(Document& d, Form8State& s)
{
    if (!Form8_ShareReady(d, s)) return false;
    // Details are read only beside a results file.
    if (!isFile(d.ShareResultPath)) return true;
    int n = 0;
    if (ResultFile_Read(d, d.ShareResultPath, ReadShareMerge)) ++n;
    if (DetailFile_Read(d, d.ShareDetailPath, ReadShareMerge)) ++n;
    if (n > 0) rebuildGrid(d, s);
    return true;
}

void Form8_ShareWrite(Document& d, Form8State& s)
{
    if (d.ShareResultPath.isEmpty() || d.ShareDetailPath.isEmpty() || d.ShareLockPath.isEmpty()) return;
    QString error;
    switch (ShareLock_Take(d.ShareLockPath, s.Calls.LockRetry, error)) {
    case ShareLock::Busy:
        UI().MsgBox(ShareBusyMessage);
        return;
    case ShareLock::Failed:
        ResultFile_WriteError(error);
        return;
    case ShareLock::Taken:
        break;
    }
    LockHeld held{d.ShareLockPath};
    // What another PC wrote since this commit read the files comes in now,
    // so that writing never drops it.
    if (isFile(d.ShareResultPath)) {
        ResultFileRead results, details;
        results.Quiet = details.Quiet = true;
        const bool resultsOk = ResultFile_Read(d, d.ShareResultPath, ReadShareMerge, &results);
        const bool detailsOk = DetailFile_Read(d, d.ShareDetailPath, ReadShareMerge, &details);
        // A shared file this PC cannot read is left as it stands.
        if (!resultsOk || (details.Exists && !detailsOk)) {
            UI().MsgBox(ShareBusyMessage);
            return;
        }
        if (results.Taken + details.Taken > 0) rebuildGrid(d, s);
    }
    ResultFile_Write(d, d.ShareResultPath);
    DetailFile_Write(d, d.ShareDetailPath);
}

void Form8_cmdUpdt(Document& d, Form8State& s)
{
    if (s.Calls.SetEnabled) s.Calls.SetEnabled(false);
    s.GridVisible = false;
    if (s.ShareChecked && isFile(d.ShareResultPath)) {
        Kekka_FromGrid(d, s);
        int n = 0;
        if (ResultFile_Read(d, d.ShareResultPath, ReadTakeAll)) ++n;
        if (DetailFile_Read(d, d.ShareDetailPath, ReadTakeAll)) ++n;
        if (n > 0) {
            rebuildGrid(d, s);
            ShellHooks::Call(d.Hooks.Page_Redraw);
            Undo_Save(d, QStringLiteral("他の結果更新"));
            if (s.Calls.MainToFront) s.Calls.MainToFront();
        }
    }
    s.GridVisible = true;
    if (s.Calls.SetEnabled) s.Calls.SetEnabled(true);
}

void Form8_結果を共有する(Document& d, Form8State& s)
{
    s.ShareChecked = !s.ShareChecked;
    s.cmdUpdtVisible = s.ShareChecked;
    d.ShareSettings.ShareResults = s.ShareChecked ? -1 : 0;
}
