// The about box FormM: the application's icon, title and version; OK closes
// it. The main window opens it modally through Form1::ShowForm.
#pragma once

#include "dialogs/AboutBox.h"

#include <QDialog>

class QLabel;
class QPushButton;

class FormM : public QDialog {
public:
    explicit FormM(QWidget* parent = nullptr);
    // Fills the caption and the two labels from the title and version.
    void Form_Load(const QString& title = QString(), const AppVersion& version = ProgramVersion);
    void CmdOK_Click();

    QLabel* picIcon = nullptr;
    QLabel *lblTitle = nullptr, *lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
};
