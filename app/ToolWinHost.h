// The main window's side of the tool-window registry: each registered window
// that exists has a launcher that makes and loads it; an open window is
// tracked from its load to its close, and the refresh after a selection
// change closes and shows again the real windows.
#pragma once

#include "shell/Form1State.h"
#include "shell/ToolWin.h"
#include "model/Document.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class ToolWinHost {
public:
    // Makes the window over the main window and runs its load handler; a
    // null result means the window refused to open.
    using Launcher = std::function<QWidget*()>;

    // sync copies the control record onto the main window's widgets.
    ToolWinHost(Document& d, Form1State& s, QWidget* owner, std::function<void()> sync);
    // Windows still open no longer report to the registry.
    ~ToolWinHost();
    ToolWinHost(const ToolWinHost&) = delete;
    ToolWinHost& operator=(const ToolWinHost&) = delete;

    // The launcher of the window called name ("Form6" …).
    void Launcher_Set(const QString& name, Launcher make);
    // Makes and loads the window without showing it; null without a launcher
    // or when the window refused.
    QWidget* Make(const QString& name) const;

    // The window is loading: it takes its remembered place and File > Open
    // waits until it closes. Its close runs the registry's close at once.
    void Opened(QWidget* w, const QString& name);
    // The open window of that name, or null.
    QWidget* Find(const QString& name) const;

    // Makes, loads and shows the window modeless (a refresh shows it again
    // this way); false when it has no launcher or refused.
    bool Show(const QString& name);
    // Closes the open window of that name; the registry knows it closed when
    // this returns.
    void Unload(const QString& name);

    // The windows a refresh can close and show again: those with a launcher;
    // open windows without one can only be closed.
    ToolWinSet Set();

    // Screen pixels to twips for window places.
    static constexpr double TwipsPerPixel = 15;

private:
    struct Entry {
        QString Name;
        QPointer<QWidget> W;
        ToolWinRect Place;
        bool Closed = false;
        std::vector<QMetaObject::Connection> Links;
    };
    void closed(const std::shared_ptr<Entry>& e);
    std::shared_ptr<Entry> entry(const QString& name) const;

    Document& d_;
    Form1State& s_;
    QWidget* owner_;
    std::function<void()> sync_;
    std::vector<std::pair<QString, Launcher>> launchers_;
    std::vector<std::shared_ptr<Entry>> open_;
};
