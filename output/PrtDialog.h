// The printer settings dialog ("プリンターの設定"): a modal window over PrtDialogLogic.
#pragma once

#include "output/PrinterDialog.h"
#include "platform/ClosingDialog_qt.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PrtDialog : public ClosingDialog {
public:
    PrtDialog(Document& d, QWidget* owner);

    PrtDialogLogic& Logic() { return logic_; }
    void Load();
    void Refresh();

    QComboBox* PrtName;
    QComboBox* PrtSize;
    QComboBox* CmbKyusi;
    QRadioButton* PrtOrientation[3] = {};
    QComboBox* CmbQuality;
    QComboBox* CmbCopies;
    QRadioButton* OptPrintPg[3] = {};
    QLineEdit* OutPage;
    QRadioButton* OptColor[3] = {};
    QPushButton* CmdDetail;
    QPushButton* CmdOK;

protected:
    // Puts back what was changed without OK.
    bool Form_Unload() override;

private:
    void accepted_();
    PrtDialogLogic logic_;
};

// Shows the printer dialog modally over owner; afterwards d.PrintCancel is 0
// when OK was pressed, and the print options hold the user's choices.
void ShowPrtDialog(Document& d, QWidget* owner);
