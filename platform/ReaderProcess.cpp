/*
 * Runs the reader program as a child process for one file and turns whatever happens to it into a
 * ReaderResult. Reader_ProgramPath picks the program. Reader_Run builds its arguments and limits,
 * starts it, and polls its output in short waits until it ends, the deadline passes, the output
 * outgrows the byte limit, or the user stops it from the progress window. Only a normal exit with
 * code 0 and an answer that parses yields an Answer.
 */
#include "platform/ReaderProcess.h"

#include "platform/ChildProcess.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#ifndef QX_READER_BUILD_PATH
// An empty build path is passed over by the isEmpty test in Reader_ProgramPath.
#define QX_READER_BUILD_PATH ""
#endif

const QString ReaderCrashedMessage = QStringLiteral(
    "「%1」を読み込む途中で読み込み処理が異常終了しました。\nファイルが壊れている可能性があります。処理を中止します");
const QString ReaderTimedOutMessage = QStringLiteral(
    "「%1」の読み込みが%"
    "2秒を過ぎても終わらないため、中止しました。\nファイルが壊れている可能性があります。処理を中止します");
const QString ReaderNoMemoryMessage = QStringLiteral(
    "「%1」の読み込みに%"
    "2MBを超えるメモリーが必要なため、中止しました。\nファイルが壊れている可能性があります。処理を中止します");
const QString ReaderTooLargeMessage =
    QStringLiteral("「%1」の内容が大きすぎるため、読み込めません。\n処理を中止します");
const QString ReaderMissingMessage = QStringLiteral(
    "「%1」を読み込めません。\n読み込み用のプログラム(quillox-reader)が見つかりません。処理を中止します");
const QString ReaderStoppedMessage = QStringLiteral("読み込みを中止しました");
const QString ReaderProgressText = QStringLiteral("「%1」を読み込んでいます");

namespace {

// Compared with the reader's exit code, and only after a normal exit.
constexpr int NoMemoryCode = 3;   // app/reader_main.cpp

ReaderResult failed(ReaderFailure why, const QString& message)
{
    ReaderResult r;
    r.Failure = why;
    r.Message = message;
    return r;
}

}   // namespace

QString Reader_ProgramPath()
{
    QStringList candidates;
    // The variable wins even when it names no executable file; Reader_Run then reports Missing.
    if (qEnvironmentVariableIsSet("QX_READER")) return qEnvironmentVariable("QX_READER");
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/quillox-reader");
    candidates << QString::fromUtf8(QX_READER_BUILD_PATH);
    for (const QString& c : candidates)
        if (!c.isEmpty() && QFileInfo(c).isExecutable()) return QFileInfo(c).absoluteFilePath();
    return QString();
}

ReaderResult Reader_Run(
    ReaderKind kind, const QString& path, const std::optional<QString>& table, const ReaderLimits& limits)
{
    const QString name = QFileInfo(path).fileName();
    const QString program = Reader_ProgramPath();
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return failed(ReaderFailure::Missing, ReaderMissingMessage.arg(name));

    QStringList args{
        kind == ReaderKind::Xls ? QStringLiteral("xls") : QStringLiteral("mdb"), QFileInfo(path).absoluteFilePath()};
    if (table) args << *table;
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    // Standard input and error go to the null device, so only standard output, the answer, is read
    // back.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    if (!limits.AddressSpace) {
        // A reader built with AddressSanitizer: its resident size is watched
        // by the sanitizer itself, and a leak check at its end is not wanted.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        if (!asan.isEmpty()) asan += QLatin1Char(':');
        // Appended after any options already set. With MemoryMb 512 this adds
        // hard_rss_limit_mb=512:detect_leaks=0.
        asan += QStringLiteral("hard_rss_limit_mb=%1:detect_leaks=0").arg(limits.MemoryMb);
        env.insert(QStringLiteral("ASAN_OPTIONS"), asan);
        p.setProcessEnvironment(env);
    }
    // The child's own time limit is one second past the polling deadline. For a sanitizer build
    // the memory figure passed is 0.
    ChildProcess_Keep(p, ChildLimits{limits.AddressSpace ? limits.MemoryMb : 0, limits.Seconds + 1});
    p.start();
    // A start that does not complete within ten seconds is reported as a missing reader.
    if (!p.waitForStarted(10000)) {
        ChildProcess_KillGroup(p);
        return failed(ReaderFailure::Missing, ReaderMissingMessage.arg(name));
    }

    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // The default 20 seconds gives a deadline of 20000 ms.
    const qint64 deadline = qint64(limits.Seconds) * 1000;
    // The progress window, once shown, is closed on every way out.
    struct Progress {
        bool Shown = false;
        ~Progress()
        {
            if (Shown) UI().ProgressEnd();
        }
    } progress;
    while (p.state() != QProcess::NotRunning) {
        const qint64 left = deadline - clock.elapsed();
        if (left <= 0) {
            ChildProcess_KillGroup(p);
            return failed(ReaderFailure::TimedOut, ReaderTimedOutMessage.arg(name).arg(limits.Seconds));
        }
        // Each wait is at most 50 ms, so the deadline, the size limit and the progress window are
        // all checked even while the child writes nothing.
        p.waitForReadyRead(int(std::min<qint64>(left, 50)));
        out += p.readAllStandardOutput();
        // Checked after every chunk, so a runaway answer is stopped before all of it is buffered.
        if (out.size() > limits.AnswerBytes) {
            ChildProcess_KillGroup(p);
            return failed(ReaderFailure::TooLarge, ReaderTooLargeMessage.arg(name));
        }
        // Once the child has finished, no progress window is shown and no events are processed.
        if (p.state() == QProcess::NotRunning) break;
        if (limits.ProgressAfterMs >= 0 && clock.elapsed() >= limits.ProgressAfterMs) {
            // The progress window is modal and takes the events itself.
            progress.Shown = true;
            // A false return is taken as the user stopping the reading.
            if (!UI().Progress(ReaderProgressText.arg(name), 0, 0)) {
                ChildProcess_KillGroup(p);
                return failed(ReaderFailure::Stopped, ReaderStoppedMessage);
            }
        } else if (QCoreApplication::instance()) {
            // The windows are repainted, but no click or key reaches them
            // while the command that reads is still running.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    // Picks up whatever the child wrote between the last read and its exit.
    out += p.readAllStandardOutput();
    // Anything else of its process group goes with it.
    ChildProcess_KillGroup(p);

    // Tested before the general success check, which would otherwise report this exit as a crash.
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == NoMemoryCode)
        return failed(ReaderFailure::NoMemory, ReaderNoMemoryMessage.arg(name).arg(limits.MemoryMb));
    auto answer = std::make_shared<ReaderAnswer>();
    // The size is checked again for the bytes gathered after the loop. A signal, a nonzero code,
    // or bytes that are not one whole answer all become Crashed.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || out.size() > limits.AnswerBytes
        || !ReaderAnswer_Parse(std::move(out), *answer))
        return failed(ReaderFailure::Crashed, ReaderCrashedMessage.arg(name));
    ReaderResult r;
    r.Answer = answer;
    // A NoMemory refusal written by the reader is reported like the exit code, and failed() leaves
    // Answer unset.
    if (answer->Refused == ReaderRefusal::NoMemory)
        return failed(ReaderFailure::NoMemory, ReaderNoMemoryMessage.arg(name).arg(limits.MemoryMb));
    // Other refusals keep the answer, so the caller can read Refused and the names.
    if (answer->Refused) r.Failure = ReaderFailure::Refused;
    return r;
}
