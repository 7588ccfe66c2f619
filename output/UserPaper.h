// The user-defined paper window's logic: two sides typed in millimetres or
// taken from the sample papers, applied to the document's page (mode "Y",
// from the paper settings window) or to the current printer (mode "P", from
// the printer dialog). The window FormB is a thin shell over it.
#pragma once

#include "model/Document.h"
#include "output/ListModel.h"

#include <QString>
#include <functional>

// True once the last opening of the user-paper window accepted a size.
extern bool UserPaperSet;

// The captions of the two side boxes (1 縦, 2 横), which also name a box
// whose entry is refused.
extern const QString SideNames[3];

class FormBLogic {
public:
    explicit FormBLogic(Document& d) : d_(d) {}

    // Mode "Y" or "P"; set before Preview.
    QString PrvMode;
    ListModel Cmb用紙;   // sample papers
    QString TxtLng[3];   // boxes 1 and 2
    QString OrgText[3];
    int MaxLng[3] = {0, 2000, 2000};
    QString Label[3];
    bool LabelVisible = false;
    PageSetupRec OrgPrinter;   // mode "P": the printer's paper as found at opening
    int Focus = 0;             // box that got the focus after a refusal
    // Selects the orientation option of the window that opened this one.
    std::function<void(int)> SelectOrientation;

    // Prepares the window for the mode (the window then shows itself).
    void Preview(const QString& mode);
    void Cmb用紙_Click(int k);
    void CmdCancel_Click();
    // True when the window closes.
    bool CmdOK_Click();
    bool PrinterSize_Set();

private:
    Document& d_;
};
