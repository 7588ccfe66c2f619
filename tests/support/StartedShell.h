// Test helper: the main window's document and control record after the
// start-up sequence, without widgets; the settings file and the registry live
// in a temporary folder.
#pragma once

#include "shell/Form1State.h"
#include "app/StartUp.h"
#include "model/Document.h"

#include <QSettings>
#include <QTemporaryDir>

struct StartedShell {
    QTemporaryDir dir;
    QSettings registry{dir.filePath("reg.ini"), QSettings::IniFormat};
    Document d;
    Form1State s;
    StartedShell()
    {
        StartUpEnv env;
        env.IniPath = dir.filePath("Init.ini");
        env.Registry = &registry;
        Shell_InstallHooks(d, s);
        Form_Load(d, s, env);
    }
};
