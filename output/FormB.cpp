// The user-defined paper window.
#include "output/FormB.h"

#include "output/Widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the widgets and wires them to logic_. List clicks, Cancel and OK go through the logic and
// then call Refresh to copy its state back. Text edits only store the typed text in logic_.TxtLng.
FormB::FormB(Document& d, QWidget* owner) : QDialog(owner), logic_(d)
{
    setWindowTitle(QStringLiteral("用紙のユーザ定義"));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("サンプル")));
    Cmb用紙 = new QListWidget;
    top->addWidget(Cmb用紙);
    top->addWidget(new QLabel(QStringLiteral("※サンプルをクリックすると、用紙の向き　に合わせて値が入ります。")));
    top->addWidget(new QLabel(QStringLiteral("サンプルにない場合は直接入力して下さい。")));
    auto* grid = new QGridLayout;
    // Slot 0 of Label and TxtLng stays null; every loop and index here uses only 1 and 2.
    for (int i = 1; i <= 2; ++i) {
        Label[i] = new QLabel;
        Label[i]->setVisible(false);
        TxtLng[i] = new QLineEdit;
        TxtLng[i]->setAlignment(Qt::AlignRight);
    }
    grid->addWidget(Label[1], 0, 1);
    grid->addWidget(Label[2], 0, 5);
    grid->addWidget(new QLabel(SideNames[1]), 1, 0);
    grid->addWidget(TxtLng[1], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("x")), 1, 3);
    grid->addWidget(new QLabel(SideNames[2]), 1, 4);
    grid->addWidget(TxtLng[2], 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("mm")), 1, 6);
    top->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    CmdOK = new QPushButton(QStringLiteral("OK"));
    CmdCancel = new QPushButton(QStringLiteral("戻す"));
    buttons->addStretch();
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);
    top->addLayout(buttons);

    // The clicked row's position goes to the logic, which may fill the length boxes; Refresh then
    // shows the result.
    connect(Cmb用紙, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        logic_.Cmb用紙_Click(Cmb用紙->row(it));
        Refresh();
    });
    for (int i = 1; i <= 2; ++i)
        connect(TxtLng[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { logic_.TxtLng[i] = t; });
    connect(CmdCancel, &QPushButton::clicked, this, [this] {
        logic_.CmdCancel_Click();
        Refresh();
    });
    // When OK does not close the window, logic_.Focus picks the length box that gets focus; a
    // value outside 1..2 leaves focus where it is.
    connect(CmdOK, &QPushButton::clicked, this, [this] {
        bool closes = logic_.CmdOK_Click();
        Refresh();
        if (closes) accept();
        else if (logic_.Focus >= 1 && logic_.Focus <= 2) TxtLng[logic_.Focus]->setFocus();
    });
}

void FormB::Refresh()
{
    ListModel_Show(logic_.Cmb用紙, Cmb用紙);
    for (int i = 1; i <= 2; ++i) {
        // Text is set only when it differs, so a box whose text already matches keeps its cursor
        // position.
        if (TxtLng[i]->text() != logic_.TxtLng[i]) TxtLng[i]->setText(logic_.TxtLng[i]);
        Label[i]->setText(logic_.Label[i]);
        Label[i]->setVisible(logic_.LabelVisible);
    }
}

// The window lives on the stack, and exec blocks until it closes. The callback is set before
// logic_.Preview runs, and Refresh shows the prepared state before the window appears.
void FormB::Preview(Document& d, const QString& mode, QWidget* owner, std::function<void(int)> selectOrientation)
{
    FormB w(d, owner);
    w.logic_.SelectOrientation = std::move(selectOrientation);
    w.logic_.Preview(mode);
    w.Refresh();
    w.exec();
}
