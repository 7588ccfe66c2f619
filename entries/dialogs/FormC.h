// The name and affiliation editor FormC "選手・所属名 編集": a thin registered
// tool window over entries/dialogs/NameEditor.h, shown by the release that
// ends a double-click on a name box and shown again by the refresh after a
// hit on a name element of the current frame.
#pragma once

#include "entries/dialogs/NameEditor.h"
#include "platform/ClosingDialog_qt.h"

#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class FormC : public ClosingDialog {
public:
    explicit FormC(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void Sync();
    void CmdNext_Click();
    void CmdBack_Click();
    void CmdCancel_Click();

    NameEditor E;
    std::array<QPlainTextEdit*, 5> Text1{};   // 1..4
    std::array<QLabel*, 5> Label1{};          // 1..4
    QLabel* Label2 = nullptr;
    QToolButton* CmdCancel = nullptr;
    QPushButton *CmdBack = nullptr, *CmdNext = nullptr;
    // Called after a step stored a row (the main window shows the page).
    std::function<void()> Stored;

protected:
    // Clears the hint; the texts on screen are not stored.
    bool Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void changed(int index);
    void step(bool next);
    bool syncing_ = false;
};
