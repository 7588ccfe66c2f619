// The paper settings window.
#include "output/Form9.h"

#include "output/FormB.h"
#include "output/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Every handler passes the change to logic_ and then calls Refresh, which copies the logic's state
// back into the widgets. The widget arrays start at 1: orientation 1 and 2, margins 1 to 4.
Form9::Form9(Document& d, QWidget* owner) : ClosingDialog(owner), logic_(d)
{
    setWindowTitle(QStringLiteral("用紙設定"));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("用紙選択")));
    Cmb用紙 = new QComboBox;
    Cmb用紙->setEditable(true);
    // Typed text does not become a new list item.
    Cmb用紙->setInsertPolicy(QComboBox::NoInsert);
    top->addWidget(Cmb用紙);

    auto* orient = new QGroupBox(QStringLiteral("向き"));
    auto* ol = new QHBoxLayout(orient);
    Opt用紙向き[1] = new QRadioButton(QStringLiteral("縦"));
    Opt用紙向き[2] = new QRadioButton(QStringLiteral("横"));
    ol->addWidget(Opt用紙向き[1]);
    ol->addWidget(Opt用紙向き[2]);
    top->addWidget(orient);

    auto* grid = new QGridLayout;
    for (int i = 1; i <= 4; ++i) {
        Txt余白[i] = new QLineEdit(QStringLiteral("15"));
        Txt余白[i]->setAlignment(Qt::AlignRight);
        grid->addWidget(new QLabel(MarginNames[i]), i, 0);
        grid->addWidget(Txt余白[i], i, 1);
        grid->addWidget(new QLabel(QStringLiteral("mm")), i, 2);
    }
    top->addLayout(grid);
    CmdOK = new QPushButton(QStringLiteral("O　K "));
    top->addWidget(CmdOK);

    // The logic calls this hook to open the preview. The orientation chosen there goes through the
    // same click handler and refresh.
    logic_.PreviewUserPaper = [this, &d](Form9Logic& l) {
        FormB::Preview(d, QStringLiteral("Y"), this, [this, &l](int o) {
            l.Opt用紙向き_Click(o);
            Refresh();
        });
    };
    connect(Cmb用紙, &QComboBox::activated, this, [this](int i) {
        logic_.Cmb用紙_Click(i);
        Refresh();
    });
    for (int i = 1; i <= 2; ++i) {
        // toggled also fires for the button turning off; only the one turned on reaches the logic.
        connect(Opt用紙向き[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            logic_.Opt用紙向き_Click(i);
            Refresh();
        });
    }
    // textEdited fires only for user edits, not for Refresh's setText, so margins never echo back.
    for (int i = 1; i <= 4; ++i)
        connect(Txt余白[i], &QLineEdit::textEdited, this, [this, i](const QString& t) { logic_.Txt余白[i] = t; });
    connect(CmdOK, &QPushButton::clicked, this, [this] {
        bool closes = logic_.CmdOK_Click();
        Refresh();
        // When the logic refuses to close, Focus from 1 to 4 names the margin box to focus.
        if (closes) accept();
        else if (logic_.Focus >= 1 && logic_.Focus <= 4) Txt余白[logic_.Focus]->setFocus();
    });
}

void Form9::Load()
{
    // The logic is filled first, so Refresh shows the loaded values.
    logic_.Form_Load();
    Refresh();
}

void Form9::Refresh()
{
    ListModel_Show(logic_.Cmb用紙, Cmb用紙);
    for (int i = 1; i <= 2; ++i) {
        // Blocking signals keeps setChecked from re-entering the logic through toggled.
        QSignalBlocker block(Opt用紙向き[i]);
        Opt用紙向き[i]->setChecked(logic_.Opt用紙向き == i);
    }
    for (int i = 1; i <= 4; ++i)
        if (Txt余白[i]->text() != logic_.Txt余白[i]) Txt余白[i]->setText(logic_.Txt余白[i]);
}

bool Form9::Form_Unload()
{
    logic_.Form_Unload();
    // Always true, so closing is never refused here.
    return true;
}
