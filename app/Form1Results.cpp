// The main window's openers of the result windows: the result entry window
// Form8 from the toolbar's 試合結果, registered so that another current frame
// closes it and shows it again for that frame, and closed and shown again
// after every undo and redo; the detail window Form4 from its 詳細 column and
// from a double-clicked detail on the page; the content editor FormI from a
// double-clicked score text; the detail prefixes from 設定 > 結果詳細の付加文字.
#include "app/Form1.h"
#include "app/Form1PlayerList.h"
#include "canvas/ShowForm.h"
#include "app/ToolWinHost.h"
#include "entries/list/Form7.h"
#include "results/DetailPrefixes.h"
#include "results/Form4.h"
#include "results/Form8.h"
#include "results/FormG.h"
#include "results/FormI.h"

#include <QMenuBar>

namespace {

// Runs the detail prefixes dialog and returns once it has closed.
void prefixesDialog(Document& d, QWidget* owner)
{
    FormG g(d, owner);
    g.Form_Load();
    ShowForm_Prepare(d);
    g.exec();
}

// After a dialog applied its change: the main window shows it and comes forward.
std::function<void()> frontAgain(Form1* w)
{
    return [w] {
        w->SyncControls();
        w->raise();
        w->activateWindow();
    };
}

}   // namespace

void Form1::buildResultWins()
{
    toolWins_->Launcher_Set(QStringLiteral("Form8"), [this]() -> QWidget* {
        auto* f = new Form8(d, this);
        f->OpenDetail = [this, f] { Form4_Open(f); };
        f->s.Calls.PlayerListOpen = [this]() -> PlayerList* {
            Form7_Open(*this);
            return &Form7_List(*this);
        };
        if (f->Form_Load()) return f;
        delete f;
        return nullptr;
    });
    d.Hooks.Form8_Show = [this] {
        toolWins_->Show(QStringLiteral("Form8"));
        SyncControls();
    };
    d.Hooks.Form8_Unload = [this] { toolWins_->Unload(QStringLiteral("Form8")); };

    // 設定 > 結果詳細の付加文字(&D).
    for (QAction* a : menuBar()->actions())
        if (a->text() == QStringLiteral("設定(&S)") && a->menu()) {
            QAction* item = a->menu()->addAction(
                QStringLiteral("結果詳細の付加文字(&D)"), this, [this] { 詳細の付加文字_Click(); });
            item->setObjectName(QStringLiteral("詳細の付加文字"));
        }
}

void Form1::Cmd結果_Click()
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) || d.Waku[size_t(d.CurWaku)].EntryCount < 1) return;
    ToolWin_Launch(QStringLiteral("Form8"), 0, true);
}

Form4* Form1::Form4_Open(Form8* results)
{
    auto* f = new Form4(d, results, this);
    f->OpenPrefixes = [this, f] { prefixesDialog(d, f); };
    f->Applied = frontAgain(this);
    f->Form_Load();
    ShowForm(f, 1);
    return f;
}

bool Form1::ResultEditor_Open(const QString& code)
{
    if (code == QLatin1String("TP")) {
        if (d.CurElem.ElemNo == 0) return true;
        auto* f = new FormI(d, this);
        f->Applied = frontAgain(this);
        f->Form_Load();
        ShowForm(f, 1);
        return true;
    }
    if (code == QLatin1String("TD")) {
        if (d.CurElem.ElemNo == 0) return true;
        d.DetailCaller = 1;
        Form4_Open(nullptr);
        return true;
    }
    return false;
}

void Form1::詳細の付加文字_Click()
{
    Details_PrefixCommand(d, [this] { prefixesDialog(d, this); });
    SyncControls();
}
