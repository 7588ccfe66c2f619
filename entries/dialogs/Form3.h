// The affiliation entry window Form3 "所属入力": a thin registered tool window
// over entries/dialogs/AffiliationEntry.h, opened by the list window's
// 所属入力 and fed by clicks on the list's No cells.
#pragma once

#include "entries/dialogs/AffiliationEntry.h"

#include <QDialog>
#include <functional>
#include <array>

class PlayerList;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class Form3 : public QDialog {
public:
    Form3(Document& d, PlayerList& list, QWidget* parent = nullptr);

    // After the registry took the window: asks for numbers when a list row
    // has none. False when the user declined (the window is to close).
    bool Form_Load();
    void CmdOK_Click();
    void CmdReset_Click();
    void SrtID_Change(int index);
    void EndID_Change(int index);
    // A left press on a No cell of the list: the text goes into the first
    // empty number box.
    void NoCell_Pressed(const QString& no);
    AffiliationLines Lines() const;

    PlayerList& L;
    std::array<QLineEdit*, 3> SrtID{}, EndID{}, zokusei{};
    std::array<QLabel*, 3> Label1{};
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QPushButton* CmdOK = nullptr;
    QToolButton* CmdReset = nullptr;
    // Called after 所属更新 changed the list (the list window shows it).
    std::function<void()> Applied;

private:
    void check(QLineEdit* box, bool start);
    Document& d_;
};
