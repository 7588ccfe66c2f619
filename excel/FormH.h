// The match-card window FormH "対戦票": a thin modeless window over
// excel/CardExport.h. The main window's launcher makes it and calls
// Form_Load; it ends its spreadsheet run when it closes.
#pragma once

#include "excel/CardExport.h"
#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"

#include <QStringList>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class FormH : public ClosingDialog {
public:
    FormH(Document& d, QWidget* parent = nullptr);
    ~FormH() override;

    // False when the window refused to open (no frame with entries).
    bool Form_Load();
    void 参照_Click();
    void CmbFight_Click();
    void CmdSelect_Click();
    void LstNo_Click();
    void OptAll_Click(int index);
    void CmdOpen_Click();
    // Copies the state onto the widgets.
    void Sync();

    FormHState s;
    TemplateRun run;

    QLineEdit *TxtPath = nullptr, *TxtRange = nullptr;
    QPushButton *参照 = nullptr, *CmdSelect = nullptr, *CmdOpen = nullptr;
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label7 = nullptr;
    QLabel* Label5[3] = {};
    QRadioButton* OptAll[3] = {};   // 1 and 2
    QComboBox* CmbFight = nullptr;
    QListWidget* LstNo = nullptr;

protected:
    // Ends the spreadsheet session.
    bool Form_Unload() override;

private:
    void readBack();
    Document& d_;
    bool syncing_ = false;
};
