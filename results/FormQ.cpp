/*
 * Shows the score marks list and keeps its state q in step with the widgets. Each command reads
 * any widget it needs into q, runs the FormQ_ procedure on q, then calls Sync to copy q back. A
 * double-click also copies the owner's editor text into the owner's state first and redraws the
 * owner when a mark went in. syncing_ stops the list's own row signal from writing into q.Selected
 * while Sync refills it, and closing hands q to FormQ_Unload.
 */
#include "results/FormQ.h"

#include "results/Form8.h"
#include "platform/TextFit_qt.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr double Twips = 15.0;
int px(double twips)
{
    // Rounds half up, e.g. 1740 twips gives 116 pixels and 400 gives 27.
    return int(twips / Twips + 0.5);
}
}   // namespace

FormQ::FormQ(Document& d, Form8* owner) : ClosingDialog(owner), d_(d), owner_(owner)
{
    setObjectName(QStringLiteral("FormQ"));
    setWindowTitle(QStringLiteral("ﾏｰｸ一覧"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* bar = new QMenuBar(this);
    マーク登録 = bar->addAction(QStringLiteral("登録画面"));
    connect(マーク登録, &QAction::triggered, this, [this] { マーク登録_Click(); });
    auto* top = new QVBoxLayout(this);
    top->setMenuBar(bar);
    top->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setMinimumSize(px(1740), px(1000));
    top->addWidget(body, 1);

    Label1 = new QLabel(QStringLiteral("ﾏｰｸ登録"), body);
    Label1->setGeometry(px(120), px(120), px(840), px(375));
    Text1 = new QLineEdit(body);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(120), px(360), px(1500), px(375));
    CmdAdd = new QPushButton(QStringLiteral("登　録"), body);
    CmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    CmdAdd->setAutoDefault(false);
    CmdAdd->setGeometry(px(120), px(800), px(1500), px(375));
    List1 = new QListWidget(body);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setToolTip(QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸすれば、「点」欄に挿入"));
    List1->setGeometry(px(120), px(1200), px(1500), px(FormQListHeight));
    Frame1 = new QGroupBox(body);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* help = new QVBoxLayout(Frame1);
    for (const char* text : {"■ﾏｰｸをﾀﾞﾌﾞﾙｸﾘｯｸ", "すると「得点」上の", "　　     　にﾏｰｸが入ります", "■「ｷ」は「棄権」"})
        help->addWidget(new QLabel(QString::fromUtf8(text), Frame1));
    // Frame1 starts at the top; Sync moves it below the list.
    Frame1->setGeometry(px(120), 0, px(1500), px(FormQFrameHeight));

    右ボタン = new QMenu(this);
    削除 = 右ボタン->addAction(QStringLiteral("削除(&D)"));
    connect(削除, &QAction::triggered, this, [this] { 削除_Click(); });
    connect(CmdAdd, &QPushButton::clicked, this, [this] { CmdAdd_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int r) {
        // Clearing or refilling the list during Sync emits row changes, such as -1, that must not
        // reach q.
        if (!syncing_) q.Selected = r;
    });
    List1->viewport()->installEventFilter(this);
}

void FormQ::Form_Load()
{
    FormQ_Load(d_, q);
    Sync();
    Window_FitTexts(this);
    if (owner_) {
        const QRect o = owner_->frameGeometry();
        // Lines up the right edges of the two windows and sits 27 pixels (400 twips) below the
        // owner's top.
        move(o.x() + o.width() - frameGeometry().width(), o.y() + px(400));
    }
}

void FormQ::Sync()
{
    syncing_ = true;
    Label1->setVisible(q.Registering);
    Text1->setVisible(q.Registering);
    CmdAdd->setVisible(q.Registering);
    // Set only when the text differs, so the caret of an unchanged box stays where it is.
    if (Text1->text() != q.Text1) Text1->setText(q.Text1);
    List1->move(List1->x(), px(q.ListTop));
    Frame1->setVisible(q.Frame1Visible);
    // The frame sits 30 twips under the list's bottom edge, which follows q.ListTop.
    Frame1->move(Frame1->x(), px(q.ListTop + FormQListHeight + 30));
    マーク登録->setText(q.MenuCaption);
    QStringList shown;
    for (int i = 0; i < List1->count(); ++i) shown << List1->item(i)->text();
    // The list is cleared and refilled only when its texts differ from q.List.
    if (shown != q.List) {
        List1->clear();
        List1->addItems(q.List);
    }
    List1->setCurrentRow(q.Selected);
    // The width never shrinks and is at least 124 pixels, while the height always follows
    // q.Height.
    resize(std::max(width(), px(1860)), px(q.Height));
    syncing_ = false;
}

void FormQ::マーク登録_Click()
{
    FormQ_マーク登録_Click(q);
    Sync();
}

void FormQ::CmdAdd_Click()
{
    q.Text1 = Text1->text();
    FormQ_CmdAdd_Click(q);
    Sync();
}

void FormQ::List1_DblClick()
{
    if (!owner_) return;
    // The owner's editor text is read into its state so the procedure works on what is typed there
    // now.
    q.Selected = List1->currentRow();
    owner_->s.EditText = owner_->Text2->text();
    if (FormQ_List1_DblClick(q, owner_->s)) owner_->Sync();
}

void FormQ::削除_Click()
{
    FormQ_削除_Click(q);
    Sync();
}

bool FormQ::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == List1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) {
            // Code 2 is the right button. The menu opens only when the procedure allows it, and
            // the press is swallowed either way, so a right click never changes the current row.
            if (FormQ_List1_MouseDown(q, 2)) {
                削除->setEnabled(q.DeleteEnabled);
                右ボタン->popup(me->globalPosition().toPoint());
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool FormQ::Form_Unload()
{
    FormQ_Unload(d_, q);
    // Closing is never refused.
    return true;
}
