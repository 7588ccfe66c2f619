/*
 * Drives a headless soffice through a python3 bridge script while keeping a mirror of workbooks
 * and sheets in memory. Start makes a private temporary folder, starts soffice on a pipe of its
 * own with its profile there, and waits until it idles. OpenBook runs a dump job to fill the
 * mirror; the edit methods check against the mirror and only append operations to ops_, which
 * SaveAs sends with a final save as one run job. Each job goes through runJob, where watch follows
 * the bridge's progress and soffice's health; fail ends the instance through Quit.
 */
#include "platform/LibreOfficeSheet.h"

#include "platform/AtomicFile.h"
#include "platform/ChildProcess.h"
#include "platform/FileErrors.h"
#include "platform/Prompts.h"
#include "platform/StaleFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <csignal>
#include <unistd.h>

#ifndef QX_UNO_BRIDGE_BUILD_PATH
#define QX_UNO_BRIDGE_BUILD_PATH ""
#endif

namespace {
// The longest wait for soffice or the bridge to start, and for Start's first run to finish or fall
// quiet.
constexpr int StartTimeoutMs = 60000;   // soffice's first start makes its profile
constexpr int ConnectSeconds = 60;
// Timeouts for OpenBook's dump, SaveAs's run and Quit's quit job; watch reports Hung once one is
// passed.
constexpr int DumpTimeoutMs = 120000;
constexpr int RunTimeoutMs = 600000;
constexpr int QuitTimeoutMs = 10000;
// soffice did not use the processor for this long, and the bridge told no
// progress: it no longer answers.
constexpr int QuietMs = 5000;
constexpr int RestartCode = 81;
const QString FolderPrefix = QStringLiteral("quillox-lo-");

QString envPath(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Ends a process: a polite request, then its own id killed.
void endProcess(QProcess& p, int waitMs)
{
    if (p.state() == QProcess::NotRunning) return;
    // terminate only asks; after waitMs without an end the process's group is killed.
    p.terminate();
    if (!p.waitForFinished(waitMs)) ChildProcess_KillGroup(p);
}

// Ends the processes of this user whose command line names the folder (an
// soffice whose program was killed before it could end it).
void killUsersOf(const QString& folder)
{
    const QByteArray needle = QFile::encodeName(folder);
    // Only numeric /proc entries are processes; pid 1, this program and other users' processes are
    // skipped.
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo proc(it.next());
        bool ok = false;
        const long long pid = proc.fileName().toLongLong(&ok);
        if (!ok || pid <= 1 || pid == QCoreApplication::applicationPid() || proc.ownerId() != uint(getuid())) continue;
        QFile cmd(proc.filePath() + QStringLiteral("/cmdline"));
        // A process whose command line holds the folder's path bytes is killed at once with
        // SIGKILL, with no request first.
        if (cmd.open(QIODevice::ReadOnly) && cmd.readAll().contains(needle)) ::kill(pid_t(pid), SIGKILL);
    }
}
}   // namespace

const QString LibreOfficeSheet::DiedMessage = QStringLiteral("LibreOfficeが途中で終了しました。処理を中止します");
const QString LibreOfficeSheet::HungMessage = QStringLiteral("LibreOfficeが応答しないため、処理を中止しました");
const QString LibreOfficeSheet::CancelledMessage = QStringLiteral("処理を中止しました");

long long LibreOfficeSheet::ProcessId() const
{
    // 0 when no soffice was made or it is not running, so callers never get the id of an ended
    // process.
    return soffice_ && soffice_->state() == QProcess::Running ? soffice_->processId() : 0;
}

int LibreOfficeSheet::RemoveStaleFolders(const QString& tempDir)
{
    return StaleFolders_Remove(tempDir, FolderPrefix, killUsersOf);
}

LibreOfficeSheet::LibreOfficeSheet() = default;

LibreOfficeSheet::~LibreOfficeSheet()
{
    // Ends soffice and removes the private folder even when the owner never calls Quit.
    Quit();
}

QString LibreOfficeSheet::SofficePath()
{
    // A set QX_SOFFICE wins outright: if it names nothing executable the result is empty and no
    // search follows.
    if (qEnvironmentVariableIsSet("QX_SOFFICE")) {
        const QString p = envPath("QX_SOFFICE");
        return QFileInfo(p).isExecutable() ? p : QString();
    }
    QString p = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (p.isEmpty()) p = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (p.isEmpty()) return QString();
    // The launcher script forks the real program; start that directly so
    // that its process id is the one to end.
    const QFileInfo real(QFileInfo(p).canonicalFilePath());
    // canonicalFilePath resolves links, so a launcher link leads to the folder of the real
    // program; if no executable soffice.bin is there, the found path is used.
    const QString bin = real.absolutePath() + QStringLiteral("/soffice.bin");
    return QFileInfo(bin).isExecutable() ? bin : p;
}

