// The paper settings window's logic: paper size, orientation and margins of
// the document's page, changed in the page setup while the window is open and
// applied to the chart (every frame scaled to the new printable area, the
// zoom lowered where the page picture would grow too large, one undo step)
// by OK or by a user-defined paper. The window Form9 is a thin shell over it.
#pragma once

#include "model/Document.h"
#include "output/ListModel.h"

#include <functional>

// The captions of the four margin boxes (1 left, 2 right, 3 top, 4 bottom),
// which also name a box whose entry is refused.
extern const QString MarginNames[5];

class Form9Logic {
public:
    explicit Form9Logic(Document& d) : d_(d) {}

    PageSetupRec SavedSetup;
    bool Changed = false;
    ListModel Cmb用紙;
    int Opt用紙向き = 1;
    QString Txt余白[5] = {
        QString(), QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("15"), QStringLiteral("15")};
    int Focus = 0;   // margin box that got the focus after a refusal
    double TwipsPerPixelX = 15, TwipsPerPixelY = 15;

    // Shows the user-paper window in mode "Y" (sets UserPaperSet); it
    // selects this window's orientation through Opt用紙向き_Click.
    std::function<void(Form9Logic&)> PreviewUserPaper;

    void Form_Load();
    void Cmb用紙_Click(int i);
    void Opt用紙向き_Click(int index);
    // True when the margins were accepted and the window unloads.
    bool CmdOK_Click();
    void Form_Unload();
    void Paper_Apply();
    void Zoom_Limit();

private:
    bool portrait() const { return Opt用紙向き == 1; }
    Document& d_;
};
