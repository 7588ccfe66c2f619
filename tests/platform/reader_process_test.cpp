// The reader program's answers and its containment: the stream written and
// read back (and refused when cut), and readers that crash, hang, blow their
// memory or answer half, each told in a message naming the file while this
// process goes on.
#include "platform/ReaderProcess.h"

#include "platform/ChildProcess.h"
#include "support/FakeReaderProgram.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace {

// A killed process's state as the system tells it once the kill has landed:
// a signal is delivered asynchronously, so the state is read again for a
// while as long as the process still runs.
char StateOnceEnded(pid_t pid)
{
    QElapsedTimer waited;
    waited.start();
    char state = ChildProcess_State(pid);
    while (state != 0 && state != 'Z' && waited.elapsed() < 5000) {
        usleep(10 * 1000);
        state = ChildProcess_State(pid);
    }
    return state;
}

QByteArray sampleAnswer()
{
    QByteArray out;
    ReaderWriter w(out);
    w.Name(QStringLiteral("名簿"));
    w.Name(QStringLiteral("空"));
    w.Table(QStringLiteral("名簿"), 4, {QStringLiteral("ID"), QStringLiteral("選手名")});
    w.Row({QStringLiteral("1"), QStringLiteral("①～"), std::nullopt, std::nullopt});
    w.Row({std::nullopt, QString(), QStringLiteral("x"), std::nullopt});
    w.EndTable();
    w.End();
    return out;
}

