// Crafted tournament files: frames sized beyond what the program can make are
// refused whole, a small file never costs more than its size suggests, and the
// picture folder stays beside the file whatever its name.
#include "TmtFixture.h"
#include "support/TestData.h"

#include "model/Undo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fx;

namespace {

// Serializes the document as a snapshot so two states can be compared byte for byte; the document
// is taken by value, so the caller's copy is not touched.
QByteArray State(Document d)
{
    QByteArray out;
    Tmt_Write(d, out, TmtMode::Snapshot);
    return out;
}

void WriteAll(const QString& path, const QByteArray& b)
{
    // Creates or overwrites the file at path with the bytes, and fails the test if it cannot be
    // opened for writing.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A document with an open file and two undo steps.
Document Started()
{
    Document d = SmallDoc();
    EXPECT_TRUE(Undo_Init(d));
    // The path is set before the first save so a later test can show that a refused open leaves it
    // as it was.
    d.Sv.FilePath[1] = "/old/place.tmt";
    Undo_Save(d, "初期表示");
    d.CtItem[1].Text = "編集中";
    Undo_Save(d, "コメント");
    return d;
}

}   // namespace

TEST(HostileFiles, FramesLargerThanTheProgramMakesAreRefusedAndTheDocumentStays)
{
    Document d = Started();
    const QByteArray before = State(d);
    // The whole slot array is copied so a refused open can be shown to leave every undo position
    // in place, not just the count.
    const auto history = d.Undo.UndoSlot;
    // Both crafted files carry frames with 32767 rounds, and each refusal must name the entry
    // count (エントリー数).
    for (const char* name : {"tmt-frame-entries-rounds-32767.tmt", "tmt-16frames-entries-rounds-32767.tmt"}) {
        TmtResult r = Tmt_Open(d, TestData(QStringLiteral("repro/") + name));
        EXPECT_FALSE(r.Ok) << name;
        EXPECT_TRUE(r.Error.contains(QStringLiteral("エントリー数"))) << r.Error.toStdString();
        // The check runs inside the loop, so the second file is read into the same untouched
        // document rather than one the first refusal could have changed.
        EXPECT_EQ(State(d), before);
        EXPECT_EQ(d.Sv.FilePath[1], "/old/place.tmt");
        EXPECT_EQ(d.Undo.UndoSlot, history);
        EXPECT_EQ(d.Undo.UndoCount, 2);
    }
    // Removes the undo files that Started made.
    Undo_Close(d);
}

TEST(HostileFiles, EntryAndRoundLimitsAreThoseOfTheProgram)
{
    struct Case {
        int entries, left, right;
        bool ok;
    };
    // Each row sets frame 1's entry count and its left and right round counts. The true rows are
    // the accepted edges (2048 entries with 20 rounds a side, and all zero); the false rows are
    // one step past them or negative.
    const Case cases[] = {
        {2048, 20, 20, true},
        {0, 0, 0, true},
        {2049, 11, 11, false},
        {8, 21, 3, false},
        {8, 3, 21, false},
        {-1, 2, 2, false},
        {8, -1, 2, false},
    };
    for (const Case& c : cases) {
        Document d = SmallDoc();
        d.Waku[1].EntryCount = Integer(c.entries);
        d.Waku[1].RoundsL = Integer(c.left);
        d.Waku[1].RoundsR = Integer(c.right);
        Document e;
        // The same limits must hold in both the file and snapshot layouts, since either can be
        // read back.
        EXPECT_EQ(Tmt_Read(e, Write(d), TmtMode::File).Ok, c.ok) << c.entries << " " << c.left << " " << c.right;
        EXPECT_EQ(Tmt_Read(e, Write(d, TmtMode::Snapshot), TmtMode::Snapshot).Ok, c.ok);
    }
}

// The fuzzed file that once took seconds and a gigabyte (frames of 16752
// entries and 512 rounds) is refused, and the document stays.
TEST(HostileFiles, SmallFuzzedFileIsRefusedWithoutHarm)
{
    Document d = Started();
    const QByteArray before = State(d);
    TmtResult r = Tmt_Open(d, TestData("repro/tmt-fuzz-open-slow-1371b.tmt"));
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(State(d), before);
    Undo_Close(d);
}

TEST(HostileFiles, PictureFolderStaysBesideTheFile)
{
    const std::pair<QString, QString> cases[] = {
        {"docs/大会.tmt", "docs/大会img"},
        {"docs/大会.TMT", "docs/大会img"},
        {"docs/ab", "docs/abimg"},
        {"docs/a.b", "docs/a.bimg"},
        {"docs/x.tmt/ab", "docs/x.tmt/abimg"},
        {"C:\\大会\\ab", "C:\\大会\\abimg"},
        {"ab.tmt", "abimg"},
        {"", ""},
    };
    // A trailing .tmt in either case is dropped and "img" appended; other extensions and dotted
    // folder names stay, so "docs/a.b" gives "docs/a.bimg", and an empty path gives an empty
    // folder.
    for (const auto& [path, folder] : cases) EXPECT_EQ(Tmt_PictureFolder(path), folder) << path.toStdString();
}

TEST(HostileFiles, PicturesOfAFileWithoutExtensionGoToItsOwnFolder)
{
    QTemporaryDir dir;
    Document d = SmallDoc();
    // One picture slot, with View.Pic sized 2 so index 1 exists, ties PicItem 1 to the bytes the
    // save writes as logo.png.
    d.Counts.PicSlotCount = 1;
    d.View.Pic.resize(2);
    d.PicItem[1].Slot = 1;
    d.PicItem[1].FileName = "logo.png";
    d.View.Pic[1].Image = "image bytes";
    const QString path = dir.filePath("docs/ab");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("docs")));
    ASSERT_TRUE(Tmt_Save(d, path).Ok);
    EXPECT_TRUE(QFile::exists(dir.filePath("docs/abimg/logo.png")));
    // The folder must sit beside the file as docs/abimg, and no folder may be built from a
    // shortened path.
    EXPECT_FALSE(QFile::exists(dir.filePath("docimg")));
    Document e;
    ASSERT_TRUE(Tmt_Open(e, path).Ok);
    EXPECT_EQ(e.View.Pic[1].Image, "image bytes");
}

