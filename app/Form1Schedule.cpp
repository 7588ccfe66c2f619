// The main window's schedule and match-number commands: the schedule window
// FormU from Insert > 試合進行予定 and the match-number window FormX from
// Insert > 試合番号.
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "schedule/FormU.h"
#include "schedule/FormX.h"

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
    toolWins_->Launcher_Set(QStringLiteral("FormX"), [this]() -> QWidget* {
        auto* f = new FormX(d, s, this);
        f->Applied = [this] { SyncControls(); };
        f->Form_Load();
        return f;
    });
}

void Form1::試合進行予定_Click() { ToolWin_Launch(QStringLiteral("FormU"), 0, true); }

void Form1::試合番号_Click() { ToolWin_Launch(QStringLiteral("FormX"), 1, true); }
