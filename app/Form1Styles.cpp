// The main window's openers of the style dialogs: the frame line styles
// FormK, each opened as a registered tool window that a change of the
// selection closes and shows again.
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "dialogs/FormK.h"

void Form1::buildStyleDialogs()
{
    // Each applied dialog leaves the main window in front.
    auto applied = [this] {
        SyncControls();
        raise();
        activateWindow();
    };
    toolWins_->Launcher_Set(QStringLiteral("FormK"), [this, applied]() -> QWidget* {
        auto* f = new FormK(d, this);
        f->Applied = applied;
        f->Form_Load();
        return f;
    });
}

void Form1::枠内線種_Click() { ToolWin_Launch(QStringLiteral("FormK"), 0, true); }
