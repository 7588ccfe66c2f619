// Committing with 結果を共有する: the shared files merged in and written under
// the lock file, the busy lock, a lock that goes away, the write that must not
// drop what another PC wrote meanwhile, 他の試合結果更新, the switch itself,
// and two processes committing into one folder.
#include "ShareFixture.h"

#include "model/Undo.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

class ShareCommit : public ShareTest {
protected:
    int f = 0;
    void SetUp() override
    {
        f = block(8);
        open(f);
        s.ShareChecked = true;
        s.cmdUpdtVisible = true;
    }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
};

TEST_F(ShareCommit, TheFirstCommitMakesTheFilesAndADetailsFileAloneIsNotRead)
{
    putLines(d.ShareDetailPath, {" 1 ", DetailFileHeading, "1,1,1,1,1,x#$#%,1,0,0"});
    result(1, 1, "2", "0");
    ScriptedUi ui;
    commit();
    EXPECT_EQ(d.Counts.KindCounts[9], 0);   // the details file stood alone: not read
    EXPECT_EQ(lines(d.ShareResultPath), QStringList({" 2 ", ResultFileHeading, "1,1,1,*,2,1", "1,1,2,,0,1"}));
    EXPECT_FALSE(QFile::exists(d.ShareDetailPath));   // no live detail text here
    EXPECT_FALSE(QFile::exists(d.ShareLockPath));

    addDetail(f, 1, 1, "a#$#%");
    result(3, 2);
    commit();
    EXPECT_EQ(lines(d.ShareDetailPath).value(2), "1,1,1,1,1,a#$#%,1,0,0");
    EXPECT_EQ(lines(d.ShareResultPath).value(0), " 3 ");
}

TEST_F(ShareCommit, ALockThatStaysKeepsTheSharedFilesButTheChartIsCommitted)
{
    putLines(d.ShareResultPath, {" 0 ", ResultFileHeading});
    putLines(d.ShareLockPath, {"lock"});
    const QByteArray before = bytes(d.ShareResultPath);
    int retries = 0;
    s.Calls.LockRetry = [&](int) { ++retries; };
    result(1, 1, "2");
    ScriptedUi ui;
    ui.ExpectMsgBox("ただ今、共有の結果ファイルを使用中です\r\nこのPCのデータは更新されていませんので", MsgResult::OK);
    commit();
    EXPECT_EQ(retries, 10000);
    EXPECT_EQ(lastCaption(), "試合結果更新");
    EXPECT_EQ(li(f, 1, 1, 1)->WinFlag, "1");
    EXPECT_EQ(bytes(d.ShareResultPath), before);
    EXPECT_FALSE(QFile::exists(d.ShareDetailPath));
    EXPECT_TRUE(QFile::exists(d.ShareLockPath));   // another PC's: not ours to remove
}

TEST_F(ShareCommit, ALockRemovedDuringTheRetriesLetsTheWriteGoAhead)
{
    putLines(d.ShareLockPath, {"lock"});
    s.Calls.LockRetry = [&](int i) {
        if (i == 3) QFile::remove(d.ShareLockPath);
    };
    result(1, 1, "2");
    ScriptedUi ui;
    commit();
    EXPECT_EQ(lines(d.ShareResultPath).value(2), "1,1,1,*,2,1");
    EXPECT_FALSE(QFile::exists(d.ShareLockPath));

    // A write that fails says so and leaves no lock behind either.
    QFile::remove(d.ShareResultPath);
    QDir(dir.path()).mkdir("cup.dat1");
    result(3, 1);
    ui.ExpectMsgBox("書込み中エラーが発生しました", MsgResult::OK);
    commit();
    EXPECT_FALSE(QFile::exists(d.ShareLockPath));
}

TEST_F(ShareCommit, WhatAnotherPCWroteWhileThisOneWaitedIsMergedBeforeWriting)
{
    putLines(d.ShareLockPath, {"lock"});
    // The other PC writes match 3 while holding the lock, then lets go.
    s.Calls.LockRetry = [&](int i) {
        if (i != 1) return;
        putLines(d.ShareResultPath, {" 2 ", ResultFileHeading, "1,1,3,,1,3", "1,1,4,*,3,3"});
        QFile::remove(d.ShareLockPath);
    };
    result(1, 1, "2");
    ScriptedUi ui;
    commit();
    const QStringList l = lines(d.ShareResultPath);
    EXPECT_TRUE(l.contains("1,1,1,*,2,1")) << l.join('|').toStdString();
    EXPECT_TRUE(l.contains("1,1,4,*,3,3")) << l.join('|').toStdString();
    EXPECT_EQ(record(f, 1, 4)->WinMark, "*");
    EXPECT_EQ(s.Grid.Text(rowOfKey(3), 9), "*");   // the grid shows it too
}

TEST_F(ShareCommit, WithoutSharePathsNothingIsReplaced)
{
    SharePaths_Clear(d);
    result(1, 1, "2");
    ScriptedUi ui;
    ui.ExpectMsgBox("結果を共有するには\r\n一旦、トーナメント表を共有フォルダーに保存してください", MsgResult::OK);
    EXPECT_FALSE(Form8_CmdOK(d, s));
    EXPECT_EQ(d.Counts.KekkaCount, 0);
    EXPECT_TRUE(s.updtF);
    EXPECT_EQ(li(f, 1, 1, 1)->WinFlag, "0");
}

