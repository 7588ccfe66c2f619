// The main window's schedule commands: the schedule window FormU from
// Insert > 試合進行予定.
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "schedule/FormU.h"

void Form1::buildScheduleWins()
{
    // A new current frame closes the schedule window and opens it again on
    // the frame's own settings.
    toolWins_->Launcher_Set(QStringLiteral("FormU"), [this]() -> QWidget* {
        auto* f = new FormU(d, s, this);
        f->Applied = [this] { SyncControls(); };
        if (f->Form_Load()) return f;
        delete f;
        return nullptr;
    });
}

void Form1::試合進行予定_Click() { ToolWin_Launch(QStringLiteral("FormU"), 0, true); }
