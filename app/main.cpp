// Program entry point: starts the main window, optionally opening the
// tournament file named on the command line.
#include "app/Form1.h"
#include "platform/IniFile.h"
#include "platform/Memory.h"
#include "platform/Printers_qt.h"
#include "platform/QtPrompts_qt.h"
#include "platform/Translations_qt.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    // Before anything is allocated: freed memory stays in the process for the
    // next edit (large brackets rebuild multi-megabyte lists on every edit).
    Memory_KeepFreedForReuse();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillox"));
    app.setOrganizationName(QStringLiteral("Quillox"));
    // Qt's own buttons and dialogs speak Japanese like the rest of the program.
    Qt_InstallJapanese(app);

    // The machine's printers (a print-to-PDF printer where none is installed).
    QtPrinters printers;
    SetPrinterSystem(&printers);

    // Message boxes and the file, font and colour dialogs of the program.
    QtPrompts prompts;
    SetPrompts(&prompts);

    // The whole command line is one path; "--quit-after-start" (or the
    // environment variable QX_QUIT_AFTER_START=1) closes the window as soon as
    // start-up has finished, which the start-up test uses.
    bool quitAfterStart = qEnvironmentVariable("QX_QUIT_AFTER_START") == QLatin1String("1");
    QStringList words;
    for (int i = 1; i < argc; ++i) {
        QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--quit-after-start")) quitAfterStart = true;
        else words << a;
    }

    StartUpEnv env;
    env.IniPath = qEnvironmentVariableIsSet("QX_INI_PATH") ? qEnvironmentVariable("QX_INI_PATH") : Ini_DefaultPath();
    env.ProgramFolder = QCoreApplication::applicationDirPath();
    env.CommandLine = words.join(u' ');

    Form1 w(env);
    w.Form_Load();
    w.show();
    if (quitAfterStart) QTimer::singleShot(0, &w, [&w] { w.close(); });
    return app.exec();
}
