// Handing a document or web address to the system's opener (the desktop's
// browser or viewer), and the type through which windows and commands take
// an opener, so that tests can stand in for the system.
#pragma once

#include <QUrl>
#include <functional>

// Opens a document or address in the system's viewer; false when none took it.
using UrlOpener = std::function<bool(const QUrl&)>;
// The system's opener (QDesktopServices).
bool Url_OpenWithSystem(const QUrl& url);
