// The schedule window FormU "試合進行予定": a thin window over the
// procedures of schedule/ScheduleLists.h and schedule/ScheduleWindow.h. The
// main window's launcher creates it, calls Form_Load and shows it modeless.
#pragma once

#include "shell/Form1State.h"
#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"
#include "schedule/ScheduleLists.h"

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class FormU : public ClosingDialog {
public:
    FormU(Document& d, Form1State& main, QWidget* parent = nullptr);

    // False (nothing filled) without a current frame.
    bool Form_Load();
    void CmdTimeSet_Click();
    void CmdUndo_Click();
    void CmdDelete_Click();
    void CmdOK_Click();
    // A mouse button went down in a list (0 place list, 1 time list): the
    // right one shows the list's menu at global, any other saves the list.
    void List_MouseDown(int list, int button, const QPoint& global);
    // The items of a list's menu enabled for its selection and the clipboard.
    void ListMenu_Prepare(int list);
    void 切取り_Click(int list);
    void コピー_Click(int list);
    void 貼付け_Click(int list);
    // Copies the working state onto the widgets.
    void Sync();

    FormUState s;
    // Called after OK has changed the document.
    std::function<void()> Applied;

    QLineEdit *Txtymd = nullptr, *TxtFight1 = nullptr, *TxtFight2 = nullptr, *TxtPCnt = nullptr, *TxtFuka = nullptr;
    QLineEdit *TxtStart = nullptr, *TxtEnd = nullptr, *TxtInterval = nullptr;
    QPlainTextEdit *RTxtPlace = nullptr, *RTxtTime = nullptr;
    QCheckBox *ChkView1 = nullptr, *ChkView2 = nullptr, *ChkView3 = nullptr;
    QPushButton *CmdTimeSet = nullptr, *CmdDelete = nullptr, *CmdUndo = nullptr, *CmdOK = nullptr;
    std::array<QLabel*, 2> Label5{};
    // The lists' menus 右ボタン (place list) and 右ボタン2 (time list), each
    // with 切取り, コピー and 貼付け.
    std::array<QMenu*, 2> 右ボタン{};
    std::array<QAction*, 2> 切取り{}, コピー{}, 貼付け{};

protected:
    // The main window's hint and the main window shown again.
    bool Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Copies what the user typed and ticked into the working state.
    void Read();
    QPlainTextEdit* list(int i) const { return i == 0 ? RTxtPlace : RTxtTime; }
    QString& saved(int i) { return i == 0 ? s.SavedPlaces : s.SavedTimes; }
    QString frameType() const;
    Document& d_;
    Form1State& main_;
    bool syncing_ = false;
};
