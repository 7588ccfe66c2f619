// The main window's openers of the text dialog FormF.
#include "app/Form1.h"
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
    auto* f = new FormF(d, this);
    f->Applied = [this] {
        SyncControls();
        raise();
        activateWindow();
    };
    f->Form_Load();
    ShowForm(f, 1, QStringLiteral("FormF"));
    return f;
}
