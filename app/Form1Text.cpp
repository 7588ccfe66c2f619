// The main window's openers of the text dialog FormF.
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "dialogs/FormF.h"

void Form1::コメント挿入_Click()
{
    d.CurElem.Kind = QStringLiteral("CT");
    d.EditTarget = d.CurElem;
    d.EditTarget.ElemNo = 0;
    FormF_Show();
}

FormF* Form1::FormF_Show()
{
    // A dialog already loaded is shown as it is, without loading again.
    if (auto* f = dynamic_cast<FormF*>(ToolWins().Find(QStringLiteral("FormF")))) {
        f->show();
        f->raise();
        return f;
    }
    auto* f = new FormF(d, this);
    f->ToolWins = [this] { return ToolWins().Set(); };
    f->Applied = [this] {
        SyncControls();
        raise();
        activateWindow();
    };
    f->Form_Load();
    ShowForm(f, 1, QStringLiteral("FormF"));
    return f;
}

void Form1::コメントへ送る_Click()
{
    const QString names = コメントへ送る_Text(d);
    if (names.isEmpty()) return;
    // The names open a new comment at the point of the click, shown with them.
    d.CurElem.ElemNo = 0;
    d.EditTarget = d.CurElem;
    d.EditTarget.Kind = QStringLiteral("CT");
    d.EditTarget.ElemNo = 0;
    FormF* f = FormF_Show();
    FormF_AppendText(d, f->Editor(), names);
}

void Form1::編集と向き_Click()
{
    if (TextDialog_RequestEdit(d, QStringLiteral("BV"), d.CurElem.X, d.CurElem.Y)) FormF_Show();
}
