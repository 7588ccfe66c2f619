// Committing with 結果を共有する: the shared files merged in and written under
// the lock file, the busy lock, a lock that goes away, the write that must not
// drop what another PC wrote meanwhile, 他の試合結果更新, the switch itself, a
// correction on one PC that the other PC's later commits keep, every result a
// PC holds reaching the files (committed with sharing off, or after a save
// removed them), files in another encoding or with a line twice, and locks
// and temporary files left behind by a program that ended.
#include "ShareFixture.h"

#include "app/FileCommands.h"
#include "model/Undo.h"
#include "platform/AtomicFile.h"
#include "platform/LeftoverFiles.h"
#include "platform/TextDecode.h"
#include "results/SharePair.h"

#include <QElapsedTimer>

#include <sys/wait.h>
#include <unistd.h>

class ShareCommit : public ShareTest {
protected:
    int f = 0;
    ShareLockTiming saved = ShareLock_Timing();
    void SetUp() override
    {
        ShareLock_Timing().WaitMs = 150;
        ShareLock_Timing().ReadWaitMs = 50;
        f = block(8);
        open(f);
        s.ShareChecked = true;
        s.cmdUpdtVisible = true;
    }
    void TearDown() override
    {
        ShareLock_Timing() = saved;
        ShareTest::TearDown();
    }
    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    // The id of a process of this machine that has ended.
    static qint64 endedProcess()
    {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }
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
    QElapsedTimer waited;
    waited.start();
    commit();
    // Waited by time with short sleeps, not by a count of tests.
    EXPECT_GE(waited.elapsed(), 150);
    EXPECT_GE(retries, 1);
    EXPECT_LT(retries, 1000);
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

TEST_F(ShareTest, ALockThatCannotBeMadeIsAnErrorNotABusyShare)
{
    QString error;
    int retries = 0;
    LockHeld held;
    EXPECT_EQ(ShareLock_Take(path("missing/cup.loc"), held, error, [&](int) { ++retries; }), ShareLock::Failed);
    EXPECT_LT(retries, 5);
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(ShareLock_Take(path("cup.loc"), held, error), ShareLock::Taken);
    // Earlier builds only test that the file is there; it still begins with
    // their line, then names its owner.
    const QByteArray lock = bytes(path("cup.loc"));
    EXPECT_TRUE(lock.startsWith("lock\r\nhost=")) << lock.toStdString();
    const LockOwner owner = LockOwner_Parse(lock);
    EXPECT_TRUE(owner.Known);
    EXPECT_EQ(owner.Pid, qint64(::getpid()));
    EXPECT_EQ(ShareLock_Left(owner, 0), LockLeft::No);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files) == QStringList({"cup.loc"}));
    ShareLock_Release(held);
    EXPECT_FALSE(QFile::exists(path("cup.loc")));
}

// Two PCs on one tournament folder: the fixture's document and window state
// are the PC in front; switchPC() puts the other one there.
class TwoPCs : public ShareCommit {
protected:
    Document otherD;
    Form8State otherS;
    void SetUp() override
    {
        ShareCommit::SetUp();
        otherD = d;
        otherD.ShareSync.reset();
        otherS = s;
    }
    void switchPC()
    {
        std::swap(d, otherD);
        std::swap(s, otherS);
    }
    void detail(int key, const QString& text)
    {
        for (int i = 1; i <= d.Counts.KindCounts[9]; ++i)
            if (d.TdItem[size_t(i)].Row == key) {
                d.TdItem[size_t(i)].Text = text;
                return;
            }
        addDetail(f, 1, key, text).PairNo = Integer(key);
    }
    QString detailOf(int key) const
    {
        for (int i = 1; i <= d.Counts.KindCounts[9]; ++i)
            if (d.TdItem[size_t(i)].Row == key) return d.TdItem[size_t(i)].Text;
        return "<none>";
    }
};

