/*
 * Runs the box-style dialog: shape, border width and line kind, colours, fill, a hide-box switch
 * and a best-rank combo, all edited in the state s through the FormP_ functions. Each handler
 * changes s and then Sync redraws every widget and both previews from s, while syncing_ keeps the
 * combo's text signal from writing back during that copy. Form_Load fills s and sizes the window;
 * OK copies the last widget values into s and closes only when FormP_CmdOK accepts them.
 */
#include "dialogs/FormP.h"

#include "dialogs/LinePreview.h"
#include "platform/PainterSurface_qt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The previews' pictures in twips: room for the box at 220, 150 of 735 × 350.
constexpr double PreviewWidth = 1175, PreviewHeight = 650;

QPixmap preview(const FormPState& s, bool round)
{
    // Both surfaces are drawn on every call and only one is kept, so each Sync renders four
    // surfaces for its two pictures.
    PainterSurface square(15), rounded(15);
    for (PainterSurface* p : {&square, &rounded}) {
        p->SetOuterSize(PreviewWidth, PreviewHeight);
        // Scaling 0 to 1175 by 0 to 650 makes the drawing coordinates twips over the whole
        // picture.
        p->SetScale(0, 0, PreviewWidth, PreviewHeight);
        p->SetBackColor(0xFFFFFF);
    }
    BoxPreview_Draw(s, square, rounded);
    return QPixmap::fromImage(round ? rounded.Image() : square.Image());
}

}   // namespace

