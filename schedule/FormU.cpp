/*
 * Builds the schedule window's widgets and moves data between them and the state s, where the
 * schedule procedures do their work. Each button handler keeps one order: Read copies the widgets
 * into s, a FormU_ procedure changes s (and, for OK, the document), and Sync writes s back onto
 * the widgets. The two lists have their own cut, copy and paste menus, opened through an event
 * filter on their viewports. Each click and each cut or paste stores the list's text in
 * SavedPlaces or SavedTimes. syncing_ stops Sync's own writes from counting as user edits.
 */
#include "schedule/FormU.h"

#include "platform/InputCodes_qt.h"
#include "schedule/ScheduleApply.h"
#include "schedule/ScheduleWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

QLabel* label(QWidget* parent, const QString& caption)
{
    return new QLabel(caption, parent);
}

QLineEdit* box(QWidget* parent, const char* name, int width)
{
    // Each line edit takes its member's name as its object name, plus a maximum width in pixels.
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setMaximumWidth(width);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromUtf8(name));
    // With autoDefault off, none of these buttons becomes the dialog's default on focus, so Enter
    // in a box does not press one.
    b->setAutoDefault(false);
    return b;
}

// A list's selection as plain text (paragraph breaks as line feeds).
QString selectionText(const QPlainTextEdit* e)
{
    QString t = e->textCursor().selectedText();
    // QTextCursor::selectedText returns line breaks as U+2029, which would otherwise reach the
    // clipboard and s.ClipText.
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

void clipboardSet(const QString& text)
{
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(text);
}

}   // namespace

