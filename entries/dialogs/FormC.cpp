/*
 * Shows the NameEditor E as a Qt window. E holds the four texts, box tops and heights, hint text,
 * button row top, window height and enable states, and Sync copies them all onto the widgets after
 * every action. Typing goes through changed to E.Text1_Change, whose answer says which box gets
 * the focus next. Key presses in the boxes reach E.Text1_KeyDown first through the event filter.
 * The syncing_ flag keeps Sync's own text updates from being fed back into E as edits.
 */
#include "entries/dialogs/FormC.h"

#include "platform/InputCodes_qt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>

namespace {

constexpr double Twips = 15.0;
int px(double twips)
{
    return int(twips / Twips + 0.5);
}

}   // namespace

FormC::FormC(Document& d, QWidget* parent) : ClosingDialog(parent), E(d)
{
    setObjectName(QStringLiteral("FormC"));
    setWindowTitle(QStringLiteral("選手・所属名 編集"));
    // Index 0 is unused, so the captions, Text1 and Label1 all run 1..4.
    const char* captions[] = {"", "No", "選手名", "所属名", "その他"};
    for (int i = 1; i <= 4; ++i) {
        auto* t = new QPlainTextEdit(this);
        t->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Tab moves to the next control instead of typing a tab character.
        t->setTabChangesFocus(true);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->installEventFilter(this);
        connect(t, &QPlainTextEdit::textChanged, this, [this, i] { changed(i); });
        Text1[size_t(i)] = t;
        auto* l = new QLabel(QString::fromUtf8(captions[i]), this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[size_t(i)] = l;
    }
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    CmdCancel = new QToolButton(this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setToolTip(QStringLiteral("元に戻す"));
    CmdCancel->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    CmdBack = new QPushButton(QStringLiteral("←前"), this);
    CmdBack->setObjectName(QStringLiteral("CmdBack"));
    CmdNext = new QPushButton(QStringLiteral("→次 "), this);
    CmdNext->setObjectName(QStringLiteral("CmdNext"));
    CmdNext->setToolTip(QStringLiteral("更新して次へ"));
    CmdNext->installEventFilter(this);
    connect(CmdCancel, &QToolButton::clicked, this, [this] { CmdCancel_Click(); });
    connect(CmdBack, &QPushButton::clicked, this, [this] { CmdBack_Click(); });
    connect(CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(); });
}

void FormC::Form_Load()
{
    E.Form_Load();
    Sync();
}

void FormC::Sync()
{
    syncing_ = true;
    for (int i = 1; i <= 4; ++i) {
        QPlainTextEdit* t = Text1[size_t(i)];
        const int w = i == 1 ? 1935 : 3495;
        t->setGeometry(px(720), px(E.BoxTop[size_t(i)]), px(w), px(E.BoxHeight[size_t(i)]));
        // Text is only replaced when it differs, so the cursor of a box being typed in is not
        // moved; a replaced text leaves the cursor at its end.
        if (t->toPlainText() != E.Text[size_t(i)]) {
            t->setPlainText(E.Text[size_t(i)]);
            t->moveCursor(QTextCursor::End);
        }
        Label1[size_t(i)]->setGeometry(px(i == 1 ? 240 : 120), px(E.LabelTop[size_t(i)]), px(600), px(255));
    }
    Label2->setGeometry(px(720), px(E.Label2Top), px(3495), px(NameEditor::Label2Height));
    Label2->setText(E.Label2);
    CmdCancel->setGeometry(px(360), px(E.ButtonTop), px(1000), px(NameEditor::ButtonHeight));
    CmdBack->setGeometry(px(1965), px(E.ButtonTop), px(1000), px(NameEditor::ButtonHeight));
    CmdNext->setGeometry(px(2970), px(E.ButtonTop), px(1000), px(NameEditor::ButtonHeight));
    CmdCancel->setEnabled(E.CmdCancelEnabled);
    // The window height comes from E, like the box and button positions.
    setFixedSize(px(4455), px(E.WindowHeight));
    setEnabled(E.Enabled);
    syncing_ = false;
}

void FormC::changed(int index)
{
    if (syncing_) return;
    const int next = E.Text1_Change(index, Text1[size_t(index)]->toPlainText());
    Sync();
    // An answer of 1..4 focuses that box and 5 focuses "→次 "; any other value leaves the focus
    // where it is.
    if (next >= 1 && next <= 4) Text1[size_t(next)]->setFocus();
    else if (next == 5) CmdNext->setFocus();
}

void FormC::step(bool next)
{
    if (next) E.CmdNext_Click();
    else E.CmdBack_Click();
    Sync();
    // After either step the focus goes to box 2, the 選手名 box.
    Text1[2]->setFocus();
    if (Stored) Stored();
}

void FormC::CmdNext_Click()
{
    step(true);
}
void FormC::CmdBack_Click()
{
    step(false);
}

void FormC::CmdCancel_Click()
{
    E.CmdCancel_Click();
    Sync();
}

bool FormC::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (watched == CmdNext) {
        // Enter on "→次 " stores the row and shows the next one.
        if (enter && k->modifiers() == Qt::NoModifier) {
            CmdNext_Click();
            return true;
        }
        return QDialog::eventFilter(watched, e);
    }
    for (int i = 1; i <= 4; ++i) {
        if (watched != Text1[size_t(i)]) continue;
        const int shift = Input_Shift(k->modifiers());
        // Return and keypad Enter are both passed as 13; other keys keep their Qt key code.
        E.Text1_KeyDown(i, enter ? 13 : k->key(), shift);
        // For any key but Enter, the box still handles the key itself after E saw it.
        if (!enter) return false;
        // Enter, Ctrl+Enter and Shift+Enter all break the line; a plain
        // Enter then moves on (Text1_Change).
        Text1[size_t(i)]->insertPlainText(QStringLiteral("\n"));
        // The event is consumed so the box adds no second break; the inserted break fires
        // textChanged and so reaches Text1_Change.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

bool FormC::Form_Unload()
{
    // Always lets the window close.
    E.Form_Unload();
    return true;
}
