// The main window's schedule and match-number commands: the schedule window
// FormU from Insert > 試合進行予定, the match-number window FormX from
// Insert > 試合番号, the group pop-ups' 試合番号 for the selected area and
// the name pop-up's 「No」振直し.
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "schedule/FormU.h"
#include "schedule/FormX.h"
#include "schedule/MatchNoArea.h"
#include "schedule/NoRenumber.h"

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

void Form1::試合進行予定_Click()
{
    ToolWin_Launch(QStringLiteral("FormU"), 0, true);
}

void Form1::試合番号_Click()
{
    ToolWin_Launch(QStringLiteral("FormX"), 1, true);
}

void Form1::罫線内試合番号_Click()
{
    if (MatchNoDialog(d, s)) SyncControls();
    用紙->update();
}

void Form1::コメント内試合番号_Click()
{
    罫線内試合番号_Click();
}

void Form1::No振直し_Click()
{
    if (No振直し(d, s, d.CurElem.Row)) SyncControls();
}
