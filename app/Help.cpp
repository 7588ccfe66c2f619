/*
 * Finds the user guide's first page in the program folder and shows it in the help window,
 * reporting the path when it is absent. Opens the maker's page after HomePage_Checked, and reports
 * when the opener is missing or fails.
 */
#include "app/Help.h"

#include "dialogs/HelpWindow.h"
#include "model/Utils.h"
#include "platform/Prompts.h"

#include <QFileInfo>

QString Help_FilePath(const QString& programFolder)
{
    return Path_Join(Path_Join(programFolder, QStringLiteral("guide")), QStringLiteral("index.html"));
}

HelpWindow* 使用方法_Click(QWidget* parent, const QString& programFolder, const UrlOpener& open)
{
    const QString path = Help_FilePath(programFolder);
    if (!QFileInfo::exists(path)) {
        UI().MsgBox(QStringLiteral("ヘルプファイルが見つかりません。\r%1").arg(path));
        return nullptr;
    }
    return HelpWindow_Show(parent, path, open);
}

void 作者HP_Click(const QString& address, const UrlOpener& open)
{
    const QString page = HomePage_Checked(address);
    if (!open || !open(QUrl(page)))
        UI().MsgBox(QStringLiteral("ホームページを表示できるブラウザがありません。\r%1").arg(page));
}
