// File errors said in Japanese: each kind from the system's number and text,
// the path named once, the system's text only where no sentence covers it.
#include "platform/FileErrors.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// The first line of every message built here.
const QString Lead = QStringLiteral("ファイルを保存できませんでした。");

// Checks only ASCII letters, enough to catch system text in English copied into the sentence.
bool HasLatinWords(const QString& s)
{
    for (QChar c : s)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
    return false;
}

}   // namespace

TEST(FileErrors, EachKindBecomesOneJapaneseSentence)
{
    struct Case {
        int error;
        FileErrorKind kind;
        const char* words;
    };
    // Different errno values can share a kind: ENOSPC and EDQUOT are both NoSpace, and EACCES and
    // EPERM are both NoPermission.
    const Case cases[] = {
        {EROFS, FileErrorKind::ReadOnly, "読み取り専用"},
        {ENOSPC, FileErrorKind::NoSpace, "空き容量"},
        {EDQUOT, FileErrorKind::NoSpace, "空き容量"},
        {EACCES, FileErrorKind::NoPermission, "権限"},
        {EPERM, FileErrorKind::NoPermission, "権限"},
        {ENOENT, FileErrorKind::NotFound, "見つかりません"},
        {ENAMETOOLONG, FileErrorKind::NameTooLong, "長すぎます"},
    };
    const QString path = QStringLiteral("/home/user/大会/261213.tmt");
    for (const Case& c : cases) {
        // The kind must be found from the system's text alone as well as from the number, because
        // Qt reports only text.
        const QString system = QString::fromLocal8Bit(std::strerror(c.error));
        EXPECT_EQ(FileError_KindOfErrno(c.error), c.kind) << system.toStdString();
        // Qt wraps the system's text in its own words at times.
        EXPECT_EQ(FileError_KindOf(system), c.kind) << system.toStdString();
        EXPECT_EQ(FileError_KindOf(QStringLiteral("Rename failed: ") + system), c.kind) << system.toStdString();

        const QString m = FileError_Message(Lead, path, system);
        const QStringList lines = m.split(u'\n');
        // Lead, path and one Japanese sentence, each on its own line.
        ASSERT_EQ(lines.size(), 3) << m.toStdString();
        EXPECT_EQ(lines[0], Lead);
        EXPECT_EQ(lines[1], path);
        EXPECT_TRUE(lines[2].contains(QString::fromUtf8(c.words))) << m.toStdString();
        EXPECT_FALSE(HasLatinWords(lines[2])) << m.toStdString();
        // The path appears exactly once, even though the system text is passed in too.
        EXPECT_EQ(m.count(path), 1);
    }
    // An errno with no sentence of its own falls to Other.
    EXPECT_EQ(FileError_KindOfErrno(EIO), FileErrorKind::Other);
}

TEST(FileErrors, AnUnknownErrorKeepsTheSystemTextOnALineOfItsOwn)
{
    const QString system = QString::fromLocal8Bit(std::strerror(EIO));
    // Only with kind Other does the system's text appear, unchanged, as the third line.
    EXPECT_EQ(FileError_Message(Lead, QStringLiteral("/tmp/a.tmt"), system),
        Lead + QStringLiteral("\n/tmp/a.tmt\n") + system);
    // Nothing said at all: the lead and the path.
    EXPECT_EQ(FileError_Message(Lead, QStringLiteral("/tmp/a.tmt"), QString()), Lead + QStringLiteral("\n/tmp/a.tmt"));
}

TEST(FileErrors, ThePathTellsWhatTheTextDoesNot)
{
    // "Unknown error" names no kind, so the path decides: a missing folder gives NotFound, a
    // 300-character name gives NameTooLong, and an ordinary name in an existing folder gives
    // Other.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(FileError_KindOf(QStringLiteral("Unknown error"), dir.filePath(QStringLiteral("no/such/folder/a.tmt"))),
        FileErrorKind::NotFound);
    EXPECT_EQ(
        FileError_KindOf(QStringLiteral("Unknown error"), dir.filePath(QString(300, u'a') + QStringLiteral(".tmt"))),
        FileErrorKind::NameTooLong);
    EXPECT_EQ(
        FileError_KindOf(QStringLiteral("Unknown error"), dir.filePath(QStringLiteral("a.tmt"))), FileErrorKind::Other);
}

TEST(FileErrors, RealFailuresOfQtFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Opening a file that is not there.
    QFile missing(dir.filePath(QStringLiteral("gone.csv")));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileError_KindOf(missing.errorString(), missing.fileName()), FileErrorKind::NotFound);
    // Saving into a folder that is not there.
    QSaveFile save(dir.filePath(QStringLiteral("none/x.tmt")));
    // Without the fallback, QSaveFile cannot write straight to the target, so the failure comes
    // from its temporary file or the rename.
    save.setDirectWriteFallback(false);
    ASSERT_FALSE(save.open(QIODevice::WriteOnly));
    EXPECT_EQ(FileError_KindOf(save.errorString(), save.fileName()), FileErrorKind::NotFound);
    // Too long a name: the temporary file is written, the rename fails.
    QSaveFile longName(dir.filePath(QString(300, u'x')));
    longName.setDirectWriteFallback(false);
    // Whichever step fails, the chain is false, and the error string must still give NameTooLong.
    ASSERT_FALSE(longName.open(QIODevice::WriteOnly) && longName.write("x", 1) == 1 && longName.commit());
    EXPECT_EQ(FileError_KindOf(longName.errorString(), longName.fileName()), FileErrorKind::NameTooLong);
    // A device that is always full.
    QFile full(QStringLiteral("/dev/full"));
    // The device may be missing, and then this part is skipped. Unbuffered makes the write fail at
    // once rather than at flush.
    if (full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        EXPECT_EQ(full.write("x", 1), -1);
        EXPECT_EQ(FileError_KindOf(full.errorString(), full.fileName()), FileErrorKind::NoSpace)
            << full.errorString().toStdString();
    }
}