FormU::FormU(Document& d, Form1State& main, QWidget* parent) : ClosingDialog(parent), d_(d), main_(main)
{
    setObjectName(QStringLiteral("FormU"));
    // At this point s holds only its defaults; Sync sets the title again once Form_Load has filled
    // s.
    setWindowTitle(s.Caption);
    auto* top = new QVBoxLayout(this);

    auto* head = new QGridLayout;
    top->addLayout(head);
    Txtymd = box(this, "Txtymd", 120);
    TxtFight1 = box(this, "TxtFight1", 40);
    TxtFight2 = box(this, "TxtFight2", 40);
    head->addWidget(label(this, QStringLiteral("※試合日付")), 0, 0);
    head->addWidget(Txtymd, 0, 1);
    head->addWidget(label(this, QStringLiteral("※回戦")), 0, 2);
    auto* rounds = new QHBoxLayout;
    rounds->addWidget(TxtFight1);
    rounds->addWidget(label(this, QStringLiteral("～")));
    rounds->addWidget(TxtFight2);
    head->addLayout(rounds, 0, 3);

    auto* lists = new QHBoxLayout;
    top->addLayout(lists, 1);

    auto* places = new QGroupBox(QStringLiteral("試合場所"), this);
    places->setObjectName(QStringLiteral("Frame1"));
    auto* pl = new QGridLayout(places);
    TxtPCnt = box(places, "TxtPCnt", 60);
    TxtFuka = box(places, "TxtFuka", 160);
    pl->addWidget(label(places, QStringLiteral("※場所数(コート数)")), 0, 0);
    pl->addWidget(TxtPCnt, 0, 1);
    pl->addWidget(label(places, QStringLiteral("付加文字")), 1, 0);
    pl->addWidget(TxtFuka, 1, 1);
    auto* hint = label(places, QStringLiteral("「第*コート」とすると\n第1コート、第2コート、第3コート・・・"));
    pl->addWidget(hint, 2, 0, 1, 2);
    // Both Label5 labels sit above the lists, and Sync shows or hides them together through
    // s.Label5Visible.
    Label5[0] = label(places, QStringLiteral("下は直接修正できます。"));
    Label5[0]->setObjectName(QStringLiteral("Label5_0"));
    pl->addWidget(Label5[0], 3, 0, 1, 2);
    RTxtPlace = new QPlainTextEdit(places);
    RTxtPlace->setObjectName(QStringLiteral("RTxtPlace"));
    pl->addWidget(RTxtPlace, 4, 0, 1, 2);
    lists->addWidget(places);

    auto* times = new QGroupBox(QStringLiteral("試合開始時間"), this);
    times->setObjectName(QStringLiteral("Frame2"));
    auto* tl = new QGridLayout(times);
    TxtStart = box(times, "TxtStart", 60);
    TxtEnd = box(times, "TxtEnd", 60);
    TxtInterval = box(times, "TxtInterval", 60);
    tl->addWidget(label(times, QStringLiteral("※開　始　　(hh:mm)")), 0, 0);
    tl->addWidget(TxtStart, 0, 1);
    tl->addWidget(label(times, QStringLiteral("　最　終　　(hh:mm)")), 1, 0);
    tl->addWidget(TxtEnd, 1, 1);
    tl->addWidget(label(times, QStringLiteral("省略可")), 1, 2);
    tl->addWidget(label(times, QStringLiteral("※試合間隔")), 2, 0);
    tl->addWidget(TxtInterval, 2, 1);
    tl->addWidget(label(times, QStringLiteral("分")), 2, 2);
    Label5[1] = label(times, QStringLiteral("下は直接修正できます。"));
    Label5[1]->setObjectName(QStringLiteral("Label5_1"));
    tl->addWidget(Label5[1], 3, 0, 1, 3);
    RTxtTime = new QPlainTextEdit(times);
    RTxtTime->setObjectName(QStringLiteral("RTxtTime"));
    tl->addWidget(RTxtTime, 4, 0, 1, 3);
    lists->addWidget(times);

    ChkView1 = new QCheckBox(QStringLiteral("試合場所を表示する"), this);
    ChkView1->setObjectName(QStringLiteral("ChkView1"));
    ChkView2 = new QCheckBox(QStringLiteral("試合時刻を表示する"), this);
    ChkView2->setObjectName(QStringLiteral("ChkView2"));
    ChkView3 = new QCheckBox(QStringLiteral("日付分割用の罫線を表示する"), this);
    ChkView3->setObjectName(QStringLiteral("ChkView3"));
    for (QCheckBox* c : {ChkView1, ChkView2, ChkView3}) top->addWidget(c);

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    CmdTimeSet = button(this, "CmdTimeSet", QStringLiteral("場所・時間追加"));
    CmdDelete = button(this, "CmdDelete", QStringLiteral("試合場所・時間削除"));
    CmdUndo = button(this, "CmdUndo", QStringLiteral("やり直し"));
    CmdOK = button(this, "CmdOK", QStringLiteral("OK"));
    for (QPushButton* b : {CmdTimeSet, CmdDelete, CmdUndo, CmdOK}) buttons->addWidget(b);

    // The lists' own menus.
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the place list and 1 the time list; the menu and action objects of list 1
        // carry the suffix 2.
        const QString suffix = i == 0 ? QString() : QStringLiteral("2");
        auto* m = new QMenu(QStringLiteral("右ボタン"), this);
        m->setObjectName(QStringLiteral("右ボタン") + suffix);
        切取り[size_t(i)] = m->addAction(i == 0 ? QStringLiteral("切取り(&T) ") : QStringLiteral("切取り(&T)"), this,
            [this, i] { 切取り_Click(i); });
        切取り[size_t(i)]->setObjectName(QStringLiteral("切取り") + suffix);
        コピー[size_t(i)] = m->addAction(QStringLiteral("コピー(&C)"), this, [this, i] { コピー_Click(i); });
        コピー[size_t(i)]->setObjectName(QStringLiteral("コピー") + suffix);
        貼付け[size_t(i)] = m->addAction(QStringLiteral("貼付け(&P)"), this, [this, i] { 貼付け_Click(i); });
        貼付け[size_t(i)]->setObjectName(QStringLiteral("貼付け") + suffix);
        右ボタン[size_t(i)] = m;
        QPlainTextEdit* e = list(i);
        // The built-in menu is turned off, and presses are caught on the viewport, where
        // QPlainTextEdit receives its mouse events.
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->viewport()->installEventFilter(this);
        // Any change of a list enables OK.
        connect(e, &QPlainTextEdit::textChanged, this, [this, i] {
            // Writes made by Sync are ignored. A user edit copies the list into s and enables OK
            // at once, without waiting for Read.
            if (syncing_) return;
            (i == 0 ? s.RTxtPlace : s.RTxtTime) = list(i)->toPlainText();
            s.CmdOKEnabled = true;
            CmdOK->setEnabled(true);
        });
    }

    connect(CmdTimeSet, &QPushButton::clicked, this, [this] { CmdTimeSet_Click(); });
    connect(CmdDelete, &QPushButton::clicked, this, [this] { CmdDelete_Click(); });
    connect(CmdUndo, &QPushButton::clicked, this, [this] { CmdUndo_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    resize(620, 520);
}

bool FormU::Form_Load()
{
    // When FormU_Load refuses, false is passed on and Sync is not called, so the widgets keep
    // their empty defaults.
    if (!FormU_Load(d_, s)) return false;
    Sync();
    return true;
}

QString FormU::frameType() const
{
    // Empty when CurWaku is not a valid frame; FormU_CmdTimeSet receives this type.
    return List_Has(d_.Waku, d_.Counts.WakuCount, d_.CurWaku) ? d_.Waku[size_t(d_.CurWaku)].Type : QString();
}

void FormU::Sync()
{
    // syncing_ stays set for the whole call, so the lists' textChanged handler ignores these
    // writes.
    syncing_ = true;
    setWindowTitle(s.Caption);
    const std::pair<QLineEdit*, const QString*> boxes[] = {{Txtymd, &s.Txtymd}, {TxtFight1, &s.TxtFight1},
        {TxtFight2, &s.TxtFight2}, {TxtPCnt, &s.TxtPCnt}, {TxtFuka, &s.TxtFuka}, {TxtStart, &s.TxtStart},
        {TxtEnd, &s.TxtEnd}, {TxtInterval, &s.TxtInterval}};
    // Only differing texts are written. An unchanged box keeps its caret and selection, and an
    // unchanged list keeps its undo history, which setPlainText would clear.
    for (const auto& [e, text] : boxes)
        if (e->text() != *text) e->setText(*text);
    if (RTxtPlace->toPlainText() != s.RTxtPlace) RTxtPlace->setPlainText(s.RTxtPlace);
    if (RTxtTime->toPlainText() != s.RTxtTime) RTxtTime->setPlainText(s.RTxtTime);
    ChkView1->setChecked(s.ChkView1);
    ChkView2->setChecked(s.ChkView2);
    ChkView3->setChecked(s.ChkView3);
    CmdOK->setEnabled(s.CmdOKEnabled);
    for (QLabel* l : Label5) l->setVisible(s.Label5Visible);
    QLineEdit* focus = nullptr;
    // The box named by s.Focus takes the focus with all its text selected; None leaves the focus
    // where it is.
    switch (s.Focus) {
    case FormUBox::Txtymd: focus = Txtymd; break;
    case FormUBox::TxtFight1: focus = TxtFight1; break;
    case FormUBox::TxtFight2: focus = TxtFight2; break;
    case FormUBox::TxtPCnt: focus = TxtPCnt; break;
    case FormUBox::TxtFuka: focus = TxtFuka; break;
    case FormUBox::TxtStart: focus = TxtStart; break;
    case FormUBox::TxtEnd: focus = TxtEnd; break;
    case FormUBox::TxtInterval: focus = TxtInterval; break;
    case FormUBox::None: break;
    }
    if (focus) {
        focus->setFocus();
        focus->selectAll();
    }
    syncing_ = false;
}

void FormU::Read()
{
    s.Txtymd = Txtymd->text();
    s.TxtFight1 = TxtFight1->text();
    s.TxtFight2 = TxtFight2->text();
    s.TxtPCnt = TxtPCnt->text();
    s.TxtFuka = TxtFuka->text();
    s.TxtStart = TxtStart->text();
    s.TxtEnd = TxtEnd->text();
    s.TxtInterval = TxtInterval->text();
    s.RTxtPlace = RTxtPlace->toPlainText();
    s.RTxtTime = RTxtTime->toPlainText();
    s.ChkView1 = ChkView1->isChecked();
    s.ChkView2 = ChkView2->isChecked();
    s.ChkView3 = ChkView3->isChecked();
}

void FormU::CmdTimeSet_Click()
{
    // Read comes first so the procedure sees the latest typing, and Sync shows whatever it
    // changed.
    Read();
    FormU_CmdTimeSet(s, frameType());
    Sync();
}

void FormU::CmdUndo_Click()
{
    Read();
    FormU_CmdUndo(s);
    // The focus request is cleared after the procedure, so Sync does not move the caret.
    s.Focus = FormUBox::None;
    Sync();
}

void FormU::CmdDelete_Click()
{
    Read();
    FormU_CmdDelete(s);
    s.Focus = FormUBox::None;
    Sync();
}

void FormU::CmdOK_Click()
{
    Read();
    // Sync runs whether or not OK applied, so the widgets always show the state the procedure
    // left. Applied is called only after a change, and only when it is set.
    const bool applied = FormU_CmdOK(d_, main_, s);
    Sync();
    if (applied && Applied) Applied();
}

void FormU::ListMenu_Prepare(int i)
{
    // Cut and Copy need a selection in this list; Paste needs text on the clipboard at the moment
    // the menu opens.
    const bool selected = list(i)->textCursor().hasSelection();
    切取り[size_t(i)]->setEnabled(selected);
    コピー[size_t(i)]->setEnabled(selected);
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    貼付け[size_t(i)]->setEnabled(m && m->hasText());
}

void FormU::List_MouseDown(int i, int button, const QPoint& global)
{
    if (button == 2) {
        ListMenu_Prepare(i);
        // popup returns at once, and the chosen action runs later through its lambda with the same
        // list index.
        右ボタン[size_t(i)]->popup(global);
        return;
    }
    // A typed change can be taken back to the list as it was at this click.
    saved(i) = list(i)->toPlainText();
}

void FormU::コピー_Click(int i)
{
    // The copied text is kept in s.ClipText as well as put on the system clipboard.
    s.ClipText = selectionText(list(i));
    clipboardSet(s.ClipText);
}

void FormU::切取り_Click(int i)
{
    // The list is saved before the cut, just as a left click saves it.
    saved(i) = list(i)->toPlainText();
    s.ClipText = selectionText(list(i));
    clipboardSet(s.ClipText);
    // Only the selection goes, not every other occurrence of its text.
    QTextCursor c = list(i)->textCursor();
    c.removeSelectedText();
    list(i)->setTextCursor(c);
}

void FormU::貼付け_Click(int i)
{
    // Saved before pasting, as with a cut, even when the clipboard is empty and nothing is
    // inserted.
    saved(i) = list(i)->toPlainText();
    // The clipboard's text at the caret, in place of a selection.
    QTextCursor c = list(i)->textCursor();
    // insertText replaces the selection when there is one, otherwise inserts at the caret.
    c.insertText(QGuiApplication::clipboard()->text());
    list(i)->setTextCursor(c);
}

bool FormU::eventFilter(QObject* watched, QEvent* e)
{
    // Only presses on the two list viewports are handled here; every other event goes on to
    // QDialog.
    if (e->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i) {
            if (watched != list(i)->viewport()) continue;
            auto* me = static_cast<QMouseEvent*>(e);
            // Input_Button gives the button number that List_MouseDown reads, where 2 means the
            // right button. Other buttons are passed on after the save, so a click still places
            // the caret.
            const int b = Input_Button(me->button());
            List_MouseDown(i, b, me->globalPosition().toPoint());
            // The right button keeps the selection the menu works on.
            return b == 2;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool FormU::Form_Unload()
{
    // Closing always goes ahead: FormU_Unload runs on the document and true is returned every
    // time.
    FormU_Unload(d_);
    if (QWidget* owner = parentWidget()) owner->activateWindow();
    return true;
}
