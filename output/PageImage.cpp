// JPEG and BMP page images.
#include "output/PageImage.h"

#include "platform/FileErrors.h"
#include "platform/Prompts.h"

#include <QImageWriter>
#include <QSaveFile>

namespace {
// Writes through a temporary file renamed over the target, so a failed write
// leaves any old file as it was.
bool Image_Write(const QImage& picture, const QString& fileName, const char* format, int quality, QString* error)
{
    if (fileName.isEmpty()) return false;
    QSaveFile f(fileName);
    auto fail = [&] {
        if (error) *error = f.errorString();
        f.cancelWriting();
        return false;
    };
    if (!f.open(QIODevice::WriteOnly)) return fail();
    QImageWriter w(&f, format);
    if (quality >= 0) w.setQuality(quality);
    if (!w.write(picture)) return fail();
    return f.commit() || fail();
}
}   // namespace

int Jpeg_Save(const QImage* picture, const QString& fileName, int quality, QString* error)
{
    if (!picture || picture->isNull()) return JpegNoPicture;
    if (quality > 100) quality = 100;
    if (quality < 0) quality = 0;
    return Image_Write(*picture, fileName, "jpeg", quality, error) ? JpegOk : JpegWriteFailed;
}

bool Bmp_Save(const QImage& picture, const QString& fileName, QString* error)
{
    return !picture.isNull() && Image_Write(picture, fileName, "bmp", -1, error);
}

bool PageImage_IsJpegName(const QString& fileName)
{
    // Case-blind, and ".jpeg" as well: a JPEG name never gets bitmap bytes.
    return fileName.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

void Page_SaveImage(Document& d, const QImage& page)
{
    QString& remembered = d.Sv.FilePath[7];
    FileDialogRequest req;
    req.Title = QStringLiteral("現在のﾍﾟｰｼﾞを画像に保存");
    req.Filter = QStringLiteral("*.jpg|*.jpg|*.bmp|*.bmp");
    // A name typed without an extension takes that of the filter chosen, so
    // the file's bytes and its name always agree.
    req.SuffixFromFilter = true;
    if (!remembered.isEmpty()) {
        req.InitialPath = remembered;
    } else {
        QString tmt = d.Sv.FilePath[1];
        if (tmt.endsWith(QLatin1String(".tmt"), Qt::CaseInsensitive)) tmt.chop(4);
        req.InitialPath = tmt;
    }
    std::optional<QString> name = UI().SaveFile(req);
    if (!name || name->isEmpty()) return;
    remembered = *name;
    QString error;
    bool ok =
        PageImage_IsJpegName(*name) ? Jpeg_Save(&page, *name, 70, &error) == JpegOk : Bmp_Save(page, *name, &error);
    if (!ok)
        UI().MsgBox(
            FileError_Message(QStringLiteral("画像ファイルを書き込めませんでした。"), *name, error), MsgButtons::OK);
}
