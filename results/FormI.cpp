/*
 * Builds the text content editor and hands loading and OK to FormI_Load and FormI_CmdOK, which
 * share the state s and the editor wrapper. Each radio button writes its number into s.Opt as it
 * turns on. Form_Load checks the button that s.Opt names, so s.Opt must be 1 or 2 by then, because
 * slot 0 of Opt stays null.
 */
#include "results/FormI.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

FormI::FormI(Document& d, QWidget* parent) : QDialog(parent), RTextBox1(new QTextEdit(this)), d_(d), editor_(RTextBox1)
{
    setObjectName(QStringLiteral("FormI"));
    setWindowTitle(QStringLiteral("内容編集"));
    auto* top = new QVBoxLayout(this);
    RTextBox1->setObjectName(QStringLiteral("RTextBox1"));
    RTextBox1->setAcceptRichText(false);
    top->addWidget(RTextBox1, 1);
    auto* row = new QHBoxLayout;
    Opt[1] = new QRadioButton(QStringLiteral("縦"), this);
    Opt[2] = new QRadioButton(QStringLiteral("横"), this);
    for (int i : {1, 2}) {
        Opt[size_t(i)]->setObjectName(QStringLiteral("Opt%1").arg(i));
        row->addWidget(Opt[size_t(i)]);
        connect(Opt[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) s.Opt = i;
        });
    }
    row->addStretch();
    CmdOK = new QPushButton(QStringLiteral("O　K "), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);
    row->addWidget(CmdOK);
    top->addLayout(row);
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormI::Form_Load()
{
    FormI_Load(d_, s, editor_);
    Opt[size_t(s.Opt)]->setChecked(true);
}

void FormI::CmdOK_Click()
{
    // A refused change keeps the dialog open and leaves Applied uncalled.
    if (!FormI_CmdOK(d_, s, editor_)) return;
    if (Applied) Applied();
    accept();
}
