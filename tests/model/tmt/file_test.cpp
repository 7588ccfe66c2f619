// Opening and saving tournament files: byte-exact load → save → load, the
// picture folder, and opens and saves that fail without harm.
#include "TmtFixture.h"

#include "model/Undo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fx;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& b)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

QByteArray State(Document d)
{
    QByteArray out;
    Tmt_Write(d, out, TmtMode::Snapshot);
    return out;
}

struct FileTest : ::testing::Test {
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

}   // namespace

TEST_F(FileTest, LoadSaveLoadIsByteExact)
{
    Document d = SmallDoc();
    d.Modified = -1;
    const QString a = Path("大会.tmt"), b = Path("copy.tmt");
    TmtResult r = Tmt_Save(d, a);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(d.Modified, 0);

    Document e;
    r = Tmt_Open(e, a);
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(e.Sv.FilePath[1], a);
    EXPECT_EQ(e.LnItem[1].RowList, "1,2,3,4,");
    ASSERT_TRUE(Tmt_Save(e, b).Ok);
    EXPECT_EQ(ReadAll(b), ReadAll(a));
    Document f;
    ASSERT_TRUE(Tmt_Open(f, b).Ok);
    EXPECT_EQ(State(f), State(e));
}

// A file opened over a document with other and more or fewer elements reads
// as it reads into an empty one.
TEST_F(FileTest, OpenOverAnotherDocumentReadsAsIntoAnEmptyOne)
{
    Document a = SmallDoc();
    Add(a.NameItem, a.Counts.KindCounts[1], Text("NN", 1, 2, "佐藤花子"));
    Add(a.NameItem, a.Counts.KindCounts[1], Text("NS", 1, 2, "(大阪)"));
    Add(a.OnItem, a.Counts.LineCounts[3], Line("ON", 1, 2, 0, 0, "2,"));
    Document b = SmallDoc();
    b.NameItem[2].Text = "鈴木一郎";
    b.CtItem[1].Text = "別の大会";
    ASSERT_TRUE(Tmt_Save(a, Path("a.tmt")).Ok);
    ASSERT_TRUE(Tmt_Save(b, Path("b.tmt")).Ok);
    Document freshA, freshB;
    ASSERT_TRUE(Tmt_Open(freshA, Path("a.tmt")).Ok);
    ASSERT_TRUE(Tmt_Open(freshB, Path("b.tmt")).Ok);

    Document d;
    ASSERT_TRUE(Tmt_Open(d, Path("a.tmt")).Ok);
    for (const char* name : {"b.tmt", "a.tmt", "a.tmt", "b.tmt"}) {
        ASSERT_TRUE(Tmt_Open(d, Path(name)).Ok) << name;
        EXPECT_EQ(State(d), State(name[0] == 'a' ? freshA : freshB)) << name;
    }
}

TEST_F(FileTest, SavePurgesDeletedElementsAndWritesTheCurrentVersion)
{
    Document d = SmallDoc();
    d.PageSetup.FileVersion = 430;
    d.CtItem[1].State = "2";
    ASSERT_TRUE(Tmt_Save(d, Path("a.tmt")).Ok);
    EXPECT_EQ(d.Counts.KindCounts[6], 0);
    const QByteArray b = ReadAll(Path("a.tmt"));
    EXPECT_EQ(I16At(b, 16 + 3), 510);
}

TEST_F(FileTest, FailedOpenKeepsDocumentPathAndHistory)
{
    Document src = SmallDoc();
    ASSERT_TRUE(Tmt_Save(src, Path("good.tmt")).Ok);
    const QByteArray good = ReadAll(Path("good.tmt"));
    WriteAll(Path("cut.tmt"), good.left(good.size() - 10));
    QStringList names = {"cut.tmt", "picture.tmt", "missing.tmt", ""};
    for (int k = 1; k <= 7; ++k) {   // cut in every part of the file, the element lists among them
        names << QStringLiteral("cut%1.tmt").arg(k);
        WriteAll(Path(names.back()), good.left(good.size() * k / 8));
    }
    WriteAll(Path("picture.tmt"), QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, '\1'));

    Document d = SmallDoc();
    ASSERT_TRUE(Undo_Init(d));
    d.Sv.FilePath[1] = "/old/place.tmt";
    Undo_Save(d, "初期表示");
    d.CtItem[1].Text = "編集中";
    Undo_Save(d, "コメント");
    const QByteArray before = State(d);
    const auto history = d.Undo.UndoSlot;
    for (const QString& name : names) {
        TmtResult r = Tmt_Open(d, Path(name));
        EXPECT_FALSE(r.Ok) << name.toStdString();
        EXPECT_FALSE(r.Error.isEmpty());
        EXPECT_EQ(State(d), before);
        EXPECT_EQ(d.Sv.FilePath[1], "/old/place.tmt");
        EXPECT_EQ(d.Undo.UndoSlot, history);
        EXPECT_EQ(d.Undo.UndoCount, 2);
    }
    Undo_Close(d);
}

