// Test helper: a started main window whose settings file and registry live
// in a temporary folder, and a search for a menu item by its caption.
#pragma once

#include "app/Form1.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct MainWindowRig {
    QTemporaryDir dir;
    QSettings registry{dir.filePath("reg.ini"), QSettings::IniFormat};
    std::unique_ptr<Form1> w;

    MainWindowRig()
    {
        StartUpEnv env;
        env.IniPath = dir.filePath("Init.ini");
        env.ProgramFolder = dir.path();
        env.Registry = &registry;
        w = std::make_unique<Form1>(env);
        w->Form_Load();
    }
};

// The item with that caption anywhere below items; path gets the captions of
// the menus above it.
inline QAction* MenuItem_Find(const QList<QAction*>& items, const QString& caption, QStringList* path = nullptr)
{
    for (QAction* a : items) {
        if (a->text() == caption) return a;
        if (QMenu* m = a->menu()) {
            if (path) path->append(a->text());
            if (QAction* found = MenuItem_Find(m->actions(), caption, path)) return found;
            if (path) path->removeLast();
        }
    }
    return nullptr;
}
