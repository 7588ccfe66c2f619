// LibreOffice as a kept child, with a stand-in soffice (a shell script): an
// soffice that stops answering, stops or ends is noticed within seconds and
// told in Japanese; a run can be stopped from its progress window; a killed
// program takes its soffice with it; folders of earlier runs are removed.
#include "platform/ChildProcess.h"
#include "platform/LibreOfficeSheet.h"
#include "support/ScriptedUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

class FakeOffice : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        // The bridge and python3-uno are real; only soffice is a stand-in.
        const QByteArray kept = qgetenv("QX_SOFFICE");
        qputenv("QX_SOFFICE", "/bin/true");
        const QString missing = LibreOfficeSheet::Missing();
        if (kept.isEmpty()) qunsetenv("QX_SOFFICE");
        else qputenv("QX_SOFFICE", kept);
        if (!missing.isEmpty()) GTEST_SKIP() << "LibreOffice bridge not usable: " << missing.toStdString();
    }
    void TearDown() override { qunsetenv("QX_SOFFICE"); }
    // soffice as a script that runs body (its pid in $$).
    void office(const QByteArray& body)
    {
        const QString path = dir.filePath(QStringLiteral("soffice"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("QX_SOFFICE", QFile::encodeName(path));
    }
};

TEST_F(FakeOffice, AnOfficeThatHangsStopsOrEndsIsToldWithinSeconds)
{
    const QString book = dir.filePath(QStringLiteral("t.xls"));
    QFile(book).open(QIODevice::WriteOnly);
    struct Case {
        const char* body;
        QString message;
    } cases[] = {
        {"exec sleep 600", LibreOfficeSheet::HungMessage},   // never answers
        {"sleep 8; kill -STOP $$; sleep 600", LibreOfficeSheet::HungMessage},
        {"sleep 8; kill -KILL $$", LibreOfficeSheet::DiedMessage},
    };
    for (const Case& c : cases) {
        office(c.body);
        ScriptedUi ui;
        LibreOfficeSheet lo;
        QString error;
        ASSERT_TRUE(lo.Start(&error)) << c.body << error.toStdString();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(lo.OpenBook(book, &error), 0) << c.body;
        EXPECT_LT(clock.elapsed(), 20000) << c.body;   // it once took over a minute
        EXPECT_EQ(error, c.message) << c.body;
        EXPECT_EQ(lo.Failure(), c.message) << c.body;
        EXPECT_FALSE(ui.ProgressLog.isEmpty());
        lo.Quit();
    }
}

TEST_F(FakeOffice, TheProgressWindowStopsARun)
{
    office("exec sleep 600");
    ScriptedUi ui;
    ui.CancelProgressAt = 3;
    LibreOfficeSheet lo;
    QString error;
    EXPECT_FALSE(lo.Start(&error));
    EXPECT_TRUE(lo.Cancelled());
    EXPECT_EQ(error, LibreOfficeSheet::CancelledMessage);
    EXPECT_EQ(ui.ProgressLog.size(), 3);
    EXPECT_TRUE(ui.ProgressLog.first().startsWith(QStringLiteral("LibreOfficeを起動しています")));
    EXPECT_GE(ui.ProgressEnds, 1);
}

// The child half of the next test: a program that starts LibreOffice, tells
// soffice's process id and waits to be killed.
TEST_F(FakeOffice, ChildStartsOfficeAndWaits)
{
    if (qEnvironmentVariable("QX_LO_CHILD") != QLatin1String("1"))
        GTEST_SKIP() << "run by KilledProgramTakesItsOfficeAlong";
    LibreOfficeSheet lo;
    ASSERT_TRUE(lo.Start(nullptr));
    std::printf("office %lld\n", lo.ProcessId());
    std::fflush(stdout);
    QThread::sleep(600);
}

TEST_F(FakeOffice, AKilledProgramTakesItsOfficeAlongAndTheNextStartRemovesItsFolder)
{
    office("exec sleep 600");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QX_LO_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=FakeOffice.ChildStartsOfficeAndWaits")});
    QByteArray out;
    long long office = 0;
    for (int i = 0; i < 300 && !office; ++i) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
        const qsizetype at = out.indexOf("office ");
        if (at >= 0 && out.indexOf('\n', at) > at)
            office = out.mid(at + 7, out.indexOf('\n', at) - at - 7).toLongLong();
    }
    ASSERT_GT(office, 0) << out.toStdString();
    ASSERT_NE(ChildProcess_State(office), 0);
    const qint64 program = child.processId();
    ::kill(pid_t(program), SIGKILL);
    child.waitForFinished(5000);
    char state = 1;
    for (int i = 0; i < 50 && state != 0 && state != 'Z'; ++i) {
        QThread::msleep(100);
        state = ChildProcess_State(office);
    }
    EXPECT_TRUE(state == 0 || state == 'Z') << state;
    // Its private folder is still there, and goes at the next start.
    const QStringList left = QDir::temp().entryList({QStringLiteral("quillox-lo-%1-*").arg(program)}, QDir::Dirs);
    ASSERT_EQ(left.size(), 1);
    EXPECT_GE(LibreOfficeSheet::RemoveStaleFolders(QDir::tempPath()), 1);
    EXPECT_FALSE(QDir::temp().exists(left.first()));
}

}   // namespace
