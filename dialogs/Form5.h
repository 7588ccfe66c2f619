// The coordinates dialog Form5: a thin window over the procedures of
// dialogs/Coordinates.h. The opener sets d.CoordAxis, then creates the
// window, calls Form_Load and shows it modeless.
#pragma once

#include "dialogs/Coordinates.h"
#include "model/Document.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class Form5 : public QDialog {
public:
    explicit Form5(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void List1_Click();
    void CmdOK_Click();
    // Copies the working state onto the widgets.
    void Sync();

    Form5State s;
    // Called once the dialog has applied its change and closes.
    std::function<void()> Applied;

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CmdOK = nullptr;

private:
    Document& d_;
};
