/*
 * Builds the 対戦票 window and routes its buttons, combo box, list and radio buttons to the FormH_*
 * functions of excel/CardExport.h. The FormHState s holds every value shown: each handler copies
 * the widgets into s with readBack, lets the logic change s and the document, then Sync rebuilds
 * the widgets from s. Sync clears and refills LstNo, which emits itemSelectionChanged, so syncing_
 * is raised around it to keep that signal from calling LstNo_Click again. The window deletes
 * itself on close, and its TemplateRun is quit both on unload and in the destructor.
 */
#include "excel/FormH.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FormH::FormH(Document& d, QWidget* parent) : ClosingDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormH"));
    setWindowTitle(QStringLiteral("対戦票"));
    setAttribute(Qt::WA_DeleteOnClose);
    // named returns QWidget*, so each use casts back to the widget type it just created.
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromUtf8(name));
        return w;
    };
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("元となるxlsファイルの場所"), this));
    auto* pathRow = new QHBoxLayout;
    TxtPath = static_cast<QLineEdit*>(named(new QLineEdit(this), "TxtPath"));
    参照 = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("参照"), this), "参照"));
    pathRow->addWidget(TxtPath, 1);
    pathRow->addWidget(参照);
    top->addLayout(pathRow);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(new QLabel(QStringLiteral("■置換え部分のセル範囲"), this));
    rangeRow->addWidget(new QLabel(QStringLiteral("("), this));
    TxtRange = static_cast<QLineEdit*>(named(new QLineEdit(this), "TxtRange"));
    rangeRow->addWidget(TxtRange);
    rangeRow->addWidget(new QLabel(QStringLiteral(")"), this));
    top->addLayout(rangeRow);
    top->addWidget(new QLabel(QStringLiteral("※置換え文字"), this));
    for (int i = 0; i < 3; ++i) {
        Label5[i] = new QLabel(this);
        Label5[i]->setObjectName(QStringLiteral("Label5_%1").arg(i));
        top->addWidget(Label5[i]);
    }
    Label1 = static_cast<QLabel*>(named(new QLabel(this), "Label1"));
    top->addWidget(Label1);
    top->addWidget(new QLabel(QStringLiteral("現在選択中の枠"), this));
    auto* optRow = new QHBoxLayout;
    // OptAll uses indexes 1 and 2 only; entry 0 stays null, and OptAll_Click receives 1 or 2.
    OptAll[1] = static_cast<QRadioButton*>(named(new QRadioButton(QStringLiteral("全て出力"), this), "OptAll_1"));
    OptAll[2] = static_cast<QRadioButton*>(named(new QRadioButton(QStringLiteral("対戦決定のみ"), this), "OptAll_2"));
    optRow->addWidget(OptAll[1]);
    optRow->addWidget(OptAll[2]);
    top->addLayout(optRow);
    Label7 = static_cast<QLabel*>(named(new QLabel(QStringLiteral("試合番号選択"), this), "Label7"));
    top->addWidget(Label7);
    CmbFight = static_cast<QComboBox*>(named(new QComboBox(this), "CmbFight"));
    top->addWidget(CmbFight);
    LstNo = static_cast<QListWidget*>(named(new QListWidget(this), "LstNo"));
    // Several match numbers may be selected at once; readBack copies each item's selection into
    // s.LstNo.
    LstNo->setSelectionMode(QAbstractItemView::MultiSelection);
    top->addWidget(LstNo);
    CmdSelect = static_cast<QPushButton*>(named(new QPushButton(this), "CmdSelect"));
    top->addWidget(CmdSelect);
    CmdOpen = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("対戦票出力"), this), "CmdOpen"));
    top->addWidget(CmdOpen);
    Label3 = static_cast<QLabel*>(named(new QLabel(this), "Label3"));
    Label3->setStyleSheet(QStringLiteral("color: rgb(0,0,255)"));
    top->addWidget(Label3);
    for (QPushButton* b : {参照, CmdSelect, CmdOpen}) b->setAutoDefault(false);

    // Progress goes into s.Label3 too, so the Sync after the export keeps it, and the label
    // repaints without user input being accepted.
    run.Status = [this](const QString& text) {
        s.Label3 = text;
        Label3->setText(text);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    connect(参照, &QPushButton::clicked, this, [this] { 参照_Click(); });
    connect(CmdSelect, &QPushButton::clicked, this, [this] { CmdSelect_Click(); });
    connect(CmdOpen, &QPushButton::clicked, this, [this] { CmdOpen_Click(); });
    // activated and clicked fire only on user action, not when Sync sets the current text or check
    // state, so these need no syncing_ guard.
    connect(CmbFight, &QComboBox::activated, this, [this] { CmbFight_Click(); });
    connect(LstNo, &QListWidget::itemSelectionChanged, this, [this] {
        if (!syncing_) LstNo_Click();
    });
    for (int i : {1, 2}) connect(OptAll[i], &QRadioButton::clicked, this, [this, i] { OptAll_Click(i); });
}

