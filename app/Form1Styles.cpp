// The main window's openers of the style dialogs: the frame line styles
// FormK and the line properties FormT, each opened as a registered tool
// window that a change of the selection closes and shows again, and the box
// styles FormP, registered while open.
#include "app/Form1.h"
#include "shell/MenuState.h"
#include "app/ToolWinHost.h"
#include "dialogs/FormK.h"
#include "dialogs/FormP.h"
#include "dialogs/FormT.h"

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
    toolWins_->Launcher_Set(QStringLiteral("FormT"), [this, applied]() -> QWidget* {
        auto* f = new FormT(d, this);
        f->Applied = applied;
        f->Form_Load();
        return f;
    });
    toolWins_->Launcher_Set(QStringLiteral("FormP"), [this, applied]() -> QWidget* {
        auto* f = new FormP(d, this);
        f->Applied = [this, applied] {
            CommandButton_Enabled_Set(d, s);
            applied();
        };
        f->Form_Load();
        return f;
    });
}

void Form1::枠内線種_Click()
{
    ToolWin_Launch(QStringLiteral("FormK"), 0, true);
}

void Form1::FormT_Open(int modal)
{
    // The window loads for what the gesture names now: an open one closes
    // first. The gesture stays as the canvas left it.
    toolWins_->Unload(QStringLiteral("FormT"));
    ToolWin_Launch(QStringLiteral("FormT"), modal, false);
}

void Form1::線種プロパティ_Click()
{
    FormT_Open(0);
}
void Form1::グループ線種プロパティ_Click()
{
    FormT_Open(0);
}
void Form1::追加罫線プロパティ_Click()
{
    FormT_Open(0);
}

void Form1::FormP_Open(const QString& boxKind)
{
    d.BoxKind = boxKind;
    // An open window shows another request: it closes and loads again.
    toolWins_->Unload(QStringLiteral("FormP"));
    ToolWin_Launch(QStringLiteral("FormP"), 0, false);
}

void Form1::優勝Box_Click()
{
    FormP_Open(QStringLiteral("BV"));
}
void Form1::名前Box_Click()
{
    FormP_Open(QStringLiteral("ON"));
}
void Form1::ベストXBox_Click()
{
    FormP_Open(QStringLiteral("BT"));
}
