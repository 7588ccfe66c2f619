/*
 * Builds the line-style dialog with two identical panels, slot 1 for the ordinary line and slot 2
 * for the winner's line, and routes every widget action through the FormK_ functions that work on
 * the state s. Each handler first lets such a function change s and then calls Sync, which copies
 * s back onto the combos, their enabled flags, the previews and the label, so the widgets only
 * show the state. Form_Load must run before the dialog is used; OK hands d_ and s to FormK_CmdOK
 * and closes only when that succeeds.
 */
#include "dialogs/FormK.h"

#include "dialogs/LinePreview.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FormK::FormK(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormK"));
    setWindowTitle(QStringLiteral("線　種"));
    auto* top = new QVBoxLayout(this);
    // Slot 0 of the titles and of every widget array stays empty, so the loop index 1 or 2
    // addresses its panel directly.
    const QString titles[3] = {{}, QStringLiteral("通常の線種"), QStringLiteral("勝者の線種")};
    for (int i = 1; i <= 2; ++i) {
        auto* box = new QGroupBox(titles[i], this);
        box->setObjectName(QStringLiteral("Frame%1").arg(i));
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QStringLiteral("線幅(ピクセル)"), box), 0, 0);
        LWidth[size_t(i)] = new QComboBox(box);
        LWidth[size_t(i)]->setObjectName(QStringLiteral("LWidth%1").arg(i));
        LWidth[size_t(i)]->setEditable(true);
        // Editable with NoInsert: a typed width becomes the current text but is never added to the
        // list items.
        LWidth[size_t(i)]->setInsertPolicy(QComboBox::NoInsert);
        grid->addWidget(LWidth[size_t(i)], 0, 1);
        CmbLineKind[size_t(i)] = new QComboBox(box);
        CmbLineKind[size_t(i)]->setObjectName(QStringLiteral("CmbLineKind%1").arg(i));
        CmbLineKind[size_t(i)]->addItem(QStringLiteral("実線"), 0);
        CmbLineKind[size_t(i)]->addItem(QStringLiteral("点線"), 2);
        grid->addWidget(CmbLineKind[size_t(i)], 0, 2);
        CmdColor[size_t(i)] = new QPushButton(QStringLiteral("色変更"), box);
        CmdColor[size_t(i)]->setObjectName(QStringLiteral("CmdColor%1").arg(i));
        grid->addWidget(CmdColor[size_t(i)], 0, 3);
        Line1[size_t(i)] = new LinePreview(box);
        Line1[size_t(i)]->setObjectName(QStringLiteral("Line1%1").arg(i));
        grid->addWidget(Line1[size_t(i)], 1, 0, 1, 4);
        top->addWidget(box);

        // activated fires only on a user's choice, not on the setCurrentText or setCurrentIndex
        // calls in Sync, so syncing never re-enters these handlers.
        connect(LWidth[size_t(i)], &QComboBox::activated, this, [this, i](int) { LWidth_Click(i); });
        connect(CmbLineKind[size_t(i)], &QComboBox::activated, this, [this, i](int) { CmbLineKind_Click(i); });
        connect(CmdColor[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdColor_Click(i); });
    }
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    top->addWidget(Label1);
    CmdOK = new QPushButton(QStringLiteral("更新OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    top->addWidget(CmdOK);
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormK::Form_Load()
{
    FormK_Load(d_, s);
    for (int i = 1; i <= 2; ++i) {
        LWidth[size_t(i)]->clear();
        // The items are refilled with 1 to 20 before Sync, so a width held in s as text, such as
        // "3", selects its item.
        for (int w = 1; w <= 20; ++w) LWidth[size_t(i)]->addItem(QString::number(w));
    }
    Sync();
}

void FormK::Sync()
{
    syncing_ = true;
    for (int i = 1; i <= 2; ++i) {
        const LineStyle& l = FormK_Line(s, i);
        LWidth[size_t(i)]->setCurrentText(s.LWidth[size_t(i)]);
        CmbLineKind[size_t(i)]->setCurrentIndex(s.CmbLineKind[size_t(i)]);
        CmbLineKind[size_t(i)]->setEnabled(s.KindEnabled[size_t(i)]);
        Line1[size_t(i)]->Set(l.Color, l.Width, s.PreviewBorderStyle[size_t(i)]);
    }
    Label1->setText(s.Label1);
    syncing_ = false;
}

void FormK::CmbLineKind_Click(int index)
{
    FormK_CmbLineKindClick(s, index, CmbLineKind[size_t(index)]->currentIndex());
    Sync();
}

void FormK::LWidth_Click(int index)
{
    // The combo's text is stored in s before FormK_LWidthClick runs, so the state holds what the
    // user picked or typed.
    s.LWidth[size_t(index)] = LWidth[size_t(index)]->currentText();
    FormK_LWidthClick(s, index, s.LWidth[size_t(index)]);
    Sync();
}

void FormK::CmdColor_Click(int index)
{
    if (FormK_CmdColor(s, index)) Sync();
}

void FormK::CmdOK_Click()
{
    // When FormK_CmdOK returns false the dialog stays open with its edits and Applied is not
    // called.
    if (!FormK_CmdOK(d_, s)) return;
    if (Applied) Applied();
    close();
}
