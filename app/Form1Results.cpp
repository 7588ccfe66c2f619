// The main window's openers of the result windows: the result entry window
// Form8 from the toolbar's 試合結果, registered so that another current frame
// closes it and shows it again for that frame, and closed and shown again
// after every undo and redo; the content editor FormI from a double-clicked
// score text.
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "results/Form8.h"
#include "results/FormI.h"

void Form1::buildResultWins()
{
    toolWins_->Launcher_Set(QStringLiteral("Form8"), [this]() -> QWidget* {
        auto* f = new Form8(d, this);
        if (f->Form_Load()) return f;
        delete f;
        return nullptr;
    });
    d.Hooks.Form8_Show = [this] {
        toolWins_->Show(QStringLiteral("Form8"));
        SyncControls();
    };
    d.Hooks.Form8_Unload = [this] { toolWins_->Unload(QStringLiteral("Form8")); };
}

void Form1::Cmd結果_Click()
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) || d.Waku[size_t(d.CurWaku)].EntryCount < 1) return;
    ToolWin_Launch(QStringLiteral("Form8"), 0, true);
}

bool Form1::ResultEditor_Open(const QString& code)
{
    if (code == QLatin1String("TP")) {
        if (d.CurElem.ElemNo == 0) return true;
        auto* f = new FormI(d, this);
        f->Applied = [this] {
            SyncControls();
            raise();
            activateWindow();
        };
        f->Form_Load();
        ShowForm(f, 1);
        return true;
    }
    return false;
}
