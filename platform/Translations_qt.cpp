#include "platform/Translations_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool Qt_InstallJapanese(QCoreApplication& app)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // The names of file types in the file dialog and the widgets' numbers
    // and dates follow the default locale, not the system's language.
    QLocale::setDefault(japanese);
    auto* t = new QTranslator(&app);
    // "qtbase" holds the texts of the widgets and dialogs the program shows.
    if (!t->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    return app.installTranslator(t);
}
