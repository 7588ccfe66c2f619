/*
 * Builds the basic-settings dialog and connects each control to the matching BasicSettings
 * procedure, which updates the record s; Sync then copies s back onto every widget. Data always
 * flows widget → handler → s → Sync → widgets, and the syncing_ flag keeps Sync's own writes from
 * reaching the text handlers again. Form_Load runs Form2_Load and syncs only when the window is to
 * be shown. The OK and 行数確認 buttons go through CmdOK_Click and CmdGyosu_Click, and unloading
 * re-enables the main window.
 */
#include "setup/Form2.h"

#include "setup/FormJ.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Each button's object name is the name plus its index, for example "OptNew1", so Sync can find it
// by name when giving focus. The button id is the index too, so idClicked hands the handlers the
// option number directly, such as 1..4 for Optype or 0..1 for OptNew.
QRadioButton* option(
    QWidget* parent, QLayout* layout, QButtonGroup* group, const char* name, int index, const QString& text)
{
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QString::fromUtf8(name) + QString::number(index));
    group->addButton(b, index);
    layout->addWidget(b);
    return b;
}

}   // namespace

Form2::Form2(Document& d, QWidget* parent) : ClosingDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("Form2"));
    auto* top = new QVBoxLayout(this);

    auto* grid = new QGridLayout;
    top->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("ｴﾝﾄﾘｰ数"), this), 0, 0);
    TxtEntry = new QLineEdit(this);
    TxtEntry->setObjectName(QStringLiteral("TxtEntry"));
    grid->addWidget(TxtEntry, 0, 1);
    Label2 = new QLabel(this);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("回戦数"), this), 1, 0);
    TxtFight = new QLineEdit(this);
    TxtFight->setObjectName(QStringLiteral("TxtFight"));
    grid->addWidget(TxtFight, 1, 1);
    LblFightMax = new QLabel(this);
    grid->addWidget(LblFightMax, 1, 2);
    CmbPair = new QComboBox(this);
    CmbPair->setObjectName(QStringLiteral("CmbPair"));
    // The items are the only pair counts Sync can select; a count outside this list leaves the
    // combo with no selection.
    for (const char* v : {"1", "2", "4", "8"}) CmbPair->addItem(QString::fromLatin1(v));
    grid->addWidget(CmbPair, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("/1枠"), this), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("ページ数"), this), 3, 0);
    CmbPage = new QComboBox(this);
    CmbPage->setObjectName(QStringLiteral("CmbPage"));
    for (const char* v : {"1", "2", "4", "8", "16", "32", "64", "128"}) CmbPage->addItem(QString::fromLatin1(v));
    grid->addWidget(CmbPage, 3, 1);

    auto* shapes = new QGroupBox(this);
    auto* shapeRow = new QHBoxLayout(shapes);
    auto* shapeGroup = new QButtonGroup(this);
    // Slot 0 is empty so that shapeText[i] and Optype[i] both run 1..4; Optype[0] stays null and
    // is never touched.
    const QString shapeText[] = {{}, QStringLiteral("下やぐら"), QStringLiteral("左やぐら"), QStringLiteral("両やぐら"),
        QStringLiteral("右やぐら")};
    for (int i = 1; i <= 4; ++i) Optype[size_t(i)] = option(this, shapeRow, shapeGroup, "Optype", i, shapeText[i]);
    top->addWidget(shapes);

    auto* prio = new QGroupBox(this);
    auto* prioRow = new QHBoxLayout(prio);
    auto* prioGroup = new QButtonGroup(this);
    Opt重視[0] = option(this, prioRow, prioGroup, "Opt重視", 0, QStringLiteral("シード重視"));
    Opt重視[1] = option(this, prioRow, prioGroup, "Opt重視", 1, QStringLiteral("試合順番重視"));
    top->addWidget(prio);

    auto* mode = new QGroupBox(this);
    auto* modeRow = new QHBoxLayout(mode);
    auto* autoGroup = new QButtonGroup(this);
    OptAuto[1] = option(this, modeRow, autoGroup, "OptAuto", 1, QStringLiteral("罫線まで自動作成"));
    OptAuto[2] = option(this, modeRow, autoGroup, "OptAuto", 2, QStringLiteral("名前欄のみ作成"));
    top->addWidget(mode);

    auto* setup = new QGroupBox(this);
    auto* setupRow = new QHBoxLayout(setup);
    auto* newGroup = new QButtonGroup(this);
    OptNew[0] = option(this, setupRow, newGroup, "OptNew", 0, QStringLiteral("新規"));
    OptNew[1] = option(this, setupRow, newGroup, "OptNew", 1, QStringLiteral("再描画"));
    top->addWidget(setup);

    auto* buttons = new QHBoxLayout;
    CmdGyosu = new QPushButton(QStringLiteral("行数確認"), this);
    CmdGyosu->setObjectName(QStringLiteral("CmdGyosu"));
    CmdOK = new QPushButton(QStringLiteral("OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    buttons->addWidget(CmdGyosu);
    buttons->addWidget(CmdOK);
    top->addLayout(buttons);

    // Every edit of the entry field counts, typed or pasted, so that OK
    // works on the values shown.
    connect(TxtEntry, &QLineEdit::textChanged, this, [this](const QString& t) {
        // Sync calls setText, which emits textChanged; without this guard, every sync would run
        // the entry handler again on the value it just wrote.
        if (syncing_) return;
        Form2_TxtEntry_Changed(d_, s, t);
        Sync();
    });
    connect(TxtFight, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!syncing_) s.TxtFight = t;
    });
    // activated fires only on a user choice, not on Sync's setCurrentIndex, so syncing cannot
    // re-enter this handler. The item text, not the index, is passed: choosing "4" passes 4, not
    // 2.
    connect(CmbPair, &QComboBox::activated, this, [this](int i) {
        Form2_CmbPair_Click(d_, s, CmbPair->itemText(i).toInt());
        Sync();
    });
    connect(CmbPage, &QComboBox::activated, this, [this](int i) {
        Form2_CmbPage_Click(d_, s, CmbPage->itemText(i).toInt());
        Sync();
    });
    // idClicked comes only from clicks, so Sync's setChecked calls do not re-enter these handlers.
    connect(shapeGroup, &QButtonGroup::idClicked, this, [this](int i) {
        Form2_Optype_MouseUp(d_, s, i);
        Sync();
    });
    connect(prioGroup, &QButtonGroup::idClicked, this, [this](int i) {
        Form2_Opt重視_Click(d_, s, i);
        Sync();
    });
    connect(autoGroup, &QButtonGroup::idClicked, this, [this](int i) {
        Form2_OptAuto_Click(d_, s, i);
        Sync();
    });
    connect(newGroup, &QButtonGroup::idClicked, this, [this](int i) {
        Form2_OptNew_Click(d_, s, i);
        Sync();
    });
    connect(CmdGyosu, &QPushButton::clicked, this, [this] { CmdGyosu_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

// Runs whether the window closed through OK or not: the main window is enabled again and its
// buttons follow the current frame.
bool Form2::Form_Unload()
{
    ShellHooks::Call(d_.Hooks.Form_SetEnabled, true);
    ShellHooks::Call(d_.Hooks.Form_Change_by_Waku);
    return true;
}

Form2::~Form2() = default;

Form2LoadResult Form2::Form_Load()
{
    const Form2LoadResult r = Form2_Load(d_, s);
    // For Refused or ShowFormA the widgets keep their constructed state, and the caller acts on
    // the result.
    if (r == Form2LoadResult::Loaded) Sync();
    return r;
}

void Form2::Sync()
{
    syncing_ = true;
    setWindowTitle(s.Caption);
    Label2->setText(s.Label2);
    // Text is written only when it differs, so a sync during typing leaves the line edit's cursor
    // where the user has it.
    if (TxtEntry->text() != s.TxtEntry) TxtEntry->setText(s.TxtEntry);
    if (TxtFight->text() != s.TxtFight) TxtFight->setText(s.TxtFight);
    TxtFight->setEnabled(s.TxtFightEnabled);
    LblFightMax->setText(s.LblFightMax);
    CmbPair->setEnabled(s.CmbPairEnabled);
    // A value of 0 becomes an empty text, which findText does not find, giving index -1 and no
    // selection. For example, CmbPair 4 finds "4" at index 2.
    CmbPair->setCurrentIndex(CmbPair->findText(s.CmbPair ? QString::number(s.CmbPair) : QString()));
    CmbPage->setCurrentIndex(CmbPage->findText(s.CmbPage ? QString::number(s.CmbPage) : QString()));
    for (int i = 1; i <= 4; ++i) Optype[size_t(i)]->setChecked(s.Optype == i);
    for (int i = 0; i <= 1; ++i) {
        Opt重視[size_t(i)]->setChecked(s.Opt重視 == i);
        Opt重視[size_t(i)]->setEnabled(s.Opt重視Enabled);
        OptNew[size_t(i)]->setChecked(s.OptNew == i);
        OptNew[size_t(i)]->setEnabled(s.OptNewEnabled[i]);
    }
    for (int i = 1; i <= 2; ++i) OptAuto[size_t(i)]->setChecked(s.OptAuto == i);
    CmdGyosu->setEnabled(s.CmdGyosuEnabled);
    // The focus goes to the child whose object name equals s.Focus, as set in the constructor (for
    // example "TxtEntry" or "Optype2").
    if (QWidget* w = findChild<QWidget*>(s.Focus)) w->setFocus();
    syncing_ = false;
}

void Form2::CmdGyosu_Click()
{
    // The rows window shows its across and side columns only for shape 3 (両やぐら). exec blocks until
    // it closes, and only then can Form2_AfterGyosu compare the block table with the copy taken at
    // load.
    FormJ j(d_, s.Optype == 3, this);
    j.Form_Load();
    j.exec();
    Form2_AfterGyosu(d_, s);
    Sync();
}

void Form2::CmdOK_Click()
{
    const bool done = Form2_CmdOK(d_, s);
    // Sync runs even when OK fails, so the fields and focus set by the failing check are shown;
    // accept closes the window only on success.
    Sync();
    if (done) accept();
}
