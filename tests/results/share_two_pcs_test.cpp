// Two PCs sharing results through one folder, as two processes: each commits
// its own matches of a round over and over (every commit a new version of a
// match's result and of its detail), both at once; commits are killed
// (SIGKILL) at random moments and at every stage of writing the shared files,
// and the killed PC starts again from the shared files and commits its
// interrupted match again. Meanwhile this process reads the shared pair again
// and again. At the end both PCs press 他の試合結果更新.
#include "ShareFixture.h"

#include "results/SharePair.h"

#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Commits = 100;   // per PC
constexpr int Rows = 64;       // 32 matches in round 1, 16 for each PC

// Answers the question about a left-over lock with Yes and every message
// with OK; counts the busy messages and keeps anything else.
class PCPrompts : public Prompts {
public:
    int Busy = 0;
    QStringList Other;
    MsgResult MsgBox(const QString& text, MsgButtons, const QString&) override
    {
        if (text == ShareBusyMessage) ++Busy;
        else if (text.startsWith(QStringLiteral("共有の結果ファイルのロックファイルが残っています")))
            return MsgResult::Yes;
        else Other << text;
        return MsgResult::OK;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return {}; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return {}; }
    bool FontDialog(FontSpec&) override { return false; }
    std::optional<int32_t> ColorDialog(int32_t) override { return {}; }
};

void logLine(int fd, const QByteArray& line)
{
    const QByteArray l = line + '\n';
    if (::write(fd, l.constData(), size_t(l.size())) != l.size()) ::_exit(3);
}

// A log's lines "a step key version" (attempted) and "d step key version"
// (committed, shared), "f" when every step is done.
struct Log {
    int LastAttempt = -1;
    bool Finished = false;
    std::map<int, int> Done;                  // key -> last committed version
    std::map<int, std::set<int>> Attempted;   // key -> versions tried
};

Log readLog(const QString& path)
{
    Log out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        if (w.value(0) == "f") out.Finished = true;
        if (w.size() != 4) continue;
        const int step = w[1].toInt(), key = w[2].toInt(), version = w[3].toInt();
        if (w[0] == "a") {
            out.LastAttempt = step;
            out.Attempted[key].insert(version);
        } else if (w[0] == "d") {
            out.Done[key] = std::max(out.Done[key], version);
        }
    }
    return out;
}

// Versions by match key in a pair: results (the winner's score) and details.
struct Versions {
    std::map<int, int> Results, Details;
};

Versions versionsOf(const PairBytes& pair)
{
    Versions v;
    for (const QString& line : cp932::Decode(pair.Results).split("\r\n").mid(2)) {
        const QStringList f = line.split(',');
        if (f.size() == 6 && f[3] == "*") v.Results[f[5].toInt()] = f[4].toInt();
    }
    for (const QString& line : cp932::Decode(pair.Details).split("\r\n").mid(2)) {
        const QStringList f = line.split(',');
        if (f.size() == 9 && f[5].startsWith('v')) v.Details[f[2].toInt()] = f[5].mid(1).section('#', 0, 0).toInt();
    }
    return v;
}

}   // namespace

class TwoProcesses : public ShareTest {
protected:
    int f = 0;
    ShareLockTiming saved = ShareLock_Timing();
    void SetUp() override
    {
        f = block(Rows);
        open(f);
        s.ShareChecked = true;
    }
    void TearDown() override
    {
        ShareLock_Timing() = saved;
        ShareTest::TearDown();
    }
    QString logPath(int side) const { return path(QString("pc%1.log").arg(side)); }
    static int keyOf(int side, int m) { return 2 * (16 * side + m) + 1; }

