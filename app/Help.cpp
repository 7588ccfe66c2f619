#include "app/Help.h"

#include "model/Utils.h"
#include "platform/Prompts.h"

#include <QDesktopServices>
#include <QFileInfo>

const QString MakerHomePage = QStringLiteral("https://www.quillox.jp/");

bool Url_OpenWithSystem(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString Help_FilePath(const QString& programFolder)
{
    return Path_Join(programFolder, QStringLiteral("Quillox.chm"));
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

void 作者HP_Click(const UrlOpener& open)
{
    if (!open || !open(QUrl(MakerHomePage)))
        UI().MsgBox(QStringLiteral("ホームページを表示できるブラウザがありません。\r%1").arg(MakerHomePage));
}
