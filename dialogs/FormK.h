// The frame line styles dialog FormK "線　種": a thin window over
// dialogs/FrameLineStyles.h. Opened modeless from Format > 線  種 for the
// current frame; closing it without OK changes nothing.
#pragma once

#include "dialogs/FrameLineStyles.h"
#include "model/Document.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class LinePreview;

class FormK : public QDialog {
public:
    explicit FormK(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void CmbLineKind_Click(int index);
    void LWidth_Click(int index);
    void CmdColor_Click(int index);
    void CmdOK_Click();
    // Copies the working state onto the widgets.
    void Sync();

    FormKState s;
    // Called once OK has applied the styles (the main window comes forward).
    std::function<void()> Applied;

    std::array<QComboBox*, 3> LWidth{};        // 1..2
    std::array<QComboBox*, 3> CmbLineKind{};   // 1..2
    std::array<QPushButton*, 3> CmdColor{};    // 1..2
    std::array<LinePreview*, 3> Line1{};       // 1..2
    QLabel* Label1 = nullptr;
    QPushButton* CmdOK = nullptr;

private:
    Document& d_;
    bool syncing_ = false;
};
