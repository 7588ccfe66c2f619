// The HTML export command of the main window.
#include "app/Form1Html.h"

#include "app/Form1.h"
#include "model/Utils.h"
#include "output/Html.h"
#include "output/PageImage.h"
#include "platform/FileErrors.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

const QString HtmlExportCaption = QStringLiteral("全ﾍﾟｰｼﾞをHTMLで出力(&H)");

namespace {

// Shown when the tournament file path is empty, that is, when the document has never been saved.
const QString NotSavedMessage =
    QStringLiteral("表示中のものを、一度保存してください。\r保存名がHTMLのタイトルとなります。\r");

// Makes the export folder; false when the export stops.
bool Folder_Make(const QString& folder)
{
    // QDir::mkdir makes only the last level and returns false both for an existing folder and for
    // a failure, so the checks below tell these apart: an existing directory is left to the user,
    // and anything else is reported.
    if (QDir().mkdir(folder)) return true;
    if (QFileInfo(folder).isDir())
        return UI().MsgBox(QStringLiteral("既に同じフォルダーが存在しますが、書き換えますか？"), MsgButtons::OKCancel)
            == MsgResult::OK;
    // Without the trailing separator the path names the entry itself, so a plain file of that name
    // is found and reported as such.
    QString bare = folder;
    if (bare.endsWith(u'/')) bare.chop(1);
    const QString reason =
        QFileInfo::exists(bare) ? QStringLiteral("同じ名前のファイルがあります。") : FileError_Reason(QString(), bare);
    UI().MsgBox(File_Message(QStringLiteral("フォルダーを作成できませんでした。"), folder, reason), MsgButtons::OK);
    return false;
}

// The live pictures as JPEG files (quality 70) in the folder "img".
void Pictures_Save(const Document& d, const QString& folder)
{
    // This pass only looks for a live picture (State "0"), so that no "img" folder is made when
    // there is none. The index runs from 1 and is bounded by both the count and the vector size.
    bool any = false;
    for (int i = 1; i <= d.Counts.PictureCount && size_t(i) < d.PicItem.size(); ++i)
        any = any || d.PicItem[size_t(i)].State == QLatin1String("0");
    if (!any) return;
    const QString img = folder + QStringLiteral("img/");
    // The result is not checked. An existing folder is fine, and a folder that could not be made
    // shows up as a failed write for each picture.
    QDir().mkdir(img);
    for (int i = 1; i <= d.Counts.PictureCount && size_t(i) < d.PicItem.size(); ++i) {
        const PictureItem& p = d.PicItem[size_t(i)];
        if (p.State != QLatin1String("0") || p.Slot <= 0) continue;
        // The file name is made of the element's number only: nothing a
        // document holds reaches a path.
        const QString path = img + QStringLiteral("no") + QString::number(i) + QStringLiteral(".jpg");
        QImage image;
        // A slot beyond the stored images leaves the image null, and Jpeg_Save's result decides
        // whether a message is shown.
        if (size_t(p.Slot) < d.View.Pic.size()) image = QImage::fromData(d.View.Pic[size_t(p.Slot)].Image);
        QString error;
        // Each failed picture gets its own message and the loop goes on with the rest.
        if (Jpeg_Save(&image, path, 70, &error) != JpegOk)
            UI().MsgBox(
                FileError_Message(QStringLiteral("画像ファイルを書き込めませんでした。"), path, error), MsgButtons::OK);
    }
}

// Writes one page; the message of the failure, or "" when written.
QString Page_Save(Document& d, int page, const QString& path)
{
    QStringList prints;
    Html_WritePage(d, page, prints);
    const QByteArray bytes = Html_Encode(prints);
    QSaveFile f(path);
    // QSaveFile writes to a temporary file that commit renames into place. A short write counts as
    // a failure, and the error text is read before cancelWriting discards the temporary file.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit()) return QString();
    const QString error = f.errorString();
    f.cancelWriting();
    return FileError_Message(QStringLiteral("HTMLファイルを書き込めませんでした。"), path, error);
}

}   // namespace

QString HtmlExport_Folder(const Document& d, const QDate& today)
{
    // Exports made on the same day go to the same folder, and a later day gets a new one beside
    // the tournament file.
    return Path_Folder(d.Sv.FilePath[1]) + rt::Format(today, QStringLiteral("yymmdd")) + QLatin1Char('/');
}

int HtmlExport(Document& d, const QDate& today)
{
    if (!Waku_AnyEntries(d)) {
        UI().MsgBox(QStringLiteral("先にトーナメント表を作成してください。"), MsgButtons::OK);
        return 0;
    }
    if (d.Sv.FilePath[1].isEmpty()) {
        UI().MsgBox(NotSavedMessage, MsgButtons::OK);
        return 0;
    }
    // The folder said in full, wherever the tournament file was named from.
    const QString folder =
        QDir::cleanPath(QFileInfo(HtmlExport_Folder(d, today)).absoluteFilePath()) + QLatin1Char('/');
    // A refusal or a failure ends the export before any file is written, with 0 pages.
    if (!Folder_Make(folder)) return 0;
    Pictures_Save(d, folder);
    int written = 0;
    // A page that fails is reported and the following pages are still written.
    for (int page = 1; page <= d.Counts.PageCount; ++page) {
        const QString path = folder + QStringLiteral("p") + QString::number(page) + QStringLiteral(".html");
        const QString error = Page_Save(d, page, path);
        if (error.isEmpty()) ++written;
        else UI().MsgBox(error, MsgButtons::OK);
    }
    // No summary is shown when no page was written.
    if (written > 0)
        UI().MsgBox(folder + QStringLiteral("フォルダーに") + QString::number(written)
                + QStringLiteral("件のHTMLを出力しました"),
            MsgButtons::OK);
    return written;
}

void Form1::HTML出力_Click()
{
    // Pixels of the export are the screen's.
    d.View.TwipsPerPixelX = 1440.0 / std::max(1, logicalDpiX());
    d.View.TwipsPerPixelY = 1440.0 / std::max(1, logicalDpiY());
    HtmlExport(d, QDate::currentDate());
}
