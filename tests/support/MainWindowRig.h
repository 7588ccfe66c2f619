// Test helper: a started main window whose settings file and registry live
// in a temporary folder, and a search for a menu item by its caption.
#pragma once

#include "ScriptedUi.h"

#include "app/Form1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

// The item at a caption path of the menu bar ("書式(&O)", "名前欄文字配置", …).
inline QAction* MenuItem_AtPath(Form1& w, const QStringList& path)
{
    QList<QAction*> actions = w.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* a : actions)
            if (a->text() == caption) found = a;
        if (!found) return nullptr;
        if (found->menu()) actions = found->menu()->actions();
    }
    return found;
}

// A started main window for a test whose changed document is closed without
// saving at the end.
class MainWindowTest : public ::testing::Test, protected MainWindowRig {
protected:
    void TearDown() override
    {
        ScriptedUi ui;
        ui.ExpectMsgBox(QString(), MsgResult::No);
        EXPECT_TRUE(w->close());
    }
    QString lastCaption() const { return w->d.Undo.UndoCaption[size_t(w->d.Undo.UndoCount)]; }
};