TEST_F(TwoPCs, ACorrectionSurvivesTheOtherPCsLaterCommitsAndReachesBoth)
{
    ScriptedUi ui;
    result(1, 1, "31");   // PC A
    detail(1, "a#$#%");
    commit();
    switchPC();   // PC B commits match 3 and so holds A's 31 too
    result(3, 1, "5");
    commit();
    EXPECT_EQ(record(f, 1, 1)->Score, "31");
    EXPECT_EQ(detailOf(1), "a#$#%");
    switchPC();   // A corrects match 1
    result(1, 1, "32");
    detail(1, "b#$#%");
    commit();
    switchPC();   // B commits match 5
    result(5, 1, "7");
    commit();
    const QStringList shared = lines(d.ShareResultPath);
    EXPECT_TRUE(shared.contains("1,1,1,*,32,1")) << shared.join('|').toStdString();
    EXPECT_FALSE(shared.contains("1,1,1,*,31,1"));
    EXPECT_TRUE(shared.contains("1,1,3,*,5,3"));
    EXPECT_TRUE(shared.contains("1,1,5,*,7,5"));
    EXPECT_TRUE(lines(d.ShareDetailPath).contains("1,1,1,1,1,b#$#%,1,0,0"));
    for (int pc = 0; pc < 2; ++pc, switchPC()) {
        Form8_cmdUpdt(d, s);
        EXPECT_EQ(record(f, 1, 1)->Score, "32") << pc;
        EXPECT_EQ(s.Grid.Text(rowOfKey(1), 4), "32") << pc;
        EXPECT_EQ(detailOf(1), "b#$#%") << pc;
        EXPECT_EQ(record(f, 1, 5)->Score, "7") << pc;
    }

    // B clears the result it entered for match 3; A's next commit keeps it cleared.
    result(3, 0);
    commit();
    switchPC();
    result(7, 1, "1");
    commit();
    EXPECT_FALSE(lines(d.ShareResultPath).contains("1,1,3,*,5,3"));
}

TEST_F(ShareCommit, ALockLeftByAProgramThatEndedIsNamedAndTakenOverOnlyWhenTheUserAgrees)
{
    LockOwner gone = LockOwner_This();
    gone.Pid = endedProcess();
    gone.Start = 0;
    put(d.ShareLockPath, LockOwner_Bytes(gone));
    result(1, 1, "2");
    ScriptedUi ui;
    // At once, without waiting for the lock: its owner on this machine has ended.
    ShareLock_Timing().WaitMs = 20000;
    int retries = 0;
    s.Calls.LockRetry = [&](int) { ++retries; };
    ui.ExpectMsgBox(d.ShareLockPath, MsgResult::No);
    ui.ExpectMsgBox(ShareBusyMessage, MsgResult::OK);
    commit();
    EXPECT_EQ(retries, 0);
    EXPECT_TRUE(ui.Asked().front().Text.contains(QString::number(gone.Pid)));
    EXPECT_TRUE(QFile::exists(d.ShareLockPath));
    EXPECT_FALSE(QFile::exists(d.ShareResultPath));

    ui.ExpectMsgBox(d.ShareLockPath, MsgResult::Yes);
    commit();   // the match committed before is still this PC's to share
    EXPECT_EQ(lines(d.ShareResultPath).value(2), "1,1,1,*,2,1");
    EXPECT_FALSE(QFile::exists(d.ShareLockPath));

    // An earlier build's lock ("lock" alone) counts by its age only.
    putLines(d.ShareLockPath, {"lock"});
    QFile old(d.ShareLockPath);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    old.close();
    result(3, 1, "4");
    ui.ExpectMsgBox(d.ShareLockPath, MsgResult::Yes);
    commit();
    EXPECT_TRUE(lines(d.ShareResultPath).contains("1,1,3,*,4,3"));
    EXPECT_FALSE(QFile::exists(d.ShareLockPath));
}