QString LibreOfficeSheet::PythonPath()
{
    if (qEnvironmentVariableIsSet("QX_UNO_PYTHON")) {
        const QString p = envPath("QX_UNO_PYTHON");
        return QFileInfo(p).isExecutable() ? p : QString();
    }
    // python3-uno belongs to the system's python, not to one found earlier
    // on the search path.
    for (const char* p : {"/usr/bin/python3", "/usr/local/bin/python3"})
        if (QFileInfo(QString::fromLatin1(p)).isExecutable()) return QString::fromLatin1(p);
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

QString LibreOfficeSheet::BridgePath()
{
    QStringList candidates;
    if (qEnvironmentVariableIsSet("QX_UNO_BRIDGE")) candidates << envPath("QX_UNO_BRIDGE");
    // applicationDirPath needs an application object; without one only the variable and the build
    // path are tried.
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/uno_bridge.py")
                   << QCoreApplication::applicationDirPath() + QStringLiteral("/../uno_bridge.py");
    candidates << QString::fromUtf8(QX_UNO_BRIDGE_BUILD_PATH);
    // The first existing file in the order variable, program folder, its parent, build path wins;
    // an empty build path is skipped.
    for (const QString& c : candidates)
        if (!c.isEmpty() && QFileInfo(c).isFile()) return QFileInfo(c).absoluteFilePath();
    return QString();
}

QString LibreOfficeSheet::Missing()
{
    if (SofficePath().isEmpty()) return QStringLiteral("soffice (libreoffice-calc-nogui) not found");
    const QString py = PythonPath();
    if (py.isEmpty()) return QStringLiteral("python3 not found");
    if (BridgePath().isEmpty()) return QStringLiteral("uno_bridge.py not found beside the program");
    QProcess p;
    // Exit code 0 from "import uno" shows the module can be loaded by this python.
    p.start(py, {QStringLiteral("-c"), QStringLiteral("import uno")});
    if (!p.waitForFinished(StartTimeoutMs)) {
        // A python that hangs past the timeout is ended, not left running.
        endProcess(p, 2000);
        return QStringLiteral("python3 did not answer");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QStringLiteral("python3-uno not installed");
    return QString();
}

bool LibreOfficeSheet::Start(QString* error)
{
    // Ends any earlier soffice and clears its books and pending operations, so book ids start
    // again at 1.
    Quit();
    failure_.clear();
    cancelled_ = false;
    RemoveStaleFolders(QDir::tempPath());
    const QString missing = Missing();
    if (!missing.isEmpty()) {
        if (error) *error = missing;
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>(
        QDir::tempPath() + QLatin1Char('/') + StaleFolders_Name(FolderPrefix) + QStringLiteral("XXXXXX"));
    if (!dir_->isValid()) {
        if (error) *error = QStringLiteral("no temporary folder");
        dir_.reset();
        return false;
    }
    // Owner-only access (0700) for the profile and the workbooks written there.
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(dir_->path()).mkdir(QStringLiteral("tmp"));
    // A new UUID on each start gives each soffice a pipe name of its own, which runJob passes to
    // the bridge.
    pipe_ = QStringLiteral("quillox_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QString profile = QUrl::fromLocalFile(dir_->path() + QStringLiteral("/profile")).toString();
    const QStringList args = {QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
        QStringLiteral("--norestore"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
        QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe_),
        QStringLiteral("-env:UserInstallation=%1").arg(profile)};
    // LibreOffice's own temporary files stay in the private folder too.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), dir_->path() + QStringLiteral("/tmp"));
    // The first start in a new profile sets the profile up and ends with
    // code 81, asking to be started again (the launcher script would).
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A new QProcess on each attempt; the finished one of the first attempt is destroyed here.
        soffice_ = std::make_unique<QProcess>();
        soffice_->setProcessChannelMode(QProcess::MergedChannels);
        soffice_->setStandardOutputFile(QProcess::nullDevice());
        soffice_->setProcessEnvironment(env);
        ChildProcess_Keep(*soffice_);
        soffice_->start(SofficePath(), args);
        if (!soffice_->waitForStarted(StartTimeoutMs)) {
            if (error) *error = soffice_->errorString();
            Quit();
            return false;
        }
        if (attempt == 1) return true;
        const Waited w = watch(*soffice_, StartTimeoutMs, QStringLiteral("LibreOfficeを起動しています"));
        if (w == Waited::Quiet) return true;   // running and waiting for the bridge
        // Died cannot come while watching soffice itself, so what reaches here is Hung or
        // Cancelled.
        if (w != Waited::Finished) return fail(w, error);
        // A normal end with code 81 loops to the second attempt; any other end, a crash included,
        // fails Start.
        if (soffice_->exitStatus() != QProcess::NormalExit || soffice_->exitCode() != RestartCode) {
            if (error) *error = QStringLiteral("soffice ended with code %1").arg(soffice_->exitCode());
            Quit();
            return false;
        }
    }
    return true;
}

LibreOfficeSheet::Waited LibreOfficeSheet::watch(QProcess& p, int timeoutMs, const QString& phase)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastSign = 0;
    // Any first reading other than -2 counts as a change and sets lastSign.
    long long lastCpu = -2;
    QString text = phase;
    int done = 0, total = 0, sheet = 0, sheets = 0;
    QByteArray pending;
    // True when watching soffice itself: its output goes to the null device, nothing is parsed,
    // and falling quiet means ready rather than hung.
    const bool isOffice = &p == soffice_.get();
    for (;;) {
        // Each pass waits up to 100 ms for p to end, which paces the loop.
        if (p.state() == QProcess::NotRunning || p.waitForFinished(100)) return Waited::Finished;
        if (!isOffice) {
            pending += p.readAllStandardOutput();
            // Only complete lines are handled; a partial line stays in pending for the next pass.
            for (qsizetype nl; (nl = pending.indexOf('\n')) >= 0;) {
                const QList<QByteArray> w = pending.left(nl).trimmed().split(' ');
                pending.remove(0, nl + 1);
                lastSign = clock.elapsed();
                // E.g. "sheet 2 5" sets the text to sheet 2 of 5, and "step 40 100" sets the bar
                // to 40 of 100; any line, even one not understood, counts as a sign of progress.
                if (w.size() == 3 && w[0] == "sheet") {
                    sheet = w[1].toInt();
                    sheets = w[2].toInt();
                } else if (w.size() == 3 && w[0] == "step") {
                    done = w[1].toInt();
                    total = w[2].toInt();
                } else if (w[0] == "save") {
                    text = QStringLiteral("ブックを保存しています");
                    done = total;
                    // continue skips the sheet text below, so the save text stays until another
                    // sheet line comes.
                    continue;
                }
                if (sheets > 0) text = QStringLiteral("シートを作成しています（%1 / %2）").arg(sheet).arg(sheets);
            }
        }
        // soffice's state and processor time are read whichever process is watched; without an
        // soffice the id is 0.
        const long long office = soffice_ ? soffice_->processId() : 0;
        const char state = ChildProcess_State(office);
        // While the bridge is watched, an soffice in state 0, Z or X is taken as ended; while
        // soffice itself is watched its end is caught by waitForFinished instead.
        if (!isOffice && (state == 0 || state == 'Z' || state == 'X')) return Waited::Died;
        if (state == 'T' || state == 't') return Waited::Hung;   // stopped
        // soffice's own processor time: the bridge's waiting for it does not count.
        const long long cpu = ChildProcess_CpuTicks(office);
        // While soffice's processor time keeps changing, a bridge that prints nothing is not held
        // to be hung.
        if (cpu != lastCpu) {
            lastCpu = cpu;
            lastSign = clock.elapsed();
        }
        // E.g. with QuietMs 5000, no line and no processor tick for over 5 s ends the wait.
        if (clock.elapsed() - lastSign > QuietMs) return isOffice ? Waited::Quiet : Waited::Hung;
        // The whole wait is capped at timeoutMs even while signs of progress keep coming.
        if (clock.elapsed() > timeoutMs) return Waited::Hung;
        if (!UI().Progress(text, done, total)) return Waited::Cancelled;
    }
}

bool LibreOfficeSheet::fail(Waited why, QString* error)
{
    // cancelled_ is reset for every other reason, so Cancelled() tells only of the latest failure.
    cancelled_ = why == Waited::Cancelled;
    failure_ = why == Waited::Died ? DiedMessage : why == Waited::Cancelled ? CancelledMessage : HungMessage;
    if (error) *error = failure_;
    Quit();   // the instance is of no further use: ended at once
    return false;
}

bool LibreOfficeSheet::runJob(
    const QJsonObject& jobIn, QJsonObject& result, int timeoutMs, QString* error, const QString& phase)
{
    // This local fail only reports: unlike the member fail it leaves soffice running and failure_
    // unset, so later jobs can still be tried.
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!dir_ || !soffice_ || soffice_->state() != QProcess::Running) {
        // Once fail has ended the instance, every later job reports that same failure.
        if (!failure_.isEmpty()) return fail(failure_);
        return fail(DiedMessage);
    }
    QJsonObject job = jobIn;
    if (!job.contains(QStringLiteral("connect"))) job.insert(QStringLiteral("connect"), ConnectSeconds);
    const QString jobPath = dir_->path() + QStringLiteral("/job.json");
    const QString resultPath = dir_->path() + QStringLiteral("/result.json");
    // An old result.json is removed first so that a bridge ending without an answer is not read as
    // this job's result.
    QFile::remove(resultPath);
    {
        // The file is closed at the end of this block, so its bytes are flushed before the bridge
        // reads it.
        QFile f(jobPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(f.errorString());
        f.write(QJsonDocument(job).toJson(QJsonDocument::Compact));
    }
    QProcess py;
    // The bridge's error output goes to bridge.log in the private folder, which goes with the
    // folder at Quit.
    py.setStandardErrorFile(dir_->path() + QStringLiteral("/bridge.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), dir_->path() + QStringLiteral("/tmp"));
    py.setProcessEnvironment(env);
    ChildProcess_Keep(py);
    py.start(PythonPath(), {BridgePath(), pipe_, jobPath, resultPath});
    if (!py.waitForStarted(StartTimeoutMs)) return fail(QStringLiteral("python3を起動できません"));
    const Waited w = watch(py, timeoutMs, phase);
    if (w != Waited::Finished) {
        // The bridge's group is killed first; fail then ends soffice too through Quit.
        ChildProcess_KillGroup(py);
        return this->fail(w, error);
    }
    QFile f(resultPath);
    if (!f.open(QIODevice::ReadOnly)) {
        // The bridge ended without an answer: LibreOffice went with it, or
        // the bridge itself failed.
        const char state = ChildProcess_State(soffice_ ? soffice_->processId() : 0);
        // If soffice is gone the instance is ended as Died; otherwise only this job fails and
        // soffice stays.
        if (state == 0 || state == 'Z') return this->fail(Waited::Died, error);
        return fail(QStringLiteral("LibreOfficeとの連携に失敗しました。処理を中止します"));
    }
    result = QJsonDocument::fromJson(f.readAll()).object();
    // An "error" key from the bridge is logged in full; the caller gets a general message and
    // soffice keeps running.
    if (result.contains(QStringLiteral("error"))) {
        qWarning("LibreOffice: %s", qPrintable(result.value(QStringLiteral("error")).toString()));
        return fail(QStringLiteral("LibreOfficeがブックを処理できませんでした。処理を中止します"));
    }
    return true;
}

int LibreOfficeSheet::OpenBook(const QString& path, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        if (error) *error = QStringLiteral("no such file");
        return 0;
    }
    const QString abs = QFileInfo(path).absoluteFilePath();
    QJsonObject result;
    // The dump result is read as "sheets", each with a "name" and "cells" of [row, column, text];
    // entries of another length are skipped.
    if (!runJob(QJsonObject{{"job", "dump"}, {"path", abs}}, result, DumpTimeoutMs, error,
            QStringLiteral("ブックを読み込んでいます")))
        return 0;
    MirrorBook b;
    for (const QJsonValue& sv : result.value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject so = sv.toObject();
        MirrorSheet s{so.value(QStringLiteral("name")).toString(), {}};
        for (const QJsonValue& cv : so.value(QStringLiteral("cells")).toArray()) {
            const QJsonArray c = cv.toArray();
            if (c.size() == 3) s.Cells.push_back(SheetCell{c[0].toInt(), c[1].toInt(), c[2].toString()});
        }
        b.Sheets.push_back(std::move(s));
    }
    if (b.Sheets.empty()) {
        if (error) *error = QStringLiteral("no sheet");
        return 0;
    }
    books_.push_back(std::move(b));
    // Ids are 1-based positions in books_; books are only dropped by Quit, so an id stays valid
    // until then.
    const int id = int(books_.size());
    // Recorded so that the run job at save time opens the same file as this book id.
    ops_.append(QJsonObject{{"op", "open"}, {"book", id}, {"path", abs}});
    return id;
}

int LibreOfficeSheet::AddBook()
{
    // Needs only that Start made soffice; whether it still runs is found out at save time.
    if (!soffice_) return 0;
    MirrorBook b;
    b.Sheets.push_back(MirrorSheet{QStringLiteral("Sheet1"), {}});
    books_.push_back(std::move(b));
    const int id = int(books_.size());
    ops_.append(QJsonObject{{"op", "add"}, {"book", id}});
    return id;
}

bool LibreOfficeSheet::hasSheet(int book, int sheet) const
{
    // Both book and sheet are 1-based; 0 or past the end is refused.
    return book >= 1 && book <= int(books_.size()) && sheet >= 1
        && sheet <= int(books_[size_t(book - 1)].Sheets.size());
}

int LibreOfficeSheet::SheetCount(int book) const
{
    return book >= 1 && book <= int(books_.size()) ? int(books_[size_t(book - 1)].Sheets.size()) : 0;
}

QString LibreOfficeSheet::SheetName(int book, int sheet) const
{
    return hasSheet(book, sheet) ? books_[size_t(book - 1)].Sheets[size_t(sheet - 1)].Name : QString();
}

bool LibreOfficeSheet::SetSheetName(int book, int sheet, const QString& name)
{
    if (!hasSheet(book, sheet) || name.isEmpty()) return false;
    // Calc refuses a name another sheet has, and these characters.
    for (QChar c : QStringLiteral("[]*?:/\\"))
        if (name.contains(c)) return false;
    auto& sheets = books_[size_t(book - 1)].Sheets;
    // The sheet's own index is skipped, so changing only the case of its name is allowed.
    for (size_t i = 0; i < sheets.size(); ++i)
        if (int(i) != sheet - 1 && sheets[i].Name.compare(name, Qt::CaseInsensitive) == 0) return false;
    sheets[size_t(sheet - 1)].Name = name;
    ops_.append(QJsonObject{{"op", "name"}, {"book", book}, {"sheet", sheet}, {"name", name}});
    return true;
}

bool LibreOfficeSheet::CopySheet(int fromBook, int fromSheet, int toBook, int before)
{
    if (!hasSheet(fromBook, fromSheet) || toBook < 1 || toBook > int(books_.size())) return false;
    auto& dst = books_[size_t(toBook - 1)].Sheets;
    // before runs from 1 to count + 1; count + 1 appends at the end.
    if (before < 1 || before > int(dst.size()) + 1) return false;
    // Copied before the insertion, so copying within one book does not read a moved element.
    MirrorSheet copy = books_[size_t(fromBook - 1)].Sheets[size_t(fromSheet - 1)];
    // Calc gives a copy whose name is taken a name of its own; it is only
    // known here as "not a name in use", which is all the program asks of it.
    const QString base = copy.Name;
    // E.g. copying "Data" where "Data" and "Data_2" exist gives "Data_3"; names are compared
    // without case.
    for (int n = 2;; ++n) {
        bool taken = false;
        for (const MirrorSheet& s : dst) taken = taken || s.Name.compare(copy.Name, Qt::CaseInsensitive) == 0;
        if (!taken) break;
        copy.Name = QStringLiteral("%1_%2").arg(base).arg(n);
    }
    dst.insert(dst.begin() + (before - 1), std::move(copy));
    ops_.append(
        QJsonObject{{"op", "copy"}, {"from", fromBook}, {"fromSheet", fromSheet}, {"book", toBook}, {"sheet", before}});
    return true;
}

bool LibreOfficeSheet::DeleteSheet(int book, int sheet)
{
    // A book keeps at least one sheet.
    if (!hasSheet(book, sheet) || SheetCount(book) < 2) return false;
    auto& sheets = books_[size_t(book - 1)].Sheets;
    sheets.erase(sheets.begin() + (sheet - 1));
    ops_.append(QJsonObject{{"op", "delete"}, {"book", book}, {"sheet", sheet}});
    return true;
}

std::vector<SheetCell> LibreOfficeSheet::Cells(int book, int sheet) const
{
    // A copy of the cells read at open; the sheets of an added book have none.
    return hasSheet(book, sheet) ? books_[size_t(book - 1)].Sheets[size_t(sheet - 1)].Cells : std::vector<SheetCell>{};
}

bool LibreOfficeSheet::SetCellText(int book, int sheet, int row, int column, const QString& text)
{
    // Only the mirror's book and sheet are checked; rows and columns are 1-based and the edit
    // waits in ops_ for SaveAs.
    if (!hasSheet(book, sheet) || row < 1 || column < 1) return false;
    ops_.append(
        QJsonObject{{"op", "text"}, {"book", book}, {"sheet", sheet}, {"row", row}, {"col", column}, {"text", text}});
    return true;
}

bool LibreOfficeSheet::SetCellNumber(int book, int sheet, int row, int column, double value)
{
    if (!hasSheet(book, sheet) || row < 1 || column < 1) return false;
    ops_.append(QJsonObject{
        {"op", "number"}, {"book", book}, {"sheet", sheet}, {"row", row}, {"col", column}, {"value", value}});
    return true;
}

bool LibreOfficeSheet::SetLeftAligned(int book, int sheet, int row, int column)
{
    if (!hasSheet(book, sheet) || row < 1 || column < 1) return false;
    ops_.append(QJsonObject{{"op", "left"}, {"book", book}, {"sheet", sheet}, {"row", row}, {"col", column}});
    return true;
}

bool LibreOfficeSheet::SetTopBorderDashed(int book, int sheet, int row, int c1, int c2)
{
    if (!hasSheet(book, sheet) || row < 1 || c1 < 1 || c2 < c1) return false;
    ops_.append(QJsonObject{{"op", "border"}, {"book", book}, {"sheet", sheet}, {"row", row}, {"c1", c1}, {"c2", c2}});
    return true;
}

bool LibreOfficeSheet::SaveAs(int book, const QString& path, QString* error)
{
    if (book < 1 || book > int(books_.size()) || !dir_) {
        if (error) *error = QStringLiteral("no workbook");
        return false;
    }
    const QFileInfo target(path);
    // LibreOffice writes into the private folder (its lock and temporary
    // files stay there); the bytes then replace the target whole, so a
    // failed save leaves the old file as it was.
    const QString temp =
        dir_->path() + QStringLiteral("/out-%1.xls").arg(QUuid::createUuid().toString(QUuid::Id128).left(8));
    // ops_ itself is left unchanged, so each later save sends every operation since Start again,
    // followed by its own save.
    QJsonArray ops = ops_;
    ops.append(QJsonObject{{"op", "save"}, {"book", book}, {"path", temp}});
    QJsonObject result;
    const bool ok = runJob(QJsonObject{{"job", "run"}, {"ops", ops}}, result, RunTimeoutMs, error,
        QStringLiteral("ブックを作成しています"));
    QFile written(temp);
    // runJob has already set error when it failed; only a run that succeeded but wrote no file
    // needs a message here.
    if (!ok || !written.open(QIODevice::ReadOnly)) {
        QFile::remove(temp);
        if (ok && error) *error = QStringLiteral("LibreOfficeがブックを書き出しませんでした。処理を中止します");
        return false;
    }
    const QByteArray bytes = written.readAll();
    written.close();
    QFile::remove(temp);
    // An empty string means File_WriteAtomic succeeded; otherwise it is the reason, shown with the
    // target path.
    const QString why = File_WriteAtomic(target.absoluteFilePath(), bytes);
    if (!why.isEmpty()) {
        if (error)
            *error =
                FileError_Message(QStringLiteral("ブックを保存できませんでした。"), target.absoluteFilePath(), why);
        return false;
    }
    return true;
}

void LibreOfficeSheet::Quit()
{
    if (soffice_) {
        if (soffice_->state() == QProcess::Running) {
            const char state = ChildProcess_State(soffice_->processId());
            // The quit job is tried only when nothing failed before and soffice is in neither
            // state T nor Z.
            if (failure_.isEmpty() && state != 'T' && state != 'Z') {
                QJsonObject result;
                // If this job fails, fail calls Quit again from inside it; that inner call ends
                // soffice and resets soffice_, which is why the next line checks it again.
                runJob(QJsonObject{{"job", "quit"}, {"connect", 5}}, result, QuitTimeoutMs, nullptr,
                    QStringLiteral("LibreOfficeを終了しています"));
            }
            // After a failure there is no wait: the group is killed at once.
            if (soffice_ && !soffice_->waitForFinished(failure_.isEmpty() ? QuitTimeoutMs : 0))
                ChildProcess_KillGroup(*soffice_);
        }
        soffice_.reset();
    }
    dir_.reset();   // the profile goes with it
    // Book ids and pending operations go too, so a later Start begins with an empty mirror.
    books_.clear();
    ops_ = QJsonArray();
    // The progress display is closed even when nothing was running.
    UI().ProgressEnd();
}