// A file that is no tournament file is called so; a damaged one names what
// failed, its Japanese field names intact.
TEST(HostileFiles, MessagesNameTheFault)
{
    QTemporaryDir dir;
    QByteArray random(3000, '\0');
    quint32 x = 12345;
    // A fixed-seed linear congruential step keeps its top byte each time, so the random file is
    // the same on every run.
    for (char& c : random) c = char((x = x * 1103515245 + 12345) >> 24);
    // Text, a PNG header, noise, an empty file and two bytes must each be called not a tournament
    // file.
    const std::pair<const char*, QByteArray> foreign[] = {
        {"notes.txt", QByteArray("大会のメモ\r\n").repeated(400)},
        {"logo.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(5000, '\1')},
        {"random.bin", random},
        {"empty.tmt", QByteArray()},
        {"two.tmt", QByteArray("ab")},
    };
    for (const auto& [name, bytes] : foreign) {
        WriteAll(dir.filePath(name), bytes);
        Document d;
        TmtResult r = Tmt_Open(d, dir.filePath(name));
        EXPECT_FALSE(r.Ok) << name;
        EXPECT_TRUE(r.Error.contains(NotTmtMessage)) << name << ": " << r.Error.toStdString();
    }

    Document src = SmallDoc();
    QByteArray good = Write(src);
    // The first 300 bytes of a valid file must be reported as cut short, not as a foreign file.
    WriteAll(dir.filePath("cut.tmt"), good.left(300));
    Document d;
    TmtResult r = Tmt_Open(d, dir.filePath("cut.tmt"));
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.contains(NotTmtMessage));
    EXPECT_TRUE(r.Error.contains(QStringLiteral("途中で終わっています"))) << r.Error.toStdString();

    // More comments (text list 6, counts entry 11) than the bytes hold.
    qToLittleEndian<qint16>(900, good.data() + 39 + 2 * 11);
    // Reads the patched bytes from memory, and the error must quote the count of 900 texts it
    // could not find.
    r = Tmt_Read(d, good, TmtMode::File);
    EXPECT_TRUE(r.Error.contains(QStringLiteral("テキスト 900 件分"))) << r.Error.toStdString();
}
