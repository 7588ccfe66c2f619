/*
 * Builds the font and spacing window from two panels and binds each control to a handler: Frame0
 * holds the name-column check boxes, and Frame1 holds the category's font, spacing and item gap.
 * Most handlers keep one order: Read copies the widgets into the FormDState s, a FormD_ procedure
 * of FontSpacing changes s or the document, and Sync copies s back onto the widgets. The syncing_
 * flag keeps Sync's own writes to the spacing box from counting as user edits.
 */
#include "dialogs/FormD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The FormDState sizes are in twips, and dividing by 15 gives pixels, so a WindowHeight of 4500
// becomes a height of 300 pixels.
constexpr double TwipsPerPixel = 15;

QLabel* label(QWidget* parent, const char* name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}   // namespace

FormD::FormD(Document& d, QWidget* parent) : ClosingDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormD"));
    auto* top = new QVBoxLayout(this);

    Frame0 = new QGroupBox(this);
    Frame0->setObjectName(QStringLiteral("Frame0"));
    auto* names = new QGridLayout(Frame0);
    Label1 = label(Frame0, "Label1", QStringLiteral("変更したい項目にﾁｪｯｸを入れて下さい"));
    names->addWidget(Label1, 0, 0, 1, 4);
    // The boxes fill Check2[1..4] to match the 1-based Check2 of FormDState and Check2Captions,
    // and Check2[0] stays null.
    for (int j = 1; j <= 4; ++j) {
        auto* c = new QCheckBox(Check2Captions[size_t(j)], Frame0);
        c->setObjectName(QStringLiteral("Check2_%1").arg(j));
        names->addWidget(c, 1, j - 1);
        connect(c, &QCheckBox::clicked, this, [this, j] { Check2_Click(j); });
        Check2[size_t(j)] = c;
    }
    CmdAll = button(Frame0, QStringLiteral("CmdAll"), QStringLiteral("全選択"));
    CmdReset = button(Frame0, QStringLiteral("CmdReset"), QStringLiteral("全ﾘｾｯﾄ"));
    names->addWidget(CmdAll, 2, 0, 1, 2);
    names->addWidget(CmdReset, 2, 2, 1, 2);
    CmdFont[1] = button(Frame0, QStringLiteral("CmdFont_1"), QStringLiteral("ﾌｫﾝﾄ変更"));
    Label6[1] = label(Frame0, "Label6_1", QString());
    names->addWidget(CmdFont[1], 3, 0, 1, 2);
    names->addWidget(Label6[1], 3, 2, 1, 2);
    top->addWidget(Frame0);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* cat = new QGridLayout(Frame1);
    CmdFont[0] = button(Frame1, QStringLiteral("CmdFont_0"), QStringLiteral("ﾌｫﾝﾄ変更"));
    Label6[0] = label(Frame1, "Label6_0", QString());
    cat->addWidget(CmdFont[0], 0, 0);
    cat->addWidget(Label6[0], 0, 1, 1, 2);
    Label2 = label(Frame1, "Label2", QStringLiteral("文字間隔：文字幅の"));
    Cmb文字間 = new QComboBox(Frame1);
    Cmb文字間->setObjectName(QStringLiteral("Cmb文字間"));
    Cmb文字間->setEditable(true);
    Cmb文字間->setInsertPolicy(QComboBox::NoInsert);
    Label4 = label(Frame1, "Label4", QStringLiteral("%"));
    cat->addWidget(Label2, 1, 0);
    cat->addWidget(Cmb文字間, 1, 1);
    cat->addWidget(Label4, 1, 2);
    Label3 = label(Frame1, "Label3", QStringLiteral("項目間の隙間："));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label5 = label(Frame1, "Label5", QStringLiteral("mm"));
    cat->addWidget(Label3, 2, 0);
    cat->addWidget(Text1, 2, 1);
    cat->addWidget(Label5, 2, 2);
    top->addWidget(Frame1);

    CmdOK = button(this, QStringLiteral("CmdOK"), QStringLiteral("O　K"));
    top->addWidget(CmdOK);

    // Index 0 is the category panel's button and 1 the name-column panel's, the index
    // FormD_CmdFont takes.
    for (int i = 0; i < 2; ++i)
        connect(CmdFont[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdFont_Click(i); });
    connect(CmdAll, &QPushButton::clicked, this, [this] { CmdAll_Click(); });
    connect(CmdReset, &QPushButton::clicked, this, [this] { CmdReset_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    // A spacing picked from the list or typed, and an item gap typed, count
    // as a change to apply.
    connect(Cmb文字間, &QComboBox::currentTextChanged, this, [this] {
        // addItems and setEditText in Sync also emit currentTextChanged, and the syncing_ guard
        // keeps them from noting a change.
        if (!syncing_) Cmb文字間_Click();
    });
    // textEdited fires only for typing, not for setText in Sync, so this connection needs no
    // guard.
    connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Click(); });
}

