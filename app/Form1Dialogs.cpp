// The main window's openers of the style dialogs: the font and spacing
// dialog FormD, the coordinates dialog Form5 and the about box FormM.
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "dialogs/FormM.h"

void Form1::フォント_Click(int index)
{
    d.FontDlgKind = QStringLiteral("W");
    d.FontDlgMode = Integer(index);
    // An open dialog shows another request: it closes (asking about its own
    // pending change) and loads again for this one.
    toolWins_->Unload(QStringLiteral("FormD"));
    ToolWin_Launch(QStringLiteral("FormD"), 0, true);
}

void Form1::名前フォント_Click()
{
    d.FontDlgKind = QStringLiteral("P");
    d.FontDlgMode = 1;
    toolWins_->Unload(QStringLiteral("FormD"));
    ToolWin_Launch(QStringLiteral("FormD"), 0, true);
}

void Form1::バージョン情報_Click()
{
    auto* f = new FormM(this);
    f->Form_Load();
    ShowForm(f, 1);
}

void Form1::X座標_Click()
{
    d.CoordAxis = QStringLiteral("X");
    toolWins_->Unload(QStringLiteral("Form5"));
    ToolWin_Launch(QStringLiteral("Form5"), 0, true);
}

void Form1::Y座標_Click()
{
    d.CoordAxis = QStringLiteral("Y");
    toolWins_->Unload(QStringLiteral("Form5"));
    ToolWin_Launch(QStringLiteral("Form5"), 0, true);
}