TEST_F(FileTest, FailedSaveKeepsTheOldFileAndTheModifiedMark)
{
    Document d = SmallDoc();
    const QString path = Path("keep.tmt");
    ASSERT_TRUE(Tmt_Save(d, path).Ok);
    const QByteArray old = ReadAll(path);

    d.Modified = -1;
    d.CtItem[1].Text = QString(40000, QChar(0x3042));   // more than a String can count
    TmtResult r = Tmt_Save(d, path);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(d.Modified, -1);

    d.CtItem[1].Text = "ok";
    r = Tmt_Save(d, Path("no/such/folder/x.tmt"));
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(d.Modified, -1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.tmt"});
}

TEST_F(FileTest, PicturesGoToThePictureFolderAndComeBack)
{
    Document d = SmallDoc();
    d.Counts.PicSlotCount = 2;
    d.View.Pic.resize(3);
    d.PicItem[1].Slot = 1;
    d.PicItem[1].FileName = "C:\\old\\logo.png";   // only the plain name is used
    d.View.Pic[1].Image = "pasted image";          // a picture without a source file
    PictureItem second = d.PicItem[1];
    second.FileName = "photo.jpg";
    second.Slot = 2;
    Add(d.PicItem, d.Counts.PictureCount, second);
    WriteAll(Path("source.jpg"), "jpeg bytes");
    d.View.Pic[2].Tag = Path("source.jpg");

    ASSERT_TRUE(Tmt_Save(d, Path("pics.tmt")).Ok);
    EXPECT_EQ(Tmt_PictureFolder(Path("pics.tmt")), Path("picsimg"));
    EXPECT_EQ(ReadAll(Path("picsimg/logo.png")), "pasted image");
    EXPECT_EQ(ReadAll(Path("picsimg/photo.jpg")), "jpeg bytes");

    Document e;
    TmtResult r = Tmt_Open(e, Path("pics.tmt"));
    ASSERT_TRUE(r.Ok);
    EXPECT_TRUE(r.Findings.isEmpty());
    EXPECT_EQ(e.PicItem[1].FileName, "logo.png");
    EXPECT_EQ(e.View.Pic[1].Image, "pasted image");
    EXPECT_EQ(e.View.Pic[2].Tag, Path("picsimg/photo.jpg"));

    // Saved again from the folder it was loaded from: the copy is skipped.
    ASSERT_TRUE(Tmt_Save(e, Path("pics.tmt")).Ok);
    EXPECT_EQ(ReadAll(Path("picsimg/photo.jpg")), "jpeg bytes");

    // A picture whose file is missing becomes a deleted element.
    QFile::remove(Path("picsimg/photo.jpg"));
    Document g;
    r = Tmt_Open(g, Path("pics.tmt"));
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Findings.size(), 1);
    EXPECT_EQ(g.PicItem[2].State, "2");
    EXPECT_EQ(g.PicItem[1].State, "0");
}

TEST_F(FileTest, OpeningAnOldFileUpgradesItByItsOwnVersion)
{
    Document d = SmallDoc();
    d.CtItem[1].PosCode = " ";
    d.CtItem[1].Link = 1;
    QByteArray b = Write(d);
    b[16 + 3] = char(441 & 0xFF);   // the page header's version
    b[17 + 3] = char(441 >> 8);
    // A 441 file has the 104-byte counts block: rebuild it from the 186 bytes.
    QByteArray counts = b.mid(39, 186);
    QByteArray legacy;
    auto take = [&](int k) { legacy.append(counts.mid(2 * k, 2)); };
    for (int k = 0; k <= 4; ++k) take(k);
    for (int k = 5; k <= 15; ++k) take(k);
    for (int k = 26; k <= 36; ++k) take(k);
    for (int k = 47; k <= 57; ++k) take(k);
    for (int k = 68; k <= 79; ++k) take(k);
    take(80);
    take(81);
    // Files before 500 end without the result sharing (84 + 4 bytes here).
    b = b.left(39) + legacy + b.mid(39 + 186, b.size() - 39 - 186 - 88);
    WriteAll(Path("old.tmt"), b);

    Document e;
    TmtResult r = Tmt_Open(e, Path("old.tmt"));
    ASSERT_TRUE(r.Ok) << r.Error.toStdString();
    EXPECT_EQ(e.PageSetup.FileVersion, 441);
    EXPECT_EQ(e.CtItem[1].PosCode, "1");
    EXPECT_EQ(e.Counts.WakuCount, 1);
}

// A copied text names a place in the lists of the document it came from: the
// opened file does not inherit it; an armed group copy names no place and stays.
TEST_F(FileTest, OpeningAFileForgetsACopiedText)
{
    Document src = SmallDoc();
    ASSERT_TRUE(Tmt_Save(src, Path("a.tmt")).Ok);
    for (const char* mode : {"CT", "GC"}) {
        Document d = SmallDoc();
        d.Canvas.CopyMode = QString::fromLatin1(mode);
        d.Canvas.CopyIdx = QLatin1String(mode) == QLatin1String("GC") ? 32767 : 1;
        ASSERT_TRUE(Tmt_Open(d, Path("a.tmt")).Ok);
        if (QLatin1String(mode) == QLatin1String("GC")) {
            EXPECT_EQ(d.Canvas.CopyMode, "GC");
        } else {
            EXPECT_TRUE(d.Canvas.CopyMode.isEmpty());
            EXPECT_EQ(d.Canvas.CopyIdx, 0);
        }
    }
}
