// JPEG writer and the page image command.
#include "output/PageImage.h"

#include "support/ScriptedUi.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds a 120 x 170 white page with a band of varying colours in rows 20 to 59 and columns 10 to
// 109. A picture that is not flat makes the JPEG bytes depend on the quality setting.
QImage Page()
{
    QImage img(120, 170, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 20; y < 60; ++y)
        for (int x = 10; x < 110; ++x) img.setPixel(x, y, qRgb(x * 2, y * 3, 90));
    return img;
}
// Reads the whole file. A file that is missing or cannot be opened gives an empty array, so two
// unwritten files would compare equal.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}   // namespace

TEST(JpegSave, WritesAJpegOfThePicturesSizeAndClampsTheQuality)
{
    QTemporaryDir dir;
    QImage page = Page();
    const QString a = dir.filePath("a.jpg"), b = dir.filePath("b.jpg"), c = dir.filePath("c.jpg");
    ASSERT_EQ(Jpeg_Save(&page, a, 70), JpegOk);
    QByteArray bytes = Bytes(a);
    ASSERT_GE(bytes.size(), 3);
    // Every JPEG starts with the FF D8 start marker, followed by the FF that opens the next
    // marker.
    EXPECT_EQ(bytes.left(3), QByteArray("\xFF\xD8\xFF"));
    QImageReader r(a);
    EXPECT_EQ(r.format(), "jpeg");
    EXPECT_EQ(r.read().size(), page.size());

    ASSERT_EQ(Jpeg_Save(&page, b, 150), JpegOk);
    ASSERT_EQ(Jpeg_Save(&page, c, 100), JpegOk);
    EXPECT_EQ(Bytes(b), Bytes(c));
    EXPECT_NE(Bytes(a), Bytes(c));

    EXPECT_EQ(Jpeg_Save(nullptr, dir.filePath("none.jpg"), 70), JpegNoPicture);
    QImage empty;
    EXPECT_EQ(Jpeg_Save(&empty, dir.filePath("none.jpg"), 70), JpegNoPicture);
    EXPECT_FALSE(QFile::exists(dir.filePath("none.jpg")));
}

TEST(PageSaveImage, JpegNamesInAnyCaseGiveJpegEverythingElseBmp)
{
    QTemporaryDir dir;
    Document d;
    d.Sv.FilePath[1] = dir.filePath("cup.tmt");
    QImage page = Page();
    struct Case {
        const char* name;
        const char* format;
    };
    // The case spellings show that "jpg" and "jpeg" match in any case. A name with no extension,
    // or any other extension, gives a BMP.
    const Case cases[] = {{"p.jpg", "jpeg"}, {"p.JPG", "jpeg"}, {"p.jpeg", "jpeg"}, {"r.Jpeg", "jpeg"},
        {"noext", "bmp"}, {"q.bmp", "bmp"}, {"q.BMP", "bmp"}};
    for (const auto& c : cases) {
        ScriptedUi ui;
        ui.ExpectSaveFile(dir.filePath(c.name));
        Page_SaveImage(d, page);
        QImageReader r(dir.filePath(c.name));
        // The format is read from the file's content, not its name, so a "q.bmp" file really holds
        // BMP data.
        r.setDecideFormatFromContent(true);
        EXPECT_EQ(r.format(), QByteArray(c.format)) << c.name;
        QFile f(dir.filePath(c.name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(3);
        // A BMP file starts with the two bytes "BM".
        EXPECT_TRUE(head.startsWith(QByteArray(c.format) == "jpeg" ? "\xFF\xD8\xFF" : "BM")) << c.name;
        EXPECT_EQ(r.read().size(), page.size()) << c.name;
        // Each save stores the chosen path in FilePath[7], which the next save dialog starts from.
        EXPECT_EQ(d.Sv.FilePath[7], dir.filePath(c.name));
        // The filter alternates pattern and label, so it offers two choices, jpg and bmp.
        EXPECT_EQ(ui.Asked().front().File.Filter, "*.jpg|*.jpg|*.bmp|*.bmp");
        EXPECT_TRUE(ui.Asked().front().File.SuffixFromFilter);   // a bare name gets .jpg or .bmp
    }
}

TEST(PageSaveImage, StartsFromTheTournamentFileThenFromTheLastImage)
{
    QTemporaryDir dir;
    Document d;
    d.Sv.FilePath[1] = dir.filePath("cup.tmt");
    QImage page = Page();
    {
        ScriptedUi ui;
        // nullopt plays a cancelled save dialog.
        ui.ExpectSaveFile(std::nullopt);   // cancelled: nothing written, nothing remembered
        Page_SaveImage(d, page);
        // The first dialog starts from the tournament file's path with its ".tmt" suffix dropped.
        EXPECT_EQ(ui.Asked().front().File.InitialPath, dir.filePath("cup"));
        EXPECT_TRUE(d.Sv.FilePath[7].isEmpty());
    }
    ScriptedUi ui;
    ui.ExpectSaveFile(dir.filePath("one.jpg"));
    // One expectation is queued for each of the two Page_SaveImage calls below.
    ui.ExpectSaveFile(dir.filePath("one.jpg"));
    Page_SaveImage(d, page);
    QByteArray first = Bytes(dir.filePath("one.jpg"));
    page.fill(Qt::black);
    Page_SaveImage(d, page);   // replaces the file
    // The second dialog opens at the image saved last, not at the tournament file.
    EXPECT_EQ(ui.Asked().back().File.InitialPath, dir.filePath("one.jpg"));
    EXPECT_NE(Bytes(dir.filePath("one.jpg")), first);
}

TEST(PageSaveImage, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    Document d;
    QImage page = Page();
    ScriptedUi ui;
    // The parent folder does not exist, so the write must fail.
    const QString bad = dir.filePath("missing-folder/p.jpg");
    ui.ExpectSaveFile(bad);
    // The failed write must raise this message box, answered with OK.
    ui.ExpectMsgBox(QStringLiteral("画像ファイルを書き込めませんでした"), MsgResult::OK);
    Page_SaveImage(d, page);
    EXPECT_FALSE(QFile::exists(bad));
}
