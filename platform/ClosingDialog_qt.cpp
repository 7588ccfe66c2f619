#include "platform/ClosingDialog_qt.h"

#include <QCloseEvent>
#include <QList>
#include <QPointer>

bool ClosingDialog::unload()
{
    if (unloaded_) return true;
    // Set first: a close that the steps themselves cause goes straight through.
    unloaded_ = true;
    if (!Form_Unload()) {
        unloaded_ = false;
        return false;
    }
    loaded_ = false;
    return true;
}

void ClosingDialog::done(int r)
{
    // Esc, accept and reject end here without a close event.
    if (!unload()) return;
    QDialog::done(r);
}

void ClosingDialog::closeEvent(QCloseEvent* e)
{
    if (!unload()) {
        e->ignore();
        return;
    }
    // Hides a shown window through done, which finds the steps run.
    QDialog::closeEvent(e);
}

void ClosingDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        loaded_ = true;
        unloaded_ = false;
    }
    QDialog::setVisible(visible);
}

bool ClosingDialog_CloseAll(QWidget* owner)
{
    if (!owner) return true;
    // Owners come before the windows they own; a window closed by its owner's
    // steps is no longer open when its turn comes.
    QList<QPointer<QDialog>> windows;
    for (QDialog* w : owner->findChildren<QDialog*>()) windows.append(w);
    for (const QPointer<QDialog>& w : windows) {
        if (!w) continue;
        const auto* c = dynamic_cast<const ClosingDialog*>(w.data());
        const bool open = c ? c->Loaded() && !c->Unloaded() : w->isVisible();
        if (open && !w->close()) return false;
    }
    return true;
}
