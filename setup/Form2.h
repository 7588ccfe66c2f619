// The basic-settings window of a frame group: a thin dialog over the
// procedures of setup/BasicSettings.h.
#pragma once

#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"
#include "setup/BasicSettings.h"

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Form2 : public ClosingDialog {
public:
    Form2(Document& d, QWidget* parent = nullptr);
    ~Form2() override;

    // Loads the window; the outcome says whether it is to be shown, refused,
    // or replaced by the frame-type window.
    Form2LoadResult Form_Load();
    void CmdOK_Click();
    void CmdGyosu_Click();
    // Copies the control record onto the widgets.
    void Sync();

    BasicSettings s;

    QLabel *Label2 = nullptr, *LblFightMax = nullptr;
    QLineEdit *TxtEntry = nullptr, *TxtFight = nullptr;
    QComboBox *CmbPair = nullptr, *CmbPage = nullptr;
    std::array<QRadioButton*, 5> Optype{};    // 1..4
    std::array<QRadioButton*, 2> Opt重視{};   // 0..1
    std::array<QRadioButton*, 3> OptAuto{};   // 1..2
    std::array<QRadioButton*, 2> OptNew{};    // 0..1
    QPushButton *CmdGyosu = nullptr, *CmdOK = nullptr;

protected:
    // With OK or without: the main window enabled, its buttons following the
    // current frame.
    bool Form_Unload() override;

private:
    Document& d_;
    bool syncing_ = false;
};
