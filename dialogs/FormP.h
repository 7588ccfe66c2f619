// The box styles dialog FormP: a thin window over dialogs/BoxStyles.h. The
// opener sets d.BoxKind ("BV", "ON", "BT"), then the window loads for the
// current frame and shows modeless; closing it without OK changes nothing
// (but "初期に戻す" has reset the kind's default at once).
#pragma once

#include "dialogs/BoxStyles.h"
#include "model/Document.h"

#include <QDialog>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class LinePreview;

class FormP : public QDialog {
public:
    explicit FormP(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void OptBox_Click(int index);
    void 枠線幅_Click(int index);
    void CmbLineKind_Click();
    void Chk塗潰し_Click();
    void 枠線色_Click();
    void 箱の塗色_Click();
    void CmdDefault_Click();
    void CmdCancel_Click();
    void CmdOK_Click();
    // Copies the working state onto the widgets and draws the previews.
    void Sync();

    FormPState s;
    // Called once OK has applied the style (the main window comes forward).
    std::function<void()> Applied;

    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 3> OptBox{};   // 1..2
    std::array<QLabel*, 3> PicBox{};         // 1..2, the previews
    std::array<QRadioButton*, 4> 枠線幅{};   // 1..3
    std::array<LinePreview*, 4> Line1{};     // 1..3
    QComboBox* CmbLineKind = nullptr;
    QPushButton* 枠線色 = nullptr;
    QCheckBox* Chk塗潰し = nullptr;
    QPushButton* 箱の塗色 = nullptr;
    QCheckBox* ChkPrv = nullptr;
    QGroupBox* Frame3 = nullptr;
    QComboBox* CmbBest = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton *CmdDefault = nullptr, *CmdCancel = nullptr, *CmdOK = nullptr;

private:
    Document& d_;
    QButtonGroup *shapes_ = nullptr, *widths_ = nullptr;
    bool syncing_ = false;
};
