// The user-defined paper window ("用紙のユーザ定義"): a modal window over FormBLogic.
#pragma once

#include "output/UserPaper.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FormB : public QDialog {
public:
    FormB(Document& d, QWidget* owner);

    // Prepares the window for the mode ("Y" page, "P" printer), shows it
    // modally and returns when it closes; the caller then reads UserPaperSet.
    // selectOrientation selects the orientation option of the calling window.
    static void Preview(Document& d, const QString& mode, QWidget* owner, std::function<void(int)> selectOrientation);

    FormBLogic& Logic() { return logic_; }
    void Refresh();

    QListWidget* Cmb用紙;
    QLineEdit* TxtLng[3] = {};
    QLabel* Label[3] = {};
    QPushButton* CmdOK;
    QPushButton* CmdCancel;

private:
    FormBLogic logic_;
};
