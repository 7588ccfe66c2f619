/*
 * Builds the Qt widgets of the small setup dialogs and ties them to their logic procedures. Each
 * dialog owns a state record s. Widget signals pass user input to the logic functions, which
 * update s and the document, and Sync copies s back onto the widgets as titles, checks, enabled
 * states, texts and focus. Form_Load fills s from the document and shows it. Most OK handlers
 * close only when the logic reports success; otherwise they show the state again.
 */
#include "setup/SetupWindows.h"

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

// The object name is taken from name, so the button can be looked up by it.
QPushButton* button(QWidget* parent, QLayout* layout, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    layout->addWidget(b);
    return b;
}

// Gives twips per pixel from the widget's logical DPI. The DPI is held at 1 or more so the
// division never meets zero; at 96 DPI this gives 1440 / 96 = 15.
double tppX(const QWidget* w)
{
    return 1440.0 / std::max(1, w->logicalDpiX());
}
double tppY(const QWidget* w)
{
    return 1440.0 / std::max(1, w->logicalDpiY());
}

}   // namespace

// ---- FormA --------------------------------------------------------------------

FormA::FormA(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormA"));
    setWindowTitle(QStringLiteral("枠ﾀｲﾌﾟの設定"));
    auto* top = new QVBoxLayout(this);
    auto* frame1 = new QGroupBox(this);
    auto* row1 = new QHBoxLayout(frame1);
    // The button ids equal the option numbers 1..4, so idClicked hands the logic the same index
    // that Optype uses.
    auto* types = new QButtonGroup(this);
    const QString texts[] = {{}, QStringLiteral("１ﾌﾞﾛｯｸ　   横"), QStringLiteral("１ﾌﾞﾛｯｸ縦(左)"),
        QStringLiteral("2ﾌﾞﾛｯｸ 左右"), QStringLiteral("１ﾌﾞﾛｯｸ縦(右)")};
    for (int i = 1; i <= 4; ++i) {
        Optype[size_t(i)] = new QRadioButton(texts[i], frame1);
        types->addButton(Optype[size_t(i)], i);
        row1->addWidget(Optype[size_t(i)]);
    }
    top->addWidget(frame1);
    Frame2 = new QGroupBox(this);
    auto* row2 = new QHBoxLayout(Frame2);
    auto* bests = new QButtonGroup(this);
    // Each best button is stored at the index of its own number, which is why OptBest has 33 slots
    // with most of them left null.
    for (int n : {32, 16, 8, 4, 2}) {
        OptBest[size_t(n)] = new QRadioButton(QStringLiteral("ﾍﾞｽﾄ") + QString::number(n), Frame2);
        bests->addButton(OptBest[size_t(n)], n);
        row2->addWidget(OptBest[size_t(n)]);
    }
    top->addWidget(Frame2);
    Frame3 = new QGroupBox(QStringLiteral("名前"), this);
    auto* row3 = new QHBoxLayout(Frame3);
    auto* vh = new QButtonGroup(this);
    OptVH[1] = new QRadioButton(QStringLiteral("縦書き"), Frame3);
    OptVH[2] = new QRadioButton(QStringLiteral("横書き"), Frame3);
    for (int i = 1; i <= 2; ++i) {
        vh->addButton(OptVH[size_t(i)], i);
        row3->addWidget(OptVH[size_t(i)]);
    }
    top->addWidget(Frame3);
    CmdOK = button(this, top, "CmdOK", QStringLiteral("OK"));
    // A type or best click can change the checks and enabled states of other options, so the whole
    // state is synced after each one. The name direction only records the choice.
    connect(types, &QButtonGroup::idClicked, this, [this](int i) {
        FormA_Optype_MouseUp(d_, s, i);
        Sync();
    });
    connect(bests, &QButtonGroup::idClicked, this, [this](int n) {
        FormA_OptBest_Click(d_, s, n);
        Sync();
    });
    connect(vh, &QButtonGroup::idClicked, this, [this](int i) { s.OptVH = i; });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

bool FormA::Form_Load()
{
    // When the logic refuses to load, the widgets are left unsynced and the caller gets false.
    if (!FormA_Load(d_, s)) return false;
    Sync();
    return true;
}

void FormA::Sync()
{
    setWindowTitle(s.Caption);
    for (int i = 1; i <= 4; ++i) {
        Optype[size_t(i)]->setChecked(s.Optype == i);
        Optype[size_t(i)]->setEnabled(s.OptypeEnabled[size_t(i)]);
    }
    Frame2->setVisible(s.Final);
    for (int n : {32, 16, 8, 4, 2}) {
        OptBest[size_t(n)]->setChecked(s.OptBest == n);
        OptBest[size_t(n)]->setEnabled(s.OptBestEnabled[size_t(n)]);
    }
    // Any value other than 1 shows horizontal writing, 0 included.
    Frame3->setVisible(s.VHShown);
    OptVH[1]->setChecked(s.OptVH == 1);
    OptVH[2]->setChecked(s.OptVH != 1);
}

void FormA::CmdOK_Click()
{
    // The dialog is accepted whatever FormA_CmdOK returns.
    FormA_CmdOK(d_, s);
    accept();
}

// ---- Form6 --------------------------------------------------------------------

Form6::Form6(Document& d, QWidget* parent) : ClosingDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("枠のサイズ"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    const QString labels[] = {
        {}, QStringLiteral("位置 X"), QStringLiteral("位置 Y"), QStringLiteral("幅"), QStringLiteral("高さ")};
    for (int i = 1; i <= 4; ++i) {
        grid->addWidget(new QLabel(labels[i], this), i, 0);
        Txt余白[size_t(i)] = new QLineEdit(this);
        Txt余白[size_t(i)]->setObjectName(QStringLiteral("Txt余白%1").arg(i));
        grid->addWidget(Txt余白[size_t(i)], i, 1);
        // An edit is applied when it ends, and only if its text differs from the state's text, so
        // leaving a field untouched does nothing.
        connect(Txt余白[size_t(i)], &QLineEdit::editingFinished, this, [this, i] {
            if (Txt余白[size_t(i)]->text() == s.Txt[size_t(i)]) return;
            Form6_TxtChanged(d_, s, i, Txt余白[size_t(i)]->text());
        });
    }
    grid->addWidget(new QLabel(QStringLiteral("単位"), this), 5, 0);
    Cmb単位 = new QComboBox(this);
    Cmb単位->addItems({UnitPixel, UnitMm});
    grid->addWidget(Cmb単位, 5, 1);
    auto* row = new QHBoxLayout;
    top->addLayout(row);
    CmdLeft = button(this, row, "CmdLeft", QStringLiteral("←"));
    CmdLeft->setToolTip(QStringLiteral("枠を左端へ移動"));
    CmdCenter = button(this, row, "CmdCenter", QStringLiteral("↔"));
    CmdCenter->setToolTip(QStringLiteral("枠を中央へ移動"));
    CmdRight = button(this, row, "CmdRight", QStringLiteral("→"));
    CmdRight->setToolTip(QStringLiteral("枠を右端へ移動"));
    auto* row2 = new QHBoxLayout;
    top->addLayout(row2);
    CmdBack = button(this, row2, "CmdBack", QStringLiteral("元に戻す"));
    CmdOK = button(this, row2, "CmdOK", QStringLiteral("更新OK"));
    // activated fires only on a user choice, so the setCurrentText call in Sync does not loop back
    // into UnitClick.
    connect(Cmb単位, &QComboBox::activated, this, [this](int i) {
        Form6_UnitClick(d_, s, Cmb単位->itemText(i));
        Sync();
    });
    connect(CmdLeft, &QPushButton::clicked, this, [this] {
        Form6_Align(d_, s, 0);
        Sync();
    });
    connect(CmdCenter, &QPushButton::clicked, this, [this] {
        Form6_Align(d_, s, 1);
        Sync();
    });
    connect(CmdRight, &QPushButton::clicked, this, [this] {
        Form6_Align(d_, s, 2);
        Sync();
    });
    connect(CmdBack, &QPushButton::clicked, this, [this] {
        Form6_Back(d_, s);
        Sync();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

bool Form6::Form_Unload()
{
    Form6_Unload(d_, s);
    return true;
}

void Form6::Form_Load()
{
    // The logic receives the size of a pixel in twips for each axis, measured on this dialog's
    // screen.
    Form6_Load(d_, s, tppX(this), tppY(this));
    Sync();
}

void Form6::Sync()
{
    for (int i = 1; i <= 4; ++i) Txt余白[size_t(i)]->setText(s.Txt[size_t(i)]);
    Cmb単位->setCurrentText(s.Unit);
    // Only Focus values 1..4 name a field; any other value leaves the focus alone.
    if (s.Focus >= 1 && s.Focus <= 4) Txt余白[size_t(s.Focus)]->setFocus();
}

void Form6::CmdOK_Click()
{
    // A field that was edited but not yet applied through editingFinished is passed on first, so
    // OK works on the text that is shown.
    for (int i = 1; i <= 4; ++i)
        if (Txt余白[size_t(i)]->text() != s.Txt[size_t(i)]) Form6_TxtChanged(d_, s, i, Txt余白[size_t(i)]->text());
    if (Form6_CmdOK(d_, s)) close();
    else Sync();
}

// ---- FormW --------------------------------------------------------------------

FormW::FormW(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormW"));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    const QString labels[] = {QStringLiteral("名前欄"), QStringLiteral("ブロック間の隙間"), QStringLiteral("挿入単語"),
        QStringLiteral("試合順番進行予定結果詳細"), QStringLiteral("得点"), QStringLiteral("(所属)"),
        QStringLiteral("進行予定を試合番号の外へ")};
    for (int i = 0; i < OffsetFields; ++i) {
        grid->addWidget(new QLabel(labels[i], this), i, 0);
        Text1[size_t(i)] = new QLineEdit(this);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        grid->addWidget(Text1[size_t(i)], i, 1);
        grid->addWidget(new QLabel(QStringLiteral("mm"), this), i, 2);
        // Each field writes straight into s.Text, so the state always holds what is shown. The
        // setText calls in Sync pass the same text back through here.
        connect(
            Text1[size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString& t) { s.Text[size_t(i)] = t; });
    }
    auto* row = new QHBoxLayout;
    top->addLayout(row);
    CmdCancel = button(this, row, "CmdCancel", QStringLiteral("元に戻す"));
    CmdOK = button(this, row, "CmdOK", QStringLiteral("OK"));
    // Cancel puts back the texts from Form_Load without touching the document.
    connect(CmdCancel, &QPushButton::clicked, this, [this] {
        FormW_CmdCancel(s);
        Sync();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormW::Form_Load()
{
    FormW_Load(d_, s);
    Sync();
}

void FormW::Sync()
{
    setWindowTitle(s.Caption);
    for (int i = 0; i < OffsetFields; ++i) Text1[size_t(i)]->setText(s.Text[size_t(i)]);
    // The block gap field is the only one that can be disabled.
    Text1[1]->setEnabled(s.GapEnabled);
    if (s.Focus >= 0 && s.Focus < OffsetFields) Text1[size_t(s.Focus)]->setFocus();
}

void FormW::CmdOK_Click()
{
    // On refusal the fields are synced again, moving focus to the field that FormW_CmdOK marked.
    if (FormW_CmdOK(d_, s)) close();
    else Sync();
}

// ---- FormE --------------------------------------------------------------------

FormE::FormE(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormE"));
    setWindowTitle(QStringLiteral("やぐら幅"));
    auto* top = new QHBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("幅"), this));
    Text1 = new QLineEdit(this);
    top->addWidget(Text1);
    top->addWidget(new QLabel(QStringLiteral("mm"), this));
    CmdOK = button(this, top, "CmdOK", QStringLiteral("更　新"));
    自動に戻す = button(this, top, "自動に戻す", QStringLiteral("自動に戻す"));
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) { s.Text = t; });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(自動に戻す, &QPushButton::clicked, this, [this] { 自動に戻す_Click(); });
}

void FormE::Form_Load()
{
    FormE_Load(d_, s);
    Text1->setText(s.Text);
}

void FormE::CmdOK_Click()
{
    if (FormE_CmdOK(d_, s)) close();
    else Text1->setText(s.Text);
}

void FormE::自動に戻す_Click()
{
    FormE_自動に戻す(d_, s);
    // After the width returns to automatic, the field shows the recomputed width.
    Text1->setText(s.Text);
}

// ---- FormY / FormV ---------------------------------------------------------------

FormY::FormY(Document& d, QWidget* parent, bool autoLines) : QDialog(parent), d_(d), auto_(autoLines)
{
    setObjectName(QStringLiteral("FormY"));
    // autoLines picks the title and labels of the automatic-lines variant, and the same flag goes
    // to the logic on load and on OK.
    setWindowTitle(autoLines ? QStringLiteral("罫線自動の設定") : QStringLiteral("ワンクリック罫線の設定"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(
        new QLabel(autoLines ? QStringLiteral("罫線自動を押す際") : QStringLiteral("クリックして罫線を引く時"), this));
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    top->addWidget(Combo1);
    top->addWidget(
        new QLabel(autoLines ? QStringLiteral("初戦の空白位置に何回戦分の罫線を引くか、指定できます。")
                             : QStringLiteral("1回のクリックで何回戦分の罫線を引くかを指定することができます。"),
            this));
    CmdOK = button(this, top, "CmdOK", QStringLiteral("OK"));
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormY::Form_Load()
{
    LineSteps_Load(d_, s, auto_);
    Combo1->clear();
    Combo1->addItems(s.Items);
    // The combo is editable, so the loaded text may be one that is not in the item list.
    Combo1->setEditText(s.Text);
}

void FormY::CmdOK_Click()
{
    // The combo's current text, typed or picked, is read into the state only at OK. On refusal the
    // window stays open with the text as entered.
    s.Text = Combo1->currentText();
    if (LineSteps_OK(d_, s, auto_)) close();
}
