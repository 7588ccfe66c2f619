// The help menu's commands: the user guide next to the program (HTML pages,
// shown in the program's help window) and the maker's web page.
#pragma once

#include "app/HomePage.h"
#include "platform/UrlOpen_qt.h"

#include <QString>

class HelpWindow;
class QWidget;

// The guide's first page: "guide/index.html" in the program's folder, where
// the build and the install put docs/guide.
QString Help_FilePath(const QString& programFolder);
// Shows the guide's first page in the help window of parent (whose button
// ブラウザで開く goes through open); a missing page is reported with the
// path looked at and gives null.
HelpWindow* 使用方法_Click(QWidget* parent, const QString& programFolder, const UrlOpener& open = Url_OpenWithSystem);
// Opens the maker's web page (address, through HomePage_Checked) in the browser; a
// missing browser is reported.
void 作者HP_Click(const QString& address, const UrlOpener& open = Url_OpenWithSystem);
