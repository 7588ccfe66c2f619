// The smaller frame setup windows: frame type (FormA), frame size (Form6),
// layout offsets (FormW), tower width (FormE) and line steps (FormY, FormV).
// Each is a thin dialog over the procedures of its logic file.
#pragma once

#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"
#include "setup/FrameSize.h"
#include "setup/FrameType.h"
#include "setup/LineSteps.h"
#include "setup/Offsets.h"
#include "setup/TowerWidth.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

class FormA : public QDialog {
public:
    FormA(Document& d, QWidget* parent = nullptr);
    bool Form_Load();   // false: the window closes at once
    void CmdOK_Click();
    void Sync();
    FrameTypeState s;
    std::array<QRadioButton*, 5> Optype{};     // 1..4
    std::array<QRadioButton*, 33> OptBest{};   // 2, 4, 8, 16, 32
    std::array<QRadioButton*, 3> OptVH{};      // 1..2
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr;
    QPushButton* CmdOK = nullptr;

private:
    Document& d_;
};

class Form6 : public ClosingDialog {
public:
    Form6(Document& d, QWidget* parent = nullptr);
    void Form_Load();
    void CmdOK_Click();
    void Sync();
    FrameSizeState s;
    std::array<QLineEdit*, 5> Txt余白{};   // 1..4
    QComboBox* Cmb単位 = nullptr;
    QPushButton *CmdLeft = nullptr, *CmdCenter = nullptr, *CmdRight = nullptr, *CmdBack = nullptr, *CmdOK = nullptr;

protected:
    // The unit kept for the next opening.
    bool Form_Unload() override;

private:
    Document& d_;
};

class FormW : public QDialog {
public:
    FormW(Document& d, QWidget* parent = nullptr);
    void Form_Load();
    void CmdOK_Click();
    void Sync();
    OffsetsState s;
    std::array<QLineEdit*, OffsetFields> Text1{};
    QPushButton *CmdCancel = nullptr, *CmdOK = nullptr;

private:
    Document& d_;
};

class FormE : public QDialog {
public:
    FormE(Document& d, QWidget* parent = nullptr);
    void Form_Load();
    void CmdOK_Click();
    void 自動に戻す_Click();
    TowerWidthState s;
    QLineEdit* Text1 = nullptr;
    QPushButton *CmdOK = nullptr, *自動に戻す = nullptr;

private:
    Document& d_;
};

// FormY (rounds per click) and FormV (rounds of the automatic lines).
class FormY : public QDialog {
public:
    FormY(Document& d, QWidget* parent = nullptr, bool autoLines = false);
    void Form_Load();
    void CmdOK_Click();
    LineStepsState s;
    QComboBox* Combo1 = nullptr;
    QPushButton* CmdOK = nullptr;

private:
    Document& d_;
    bool auto_;
};

class FormV : public FormY {
public:
    FormV(Document& d, QWidget* parent = nullptr) : FormY(d, parent, true) { setObjectName(QStringLiteral("FormV")); }
};