void FormD::Form_Load()
{
    FormD_Load(d_, s);
    Sync();
    // The height comes from s.WindowHeight in twips, set for the panels shown; the width stays as
    // it is but is at least 320 pixels.
    resize(std::max(width(), 320), int(s.WindowHeight / TwipsPerPixel));
}

void FormD::Sync()
{
    syncing_ = true;
    setWindowTitle(s.Caption);
    Frame0->setVisible(s.NameMode);
    CmdFont[0]->setVisible(s.CmdFont0Visible);
    Label6[0]->setVisible(s.CmdFont0Visible);
    if (Cmb文字間->count() != s.SpacingItems.size()) {
        Cmb文字間->clear();
        Cmb文字間->addItems(s.SpacingItems);
    }
    Cmb文字間->setEditText(s.Cmb文字間);
    Cmb文字間->setEnabled(s.Cmb文字間Enabled);
    Label2->setEnabled(s.Cmb文字間Enabled);
    Text1->setText(s.Text1);
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label5)})
        w->setEnabled(s.Text1Enabled);
    for (int j = 1; j <= 4; ++j) Check2[size_t(j)]->setChecked(s.Check2[size_t(j)]);
    for (int i = 0; i < 2; ++i) Label6[size_t(i)]->setText(s.Label6[size_t(i)]);
    // A refused OK sets Focus to 1 or 2 to point at the spacing box or the item gap box.
    if (s.Focus == 1) Cmb文字間->setFocus();
    else if (s.Focus == 2) Text1->setFocus();
    syncing_ = false;
}

void FormD::Read()
{
    s.Cmb文字間 = Cmb文字間->currentText();
    s.Text1 = Text1->text();
    // The check boxes are read as well because a click has already toggled its box before
    // Check2_Click runs, and FormD_Check2Click works from the ticked set in s.
    for (int j = 1; j <= 4; ++j) s.Check2[size_t(j)] = Check2[size_t(j)]->isChecked();
}

void FormD::CmdFont_Click(int index)
{
    Read();
    if (FormD_CmdFont(s, index)) Sync();
}

void FormD::CmdAll_Click()
{
    Read();
    FormD_CmdAll(s);
    Sync();
}

void FormD::CmdReset_Click()
{
    Read();
    FormD_CmdReset(s);
    Sync();
}

void FormD::Check2_Click(int)
{
    Read();
    FormD_Check2Click(d_, s);
    Sync();
}

void FormD::Cmb文字間_Click()
{
    // Only this field is copied; the rest of s is refreshed by the Read of the next button
    // handler.
    s.Cmb文字間 = Cmb文字間->currentText();
    FormD_Cmb文字間Click(s);
}

void FormD::Text1_Click()
{
    s.Text1 = Text1->text();
    FormD_Text1Click(s);
}

void FormD::CmdOK_Click()
{
    Read();
    if (!FormD_CmdOK(d_, s)) {
        Sync();
        return;
    }
    if (Applied) Applied();
    close();
}

bool FormD::Form_Unload()
{
    Read();
    // The pending flag is taken before FormD_Unload runs, so Applied follows the state the user
    // left, whatever the answer to the question. Returning true lets the close go ahead.
    const bool pending = s.FontChanged;
    FormD_Unload(d_, s);
    if (pending && Applied) Applied();
    return true;
}