    // One PC in a child process, from step start on; never returns.
    [[noreturn]] void runPC(int side, int start, unsigned seed)
    {
        std::mt19937 rng(seed);
        PCPrompts prompts;
        SetPrompts(&prompts);
        const int log = ::open(QFile::encodeName(logPath(side)).constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
        if (log < 0) ::_exit(4);
        // A PC started again first takes in what is shared.
        if (start > 0) Form8_cmdUpdt(d, s);
        int killStage = -1;
        s.Calls.ShareStep = [&](int stage) {
            if (stage == killStage) ::raise(SIGKILL);
        };
        for (int step = start; step < Commits; ++step) {
            const int key = keyOf(side, int(rng() % 16));
            const int version = step + 1;
            logLine(log,
                QByteArray("a ") + QByteArray::number(step) + ' ' + QByteArray::number(key) + ' '
                    + QByteArray::number(version));
            result(key, 1, QString::number(version));
            bool found = false;
            for (int i = 1; i <= d.Counts.KindCounts[9]; ++i)
                if (d.TdItem[size_t(i)].Row == key) {
                    d.TdItem[size_t(i)].Text = QString("v%1#$#%").arg(version);
                    found = true;
                }
            if (!found) addDetail(f, 1, key, QString("v%1#$#%").arg(version)).PairNo = Integer(key);
            // Now and then killed at a stage of writing the shared files.
            killStage = rng() % 10 == 0 ? int(rng() % 4) : -1;
            prompts.Busy = 1;
            for (int tries = 0; prompts.Busy > 0; ++tries) {
                if (tries == 50) ::_exit(5);
                prompts.Busy = 0;
                if (!Form8_CmdOK(d, s)) ::_exit(6);
            }
            if (!prompts.Other.isEmpty()) ::_exit(7);
            logLine(log,
                QByteArray("d ") + QByteArray::number(step) + ' ' + QByteArray::number(key) + ' '
                    + QByteArray::number(version));
        }
        logLine(log, "f");
        // Both PCs done: 他の試合結果更新, then what this PC shows.
        while (!QFile::exists(path("go"))) QThread::usleep(500);
        Form8_cmdUpdt(d, s);
        QByteArray shown;
        for (int side2 : {0, 1})
            for (int m = 0; m < 16; ++m) {
                const int k = keyOf(side2, m);
                const KekkaRec* r = record(f, 1, k);
                QString detail;
                for (int i = 1; i <= d.Counts.KindCounts[9]; ++i)
                    if (d.TdItem[size_t(i)].Row == k) detail = d.TdItem[size_t(i)].Text;
                shown += QByteArray::number(k) + ' ' + (r && r->WinMark == "*" ? r->Score.toUtf8() : "-") + ' '
                    + (detail.isEmpty() ? "-" : detail.mid(1).section('#', 0, 0).toUtf8()) + '\n';
            }
        QFile out(path(QString("pc%1.shown").arg(side)));
        if (!out.open(QIODevice::WriteOnly) || out.write(shown) != shown.size()) ::_exit(8);
        out.close();
        ::_exit(prompts.Other.isEmpty() ? 0 : 9);
    }
};

TEST_F(TwoProcesses, EveryLastCommitReachesTheFilesAndBothPCsThroughKills)
{
    ShareLock_Timing().WaitMs = 2000;
    std::mt19937 rng(69);
    struct Side {
        pid_t Pid = 0;
        qint64 KillAt = -1;
        bool Exited = false;
    };
    Side sides[2];
    QElapsedTimer clock;
    clock.start();
    int kills = 0, restarts = 0;
    auto start = [&](int side, int from) {
        const unsigned seed = unsigned(rng());
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) runPC(side, from, seed);
        sides[side].Pid = pid;
        // Now and then killed at a random moment as well.
        sides[side].KillAt = kills < 12 && rng() % 3 == 0 ? clock.elapsed() + qint64(1 + rng() % 25) : -1;
    };
    start(0, 0);
    start(1, 0);

    std::map<int, int> seen;   // the highest version of each match a reading showed
    int readings = 0;
    bool go = false;
    while (!(sides[0].Exited && sides[1].Exited)) {
        ASSERT_LT(clock.elapsed(), 60000) << "the PCs did not finish";
        for (int side : {0, 1}) {
            Side& x = sides[side];
            if (x.Exited) continue;
            int status = 0;
            const pid_t done = ::waitpid(x.Pid, &status, WNOHANG);
            if (done == x.Pid) {
                if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
                    ++restarts;
                    // Started again at the step that was cut short.
                    start(side, std::max(0, readLog(logPath(side)).LastAttempt));
                } else {
                    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "PC " << side << " status " << status;
                    x.Exited = true;
                }
            } else if (x.KillAt >= 0 && clock.elapsed() >= x.KillAt && !go) {
                ::kill(x.Pid, SIGKILL);
                x.KillAt = -1;
                ++kills;
            }
        }
        // A reader's view: the pair of one commit, no result older than before.
        PairBytes pair;
        if (SharePair_Read(SharePaths{path("cup.dat1"), path("cup.dat2"), path("cup.loc")}, pair) && pair.HasResults) {
            ++readings;
            const Versions v = versionsOf(pair);
            ASSERT_EQ(v.Results, v.Details) << "results and details of different commits";
            for (const auto& [key, version] : v.Results) {
                ASSERT_GE(version, seen[key]) << "match " << key << " went back";
                seen[key] = version;
            }
        }
        if (!go && readLog(logPath(0)).Finished && readLog(logPath(1)).Finished) {
            QFile g(path("go"));
            ASSERT_TRUE(g.open(QIODevice::WriteOnly));
            go = true;
        }
        QThread::usleep(300);
    }

    const Log logs[2] = {readLog(logPath(0)), readLog(logPath(1))};
    PairBytes pair;
    ASSERT_TRUE(SharePair_Read(SharePaths{path("cup.dat1"), path("cup.dat2"), path("cup.loc")}, pair));
    const Versions shared = versionsOf(pair);
    EXPECT_EQ(shared.Results, shared.Details);
    for (int side : {0, 1})
        for (const auto& [key, done] : logs[side].Done) {
            // The last committed version, or a later one whose commit was
            // killed after it was already put in place.
            const int got = shared.Results.count(key) ? shared.Results.at(key) : 0;
            EXPECT_GE(got, done) << "match " << key;
            EXPECT_TRUE(logs[side].Attempted.at(key).count(got)) << "match " << key << " holds " << got;
        }
    QStringList expected;
    for (int side : {0, 1})
        for (int m = 0; m < 16; ++m) {
            const int k = keyOf(side, m);
            const QString v = shared.Results.count(k) ? QString::number(shared.Results.at(k)) : "-";
            expected << QString("%1 %2 %2").arg(k).arg(v);
        }
    for (int side : {0, 1}) {
        QStringList shown = QString::fromUtf8(bytes(path(QString("pc%1.shown").arg(side)))).split('\n');
        shown.removeAll(QString());
        EXPECT_EQ(shown, expected) << "PC " << side;
    }
    // No lock outlived its owner, and no temporary file was left behind.
    EXPECT_FALSE(QFile::exists(path("cup.loc")));
    EXPECT_TRUE(QDir(dir.path()).entryList({"cup.*"}, QDir::Files) == QStringList({"cup.dat1", "cup.dat2"}))
        << QDir(dir.path()).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_GT(kills + restarts, 5);
    EXPECT_GT(readings, 50);
    RecordProperty("restarts", restarts);
}
