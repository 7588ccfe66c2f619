/*
 * Keeps one PlayerList per main window in a QObject child found by its object name, so the list
 * lives as long as the main window. Form7_Window finds the open list window among the main
 * window's direct dialog children. Form7_InstallHooks makes the document's grid and status hooks
 * also refresh that window, and sends its show and unload requests to Form7_Open and close.
 */
#include "app/Form1PlayerList.h"

#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "app/UndoCommands.h"
#include "entries/list/Form7.h"

namespace {

// Keeps the list logic with the main window for the whole run.
class ListHolder : public QObject {
public:
    ListHolder(Document& d, QObject* parent) : QObject(parent), L(d) { setObjectName(QStringLiteral("Form7List")); }
    PlayerList L;
};

}   // namespace

PlayerList& Form7_List(Form1& main)
{
    // Only direct children are searched, so the first call makes the holder and every later call
    // returns the same list.
    auto* h = main.findChild<ListHolder*>(QStringLiteral("Form7List"), Qt::FindDirectChildrenOnly);
    if (!h) h = new ListHolder(main.d, &main);
    return h->L;
}

Form7* Form7_Window(Form1& main)
{
    for (QDialog* w : main.findChildren<QDialog*>(QStringLiteral("Form7"), Qt::FindDirectChildrenOnly))
        if (!static_cast<Form7*>(w)->Unloaded()) return static_cast<Form7*>(w);
    return nullptr;
}

void Form7_InstallHooks(Form1& main)
{
    PlayerList& L = Form7_List(main);
    L.InstallHooks();
    Form1* m = &main;
    // The grid refilled or its status text set after an undo shows at once.
    auto restore = main.d.Hooks.Form7_GridRestore;
    main.d.Hooks.Form7_GridRestore = [m, restore](const StringGrid& g) {
        ShellHooks::Call(restore, g);
        if (Form7* f = Form7_Window(*m)) f->Sync();
    };
    auto status = main.d.Hooks.Form7_StatusBar_Set;
    main.d.Hooks.Form7_StatusBar_Set = [m, status](int n) {
        ShellHooks::Call(status, n);
        if (Form7* f = Form7_Window(*m)) f->Sync();
    };
    main.d.Hooks.Form7_Show = [m] { Form7_Open(*m); };
    main.d.Hooks.Form7_Unload = [m] {
        if (Form7* f = Form7_Window(*m)) f->close();
    };
}

void Form7_Open(Form1& main)
{
    if (Form7* f = Form7_Window(main)) {
        f->raise();
        f->activateWindow();
        return;
    }
    auto* f = new Form7(main.d, Form7_List(main), &main);
    Form1* m = &main;
    // The window's hold sets the flag that makes the main window's name-sending commands return
    // early, then updates the undo buttons and the controls.
    f->Shell.HoldList = [m](bool on) {
        m->s.ListRowsHeld = on;
        UndoButtons_Sync(m->d, m->s);
        m->SyncControls();
    };
    f->Shell.ListRowsHeld = [m] { return m->s.ListRowsHeld; };
    f->Shell.ToolWinOpened = [m](QWidget* w, const QString& name) { m->ToolWins().Opened(w, name); };
    f->Form_Load();
    main.ShowForm(f, 0, QStringLiteral("Form7"));
}
