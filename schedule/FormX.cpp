/*
 * Builds the match-number dialog and moves values between its widgets and the FormXState `s`.
 * Form_Load fills `s` from the document through FormX_Load, then Sync copies `s` onto the widgets.
 * OK copies the two combo texts back into `s` and hands `s` to FormX_CmdOK. When that call
 * refuses, Sync repaints from `s`, so the box named in `s.Focus` gets the focus. On success the
 * Applied callback runs and the dialog closes.
 */
#include "schedule/FormX.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The combo accepts typing, but NoInsert keeps typed text out of its item list. The list therefore
// holds only what Sync adds from the state.
QComboBox* combo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

}   // namespace

FormX::FormX(Document& d, Form1State& main, QWidget* parent) : QDialog(parent), d_(d), main_(main)
{
    setObjectName(QStringLiteral("FormX"));
    auto* top = new QVBoxLayout(this);
    Label9 = new QLabel(QStringLiteral("全枠の試合会場数"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    top->addWidget(Label9);

    auto* frame1 = new QGroupBox(QStringLiteral("場所数"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* l1 = new QVBoxLayout(frame1);
    l1->addWidget(new QLabel(
        QStringLiteral("エントリーをいくつの会場に分けるかを指定して下さい。会場毎に試合番号を振ることができます"),
        frame1));
    Combo1 = combo(frame1, "Combo1");
    l1->addWidget(Combo1);
    top->addWidget(frame1);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* l2 = new QVBoxLayout(frame2);
    for (const char* text :
        {"試合番号の前に、場所毎に一文字付加することができます", "Ａと入力すると　Ａ、Ｂ、Ｃ・・・ ",
            "ｱと入力すると　ｱ、ｲ、ｳ・・・  ", "リストの途中 の文字も指定可能　（例　B、Ⅱ、 ウ　・・)"})
        l2->addWidget(new QLabel(QString::fromUtf8(text), frame2));
    Combo2 = combo(frame2, "Combo2");
    l2->addWidget(Combo2);
    top->addWidget(frame2);

    top->addWidget(new QLabel(QStringLiteral("罫線は全て繋いでから\n設定して下さい"), this));
    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    // With auto-default off, the button does not become the dialog's default when it takes the
    // focus, so pressing Enter in a combo does not count as OK.
    CmdOK->setAutoDefault(false);
    top->addWidget(CmdOK);
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormX::Form_Load()
{
    FormX_Load(d_, s);
    Sync();
}

void FormX::Sync()
{
    setWindowTitle(s.Caption);
    Label9->setText(s.Label9);
    Label9->setVisible(s.Label9Visible);
    // Clearing first stops repeated Sync calls after a refused OK from doubling the items. Adding
    // items moves the edit text to the first item, so setEditText must come after addItems to put
    // back the typed value.
    Combo1->clear();
    Combo1->addItems(s.Combo1Items);
    Combo1->setEditText(s.Combo1);
    Combo2->clear();
    Combo2->addItems(s.Combo2Items);
    Combo2->setEditText(s.Combo2);
    if (s.Focus == 1) Combo1->setFocus();
    else if (s.Focus == 2) Combo2->setFocus();
}

void FormX::CmdOK_Click()
{
    // FormX_CmdOK checks `s`, not the widgets, so the current texts must be copied in before the
    // call.
    s.Combo1 = Combo1->currentText();
    s.Combo2 = Combo2->currentText();
    if (!FormX_CmdOK(d_, main_, s)) {
        Sync();
        return;
    }
    if (Applied) Applied();
    close();
    // After this dialog closes, the owner is raised and activated so the user is returned to it.
    if (QWidget* owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}
