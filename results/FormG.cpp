/*
 * Builds the detail prefixes dialog and hands its three actions to the FormG_ procedures.
 * Form_Load fills the text box through the editor wrapper and sets the check box, since the
 * constructor leaves both empty. A click on the box is passed on at once, and OK closes the dialog
 * only when FormG_CmdOK accepts the text.
 */
#include "results/FormG.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// Txt試合順 is declared before editor_, so it is already built when editor_ wraps it.
FormG::FormG(Document& d, QWidget* parent) : QDialog(parent), Txt試合順(new QTextEdit(this)), d_(d), editor_(Txt試合順)
{
    setObjectName(QStringLiteral("FormG"));
    setWindowTitle(QStringLiteral("結果詳細の試合順付加"));
    auto* top = new QVBoxLayout(this);
    Label1 =
        new QLabel(QStringLiteral("結果詳細の前に自動的に文字を付加します。　　　　　　　※2文字で10個まで 。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    top->addWidget(Label1);
    Txt試合順->setObjectName(QStringLiteral("Txt試合順"));
    Txt試合順->setAcceptRichText(false);
    top->addWidget(Txt試合順, 1);
    Chk付加 = new QCheckBox(QStringLiteral("自動的に付加する"), this);
    Chk付加->setObjectName(QStringLiteral("Chk付加"));
    top->addWidget(Chk付加);
    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);
    top->addWidget(CmdOK);
    connect(Chk付加, &QCheckBox::clicked, this, [this] { Chk付加_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormG::Form_Load()
{
    FormGState g;
    FormG_Load(d_, g);
    editor_.SetText(g.Text);
    Chk付加->setChecked(g.Checked);
}

void FormG::Chk付加_Click()
{
    FormG_Chk付加_Click(d_, Chk付加->isChecked());
}

void FormG::CmdOK_Click()
{
    if (FormG_CmdOK(d_, editor_.Text())) accept();
}
