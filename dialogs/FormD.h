// The font and spacing dialog FormD: a thin window over the procedures of
// dialogs/FontSpacing.h. The opener sets d.FontDlgKind and d.FontDlgMode,
// then creates the window, calls Form_Load and shows it modeless.
#pragma once

#include "dialogs/FontSpacing.h"
#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FormD : public ClosingDialog {
public:
    explicit FormD(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void CmdOK_Click();
    void CmdFont_Click(int index);
    void CmdAll_Click();
    void CmdReset_Click();
    void Check2_Click(int index);
    void Cmb文字間_Click();
    void Text1_Click();
    // Copies the working state onto the widgets.
    void Sync();

    FormDState s;
    // Called once the dialog has applied its change and closes.
    std::function<void()> Applied;

    QGroupBox *Frame0 = nullptr, *Frame1 = nullptr;
    std::array<QPushButton*, 2> CmdFont{};
    std::array<QLabel*, 2> Label6{};
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QComboBox* Cmb文字間 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QCheckBox*, 5> Check2{};   // 1..4
    QPushButton *CmdAll = nullptr, *CmdReset = nullptr, *CmdOK = nullptr;

protected:
    // A chosen font not yet applied: the question whether to apply it.
    bool Form_Unload() override;

private:
    // Copies what the user changed on the widgets into the working state.
    void Read();
    Document& d_;
    bool syncing_ = false;
};
