// Files named after a file with the tag of the process that made them: the
// tag names this machine and the process, and only files of the given
// suffixes whose owner has ended are removed; anything that merely looks
// alike stays.
#include "platform/LeftoverFiles.h"
#include "platform/ProcessAlive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tag of a process that has ended.
QString endedTag()
{
    int pipe[2];
    if (::pipe(pipe) != 0) return QString();
    const pid_t child = ::fork();
    if (child == 0) {
        const QByteArray tag = FileTag_This().toLatin1();
        (void)!::write(pipe[1], tag.constData(), size_t(tag.size()));
        ::_exit(0);
    }
    ::close(pipe[1]);
    char buf[80] = {};
    const ssize_t n = ::read(pipe[0], buf, sizeof buf - 1);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return n > 0 ? QString::fromLatin1(buf, int(n)) : QString();
}

void touch(const QString& path, qint64 ageMs = 0)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    if (ageMs > 0)
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs), QFileDevice::FileModificationTime));
}

}   // namespace

TEST(LeftoverFiles, ATagNamesThisMachineAndProcess)
{
    const QString tag = FileTag_This();
    EXPECT_TRUE(FileTag_Valid(tag)) << tag.toStdString();
    const FileTagOwner o = FileTag_Owner(tag);
    EXPECT_TRUE(o.Known);
    EXPECT_TRUE(o.ThisMachine);
    EXPECT_EQ(o.Pid, Process_Id());
    EXPECT_EQ(o.Start, Process_StartTicks(Process_Id()));
    EXPECT_FALSE(FileTag_Ended(tag, 10 * LeftoverAgeMs));
    for (const char* bad :
        {"", "H1p2s3rx", "a.b", "a-b", "0123456789012345678901234567890123456789012345678901234567890123x"})
        EXPECT_FALSE(FileTag_Valid(QString(bad))) << bad;
    // A tag without an owner (an earlier build's) or of another machine ends by age alone.
    for (const char* other : {"k3j2h1", "h1p2s3rabc"}) {
        EXPECT_FALSE(FileTag_Owner(QString(other)).ThisMachine) << other;
        EXPECT_FALSE(FileTag_Ended(QString(other), 1000)) << other;
        EXPECT_TRUE(FileTag_Ended(QString(other), LeftoverAgeMs + 1)) << other;
    }
}

TEST(LeftoverFiles, OnlyFilesOfAnEndedOwnerWithTheirSuffixGo)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("x.csv");
    const QString ended = endedTag(), running = FileTag_This();
    ASSERT_FALSE(ended.isEmpty());
    ASSERT_TRUE(FileTag_Ended(ended, 0));
    touch(base);
    touch(base + "." + ended + ".new");
    touch(base + "." + running + ".new");
    touch(base + "." + ended);                            // not one of the suffixes asked for
    touch(base + ".notes.new");                           // no owner, recent
    touch(base + ".old1.new", 2 * LeftoverAgeMs);         // no owner, older than any write
    touch(dir.filePath("y.csv." + ended + ".new"));       // another file's
    QDir(dir.path()).mkdir("x.csv." + ended + "z.new");   // a folder, not a file
    EXPECT_EQ(File_RemoveLeftovers({base}, {".new"}), 2);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected{"x.csv", "x.csv." + running + ".new", "x.csv." + ended, "x.csv.notes.new",
        "y.csv." + ended + ".new", "x.csv." + ended + "z.new"};
    expected.sort();
    EXPECT_EQ(left, expected);
    // The tag list of a name and suffix, as a pair's records are found.
    const std::vector<TaggedFile> tagged = File_Tagged(base, "");
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged[0].Tag, ended);
}