TEST_F(ShareCommit, OtherPCsResultsAreTakenInOnceWithoutWriting)
{
    putLines(d.ShareResultPath, {" 2 ", ResultFileHeading, "1,1,3,,1,3", "1,1,4,*,3,3"});
    const QByteArray before = bytes(d.ShareResultPath);
    const int undo = d.Undo.UndoCount;
    ScriptedUi ui;
    Form8_cmdUpdt(d, s);
    EXPECT_EQ(lastCaption(), "他の結果更新");
    EXPECT_EQ(d.Undo.UndoCount, undo + 1);
    EXPECT_EQ(s.Grid.Text(rowOfKey(3), 9), "*");
    EXPECT_EQ(li(f, 1, 1, 4)->WinFlag, "1");
    EXPECT_TRUE(s.GridVisible);
    const int count = d.Counts.KekkaCount;
    Form8_cmdUpdt(d, s);
    EXPECT_EQ(d.Counts.KekkaCount, count);
    EXPECT_EQ(held(f, 1, 4), 1);
    EXPECT_EQ(bytes(d.ShareResultPath), before);
    EXPECT_FALSE(QFile::exists(d.ShareLockPath));
}

TEST_F(ShareCommit, TheSwitchTurnsTheButtonAndTheFlagAndBack)
{
    s.ShareChecked = false;
    s.cmdUpdtVisible = false;
    d.ShareSettings.ShareResults = 0;
    const int undo = d.Undo.UndoCount;
    Form8_結果を共有する(d, s);
    EXPECT_TRUE(s.ShareChecked);
    EXPECT_TRUE(s.cmdUpdtVisible);
    EXPECT_NE(d.ShareSettings.ShareResults, 0);
    Form8_結果を共有する(d, s);
    EXPECT_FALSE(s.ShareChecked);
    EXPECT_FALSE(s.cmdUpdtVisible);
    EXPECT_EQ(d.ShareSettings.ShareResults, 0);
    EXPECT_EQ(d.Undo.UndoCount, undo);
}

namespace {

// Answers every message with OK; counts the busy messages and keeps the others.
class PCPrompts : public Prompts {
public:
    int Busy = 0;
    QStringList Other;
    MsgResult MsgBox(const QString& text, MsgButtons, const QString&) override
    {
        if (text == ShareBusyMessage) ++Busy;
        else Other << text;
        return MsgResult::OK;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return {}; }
    bool FontDialog(FontSpec&) override { return false; }
    std::optional<int32_t> ColorDialog(int32_t) override { return {}; }
};

} // namespace

// One PC of the two-process test below: 20 matches of its half of round 1
// committed one by one into the folder QX_SHARE_DIR, committed again after a
// busy message as a user would.
TEST_F(ShareTest, DISABLED_OneOfTwoPCs)
{
    const QString folder = qEnvironmentVariable("QX_SHARE_DIR");
    const int side = qEnvironmentVariableIntValue("QX_SHARE_SIDE");
    ASSERT_FALSE(folder.isEmpty());
    d.Sv.FilePath[1] = folder + "/cup.tmt";
    SharePaths_Set(d);
    const int f = block(128);
    open(f);
    s.ShareChecked = true;
    PCPrompts prompts;
    Prompts* previous = CurrentPrompts();
    SetPrompts(&prompts);
    for (int m = 0; m < 20; ++m) {
        const int key = 2 * (20 * side + m) + 1;
        result(key, 1 + m % 2, "3", "1");
        ASSERT_TRUE(Form8_CmdOK(d, s));
        for (int again = 0; prompts.Busy > 0 && again < 200; ++again) {
            prompts.Busy = 0;
            ASSERT_TRUE(Form8_CmdOK(d, s));
        }
        ASSERT_EQ(prompts.Busy, 0);
    }
    SetPrompts(previous);
    EXPECT_TRUE(prompts.Other.isEmpty()) << prompts.Other.join('|').toStdString();
}

TEST_F(ShareTest, TwoProcessesCommittingIntoOneFolderLoseNothing)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QX_SHARE_DIR", dir.path());
    std::vector<std::unique_ptr<QProcess>> pcs;
    for (int side : {0, 1}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment e = env;
        e.insert("QX_SHARE_SIDE", QString::number(side));
        p->setProcessEnvironment(e);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=ShareTest.DISABLED_OneOfTwoPCs"});
        pcs.push_back(std::move(p));
    }
    for (auto& p : pcs) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    const QStringList l = lines(dir.filePath("cup.dat1"));
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l[1], ResultFileHeading);
    EXPECT_EQ(l[0].trimmed().toInt(), l.size() - 2);
    std::set<int> decided;
    for (int i = 2; i < l.size(); ++i) {
        const QStringList fields = l[i].split(',');
        ASSERT_EQ(fields.size(), 6) << l[i].toStdString();
        if (fields[3] == "*") decided.insert(fields[5].toInt());
    }
    EXPECT_EQ(decided.size(), 40u);
    EXPECT_FALSE(QFile::exists(dir.filePath("cup.loc")));
}

TEST_F(ShareTest, ALockThatCannotBeMadeIsAnErrorNotABusyShare)
{
    QString error;
    int retries = 0;
    EXPECT_EQ(ShareLock_Take(path("missing/cup.loc"), [&](int) { ++retries; }, error), ShareLock::Failed);
    EXPECT_LT(retries, 5);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ShareLock_Take(path("cup.loc"), {}, error), ShareLock::Taken);
    EXPECT_EQ(bytes(path("cup.loc")), "lock\r\n");
}
