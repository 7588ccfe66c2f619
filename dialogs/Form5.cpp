/*
 * Lays out the coordinates window and copies values between its widgets and the Form5State s that
 * the Coordinates procedures work on. Form_Load fills s and Sync shows it. A list click lets
 * Form5_List1Click set Text1, and OK reads Text1 back and lets Form5_CmdOK accept or refuse it.
 */
#include "dialogs/Form5.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Form5::Form5(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("Form5"));
    auto* top = new QVBoxLayout(this);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    top->addWidget(Label2);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    top->addWidget(List1, 1);
    Label1 = new QLabel(QStringLiteral("座標を全て↓にする"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    top->addWidget(Label1);
    auto* row = new QHBoxLayout;
    top->addLayout(row);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    row->addWidget(Text1);
    Label3 = new QLabel(QStringLiteral("mm"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    row->addWidget(Label3);
    CmdOK = new QPushButton(QStringLiteral("更　新"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);
    top->addWidget(CmdOK);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void Form5::Form_Load()
{
    // Disabled during the load so no input reaches the widgets before s is filled and copied onto
    // them.
    setEnabled(false);
    Form5_Load(d_, s);
    Sync();
    setEnabled(true);
}

void Form5::Sync()
{
    setWindowTitle(s.Caption);
    Label2->setText(s.Label2);
    // The list is rebuilt only when its length differs from s.List1, so a resync keeps the current
    // row.
    if (List1->count() != s.List1.size()) {
        List1->clear();
        List1->addItems(s.List1);
    }
    Text1->setText(s.Text1);
    if (s.Focus == 1) Text1->setFocus();
}

void Form5::List1_Click()
{
    Form5_List1Click(s, List1->currentRow());
    Text1->setText(s.Text1);
}

void Form5::CmdOK_Click()
{
    s.Text1 = Text1->text();
    // On a refusal, Sync shows s again and the window stays open.
    if (!Form5_CmdOK(d_, s)) {
        Sync();
        return;
    }
    if (Applied) Applied();
    close();
}
