// The help menu's commands: the user guide next to the program (HTML pages,
// opened in the browser) and the maker's web page.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The maker's web page unless the settings file names another.
extern const QString MakerHomePage;
// address when it is an http or https address with a host, else MakerHomePage:
// the browser is never handed a local file or another kind of address.
QString HomePage_Checked(const QString& address);

// Opens a document or address in the system's viewer; false when none took it.
using UrlOpener = std::function<bool(const QUrl&)>;
// The system's opener (QDesktopServices).
bool Url_OpenWithSystem(const QUrl& url);

// The guide's first page: "guide/index.html" in the program's folder, where
// the build and the install put docs/guide.
QString Help_FilePath(const QString& programFolder);
// Opens the guide in the browser; a missing page or browser is reported
// with the path looked at.
void 使用方法_Click(const QString& programFolder, const UrlOpener& open = Url_OpenWithSystem);
// Opens the maker's web page (address, checked as above) in the browser; a
// missing browser is reported.
void 作者HP_Click(const QString& address, const UrlOpener& open = Url_OpenWithSystem);
