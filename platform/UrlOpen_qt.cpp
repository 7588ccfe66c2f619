/*
 * Passes the address to QDesktopServices::openUrl and returns its success.
 */
#include "platform/UrlOpen_qt.h"

#include <QDesktopServices>

bool Url_OpenWithSystem(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
