// The printer settings dialog ("プリンターの設定"): a modal window over PrtDialogLogic.
#pragma once

#include "output/PrinterDialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PrtDialog : public QDialog {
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
    void done(int r) override;

private:
    void accepted_();
    PrtDialogLogic logic_;
    bool unloaded_ = false;
};

// Shows the printer dialog modally over owner; afterwards d.PrintCancel is 0
// when OK was pressed, and the print options hold the user's choices.
void ShowPrtDialog(Document& d, QWidget* owner);
