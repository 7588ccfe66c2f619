// The list window's input windows from its menu 入力補助: the seed entry
// window FormO (not registered; the list window waits while it is open) and
// the affiliation entry window Form3 (a registered tool window).
#include "entries/list/Form7.h"

#include "entries/dialogs/Form3.h"
#include "entries/dialogs/FormO.h"

#include <QPointer>

void Form7::CmdSheed_Click()
{
    // Owned with the list window by the main window, so that the disabled
    // list window does not disable it too.
    QWidget* owner = parentWidget() ? parentWidget() : static_cast<QWidget*>(this);
    auto* f = new FormO(d_, L, owner);
    f->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<Form7> self(this);
    // The window holds list rows by number: the list window and the chart's
    // undo and redo wait until it closes.
    const std::function<void(bool)> hold = Shell.HoldList;
    f->HoldList = [hold, self](bool on) {
        if (hold) hold(on);
        if (self) self->Sync();
    };
    f->Closed = [self] {
        if (self) self->Sync();
    };
    f->Updated = f->Closed;
    f->Form_Load();
    f->show();
}

Form3* Form7::affiliationWindow() const
{
    // The windows have no meta-object of their own: found by name.
    for (QDialog* f : findChildren<QDialog*>(QStringLiteral("Form3"), Qt::FindDirectChildrenOnly))
        if (f->isVisible()) return static_cast<Form3*>(f);
    return nullptr;
}

void Form7::CmdSyozoku_Click()
{
    if (Form3* open = affiliationWindow()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* f = new Form3(d_, L, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Applied = [this] { Sync(); };
    if (Shell.ToolWinOpened) Shell.ToolWinOpened(f, QStringLiteral("Form3"));
    // Declined numbering: the window unloads at once.
    if (!f->Form_Load()) {
        delete f;
        return;
    }
    f->show();
}
