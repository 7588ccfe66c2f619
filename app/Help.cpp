#include "app/Help.h"

#include "model/Utils.h"
#include "platform/Prompts.h"

#include <QDesktopServices>
#include <QFileInfo>

const QString MakerHomePage = QStringLiteral("https://www.quillox.jp/");

bool Url_OpenWithSystem(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QString Help_FilePath(const QString& programFolder)
{
    return Path_Join(Path_Join(programFolder, QStringLiteral("guide")), QStringLiteral("index.html"));
}

void 使用方法_Click(const QString& programFolder, const UrlOpener& open)
{
    const QString path = Help_FilePath(programFolder);
    if (!QFileInfo::exists(path)) {
        UI().MsgBox(QStringLiteral("ヘルプファイルが見つかりません。\r%1").arg(path));
        return;
    }
    if (!open || !open(QUrl::fromLocalFile(path)))
        UI().MsgBox(QStringLiteral("ヘルプファイルを表示できるプログラムがありません。\r%1").arg(path));
}

QString HomePage_Checked(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url.toString();
    return MakerHomePage;
}

void 作者HP_Click(const QString& address, const UrlOpener& open)
{
    const QString page = HomePage_Checked(address);
    if (!open || !open(QUrl(page)))
        UI().MsgBox(QStringLiteral("ホームページを表示できるブラウザがありません。\r%1").arg(page));
}
