// The match-list window Form12 "対戦一覧": a thin modeless window over
// excel/ListExport.h, registered while open; it ends its spreadsheet run
// when it closes.
#pragma once

#include "excel/ListExport.h"
#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Form12 : public ClosingDialog {
public:
    Form12(Document& d, QWidget* parent = nullptr);
    ~Form12() override;

    // False when the window refused to open.
    bool Form_Load();
    void 参照_Click();
    void CmdOK_Click();
    void Sync();

    Form12State s;
    TemplateRun run;

    QLabel *Label1 = nullptr, *Label5 = nullptr, *Label3 = nullptr;
    QLineEdit *TxtRange = nullptr, *TxtPath = nullptr;
    QPushButton *参照 = nullptr, *CmdOK = nullptr;

protected:
    // Ends the spreadsheet session.
    bool Form_Unload() override;

private:
    void readBack();
    Document& d_;
};
