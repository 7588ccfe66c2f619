#include "results/ResultShare.h"

#include "model/Undo.h"
#include "platform/Prompts.h"
#include "results/ResultCommit.h"
#include "results/ResultFiles.h"
#include "results/SharePair.h"
#include "results/ShareSync.h"

const QString ShareBusyMessage = QStringLiteral("ただ今、共有の結果ファイルを使用中です\r\nこのPCのデータは更新されてい"
                                                "ませんので、しばらくたってから再度更新して下さい");

namespace {

SharePaths pathsOf(const Document& d)
{
    return SharePaths{d.ShareResultPath, d.ShareDetailPath, d.ShareLockPath};
}

void rebuildGrid(Document& d, Form8State& s)
{
    ResultGrid_Setup(d, s, d.CurWaku, s.NowFight);
    ResultGrid_Fill(d, s, d.CurWaku, s.NowFight);
}

struct SharedRead {
    int Accepted = 0;   // files taken (0 to 2)
    int Taken = 0;      // lines taken
    bool Refused = false;
};

// The pair merged in: every result and detail from the files except what
// this PC changed and has not shared. The details are read only beside a
// results file.
SharedRead readShared(Document& d, const PairBytes& pair, bool quiet)
{
    SharedRead out;
    if (!pair.HasResults) return out;
    const DetailLines before = ShareSync_DetailLines(d);
    const ShareKeys details = ShareSync_DetailChanges(d, before);
    ResultFileRead results, detailsRead;
    results.Quiet = detailsRead.Quiet = quiet;
    results.Keep = &ShareSync(d).Pending;
    detailsRead.Keep = &details;
    if (ResultFile_ReadBytes(d, d.ShareResultPath, pair.Results, ReadShareMerge, &results)) ++out.Accepted;
    else out.Refused = true;
    if (DetailFile_ReadBytes(d, pair.HasDetails ? pair.Details : QByteArray(), ReadShareMerge, &detailsRead))
        ++out.Accepted;
    else if (pair.HasDetails) out.Refused = true;
    out.Taken = results.Taken + detailsRead.Taken;
    ShareSync_DetailsRead(d, details, out.Taken == 0 ? &before : nullptr);
    ShareSync_Took(d, results.TakenKeys, detailsRead.TakenKeys);
    return out;
}

}   // namespace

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
    PairBytes pair;
    SharePair_Read(pathsOf(d), pair);
    if (readShared(d, pair, false).Accepted > 0) rebuildGrid(d, s);
    return true;
}

bool Form8_ShareWrite(Document& d, Form8State& s)
{
    if (d.ShareResultPath.isEmpty() || d.ShareDetailPath.isEmpty() || d.ShareLockPath.isEmpty()) return false;
    const SharePaths paths = pathsOf(d);
    LockHeld held;
    QString error;
    const ShareLock taken = ShareLock_Take(
        paths.Lock, held, error, s.Calls.LockRetry, [&](const LockOwner& owner) { SharePair_Recover(paths, owner); });
    switch (taken) {
    case ShareLock::Busy:
    case ShareLock::Declined: UI().MsgBox(ShareBusyMessage); return false;
    case ShareLock::Failed: ResultFile_WriteError(paths.Lock, error); return false;
    case ShareLock::Taken: break;
    }
    struct Release {
        const LockHeld& Held;
        ~Release() { ShareLock_Release(Held); }
    } release{held};
    SharePair_RemoveLeftovers(paths);
    if (s.Calls.ShareStep) s.Calls.ShareStep(0);
    // What another PC wrote since this commit read the files comes in now,
    // and is written back as it stands.
    PairBytes pair;
    SharePair_Read(paths, pair);
    const SharedRead read = readShared(d, pair, true);
    // A shared file this PC cannot read is left as it stands.
    if (read.Refused) {
        UI().MsgBox(ShareBusyMessage);
        return false;
    }
    if (read.Taken > 0) rebuildGrid(d, s);
    const DetailLines lines = ShareSync_DetailLines(d);
    const ShareKeys details = ShareSync_DetailChanges(d, lines);
    const ShareSyncState& sync = ShareSync(d);
    // Without a results file (none yet, or a save of the tournament removed
    // the pair) everything this PC holds goes in.
    const QByteArray results =
        ResultFile_MergedBytes(pair.HasResults ? pair.Results : QByteArray(), d, sync.Pending, sync.TakenResults);
    // A details file is taken only beside a results file; without one of its
    // own beside it, the details file holds nothing.
    QByteArray detailFile;
    if (pair.HasResults) detailFile = pair.HasDetails ? pair.Details : QByteArray("");
    const QByteArray detailBytes = DetailFile_MergedBytes(detailFile, d, details, sync.TakenDetails);
    error = SharePair_Write(held, paths, results, detailBytes, s.Calls.ShareStep);
    if (!error.isEmpty()) {
        ResultFile_WriteError(paths.Results, error);
        return false;
    }
    ShareSync_Written(d, &lines);
    return true;
}

void Form8_ShareTidy(const Document& d, const Form8State& s)
{
    if (s.ShareChecked && !d.ShareResultPath.isEmpty() && !d.ShareLockPath.isEmpty())
        SharePair_RemoveLeftovers(pathsOf(d));
}

void Form8_cmdUpdt(Document& d, Form8State& s)
{
    if (s.Calls.SetEnabled) s.Calls.SetEnabled(false);
    s.GridVisible = false;
    if (s.ShareChecked && !d.ShareResultPath.isEmpty()) {
        PairBytes pair;
        SharePair_Read(pathsOf(d), pair);
        if (pair.HasResults) {
            Kekka_FromGrid(d, s);
            if (readShared(d, pair, false).Accepted > 0) {
                rebuildGrid(d, s);
                ShellHooks::Call(d.Hooks.Page_Redraw);
                Undo_Save(d, QStringLiteral("他の結果更新"));
                if (s.Calls.MainToFront) s.Calls.MainToFront();
            }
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
