/*
 * Builds the 所属入力 dialog at fixed twip positions and wires its three lines of start, end and
 * affiliation boxes and its two buttons. Each action is handed to the AffiliationEntry functions
 * with the player list's NameGrid. Form_Load is to run after construction: it may renumber the
 * list, and it returns false when the window is to close. The OK path calls the list's CellSave
 * before reading NameGrid, applies the lines, then calls Applied so the list window can show the
 * result.
 */
#include "entries/dialogs/Form3.h"

#include "entries/list/PlayerList.h"
#include "platform/Prompts.h"
#include "platform/TextFit_qt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr double Twips = 15.0;
// Converts twips to pixels at 15 twips per pixel, rounded half up: 3400 twips gives 226.67 + 0.5,
// so 227.
int px(double twips)
{
    return int(twips / Twips + 0.5);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(px(left), px(top), px(width), px(255));
    return l;
}

}   // namespace

Form3::Form3(Document& d, PlayerList& list, QWidget* parent) : QDialog(parent), L(list), d_(d)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("所属入力"));
    setFixedSize(px(4215), px(3400));
    Label4 = label(this, "Label4", QStringLiteral("※連続したNoに同じ所属を入れることができます"), 120, 90, 4000);
    Label5 = label(this, "Label5", QStringLiteral("選手一覧のNoをｸﾘｯｸすれば、Noが入ります"), 120, 390, 4000);
    Label2 = label(this, "Label2", QStringLiteral("開始No  ～  終了No"), 240, 780, 1575);
    Label3 = label(this, "Label3", QStringLiteral("所属入力"), 2040, 780, 1935);
    auto box = [this](const QString& name, int left, int top, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(px(left), px(top), px(width), px(330));
        return e;
    };
    for (int k = 0; k < 3; ++k) {
        // Lines sit 420 twips apart, with tops at 1080, 1500 and 1920.
        const int top = 1080 + 420 * k;
        SrtID[size_t(k)] = box(QStringLiteral("SrtID_%1").arg(k), 240, top, 615);
        Label1[size_t(k)] = label(this, "Label1", QStringLiteral("～"), 915, top + 30, 240);
        EndID[size_t(k)] = box(QStringLiteral("EndID_%1").arg(k), 1200, top, 615);
        zokusei[size_t(k)] = box(QStringLiteral("zokusei_%1").arg(k), 2040, top, 1935);
        // textChanged also fires on setText and clear, so a No click or the reset runs the check
        // too; an empty box gives no warning.
        connect(SrtID[size_t(k)], &QLineEdit::textChanged, this, [this, k] { SrtID_Change(k); });
        connect(EndID[size_t(k)], &QLineEdit::textChanged, this, [this, k] { EndID_Change(k); });
    }
    CmdReset = new QToolButton(this);
    CmdReset->setObjectName(QStringLiteral("CmdReset"));
    CmdReset->setToolTip(QStringLiteral("IDリセット"));
    CmdReset->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    CmdReset->setGeometry(px(240), px(2420), px(500), px(450));
    CmdOK = new QPushButton(QStringLiteral("所属更新"), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setGeometry(px(2040), px(2420), px(1935), px(450));
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdReset, &QToolButton::clicked, this, [this] { CmdReset_Click(); });
    Window_FitTexts(this);
}

bool Form3::Form_Load()
{
    // When every No is already a number there is no prompt and the window stays.
    if (!Affiliation_NeedsNumbers(L.NameGrid)) return true;
    if (UI().MsgBox(QStringLiteral("Noに数字が振られていません\n自動で振り直してもよろしいですか？"), MsgButtons::YesNo)
        != MsgResult::Yes)
        return false;
    L.ID_Renum();
    // The renumbered list is shown through the same Applied callback as 所属更新.
    if (Applied) Applied();
    return true;
}

AffiliationLines Form3::Lines() const
{
    AffiliationLines l;
    for (size_t k = 0; k < 3; ++k) {
        l.SrtID[k] = SrtID[k]->text();
        l.EndID[k] = EndID[k]->text();
        l.zokusei[k] = zokusei[k]->text();
    }
    return l;
}

void Form3::check(QLineEdit* box, bool start)
{
    const QString warning = AffiliationBox_Check(box->text(), start);
    if (warning.isEmpty()) return;
    UI().MsgBox(warning, MsgButtons::OK);
    // The bad text stays in the box; only the focus comes back to it.
    box->setFocus();
}

void Form3::SrtID_Change(int index)
{
    check(SrtID[size_t(index)], true);
}
void Form3::EndID_Change(int index)
{
    check(EndID[size_t(index)], false);
}

void Form3::CmdOK_Click()
{
    L.CellSave();
    setEnabled(false);
    Affiliation_Apply(d_, L.NameGrid, Lines());
    setEnabled(true);
    if (Applied) Applied();
}

void Form3::CmdReset_Click()
{
    // Only the number boxes are cleared; the affiliation texts are kept.
    for (size_t k = 0; k < 3; ++k) {
        SrtID[k]->clear();
        EndID[k]->clear();
    }
}

void Form3::NoCell_Pressed(const QString& no)
{
    const int box = AffiliationBox_FirstEmpty(Lines());
    if (box < 0) return;
    QLineEdit* e = box % 2 == 0 ? SrtID[size_t(box / 2)] : EndID[size_t(box / 2)];
    e->setText(no);
}
