// The main window's spreadsheet commands: File > 対戦票出力 (the match-card
// window FormH, a registered tool window that a new current frame opens again)
// and File > 対戦一覧出力 (the match-list window Form12, registered while open).
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "excel/Form12.h"
#include "excel/FormH.h"

void Form1::buildExcelWins()
{
    toolWins_->Launcher_Set(QStringLiteral("FormH"), [this]() -> QWidget* {
        auto* f = new FormH(d, this);
        if (f->Form_Load()) return f;
        delete f;
        return nullptr;
    });
}

void Form1::対戦票出力_Click() { ToolWin_Launch(QStringLiteral("FormH"), 0, false); }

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
