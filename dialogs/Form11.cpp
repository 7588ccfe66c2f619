/*
 * Builds the search window's label, line edit and two buttons, and ties each button to a handler
 * that asks the owner, through PageRedraw, to redraw the current page with a search text or with
 * none.
 */
#include "dialogs/Form11.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Form11::Form11(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("検索"));
    setModal(false);
    auto* top = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("検索する文字列(&F)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setBuddy(Text1);
    top->addWidget(Label1);
    top->addWidget(Text1);
    auto* row = new QHBoxLayout;
    検索開始 = new QPushButton(QStringLiteral("検索開始"), this);
    検索開始->setObjectName(QStringLiteral("検索開始"));
    検索開始->setDefault(true);
    クリア = new QPushButton(QStringLiteral("クリア"), this);
    クリア->setObjectName(QStringLiteral("クリア"));
    row->addWidget(検索開始);
    row->addWidget(クリア);
    top->addLayout(row);
    connect(検索開始, &QPushButton::clicked, this, [this] { 検索開始_Click(); });
    connect(クリア, &QPushButton::clicked, this, [this] { クリア_Click(); });
}

void Form11::検索開始_Click()
{
    const QString text = Text1->text();
    // An empty box leaves the page as it is, and an unset PageRedraw makes the click do nothing
    // instead of throwing std::bad_function_call.
    if (text.isEmpty() || !PageRedraw) return;
    PageRedraw(text);
}

void Form11::クリア_Click()
{
    if (PageRedraw) PageRedraw(QString());
}
