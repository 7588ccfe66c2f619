/*
 * Builds the comment insert window and keeps its choices in the FormFState s, while the text
 * itself stays in the rich text editor that editor_ wraps. Form_Load has FormF_Load fill s and the
 * editor, then fills both spacing lists once. Handlers that change choices Read the widgets into
 * s, call a FormF_ procedure of TextDialog and Sync s back. The menu and font handlers act on the
 * editor and document without touching the widgets.
 */
#include "dialogs/FormF.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QRadioButton* radio(QWidget* parent, QLayout* into, const QString& name, const QString& caption)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    into->addWidget(b);
    return b;
}

QComboBox* spacingBox(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

}   // namespace

FormF::FormF(Document& d, QWidget* parent) : ClosingDialog(parent), d_(d), editor_(nullptr)
{
    setObjectName(QStringLiteral("FormF"));
    setWindowTitle(QStringLiteral("コメント挿入"));
    auto* top = new QVBoxLayout(this);

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("ファイル(&F)"));
    コメントを開く = file->addAction(QStringLiteral("コメントを開く(&O)"), this, [this] { コメントを開く_Click(); });
    コメントを保存 = file->addAction(QStringLiteral("コメントを保存(&S)"), this, [this] { コメントを保存_Click(); });
    top->setMenuBar(menu);

    RTextBox1 = new QTextEdit(this);
    RTextBox1->setObjectName(QStringLiteral("RTextBox1"));
    top->addWidget(RTextBox1, 1);
    // editor_ starts bound to no widget and is rebound here once RTextBox1 exists, before any
    // handler can reach it.
    editor_ = QtRichTextBox(RTextBox1);

    auto* row = new QHBoxLayout;
    top->addLayout(row);
    CmdFont = new QPushButton(QStringLiteral("フォント"), this);
    CmdFont->setObjectName(QStringLiteral("CmdFont"));
    row->addWidget(CmdFont);
    // Each radio set has its own group box. Adding the buttons to its layout reparents them to the
    // box, so each set is exclusive on its own and picking a direction does not clear an alignment
    // or position.
    auto* dirBox = new QGroupBox(this);
    auto* dirRow = new QHBoxLayout(dirBox);
    // Opt縦横 uses indices 1 and 2, the values s.Opt縦横 holds, and index 0 stays null.
    Opt縦横[1] = radio(this, dirRow, QStringLiteral("Opt縦横1"), QStringLiteral("横書"));
    Opt縦横[2] = radio(this, dirRow, QStringLiteral("Opt縦横2"), QStringLiteral("縦書"));
    Opt縦横[1]->setChecked(true);
    row->addWidget(dirBox);

    auto* spacing = new QGridLayout;
    row->addLayout(spacing);
    Label6[0] = new QLabel(QStringLiteral("文字幅の"), this);
    Label6[1] = new QLabel(QStringLiteral("文字高の"), this);
    Cmb文字間 = spacingBox(this, "Cmb文字間");
    Cmb行間 = spacingBox(this, "Cmb行間");
    spacing->addWidget(Label6[0], 0, 1);
    spacing->addWidget(new QLabel(QStringLiteral("文字間："), this), 1, 0);
    spacing->addWidget(Cmb文字間, 1, 1);
    spacing->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    spacing->addWidget(Label6[1], 2, 1);
    spacing->addWidget(new QLabel(QStringLiteral("行間："), this), 3, 0);
    spacing->addWidget(Cmb行間, 3, 1);
    spacing->addWidget(new QLabel(QStringLiteral("%"), this), 3, 2);

    auto* soroeBox = new QGroupBox(this);
    auto* soroeRow = new QHBoxLayout(soroeBox);
    const char* soroe[] = {"左詰", "中央", "内側", "均等", "外側", "右詰"};
    for (int i = 0; i < 6; ++i)
        SoroeOpt[size_t(i)] = radio(this, soroeRow, QStringLiteral("SoroeOpt%1").arg(i), QString::fromUtf8(soroe[i]));
    // These starting checks are overwritten by the first Sync from s.
    SoroeOpt[2]->setChecked(true);
    top->addWidget(soroeBox);

    auto* posBox = new QGroupBox(QStringLiteral("枠上のコメント挿入場所"), this);
    auto* posRow = new QHBoxLayout(posBox);
    const char* where[] = {"指定なし", "左", "中央", "右"};
    for (int i = 0; i < 4; ++i)
        Opt位置[size_t(i)] = radio(this, posRow, QStringLiteral("Opt位置%1").arg(i), QString::fromUtf8(where[i]));
    Opt位置[0]->setChecked(true);
    top->addWidget(posBox);

    auto* xy = new QHBoxLayout;
    top->addLayout(xy);
    TxtX = new QLineEdit(this);
    TxtX->setObjectName(QStringLiteral("TxtX"));
    TxtY = new QLineEdit(this);
    TxtY->setObjectName(QStringLiteral("TxtY"));
    xy->addWidget(new QLabel(QStringLiteral("X座標"), this));
    xy->addWidget(TxtX);
    xy->addWidget(new QLabel(QStringLiteral("mm"), this));
    xy->addWidget(new QLabel(QStringLiteral("Y座標"), this));
    xy->addWidget(TxtY);
    xy->addWidget(new QLabel(QStringLiteral("mm"), this));
    // The starting caption gives way to s.CmdOKCaption at each Sync.
    CmdOK = new QPushButton(CmdOKInsert, this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    xy->addWidget(CmdOK);

    connect(CmdFont, &QPushButton::clicked, this, [this] { CmdFont_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    for (int i = 1; i <= 2; ++i)
        connect(Opt縦横[size_t(i)], &QRadioButton::clicked, this, [this, i] { Opt縦横_Click(i); });
}

void FormF::Form_Load()
{
    FormF_Load(d_, s, editor_);
    // Both boxes take the same list, and only here; Sync afterwards sets just their text.
    Cmb文字間->clear();
    Cmb文字間->addItems(s.SpacingItems);
    Cmb行間->clear();
    Cmb行間->addItems(s.SpacingItems);
    Sync();
}

void FormF::Sync()
{
    setWindowTitle(s.Caption);
    CmdOK->setText(s.CmdOKCaption);
    Cmb文字間->setCurrentText(s.Cmb文字間);
    Cmb行間->setCurrentText(s.Cmb行間);
    for (int i = 0; i < 2; ++i) Label6[size_t(i)]->setText(s.Label6[size_t(i)]);
    // s.Opt縦横 must be 1 or 2 here, since Opt縦横[0] is null.
    Opt縦横[size_t(s.Opt縦横)]->setChecked(true);
    for (int i = 0; i < 6; ++i) {
        SoroeOpt[size_t(i)]->setEnabled(s.SoroeEnabled[size_t(i)]);
        SoroeOpt[size_t(i)]->setChecked(s.SoroeOpt == i);
    }
    for (int i = 0; i < 4; ++i) {
        Opt位置[size_t(i)]->setEnabled(s.Opt位置Enabled[size_t(i)]);
        Opt位置[size_t(i)]->setChecked(s.Opt位置 == i);
    }
    TxtX->setText(s.TxtX);
    TxtY->setText(s.TxtY);
    if (s.Focus == 1) TxtX->setFocus();
    else if (s.Focus == 2) TxtY->setFocus();
}

void FormF::Read()
{
    s.Cmb文字間 = Cmb文字間->currentText();
    s.Cmb行間 = Cmb行間->currentText();
    // Anything but button 2 reads as 1, which keeps s.Opt縦横 a valid index for Sync.
    s.Opt縦横 = Opt縦横[2]->isChecked() ? 2 : 1;
    // When no button of a set is checked, s.SoroeOpt or s.Opt位置 keeps its earlier value.
    for (int i = 0; i < 6; ++i)
        if (SoroeOpt[size_t(i)]->isChecked()) s.SoroeOpt = i;
    for (int i = 0; i < 4; ++i)
        if (Opt位置[size_t(i)]->isChecked()) s.Opt位置 = i;
    s.TxtX = TxtX->text();
    s.TxtY = TxtY->text();
}

void FormF::Rtxt_Preview(Integer& p)
{
    FormF_RtxtPreview(d_, editor_, p);
}

void FormF::Opt縦横_Click(int index)
{
    Read();
    // Read comes first so the procedure sees the other fields as they are, and Sync then shows
    // what it changed in s.
    FormF_Opt縦横Click(s, index);
    Sync();
}

void FormF::CmdFont_Click()
{
    // Works on s and the editor with no Read or Sync around it.
    FormF_CmdFont(s, editor_);
}

void FormF::CmdOK_Click()
{
    Read();
    // On a refusal, Sync shows s again, focusing TxtX or TxtY when s.Focus is 1 or 2, and the
    // window stays open.
    if (!FormF_CmdOK(d_, s, editor_)) {
        Sync();
        return;
    }
    if (Applied) Applied();
    close();
}

void FormF::コメントを開く_Click()
{
    FormF_コメントを開く(d_, editor_);
}

void FormF::コメントを保存_Click()
{
    FormF_コメントを保存(d_, editor_);
}

bool FormF::Form_Unload()
{
    // Without a ToolWins callback, a default-constructed ToolWinSet goes to FormF_Unload.
    // Returning true lets the close go ahead.
    FormF_Unload(d_, ToolWins ? ToolWins() : ToolWinSet{});
    return true;
}
