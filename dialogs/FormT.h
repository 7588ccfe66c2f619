// The line properties dialog FormT "線種プロパティ": a thin window over
// dialogs/LineProperties.h. The line and line-group pop-ups open it modeless
// and a double-click on a free line modal, each leaving the gesture that
// names what it edits; closing it without OK changes nothing.
#pragma once

#include "dialogs/LineProperties.h"
#include "model/Document.h"

#include <QDialog>
#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class LinePreview;

class FormT : public QDialog {
public:
    explicit FormT(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void OptWid_Click(int index);
    void CmbLineKind_Click();
    void CmdColor_Click();
    void CmdOK_Click();
    // Copies the working state onto the widgets.
    void Sync();

    FormTState s;
    // Called once OK has applied the style (the main window comes forward).
    std::function<void()> Applied;

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 5> OptWid{};   // 1..4
    std::array<LinePreview*, 5> Line1{};     // 1..4
    QComboBox* CmbLineKind = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* CmdColor = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QLineEdit*, 3> TextX{}, TextY{};   // 1..2
    QPushButton* CmdOK = nullptr;

private:
    Document& d_;
    QButtonGroup* widths_ = nullptr;
};