FormP::FormP(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("FormP"));
    auto* top = new QVBoxLayout(this);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(Frame2);
    shapes_ = new QButtonGroup(this);
    const QString shapeCaptions[3] = {{}, QStringLiteral("四角"), QStringLiteral("角丸")};
    // Slot 0 is unused; the button-group ids 1 and 2 match the values s.OptBox takes.
    for (int i = 1; i <= 2; ++i) {
        OptBox[size_t(i)] = new QRadioButton(shapeCaptions[i], Frame2);
        OptBox[size_t(i)]->setObjectName(QStringLiteral("OptBox%1").arg(i));
        shapes_->addButton(OptBox[size_t(i)], i);
        grid->addWidget(OptBox[size_t(i)], 0, i - 1);
        PicBox[size_t(i)] = new QLabel(Frame2);
        PicBox[size_t(i)]->setObjectName(QStringLiteral("PicBox%1").arg(i));
        grid->addWidget(PicBox[size_t(i)], 1, i - 1);
        connect(OptBox[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptBox_Click(i); });
    }
    auto* widthBox = new QGroupBox(QStringLiteral("枠線幅"), Frame2);
    auto* widthGrid = new QGridLayout(widthBox);
    widths_ = new QButtonGroup(this);
    // Each id equals its width, and Sync has Line1[i] preview a line i wide.
    for (int i = 1; i <= 3; ++i) {
        枠線幅[size_t(i)] = new QRadioButton(QStringLiteral("%1").arg(i), widthBox);
        枠線幅[size_t(i)]->setObjectName(QStringLiteral("枠線幅%1").arg(i));
        widths_->addButton(枠線幅[size_t(i)], i);
        widthGrid->addWidget(枠線幅[size_t(i)], i - 1, 0);
        Line1[size_t(i)] = new LinePreview(widthBox);
        Line1[size_t(i)]->setObjectName(QStringLiteral("Line1%1").arg(i));
        widthGrid->addWidget(Line1[size_t(i)], i - 1, 1);
        connect(枠線幅[size_t(i)], &QRadioButton::clicked, this, [this, i] { 枠線幅_Click(i); });
    }
    CmbLineKind = new QComboBox(widthBox);
    CmbLineKind->setObjectName(QStringLiteral("CmbLineKind"));
    CmbLineKind->addItem(QStringLiteral("実線"), 0);
    CmbLineKind->addItem(QStringLiteral("点線"), 2);
    widthGrid->addWidget(CmbLineKind, 3, 0, 1, 2);
    grid->addWidget(widthBox, 0, 2, 3, 1);

    枠線色 = new QPushButton(QStringLiteral("線の色"), Frame2);
    枠線色->setObjectName(QStringLiteral("枠線色"));
    Chk塗潰し = new QCheckBox(QStringLiteral("塗り潰し"), Frame2);
    Chk塗潰し->setObjectName(QStringLiteral("Chk塗潰し"));
    箱の塗色 = new QPushButton(QStringLiteral("面の塗り"), Frame2);
    箱の塗色->setObjectName(QStringLiteral("箱の塗色"));
    ChkPrv = new QCheckBox(QStringLiteral("Boxを表示しない"), Frame2);
    ChkPrv->setObjectName(QStringLiteral("ChkPrv"));
    grid->addWidget(枠線色, 2, 0);
    grid->addWidget(Chk塗潰し, 3, 0);
    grid->addWidget(箱の塗色, 3, 1);
    grid->addWidget(ChkPrv, 4, 0, 1, 2);
    top->addWidget(Frame2);

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* bestRow = new QHBoxLayout(Frame3);
    bestRow->addWidget(new QLabel(QStringLiteral("枠内"), Frame3));
    bestRow->addWidget(new QLabel(QStringLiteral("ベスト"), Frame3));
    CmbBest = new QComboBox(Frame3);
    CmbBest->setObjectName(QStringLiteral("CmbBest"));
    CmbBest->setEditable(true);
    CmbBest->setInsertPolicy(QComboBox::NoInsert);
    bestRow->addWidget(CmbBest);
    bestRow->addWidget(new QLabel(QStringLiteral("以上"), Frame3));
    top->addWidget(Frame3);

    Label4 = new QLabel(NameBoxNote, this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    top->addWidget(Label4);

    auto* buttons = new QHBoxLayout;
    CmdCancel = new QPushButton(QStringLiteral("元に戻す"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdDefault = new QPushButton(QStringLiteral("初期に戻す"), this);
    CmdDefault->setObjectName(QStringLiteral("CmdDefault"));
    CmdOK = new QPushButton(QStringLiteral("更新OK"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    for (QPushButton* b : {CmdCancel, CmdDefault, CmdOK}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    // With autoDefault off no button becomes the default that Enter would press.
    for (QPushButton* b : {枠線色, 箱の塗色}) b->setAutoDefault(false);
    top->addLayout(buttons);

    connect(CmbLineKind, &QComboBox::activated, this, [this](int) { CmbLineKind_Click(); });
    connect(Chk塗潰し, &QCheckBox::clicked, this, [this] { Chk塗潰し_Click(); });
    // The check box writes s.ChkPrv directly with no Sync; CmdOK reads the box again before
    // applying.
    connect(ChkPrv, &QCheckBox::clicked, this, [this](bool on) { s.ChkPrv = on; });
    // Guarded by syncing_ so the clear, addItems and setCurrentText calls in Form_Load and Sync
    // cannot overwrite the state's text with what the combo shows mid-update.
    connect(CmbBest, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!syncing_) s.CmbBest = t;
    });
    connect(枠線色, &QPushButton::clicked, this, [this] { 枠線色_Click(); });
    connect(箱の塗色, &QPushButton::clicked, this, [this] { 箱の塗色_Click(); });
    connect(CmdDefault, &QPushButton::clicked, this, [this] { CmdDefault_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
}

void FormP::Form_Load()
{
    FormP_Load(d_, s);
    // Refilling the items can change the current text; the guard keeps that out of s.CmbBest until
    // Sync sets the real value.
    syncing_ = true;
    CmbBest->clear();
    CmbBest->addItems(s.CmbBestItems);
    syncing_ = false;
    Sync();
    // The height the window opens at, by the kind of box.
    adjustSize();
    // s.Height is in twips, 1440 per inch: 4320 at 96 dpi gives 288 px; the height never drops
    // below the layout's minimum.
    resize(width(), std::max(s.Height * logicalDpiY() / 1440, minimumSizeHint().height()));
}

void FormP::Sync()
{
    syncing_ = true;
    setWindowTitle(s.Caption);
    OptBox[size_t(s.OptBox)]->setChecked(true);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
    // each width is set, letting all three end unchecked when s.枠線幅 is none of 1 to 3.
    widths_->setExclusive(false);
    for (int i = 1; i <= 3; ++i) {
        枠線幅[size_t(i)]->setChecked(s.枠線幅 == i);
        // Only the first width preview takes the chosen line style; the other two always use style
        // 1.
        Line1[size_t(i)]->Set(s.WorkStyle.BorderColor, i, i == 1 ? s.Line1BorderStyle : 1);
    }
    widths_->setExclusive(true);
    CmbLineKind->setCurrentIndex(s.CmbLineKind);
    CmbLineKind->setEnabled(s.KindEnabled);
    Chk塗潰し->setChecked(s.Chk塗潰し);
    ChkPrv->setChecked(s.ChkPrv);
    CmbBest->setCurrentText(s.CmbBest);
    Frame3->setVisible(s.Frame3Visible);
    Label4->setVisible(s.Label4Visible);
    PicBox[1]->setPixmap(preview(s, false));
    PicBox[2]->setPixmap(preview(s, true));
    // s.Focus of 1 puts the keyboard focus in the best combo.
    if (s.Focus == 1) CmbBest->setFocus();
    syncing_ = false;
}

void FormP::OptBox_Click(int index)
{
    FormP_OptBoxClick(s, index);
    Sync();
}

void FormP::枠線幅_Click(int index)
{
    FormP_枠線幅Click(s, index);
    Sync();
}

void FormP::CmbLineKind_Click()
{
    FormP_CmbLineKindClick(s, CmbLineKind->currentIndex());
    Sync();
}

void FormP::Chk塗潰し_Click()
{
    FormP_Chk塗潰しClick(s, Chk塗潰し->isChecked());
    Sync();
}

void FormP::枠線色_Click()
{
    // Sync runs only when the colour function reports a change; the same holds for the fill colour
    // below.
    if (FormP_枠線色Click(s)) Sync();
}

void FormP::箱の塗色_Click()
{
    if (FormP_箱の塗色Click(s)) Sync();
}

void FormP::CmdDefault_Click()
{
    FormP_CmdDefault(d_, s);
    Sync();
}

void FormP::CmdCancel_Click()
{
    FormP_CmdCancel(s);
    Sync();
}

void FormP::CmdOK_Click()
{
    // The latest widget values go into s first, so text typed into the combo is applied even
    // without a later Sync.
    s.ChkPrv = ChkPrv->isChecked();
    s.CmbBest = CmbBest->currentText();
    if (!FormP_CmdOK(d_, s)) {
        // On refusal the dialog stays open and Sync shows whatever state FormP_CmdOK left.
        Sync();
        return;
    }
    // Applied runs only after a successful apply, before the dialog closes.
    if (Applied) Applied();
    close();
}
