// The help menu's commands: the help file next to the program and the
// maker's web page, each handed to the system's viewer.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The maker's web page.
extern const QString MakerHomePage;

// Opens a document or address in the system's viewer; false when none took it.
using UrlOpener = std::function<bool(const QUrl&)>;
// The system's opener (QDesktopServices).
bool Url_OpenWithSystem(const QUrl& url);

// The help file "Quillox.chm" in the program's folder.
QString Help_FilePath(const QString& programFolder);
// Opens the help file; a missing file or viewer is reported.
void 使用方法_Click(const QString& programFolder, const UrlOpener& open = Url_OpenWithSystem);
// Opens the maker's web page in the browser; a missing browser is reported.
void 作者HP_Click(const UrlOpener& open = Url_OpenWithSystem);
