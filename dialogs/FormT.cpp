/*
 * Builds the line properties window around the FormTState s. Form_Load fills s from the document
 * and copies it onto the widgets. The width and kind clicks hand their value to the matching
 * FormT_ function and then call Sync to redraw from s. OK copies the coordinate boxes back into s
 * before FormT_CmdOK applies it. Form_Load has to run before the window is used, since until then
 * s holds only defaults.
 */
#include "dialogs/FormT.h"

#include "dialogs/LinePreview.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

FormT::FormT(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormT"));
    setWindowTitle(QStringLiteral("線種プロパティ"));
    auto* top = new QVBoxLayout(this);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    widths_ = new QButtonGroup(this);
    // Index 0 of OptWid and Line1 is unused; option i has button id i and stands for a line i
    // pixels wide.
    for (int i = 1; i <= 4; ++i) {
        OptWid[size_t(i)] = new QRadioButton(QStringLiteral("%1").arg(i), Frame1);
        OptWid[size_t(i)]->setObjectName(QStringLiteral("OptWid%1").arg(i));
        widths_->addButton(OptWid[size_t(i)], i);
        grid->addWidget(OptWid[size_t(i)], i - 1, 0);
        Line1[size_t(i)] = new LinePreview(Frame1);
        Line1[size_t(i)]->setObjectName(QStringLiteral("Line1%1").arg(i));
        grid->addWidget(Line1[size_t(i)], i - 1, 1);
        connect(OptWid[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptWid_Click(i); });
    }
    CmbLineKind = new QComboBox(Frame1);
    CmbLineKind->setObjectName(QStringLiteral("CmbLineKind"));
    // The item data 0 and 2 are the kind values that selectKind stores for items 0 and 1; the
    // handlers pass the item index, not this data.
    CmbLineKind->addItem(QStringLiteral("実線"), 0);
    CmbLineKind->addItem(QStringLiteral("点線"), 2);
    grid->addWidget(CmbLineKind, 0, 2);
    Label2 = new QLabel(QStringLiteral("点線は細線のみ"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    grid->addWidget(Label2, 1, 2);
    CmdColor = new QPushButton(QStringLiteral("色変更"), Frame1);
    CmdColor->setObjectName(QStringLiteral("CmdColor"));
    // Not an auto-default button, so Enter in a coordinate box does not press it.
    CmdColor->setAutoDefault(false);
    grid->addWidget(CmdColor, 3, 2);
    top->addWidget(Frame1);

    Frame2 = new QGroupBox(QStringLiteral("座標(単位：mm)"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* points = new QGridLayout(Frame2);
    for (int i = 1; i <= 2; ++i) {
        TextX[size_t(i)] = new QLineEdit(Frame2);
        TextX[size_t(i)]->setObjectName(QStringLiteral("TextX%1").arg(i));
        TextY[size_t(i)] = new QLineEdit(Frame2);
        TextY[size_t(i)]->setObjectName(QStringLiteral("TextY%1").arg(i));
        points->addWidget(new QLabel(QStringLiteral("X%1").arg(i), Frame2), i - 1, 0);
        points->addWidget(TextX[size_t(i)], i - 1, 1);
        points->addWidget(new QLabel(QStringLiteral("Y%1").arg(i), Frame2), i - 1, 2);
        points->addWidget(TextY[size_t(i)], i - 1, 3);
    }
    top->addWidget(Frame2);

    CmdOK = new QPushButton(QStringLiteral("更新OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);
    top->addWidget(CmdOK);

    connect(CmbLineKind, &QComboBox::activated, this, [this](int) { CmbLineKind_Click(); });
    connect(CmdColor, &QPushButton::clicked, this, [this] { CmdColor_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormT::Form_Load()
{
    FormT_Load(d_, s);
    for (int i = 1; i <= 2; ++i) {
        TextX[size_t(i)]->setText(s.TextX[size_t(i)]);
        TextY[size_t(i)]->setText(s.TextY[size_t(i)]);
    }
    Sync();
    // The height the window opens at, with or without the coordinate boxes.
    const int h = s.Height * logicalDpiY() / 1440;
    adjustSize();
    // Converts twips to pixels at 1440 per inch: at 96 dpi, 4350 twips gives 290 pixels and 2760
    // gives 184. The height never goes below what the layout needs.
    resize(width(), std::max(h, minimumSizeHint().height()));
}

void FormT::Sync()
{
    // No option shows a width the options do not offer.
    widths_->setExclusive(false);
    for (int i = 1; i <= 4; ++i) OptWid[size_t(i)]->setChecked(s.OptWid == i);
    widths_->setExclusive(true);
    // Preview i is i pixels wide; only the 1-pixel one shows the chosen kind, and the others are
    // always drawn solid.
    for (int i = 1; i <= 4; ++i) Line1[size_t(i)]->Set(s.PreviewColor, i, i == 1 ? s.Line1BorderStyle : 1);
    CmbLineKind->setCurrentIndex(s.CmbLineKind);
    // The coordinate boxes show only for the kinds FormT_Load treats as free lines ("L5", "BL").
    Frame2->setVisible(s.Frame2Visible);
}

void FormT::OptWid_Click(int index)
{
    FormT_OptWidClick(s, index);
    Sync();
}

void FormT::CmbLineKind_Click()
{
    FormT_CmbLineKindClick(s, CmbLineKind->currentIndex());
    Sync();
}

void FormT::CmdColor_Click()
{
    // A cancelled colour dialog changes nothing, so there is no redraw.
    if (FormT_CmdColor(s)) Sync();
}

void FormT::CmdOK_Click()
{
    // The boxes are read only here. FormT_CmdOK compares each text with the one loaded, so an
    // untouched box keeps the loaded twips value rather than one parsed back from millimetres.
    for (int i = 1; i <= 2; ++i) {
        s.TextX[size_t(i)] = TextX[size_t(i)]->text();
        s.TextY[size_t(i)] = TextY[size_t(i)]->text();
    }
    FormT_CmdOK(d_, s);
    // Applied runs only after the document has been changed, redrawn and saved for undo.
    if (Applied) Applied();
    close();
}
