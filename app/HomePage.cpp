/*
 * Falls back to the built-in page unless the trimmed address parses strictly as an http or https
 * URL with a host.
 */
#include "app/HomePage.h"

#include <QUrl>

const QString MakerHomePage = QStringLiteral("https://www.quillox.jp/");

QString HomePage_Checked(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url.toString();
    return MakerHomePage;
}
