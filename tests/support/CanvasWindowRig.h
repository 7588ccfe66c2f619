// Test helper: a started main window shown at 900 × 700 whose settings file
// and registry live in a temporary folder, a mouse button pressed and
// released at a page point, and a pop-up item by its name; the pop-up menus
// are closed and the window closed at the end.
#pragma once

#include "ScriptedUi.h"

#include "app/Form1.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

struct CanvasWindowRig {
    QTemporaryDir dir;
    QSettings registry{dir.filePath("reg.ini"), QSettings::IniFormat};
    StartUpEnv env;
    std::unique_ptr<Form1> w;

    CanvasWindowRig()
    {
        env.IniPath = dir.filePath("Init.ini");
        env.ProgramFolder = dir.path();
        env.Registry = &registry;
        w = std::make_unique<Form1>(env);
        w->Form_Load();
        w->resize(900, 700);
        w->show();
    }
    ~CanvasWindowRig()
    {
        for (QMenu* m : w->findChildren<QMenu*>()) m->hide();
        w->close();
    }
    CanvasWindowRig(const CanvasWindowRig&) = delete;
    CanvasWindowRig& operator=(const CanvasWindowRig&) = delete;

    // A button pressed and released at page point (x, y) in twips.
    void click(Qt::MouseButton button, Single x, Single y)
    {
        QWidget* page = w->用紙;
        const QPointF at(
            x * page->width() / w->d.PageSetup.PaperWidth, y * page->height() / w->d.PageSetup.PaperHeight);
        QMouseEvent down(QEvent::MouseButtonPress, at, page->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(page, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, page->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page, &up);
    }
    QAction* item(QMenu* menu, const char* name) { return menu->findChild<QAction*>(QString::fromUtf8(name)); }
};
