// A window with closing steps: however it closes (Esc, the close box, its own
// buttons through accept, reject, done or close, a caller closing it, the main
// window closing at shutdown) its Form_Unload runs exactly once per opening,
// and a Form_Unload that answers false keeps the window open.
#pragma once

#include <QDialog>

class QWidget;

class ClosingDialog : public QDialog {
public:
    using QDialog::QDialog;

    // True from the start of the closing steps until the window is shown again.
    bool Unloaded() const { return unloaded_; }
    // True while the window is shown or hidden between its showing and its
    // closing steps (a window hidden to be shown again stays loaded).
    bool Loaded() const { return loaded_; }

    void done(int r) override;
    // Showing a hidden window starts an opening.
    void setVisible(bool visible) override;

protected:
    // The window's closing steps; false keeps the window open (a question
    // answered to stay). A step that closes the window again inside them
    // closes it without running them twice.
    virtual bool Form_Unload() { return true; }

    void closeEvent(QCloseEvent* e) override;

private:
    bool unload();
    bool unloaded_ = false;
    bool loaded_ = false;
};

// Closes every window below owner that is open (each with its closing steps),
// windows before the windows they own; false when one of them stayed open,
// and the windows after it are left open.
bool ClosingDialog_CloseAll(QWidget* owner);
