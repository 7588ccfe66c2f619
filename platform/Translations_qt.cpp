#include "platform/Translations_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool Qt_InstallJapanese(QCoreApplication& app)
{
    auto* t = new QTranslator(&app);
    // "qtbase" holds the texts of the widgets and dialogs the program shows.
    if (!t->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    return app.installTranslator(t);
}
