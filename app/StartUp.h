// The main window's start-up and shutdown as window-free steps over the
// document and the window's control record.
#pragma once

#include "shell/Form1State.h"
#include "platform/Prompts.h"

#include <QString>
#include <functional>

struct Document;
class QSettings;

// What start-up takes from its surroundings.
struct StartUpEnv {
    QString IniPath;                 // the settings file
    QString ProgramFolder;           // default folder of the Excel templates
    QString CommandLine;             // the whole command-line text
    QSettings* Registry = nullptr;   // the registry mark list (group "kekka"); null: none
};

// The hint shown when the program starts without a file and the help
// navigator is on.
extern const QString StartHint;

// Runs the start-up sequence: settings read and repaired, the fresh document
// with page 1 and frame 1, the command-line file opened, the first snapshot.
void Form_Load(Document& d, Form1State& s, const StartUpEnv& env);

// Asks to save a modified document and writes the settings file. Returns
// false (nothing done) when the user cancels. The main window closes its
// other windows before (so that what they keep reaches both).
bool Form_Unload(Document& d, Form1State& s, const StartUpEnv& env);

// Installs the document's call-backs into the window's control record; sync
// (may be empty) then copies the record onto the widgets. The page redraw
// only counts here: the window installs its own.
void Shell_InstallHooks(Document& d, Form1State& s, std::function<void()> sync = {});

// Refreshes the view menus, the frame buttons and the page list from the
// document (after start-up, a load or an undo step).
void 初期フォーム設定(Document& d, Form1State& s);

// Pieces of start-up, exposed for tests.
bool PageSetup_IsValid(const PageSetupRec& p);
void Settings_Repair(Document& d);
void RegistryMarks_Merge(Document& d, QSettings* registry);
void ToolWindowGeometry_Defaults(Document& d);
