// Qt's own texts in Japanese: the standard buttons and the file, font, colour
// and print dialogs, from the translations of Debian's qt6-translations-l10n,
// and the Japanese locale for what Qt writes by the locale (file types' names,
// numbers and dates in widgets), whatever the system's language.
#pragma once

class QCoreApplication;

// Makes Japanese the default locale and loads Qt's Japanese translation into
// the application (owned by it); false when the translation files are not
// installed, and Qt's texts stay English. The file dialogs' sizes and dates,
// which Qt writes by the system's locale, are FileDialog_SpeakJapanese's.
bool Qt_InstallJapanese(QCoreApplication& app);
