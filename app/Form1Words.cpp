// The main window's word palette FormL: opened modeless from the page
// pop-up's 単語挿入, its chosen words handed to a drop of its Drag button on
// the page.
#include "app/Form1.h"
#include "app/ToolWinHost.h"
#include "dialogs/FormL.h"

namespace {

FormL* openPalette(Form1& w)
{
    for (FormL* f : w.findChildren<FormL*>(QStringLiteral("FormL"), Qt::FindDirectChildrenOnly))
        if (f->isVisible()) return f;
    return nullptr;
}

}   // namespace

void Form1::単語挿入_Click()
{
    if (FormL* open = openPalette(*this)) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* f = new FormL(d, this);
    f->Form_Load();
    WordPalette_Choice = [this]() {
        const FormL* open = openPalette(*this);
        return open ? open->Choice() : WordPalette{};
    };
    connect(f, &QObject::destroyed, this, [this] {
        if (!openPalette(*this)) WordPalette_Choice = nullptr;
    });
    ShowForm(f, 0, QStringLiteral("FormL"));
}