// A commit killed while it put its pair in place: its lock says so, readers
// take the pair it committed, and the PC that takes the lock over finishes it.
TEST_F(ShareCommit, AKilledCommitsPairIsReadWholeAndFinishedByThePCThatTakesOver)
{
    putLines(d.ShareResultPath, {" 1 ", ResultFileHeading, "1,1,1,*,31,1"});
    putLines(d.ShareDetailPath, {" 1 ", DetailFileHeading, "1,1,1,1,1,old#$#%,1,0,0"});
    LockOwner gone = LockOwner_This();
    gone.Pid = endedProcess();
    gone.Start = 0;
    gone.Committing = true;
    gone.Details = true;
    const QStringList newResults{" 1 ", ResultFileHeading, "1,1,1,*,32,1"};
    const QStringList newDetails{" 1 ", DetailFileHeading, "1,1,1,1,1,new#$#%,1,0,0"};
    for (int moved : {0, 1}) {   // killed before the details went in place, and after
        SCOPED_TRACE(moved);
        putLines(File_PairTemp(d.ShareResultPath, gone.Token), newResults);
        putLines(moved ? d.ShareDetailPath : File_PairTemp(d.ShareDetailPath, gone.Token), newDetails);
        put(d.ShareLockPath, LockOwner_Bytes(gone));
        PairBytes pair;
        ASSERT_TRUE(SharePair_Read(SharePaths{d.ShareResultPath, d.ShareDetailPath, d.ShareLockPath}, pair));
        EXPECT_TRUE(cp932::Decode(pair.Results).contains("*,32,"));
        EXPECT_TRUE(cp932::Decode(pair.Details).contains("new#$#%"));

        ScriptedUi ui;
        ui.ExpectMsgBox(d.ShareLockPath, MsgResult::Yes);
        const int key = 3 + 2 * moved;
        result(key, 1, "5");
        commit();
        EXPECT_EQ(record(f, 1, 1)->Score, "32");
        const QStringList shared = lines(d.ShareResultPath);
        EXPECT_TRUE(shared.contains("1,1,1,*,32,1")) << shared.join('|').toStdString();
        EXPECT_TRUE(shared.contains(QString("1,1,%1,*,5,%1").arg(key)));
        EXPECT_EQ(lines(d.ShareDetailPath).value(2), "1,1,1,1,1,new#$#%,1,0,0");
        EXPECT_EQ(QDir(dir.path()).entryList({"cup.*"}, QDir::Files), QStringList({"cup.dat1", "cup.dat2"}));
        putLines(d.ShareResultPath, {" 1 ", ResultFileHeading, "1,1,1,*,31,1"});
        putLines(d.ShareDetailPath, {" 1 ", DetailFileHeading, "1,1,1,1,1,old#$#%,1,0,0"});
    }

    // Killed before it marked its lock: its pair is dropped, the files stand.
    gone.Committing = false;
    putLines(File_PairTemp(d.ShareResultPath, gone.Token), newResults);
    put(d.ShareLockPath, LockOwner_Bytes(gone));
    ScriptedUi ui;
    ui.ExpectMsgBox(d.ShareLockPath, MsgResult::Yes);
    Form8_cmdUpdt(d, s);   // reads the files as they stand meanwhile
    EXPECT_EQ(record(f, 1, 1)->Score, "31");
    result(7, 1, "6");
    commit();
    EXPECT_TRUE(lines(d.ShareResultPath).contains("1,1,1,*,31,1"));
    EXPECT_EQ(QDir(dir.path()).entryList({"cup.*"}, QDir::Files), QStringList({"cup.dat1", "cup.dat2"}));
}

TEST_F(TwoPCs, EveryResultAPCHoldsReachesTheFilesAfterSharingOffAndAfterASave)
{
    ScriptedUi ui;
    switchPC();   // B shares match 1 first
    result(1, 1, "5");
    detail(1, "b#$#%");
    commit();
    switchPC();
    // A commits matches 1 and 3 with sharing off: the files stay as they are.
    Form8_結果を共有する(d, s);
    result(1, 1, "31");
    result(3, 1, "4");
    commit();
    EXPECT_EQ(lines(d.ShareResultPath), QStringList({" 1 ", ResultFileHeading, "1,1,1,*,5,1"}));
    // With sharing on again another match: both reach the file, A's match 1 over B's.
    Form8_結果を共有する(d, s);
    result(5, 1, "6");
    commit();
    QStringList shared = lines(d.ShareResultPath);
    EXPECT_EQ(shared.mid(2), QStringList({"1,1,1,*,31,1", "1,1,3,*,4,3", "1,1,5,*,6,5"}))
        << shared.join('|').toStdString();
    EXPECT_EQ(detailOf(1), "b#$#%");
    switchPC();
    Form8_cmdUpdt(d, s);
    EXPECT_EQ(record(f, 1, 1)->Score, "31");
    EXPECT_EQ(s.Grid.Text(rowOfKey(3), 4), "4");
    EXPECT_EQ(record(f, 1, 5)->Score, "6");

    // B commits match 7, which A does not take in before a save on A removes the pair.
    result(7, 1, "8");
    commit();
    switchPC();
    Form1State shell;
    ASSERT_TRUE(File_Save(d, shell, d.Sv.FilePath[1]));
    ASSERT_FALSE(QFile::exists(d.ShareResultPath));
    ASSERT_FALSE(QFile::exists(d.ShareDetailPath));
    // A's next commit puts back every result and detail A holds, B's included.
    result(3, 1, "2");
    commit();
    shared = lines(d.ShareResultPath);
    EXPECT_EQ(shared.mid(2), QStringList({"1,1,1,*,31,1", "1,1,3,*,2,3", "1,1,5,*,6,5"}))
        << shared.join('|').toStdString();
    EXPECT_EQ(lines(d.ShareDetailPath).mid(2), QStringList({"1,1,1,1,1,b#$#%,1,0,0"}));
    // B's next commit, which changes nothing, puts back what only B held.
    switchPC();
    commit();
    shared = lines(d.ShareResultPath);
    EXPECT_TRUE(shared.contains("1,1,7,*,8,7")) << shared.join('|').toStdString();
    EXPECT_TRUE(shared.contains("1,1,3,*,2,3"));
    EXPECT_EQ(record(f, 1, 3)->Score, "2");
    switchPC();
    Form8_cmdUpdt(d, s);
    EXPECT_EQ(record(f, 1, 7)->Score, "8");
    EXPECT_EQ(s.Grid.Text(rowOfKey(7), 4), "8");
}

