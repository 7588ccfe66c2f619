// The paper settings window ("用紙設定"): a modal window over Form9Logic.
#pragma once

#include "output/PaperSettings.h"
#include "platform/ClosingDialog_qt.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Form9 : public ClosingDialog {
public:
    Form9(Document& d, QWidget* owner);

    Form9Logic& Logic() { return logic_; }
    // Runs the load handler and shows its result.
    void Load();
    void Refresh();

    QComboBox* Cmb用紙;
    QRadioButton* Opt用紙向き[3] = {};
    QLineEdit* Txt余白[5] = {};
    QPushButton* CmdOK;

protected:
    // Puts back what was changed without OK.
    bool Form_Unload() override;

private:
    Form9Logic logic_;
};