TEST(ReaderStream, AnAnswerReadsBackAndEveryCutOfItIsRefused)
{
    const QByteArray bytes = sampleAnswer();
    ReaderAnswer a;
    ASSERT_TRUE(ReaderAnswer_Parse(bytes, a));
    EXPECT_EQ(a.Names, (QStringList{"名簿", "空"}));
    ASSERT_EQ(a.Tables.size(), 1u);
    const ReaderTable* t = a.Find(QStringLiteral("名簿"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Fields, (QStringList{"ID", "選手名"}));
    EXPECT_EQ(t->RowCount, 2);
    ReaderRows rows(a, *t);
    ReaderRow row;
    ASSERT_TRUE(rows.Next(row));
    EXPECT_EQ(row, (ReaderRow{QStringLiteral("1"), QStringLiteral("①～"), std::nullopt, std::nullopt}));
    ASSERT_TRUE(rows.Next(row));
    EXPECT_EQ(row, (ReaderRow{std::nullopt, QString(), QStringLiteral("x"), std::nullopt}));   // empty text is not null
    EXPECT_FALSE(rows.Next(row));
    EXPECT_FALSE(a.Find(QStringLiteral("空")));

    for (qsizetype n = 0; n < bytes.size(); ++n) EXPECT_FALSE(ReaderAnswer_Parse(bytes.left(n), a)) << n;
    // A length that runs past the end, and bytes after the end mark.
    QByteArray longText = bytes;
    longText[6] = char(0x7f);
    EXPECT_FALSE(ReaderAnswer_Parse(longText, a));
    EXPECT_FALSE(ReaderAnswer_Parse(bytes + "Z", a));
}

// A stand-in reader program (a shell script) for one test.
class FakeReader : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file;
    void SetUp() override
    {
        file = dir.filePath(QStringLiteral("名簿.xls"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not read");
    }
    FakeReaderProgram reader{dir.path()};
    void script(const QByteArray& body) { reader.Script(body); }
};

TEST_F(FakeReader, CrashTimeOutMemoryAndHalfAnswersBecomeMessagesNamingTheFile)
{
    ReaderLimits limits;
    limits.MemoryMb = 200;
    limits.AddressSpace = true;   // the stand-ins are no sanitizer builds
    struct Case {
        const char* body;
        ReaderFailure failure;
        const char* says;
    } cases[] = {
        {"kill -SEGV $$", ReaderFailure::Crashed, "異常終了"},
        {"printf 'QXR1N\\001\\000\\000\\000a'", ReaderFailure::Crashed, "異常終了"},
        {"exit 1", ReaderFailure::Crashed, "異常終了"},
        // 400 MB asked under a limit of 200 MB; code 3 is the reader's own for it.
        {"exec python3 -c 'import sys\ntry:\n  b = bytearray(400 << 20)\nexcept MemoryError:\n  sys.exit(3)'",
            ReaderFailure::NoMemory, "メモリー"},
        {"sleep 30 & echo $! > \"$(dirname \"$0\")/child\"; wait", ReaderFailure::TimedOut, "2秒を過ぎても"},
        {"printf 'QXR1X\\001Z'", ReaderFailure::Refused, ""},
    };
    for (const Case& c : cases) {
        script(c.body);
        limits.Seconds = c.failure == ReaderFailure::TimedOut ? 2 : 15;
        QElapsedTimer clock;
        clock.start();
        const ReaderResult r = Reader_Run(ReaderKind::Xls, file, std::nullopt, limits);
        EXPECT_LT(clock.elapsed(), limits.Seconds * 1000 + 5000) << c.body;
        EXPECT_EQ(r.Failure, c.failure) << c.body;
        if (c.failure == ReaderFailure::Refused) {
            ASSERT_TRUE(r.Answer);
            EXPECT_EQ(r.Answer->Refused, ReaderRefusal::NotReadable);
            continue;
        }
        EXPECT_TRUE(r.Message.contains(QStringLiteral("「名簿.xls」"))) << r.Message.toStdString();
        EXPECT_TRUE(r.Message.contains(QString::fromUtf8(c.says))) << r.Message.toStdString();
    }
    // The hung reader's own child went with it (its process group).
    QFile child(dir.filePath(QStringLiteral("child")));
    ASSERT_TRUE(child.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(child.readAll().trimmed().toLongLong());
    ASSERT_GT(pid, 0);
    const char state = StateOnceEnded(pid);   // gone, or ended and not yet reaped
    EXPECT_TRUE(state == 0 || state == 'Z') << state;

    qputenv("QX_READER", QFile::encodeName(dir.filePath(QStringLiteral("none"))));
    const ReaderResult missing = Reader_Run(ReaderKind::Mdb, file, std::nullopt, limits);
    EXPECT_EQ(missing.Failure, ReaderFailure::Missing);
    EXPECT_TRUE(missing.Message.contains(QStringLiteral("「名簿.xls」")));
}

// A reading that takes a while shows the progress window after about half a
// second; 中止 there ends the reader with its own children at once, and the
// caller learns that the user stopped it, which is no failure to tell. A
// quick reading shows no progress.
TEST_F(FakeReader, ASlowReadingShowsProgressAndStopsAtOnce)
{
    ReaderLimits limits;
    limits.AddressSpace = true;
    reader.Answer(sampleAnswer());
    {
        script("cat \"$(dirname \"$0\")/answer\"");
        limits.ProgressAfterMs = 2000;   // far more than a quick reading takes
        ScriptedUi ui;
        const ReaderResult r = Reader_Run(ReaderKind::Xls, file, std::nullopt, limits);
        EXPECT_EQ(r.Failure, ReaderFailure::None);
        EXPECT_EQ(ui.ProgressLog, QStringList{});
        EXPECT_EQ(ui.ProgressEnds, 0);
    }
    script("sleep 120 & echo $! > \"$(dirname \"$0\")/child\"; wait");
    limits.ProgressAfterMs = ReaderLimits{}.ProgressAfterMs;
    ScriptedUi ui;
    ui.CancelProgressAt = 3;
    const ReaderResult r = Reader_Run(ReaderKind::Xls, file, std::nullopt, limits);
    EXPECT_EQ(r.Failure, ReaderFailure::Stopped);   // not timed out: 中止 ended it
    EXPECT_EQ(r.Message, ReaderStoppedMessage);
    EXPECT_FALSE(r.Answer);
    ASSERT_EQ(ui.ProgressLog.size(), 3);
    EXPECT_EQ(ui.ProgressLog.first(), QStringLiteral("「名簿.xls」を読み込んでいます 0/0"));
    EXPECT_EQ(ui.ProgressEnds, 1);
    QFile child(dir.filePath(QStringLiteral("child")));
    ASSERT_TRUE(child.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(child.readAll().trimmed().toLongLong());
    ASSERT_GT(pid, 0);
    const char state = StateOnceEnded(pid);
    EXPECT_TRUE(state == 0 || state == 'Z') << state;
}

}   // namespace
