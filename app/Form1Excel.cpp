// The main window's spreadsheet commands: File > 対戦票出力 (the match-card
// window FormH, a registered tool window that a new current frame opens again)
// File > 対戦一覧出力 (the match-list window Form12, registered while open) and
// File > ﾘｰｸﾞ戦読込 (the league-import window FormZ, modeless, not registered).
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "excel/Form12.h"
#include "excel/FormH.h"
#include "excel/FormZ.h"

void Form1::buildExcelWins()
{
    toolWins_->Launcher_Set(QStringLiteral("FormH"), [this]() -> QWidget* {
        auto* f = new FormH(d, this);
        if (f->Form_Load()) return f;
        delete f;
        return nullptr;
    });
}

void Form1::対戦票出力_Click()
{
    ToolWin_Launch(QStringLiteral("FormH"), 0, false);
}

void Form1::対戦一覧出力_Click()
{
    if (QWidget* open = toolWins_->Find(QStringLiteral("Form12"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* f = new Form12(d, this);
    if (!f->Form_Load()) {
        delete f;
        return;
    }
    f->setAttribute(Qt::WA_DeleteOnClose);
    toolWins_->Opened(f, QStringLiteral("Form12"));
    f->show();
}

void Form1::リーグ戦_Click()
{
    // Nothing to build into while no frame is current.
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    auto* f = new FormZ(d, this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Form_Load();
    f->show();
}
