// Qt's own texts in Japanese: the standard buttons and the file, font, colour
// and print dialogs, from the translations of Debian's qt6-translations-l10n.
#pragma once

class QCoreApplication;

// Loads Qt's Japanese translation into the application (owned by it); false
// when the translation files are not installed, and Qt's texts stay English.
bool Qt_InstallJapanese(QCoreApplication& app);