FormH::~FormH()
{
    Excel_Quit(run);
}

bool FormH::Form_Load()
{
    if (!FormH_Load(d_, s)) return false;
    Sync();
    return true;
}

void FormH::readBack()
{
    s.TxtPath = TxtPath->text();
    s.TxtRange = TxtRange->text();
    s.CmbFight = CmbFight->currentText();
    // Copies only as many selections as both the list and s.LstNo hold; a list with 5 items
    // against 3 entries updates entries 0 to 2.
    for (int i = 0; i < LstNo->count() && i < int(s.LstNo.size()); ++i)
        s.LstNo[size_t(i)].Selected = LstNo->item(i)->isSelected();
}

void FormH::Sync()
{
    syncing_ = true;
    TxtPath->setText(s.TxtPath);
    TxtRange->setText(s.TxtRange);
    // value(i) yields an empty string when s.Label5 has fewer than three texts.
    for (int i = 0; i < 3; ++i) Label5[i]->setText(s.Label5.value(i));
    Label1->setText(s.Label1);
    Label3->setText(s.Label3);
    OptAll[1]->setChecked(s.OptAll == 1);
    OptAll[2]->setChecked(s.OptAll == 2);
    OptAll[2]->setEnabled(s.OptAll2Enabled);
    Label7->setVisible(s.Label7Visible);
    // The combo items are replaced only when their count differs from s.CmbFightItems; the current
    // text is then chosen by setCurrentText.
    if (CmbFight->count() != s.CmbFightItems.size()) {
        CmbFight->clear();
        CmbFight->addItems(s.CmbFightItems);
    }
    CmbFight->setCurrentText(s.CmbFight);
    CmbFight->setEnabled(s.CmbFightEnabled);
    // Every Sync rebuilds the list from s.LstNo, restoring each item's selection.
    LstNo->clear();
    for (const ListEntry& e : s.LstNo) {
        LstNo->addItem(e.Text);
        LstNo->item(LstNo->count() - 1)->setSelected(e.Selected);
    }
    LstNo->setEnabled(s.LstNoEnabled);
    CmdSelect->setText(s.CmdSelectCaption);
    CmdSelect->setEnabled(s.CmdSelectEnabled);
    // FocusBrowse is a one-shot request: it is cleared once the browse button has taken focus.
    if (s.FocusBrowse) {
        参照->setFocus();
        s.FocusBrowse = false;
    }
    syncing_ = false;
}

void FormH::参照_Click()
{
    readBack();
    // Sync runs only when a file was chosen; otherwise the widgets keep what readBack just stored.
    if (Template_Browse(d_.Sv.TaisenPath, s.TxtPath)) Sync();
}

void FormH::CmbFight_Click()
{
    readBack();
    FormH_CmbFight_Click(d_, s);
    Sync();
}

void FormH::CmdSelect_Click()
{
    readBack();
    FormH_CmdSelect_Click(d_, s);
    Sync();
}

void FormH::LstNo_Click()
{
    readBack();
    FormH_LstNo_Click(d_, s);
    Sync();
}

void FormH::OptAll_Click(int index)
{
    readBack();
    FormH_OptAll_Click(d_, s, index);
    Sync();
}

void FormH::CmdOpen_Click()
{
    readBack();
    // Disabled for the export, because the status callback processes events while it runs.
    setEnabled(false);
    FormH_CmdOpen_Click(d_, s, run, QDate::currentDate());
    setEnabled(true);
    Sync();
}

bool FormH::Form_Unload()
{
    Excel_Quit(run);
    return true;
}