TEST_F(TwoPCs, AMatchGivenToTheOtherEntrantOnOnePCHasOneWinnerOnTheOther)
{
    ScriptedUi ui;
    result(1, 1, "3");
    commit();
    switchPC();
    Form8_cmdUpdt(d, s);
    EXPECT_EQ(record(f, 1, 1)->WinMark, "*");
    switchPC();
    result(1, 2, "", "2");   // A gives match 1 to row 2
    commit();
    switchPC();
    Form8_cmdUpdt(d, s);
    EXPECT_EQ(record(f, 1, 1)->WinMark, "");
    EXPECT_EQ(record(f, 1, 1)->Score, "");
    EXPECT_EQ(record(f, 1, 2)->WinMark, "*");
    EXPECT_EQ(s.Grid.Text(rowOfKey(1), 3), "");
    EXPECT_EQ(s.Grid.Text(rowOfKey(1), 9), "*");
    EXPECT_EQ(li(f, 1, 1, 1)->WinFlag, "0");
    EXPECT_EQ(li(f, 1, 1, 2)->WinFlag, "1");
    // B's next commit leaves the file as A wrote it.
    result(3, 1, "1");
    commit();
    EXPECT_EQ(lines(d.ShareResultPath).mid(2), QStringList({"1,1,2,*,2,1", "1,1,3,*,1,3"}));
}

TEST_F(TwoPCs, SharedFilesInUtf8AreWrittenBackWholeInCodePage932)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QString details[] = {"1,1,1,1,1,団体#$一本#$#%,1,0,0", "1,1,3,1,3,延長 3-2#$#%,1,0,0"};
    const QString results = "1,1,3,*,ｷ,3";
    struct Case {
        const char* what;
        bool resultsBom, detailsBom;
    };
    for (const Case& c : {Case{"details in UTF-8", false, false}, Case{"details with a byte-order mark", false, true},
             Case{"both with a byte-order mark", true, true}}) {
        SCOPED_TRACE(c.what);
        const QString r = " 1 \r\n" + ResultFileHeading + "\r\n" + results + "\r\n";
        const QString t = " 2 \r\n" + DetailFileHeading + "\r\n" + details[0] + "\r\n" + details[1] + "\r\n";
        put(d.ShareResultPath, c.resultsBom ? bom + r.toUtf8() : cp932::Encode(r));
        put(d.ShareDetailPath, (c.detailsBom ? bom : QByteArray()) + t.toUtf8());
        ScriptedUi ui;
        result(5, 1, "6");
        commit();
        for (const QString& p : {d.ShareResultPath, d.ShareDetailPath}) {
            const DecodedText text = Text_Decode(bytes(p));
            EXPECT_EQ(int(text.Encoding), int(TextEncoding::Cp932)) << p.toStdString();
        }
        EXPECT_EQ(lines(d.ShareDetailPath), QStringList({" 2 ", DetailFileHeading, details[0], details[1]}));
        EXPECT_TRUE(lines(d.ShareResultPath).contains(results));
        // The other PC reads every detail and the next commit keeps them.
        switchPC();
        Form8_cmdUpdt(d, s);
        EXPECT_EQ(detailOf(1), "団体#$一本#$#%");
        EXPECT_EQ(detailOf(3), "延長 3-2#$#%");
        EXPECT_EQ(record(f, 1, 3)->Score, "ｷ");
        result(7, 1, "1");
        commit();
        EXPECT_EQ(lines(d.ShareDetailPath), QStringList({" 2 ", DetailFileHeading, details[0], details[1]}));
        switchPC();
    }
}

