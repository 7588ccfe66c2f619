// The help menu's commands: the help file next to the program and the
// maker's web page, each handed to the system's viewer.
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

// The help file "Quillox.chm" in the program's folder.
QString Help_FilePath(const QString& programFolder);
// Opens the help file; a missing file or viewer is reported.
void 使用方法_Click(const QString& programFolder, const UrlOpener& open = Url_OpenWithSystem);
// Opens the maker's web page (address, checked as above) in the browser; a
// missing browser is reported.
void 作者HP_Click(const QString& address, const UrlOpener& open = Url_OpenWithSystem);
