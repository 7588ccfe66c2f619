#include "platform/LibreOfficeSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <cstdio>

#ifndef QX_UNO_BRIDGE_BUILD_PATH
#define QX_UNO_BRIDGE_BUILD_PATH ""
#endif

namespace {
constexpr int StartTimeoutMs = 20000;     // python's uno check
constexpr int ConnectSeconds = 60;        // soffice's first start makes its profile
constexpr int DumpTimeoutMs = 120000;
constexpr int RunTimeoutMs = 600000;
constexpr int QuitTimeoutMs = 10000;
constexpr int RestartCode = 81;

QString envPath(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Ends a process: a polite request, then its own id killed.
void endProcess(QProcess& p, int waitMs)
{
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(waitMs)) {
        p.kill();
        p.waitForFinished(waitMs);
    }
}
} // namespace

LibreOfficeSheet::LibreOfficeSheet() = default;

LibreOfficeSheet::~LibreOfficeSheet() { Quit(); }

QString LibreOfficeSheet::SofficePath()
{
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
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/uno_bridge.py")
                   << QCoreApplication::applicationDirPath() + QStringLiteral("/../uno_bridge.py");
    candidates << QString::fromUtf8(QX_UNO_BRIDGE_BUILD_PATH);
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
    p.start(py, {QStringLiteral("-c"), QStringLiteral("import uno")});
    if (!p.waitForFinished(StartTimeoutMs)) {
        endProcess(p, 2000);
        return QStringLiteral("python3 did not answer");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("python3-uno not installed");
    return QString();
}

bool LibreOfficeSheet::Start(QString* error)
{
    Quit();
    const QString missing = Missing();
    if (!missing.isEmpty()) {
        if (error) *error = missing;
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quillox-lo-XXXXXX"));
    if (!dir_->isValid()) {
        if (error) *error = QStringLiteral("no temporary folder");
        dir_.reset();
        return false;
    }
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    pipe_ = QStringLiteral("quillox_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QString profile = QUrl::fromLocalFile(dir_->path() + QStringLiteral("/profile")).toString();
    const QStringList args = {QStringLiteral("--headless"), QStringLiteral("--invisible"),
                              QStringLiteral("--nologo"), QStringLiteral("--norestore"),
                              QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
                              QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe_),
                              QStringLiteral("-env:UserInstallation=%1").arg(profile)};
    // The first start in a new profile sets the profile up and ends with
    // code 81, asking to be started again (the launcher script would).
    for (int attempt = 0; attempt < 2; ++attempt) {
        soffice_ = std::make_unique<QProcess>();
        soffice_->setProcessChannelMode(QProcess::MergedChannels);
        soffice_->setStandardOutputFile(QProcess::nullDevice());
        soffice_->start(SofficePath(), args);
        if (!soffice_->waitForStarted(StartTimeoutMs)) {
            if (error) *error = soffice_->errorString();
            Quit();
            return false;
        }
        if (attempt == 1 || !soffice_->waitForFinished(StartTimeoutMs)) return true;
        if (soffice_->exitStatus() != QProcess::NormalExit || soffice_->exitCode() != RestartCode) {
            if (error) *error = QStringLiteral("soffice ended with code %1").arg(soffice_->exitCode());
            Quit();
            return false;
        }
    }
    return true;
}

bool LibreOfficeSheet::runJob(const QJsonObject& jobIn, QJsonObject& result, int timeoutMs, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!dir_ || !soffice_ || soffice_->state() != QProcess::Running)
        return fail(QStringLiteral("LibreOffice is not running"));
    QJsonObject job = jobIn;
    if (!job.contains(QStringLiteral("connect"))) job.insert(QStringLiteral("connect"), ConnectSeconds);
    const QString jobPath = dir_->path() + QStringLiteral("/job.json");
    const QString resultPath = dir_->path() + QStringLiteral("/result.json");
    QFile::remove(resultPath);
    {
        QFile f(jobPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(f.errorString());
        f.write(QJsonDocument(job).toJson(QJsonDocument::Compact));
    }
    QProcess py;
    py.setProcessChannelMode(QProcess::MergedChannels);
    py.start(PythonPath(), {BridgePath(), pipe_, jobPath, resultPath});
    if (!py.waitForFinished(timeoutMs)) {
        endProcess(py, 2000);
        return fail(QStringLiteral("LibreOffice did not answer in time"));
    }
    const QByteArray log = py.readAll();
    QFile f(resultPath);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("LibreOffice bridge failed: %1").arg(QString::fromLocal8Bit(log).trimmed().right(300)));
    result = QJsonDocument::fromJson(f.readAll()).object();
    if (result.contains(QStringLiteral("error")))
        return fail(result.value(QStringLiteral("error")).toString());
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
    if (!runJob(QJsonObject{{"job", "dump"}, {"path", abs}}, result, DumpTimeoutMs, error)) return 0;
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
    const int id = int(books_.size());
    ops_.append(QJsonObject{{"op", "open"}, {"book", id}, {"path", abs}});
    return id;
}

int LibreOfficeSheet::AddBook()
{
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
    if (before < 1 || before > int(dst.size()) + 1) return false;
    MirrorSheet copy = books_[size_t(fromBook - 1)].Sheets[size_t(fromSheet - 1)];
    // Calc gives a copy whose name is taken a name of its own; it is only
    // known here as "not a name in use", which is all the program asks of it.
    const QString base = copy.Name;
    for (int n = 2;; ++n) {
        bool taken = false;
        for (const MirrorSheet& s : dst) taken = taken || s.Name.compare(copy.Name, Qt::CaseInsensitive) == 0;
        if (!taken) break;
        copy.Name = QStringLiteral("%1_%2").arg(base).arg(n);
    }
    dst.insert(dst.begin() + (before - 1), std::move(copy));
    ops_.append(QJsonObject{{"op", "copy"}, {"from", fromBook}, {"fromSheet", fromSheet},
                            {"book", toBook}, {"sheet", before}});
    return true;
}

bool LibreOfficeSheet::DeleteSheet(int book, int sheet)
{
    if (!hasSheet(book, sheet) || SheetCount(book) < 2) return false;
    auto& sheets = books_[size_t(book - 1)].Sheets;
    sheets.erase(sheets.begin() + (sheet - 1));
    ops_.append(QJsonObject{{"op", "delete"}, {"book", book}, {"sheet", sheet}});
    return true;
}

std::vector<SheetCell> LibreOfficeSheet::Cells(int book, int sheet) const
{
    return hasSheet(book, sheet) ? books_[size_t(book - 1)].Sheets[size_t(sheet - 1)].Cells
                                 : std::vector<SheetCell>{};
}

bool LibreOfficeSheet::SetCellText(int book, int sheet, int row, int column, const QString& text)
{
    if (!hasSheet(book, sheet) || row < 1 || column < 1) return false;
    ops_.append(QJsonObject{{"op", "text"}, {"book", book}, {"sheet", sheet}, {"row", row}, {"col", column}, {"text", text}});
    return true;
}

bool LibreOfficeSheet::SetCellNumber(int book, int sheet, int row, int column, double value)
{
    if (!hasSheet(book, sheet) || row < 1 || column < 1) return false;
    ops_.append(QJsonObject{{"op", "number"}, {"book", book}, {"sheet", sheet}, {"row", row}, {"col", column}, {"value", value}});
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
    if (book < 1 || book > int(books_.size())) {
        if (error) *error = QStringLiteral("no workbook");
        return false;
    }
    const QFileInfo target(path);
    // Written beside the target under a temporary name, then renamed over
    // it: a failed save leaves the old file as it was.
    const QString temp = target.absolutePath() + QStringLiteral("/.%1.quillox-%2.xls")
                             .arg(target.completeBaseName(), QUuid::createUuid().toString(QUuid::Id128).left(8));
    QJsonArray ops = ops_;
    ops.append(QJsonObject{{"op", "save"}, {"book", book}, {"path", temp}});
    QJsonObject result;
    const bool ok = runJob(QJsonObject{{"job", "run"}, {"ops", ops}}, result, RunTimeoutMs, error);
    if (!ok || !QFileInfo(temp).isFile()) {
        QFile::remove(temp);
        if (ok && error) *error = QStringLiteral("LibreOffice wrote no file");
        return false;
    }
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(temp);
        if (error) *error = QStringLiteral("cannot replace %1").arg(target.fileName());
        return false;
    }
    return true;
}

void LibreOfficeSheet::Quit()
{
    if (soffice_) {
        if (soffice_->state() == QProcess::Running) {
            QJsonObject result;
            runJob(QJsonObject{{"job", "quit"}, {"connect", 5}}, result, QuitTimeoutMs, nullptr);
            if (!soffice_->waitForFinished(QuitTimeoutMs)) endProcess(*soffice_, QuitTimeoutMs);
        }
        soffice_.reset();
    }
    dir_.reset();   // the profile goes with it
    books_.clear();
    ops_ = QJsonArray();
}