TEST_F(TwoPCs, ALineTwiceIsTakenOnceTheLastWinningAndWrittenBackOnce)
{
    putLines(d.ShareResultPath,
        {" 6 ", ResultFileHeading, "1,1,1,*,3,1", "1,1,2,,1,1", "1,1,3,*,2,3", "1,1,1,*,4,1", "1,1,2,,1,1",
            "1,1,3,*,2,3"});
    putLines(d.ShareDetailPath,
        {" 3 ", DetailFileHeading, "1,1,1,1,1,a#$#%,1,0,0", "1,1,3,1,3,c#$#%,1,0,0", "1,1,1,1,1,b#$#%,1,0,0"});
    ScriptedUi ui;
    // A fresh PC takes one record per row and one detail per match.
    switchPC();
    const int before = d.Counts.KekkaCount;
    Form8_cmdUpdt(d, s);
    EXPECT_EQ(held(f, 1, 1), 1);
    EXPECT_EQ(held(f, 1, 2), 1);
    EXPECT_EQ(held(f, 1, 3), 1);
    EXPECT_EQ(record(f, 1, 1)->Score, "4");
    EXPECT_EQ(d.Counts.KindCounts[9], 2);
    EXPECT_EQ(detailOf(1), "b#$#%");
    Q_UNUSED(before);
    // Its commit writes the files back without the lines twice.
    result(5, 1, "6");
    commit();
    EXPECT_EQ(lines(d.ShareResultPath),
        QStringList({" 4 ", ResultFileHeading, "1,1,1,*,4,1", "1,1,2,,1,1", "1,1,3,*,2,3", "1,1,5,*,6,5"}));
    EXPECT_EQ(lines(d.ShareDetailPath),
        QStringList({" 2 ", DetailFileHeading, "1,1,3,1,3,c#$#%,1,0,0", "1,1,1,1,1,b#$#%,1,0,0"}));
}

// Files of a commit killed while it took the lock or wrote its pair, and of
// one still running: the next commit (and the window's opening) removes the
// killed one's and leaves the others.
TEST_F(ShareCommit, WhatAKilledCommitLeftBesideTheFilesGoesWithTheNextCommit)
{
    const auto leave = [&](const QString& tag) {
        put(d.ShareLockPath + "." + tag, QByteArray());   // its lock text, before it became the lock
        put(File_PairTemp(d.ShareResultPath, tag), "r");
        put(File_PairTemp(d.ShareDetailPath, tag), "d");
        return QStringList({"cup.loc." + tag, "cup.dat1." + tag + ".new", "cup.dat2." + tag + ".new"});
    };
    const QStringList tagged{"cup.loc.*", "cup.dat1.*", "cup.dat2.*"};
    for (const bool byOpening : {false, true}) {
        SCOPED_TRACE(byOpening);
        const pid_t child = ::fork();
        if (child == 0) {
            leave(FileTag_This());
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const QStringList killed = QDir(dir.path()).entryList(tagged, QDir::Files);
        ASSERT_EQ(killed.size(), 3);
        QStringList running = leave(FileTag_This());   // this process's: still running
        running.sort();
        ScriptedUi ui;
        if (byOpening) {
            d.ShareSettings.ShareResults = -1;
            ASSERT_EQ(Form8_Load(d, s), Form8Open::Opened);
        } else {
            result(1, 1, "2");
            commit();
        }
        EXPECT_EQ(QDir(dir.path()).entryList(tagged, QDir::Files), running);
        for (const QString& name : running) QFile::remove(path(name));
    }
    // Those of another machine stay until they are older than any write takes.
    const QString other = File_PairTemp(d.ShareResultPath, "h1p2s3rabc");
    ASSERT_FALSE(FileTag_Owner(QString("h1p2s3rabc")).ThisMachine);
    put(other, "r");
    ScriptedUi ui;
    result(3, 1, "2");
    commit();
    EXPECT_TRUE(QFile::exists(other));
    QFile old(other);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        old.setFileTime(QDateTime::currentDateTime().addMSecs(-2 * LeftoverAgeMs), QFileDevice::FileModificationTime));
    old.close();
    result(3, 1, "3");
    commit();
    EXPECT_FALSE(QFile::exists(other));
}
