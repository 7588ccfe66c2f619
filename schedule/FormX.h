// The match-number window FormX "試合番号": a thin window over
// schedule/MatchNumberWindow.h. The main window's launcher creates it,
// calls Form_Load and shows it modal.
#pragma once

#include "shell/Form1State.h"
#include "model/Document.h"
#include "schedule/MatchNumberWindow.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

class FormX : public QDialog {
public:
    FormX(Document& d, Form1State& main, QWidget* parent = nullptr);

    void Form_Load();
    void CmdOK_Click();
    // Copies the working state onto the widgets.
    void Sync();

    FormXState s;
    // Called after OK has changed the document.
    std::function<void()> Applied;

    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* CmdOK = nullptr;

private:
    Document& d_;
    Form1State& main_;
};
