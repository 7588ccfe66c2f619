/*
 * Builds the result window on screen and forwards its menus, round box, grid, editor and buttons
 * to the Form8_ functions of the result logic. Most handlers read the open editor's text, call the
 * logic, then Sync. Sync sets the title, the round list, visibility, checks, the status text and
 * the grid, while syncing_ makes the signals this raises ignored. The logic reaches back through
 * callbacks installed at construction: disabling this window with its parent, processing events,
 * raising the main window, and opening the detail window and the single score marks window.
 * Form_Resize computes the layout in twips through Form8_Resize.
 */
#include "results/Form8.h"

#include "platform/Pending_qt.h"
#include "results/FormQ.h"
#include "results/ResultCommit.h"
#include "results/ResultEdit.h"
#include "results/ResultExport.h"
#include "results/ResultList.h"
#include "results/ResultPlayers.h"
#include "results/ResultShare.h"
#include "results/ResultWindow.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr double Twips = 15.0;   // twips per screen pixel

int px(double twips)
{
    return GridView_Px(twips);
}

}   // namespace

// ---- the window ----------------------------------------------------------------

Form8::Form8(Document& d, QWidget* parent) : ClosingDialog(parent), d_(d)
{
    // Minimum and starting size are 6800 by 7500 twips.
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(s.Caption);
    setMinimumSize(px(6800), px(7500));
    resize(px(6800), px(7500));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    // Each file command goes through run, which reads the editor, calls the logic and then Sync.
    一覧出力 =
        file->addAction(QStringLiteral("一覧出力(&O)"), this, [this] { run([this] { Form8_一覧出力(d_, s); }); });
    file->addSeparator();
    全データエクスポート = file->addAction(QStringLiteral("全データエクスポート(&E)"), this,
        [this] { run([this] { Form8_全データエクスポート(d_, s); }); });
    // An empty item without a command stands between the two.
    sukima = pending(file->addAction(QString()));
    全データインポート = file->addAction(
        QStringLiteral("全データインポート(&I)"), this, [this] { run([this] { Form8_全データインポート(d_, s); }); });
    file->addSeparator();
    選手一覧へ送る = file->addAction(
        QStringLiteral("選手一覧へ送る(&S)"), this, [this] { run([this] { Form8_選手一覧へ送る(d_, s); }); });
    QMenu* settings = bar->addMenu(QStringLiteral("設定(&S)"));
    結果を共有する = settings->addAction(QStringLiteral("結果を共有する"));
    結果を共有する->setCheckable(true);
    // Form8_結果を共有する decides the new state; the check mark follows ShareChecked at Sync.
    connect(結果を共有する, &QAction::triggered, this, [this] {
        if (syncing_) return;
        Form8_結果を共有する(d_, s);
        Sync();
    });
    マーク一覧 = settings->addAction(QStringLiteral("得点マーク"));
    // The item only forwards to Calls.OpenMarks, and Sync enables it only while that callback is
    // set.
    connect(マーク一覧, &QAction::triggered, this, [this] {
        if (s.Calls.OpenMarks) s.Calls.OpenMarks();
    });
    top->setMenuBar(bar);

    Body = new QWidget(this);
    Body->setObjectName(QStringLiteral("Body"));
    top->addWidget(Body, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel1, 1);
    top->addWidget(StatusBar1);

    ListFight = new QComboBox(Body);
    ListFight->setObjectName(QStringLiteral("ListFight"));
    // Typed rounds are not added to the list; editingFinished hands the text to
    // Form8_ListFight_Change instead.
    ListFight->setEditable(true);
    ListFight->setInsertPolicy(QComboBox::NoInsert);
    ListFight->setGeometry(0, px(60), px(1600), px(330));

    auto* line1 = new QFrame(Body);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setGeometry(0, px(420), px(20000), 1);

    MSFlexGrid1 = ResultGrid_MakeView(Body, Model, Text2);
    MSFlexGrid1->horizontalHeader()->setDefaultSectionSize(px(400));
    // Lets input method events reach the grid, where eventFilter opens the editor for them.
    MSFlexGrid1->setAttribute(Qt::WA_InputMethodEnabled);
    QFont gridFont(QStringLiteral("ＭＳ Ｐゴシック"));
    gridFont.setPointSize(9);
    MSFlexGrid1->setFont(gridFont);
    MSFlexGrid1->move(0, px(480));

    CmdOK = new QPushButton(QStringLiteral("更新OK"), Body);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);
    CmdOK->resize(px(1335), px(375));
    cmdUpdt =
        new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("他の試合結果更新"), Body);
    cmdUpdt->setObjectName(QStringLiteral("cmdUpdt"));
    cmdUpdt->setAutoDefault(false);
    cmdUpdt->setGeometry(px(4400), px(30), px(2055), px(375));
    // Hidden until Sync shows it from cmdUpdtVisible.
    cmdUpdt->hide();
    connect(cmdUpdt, &QPushButton::clicked, this, [this] { run([this] { Form8_cmdUpdt(d_, s); }); });

    Frame1 = new QGroupBox(Body);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* help = new QVBoxLayout(Frame1);
    help->setContentsMargins(px(60), px(30), px(60), px(30));
    help->setSpacing(0);
    // The help texts in the grid's font, made smaller where a font would
    // still cut the longest text off at the box's width.
    QFont helpFont(QStringLiteral("ＭＳ Ｐゴシック"));
    // room is the box width less the 60-twip margins on both sides and 4 more pixels. The size
    // drops by half a point from 9 (9, 8.5, 8 and so on) while the widest text exceeds room,
    // stopping at 6 even if the text is still too wide.
    helpFont.setPointSizeF(9);
    const int room = px(Form8HelpBoxWidth) - px(120) - 4;
    QList<QLabel*> labels;
    for (const char* text : {"■棄権の場合は「ｷ」を入力", "「得点」：■得点や決まり手を入力",
             "  「勝」 ：■同点の場合や得点に関係なく「勝」の場合、ｸﾘｯｸ", "■「*」を消したい場合は、ﾀﾞﾌﾞﾙｸﾘｯｸ"}) {
        auto* l = new QLabel(QString::fromUtf8(text), Frame1);
        l->setObjectName(QStringLiteral("Label2"));
        help->addWidget(l);
        labels << l;
    }
    auto widest = [&] {
        int w = 0;
        for (QLabel* l : labels) w = std::max(w, QFontMetrics(helpFont).horizontalAdvance(l->text()));
        return w;
    };
    while (widest() > room && helpFont.pointSizeF() > 6) helpFont.setPointSizeF(helpFont.pointSizeF() - 0.5);
    for (QLabel* l : labels) l->setFont(helpFont);
    Frame1->move(px(120), 0);

    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid1->viewport()->installEventFilter(this);
    Text2->installEventFilter(this);
    // textEdited fires only on typing, so Sync setting the editor does not write back into
    // EditText.
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString& t) { s.EditText = t; });
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& cur, const QModelIndex&) {
            // Ignored while Sync runs; the view's row r is grid row r + 1, below the headings.
            if (syncing_ || !cur.isValid()) return;
            readEditor();
            Form8_SetCurrentCell(s, cur.row() + 1, cur.column());
            Sync();
        });
    // Both scroll bars move the open editor along with its cell.
    for (QScrollBar* sb : {MSFlexGrid1->verticalScrollBar(), MSFlexGrid1->horizontalScrollBar()})
        connect(sb, &QScrollBar::valueChanged, this, [this] {
            if (syncing_ || !s.EditOpen) return;
            readEditor();
            Form8_Scroll(s);
            Sync();
        });
    connect(MSFlexGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        // A column the user resizes keeps its width in twips, so 40 pixels store 600; changes made
        // during Sync are not stored.
        if (!syncing_ && c >= 0 && size_t(c) < s.Grid.ColWidth.size()) s.Grid.ColWidth[size_t(c)] = Single(w * Twips);
    });
    // activated fires only for a choice by the user, not for setCurrentIndex in Sync.
    connect(ListFight, &QComboBox::activated, this, [this](int i) { ListFight_Click(i); });
    connect(ListFight->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (syncing_) return;
        Form8_ListFight_Change(d_, s, ListFight->currentText());
        Sync();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });

    s.Calls.SetEnabled = [this](bool on) {
        // The main window is disabled and enabled together with this one.
        setEnabled(on);
        if (QWidget* p = parentWidget()) p->setEnabled(on);
    };
    // User input is held back while events are processed, so clicks and keys wait for the running
    // step.
    s.Calls.DoEvents = [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    s.Calls.MainToFront = [this] {
        if (QWidget* p = parentWidget()) {
            p->raise();
            p->activateWindow();
        }
    };
    s.Calls.OpenDetail = [this] {
        // The detail window may write into this grid through its automatic update, so Sync follows
        // it.
        if (OpenDetail) OpenDetail();
        Sync();
    };
    // The score marks window, once, owned by this window.
    s.Calls.OpenMarks = [this] {
        // Only one marks window exists, as a direct child; a second call brings it to the front.
        if (auto* q = findChild<FormQ*>(QString(), Qt::FindDirectChildrenOnly)) {
            q->raise();
            q->activateWindow();
            return;
        }
        auto* q = new FormQ(d_, this);
        q->Form_Load();
        q->show();
    };
}

bool Form8::Form_Load()
{
    // Reports false only when Form8_Load returns Closed.
    const Form8Open r = Form8_Load(d_, s);
    Model->Reset();
    Sync();
    return r != Form8Open::Closed;
}

void Form8::Sync()
{
    syncing_ = true;
    setWindowTitle(s.Caption);
    // The combo box is refilled only when its count differs from RoundItems, and the current index
    // is set only when it lies within the list.
    if (ListFight->count() != s.RoundItems.size()) {
        ListFight->clear();
        ListFight->addItems(s.RoundItems);
    }
    if (s.RoundIndex >= 0 && s.RoundIndex < ListFight->count()) ListFight->setCurrentIndex(s.RoundIndex);
    MSFlexGrid1->setVisible(s.GridVisible);
    cmdUpdt->setVisible(s.cmdUpdtVisible);
    結果を共有する->setChecked(s.ShareChecked);
    マーク一覧->setEnabled(bool(s.Calls.OpenMarks));
    StatusPanel1->setText(s.StatusText);
    ResultGrid_Sync(MSFlexGrid1, Model, Text2, s);
    syncing_ = false;
}

void Form8::readEditor()
{
    if (s.EditOpen) s.EditText = GridEditor_Text(Text2);
}

void Form8::Form_Resize()
{
    // Nothing is laid out before Body exists. Sizes go to Form8_Resize in twips, so a
    // 400-pixel-wide window is 6000. StatusTop is Body's height, since the status bar sits below
    // it.
    if (!Body) return;
    Form8Metrics m;
    m.Width = Single(width() * Twips);
    m.Height = Single(height() * Twips);
    m.InnerWidth = Single(Body->width() * Twips);
    m.InnerHeight = Single(Body->height() * Twips);
    m.StatusTop = m.InnerHeight;
    m.CmdOKWidth = Single(CmdOK->width() * Twips);
    m.CmdOKHeight = Single(CmdOK->height() * Twips);
    m.cmdUpdtWidth = Single(cmdUpdt->width() * Twips);
    m.RoundBoxWidth = Single(ListFight->width() * Twips);
    m.GridTop = Single(MSFlexGrid1->y() * Twips);
    const Form8Layout l = Form8_Resize(m);
    if (px(l.Width) != width() || px(l.Height) != height()) {
        resize(px(l.Width), px(l.Height));   // a new resize event lays the window out
        return;
    }
    Frame1->setVisible(l.Frame1Visible);
    Frame1->setGeometry(Frame1->x(), px(l.Frame1Top), px(l.Frame1Width), px(l.Frame1Height));
    MSFlexGrid1->resize(std::max(1, px(l.GridWidth)), std::max(1, px(l.GridHeight)));
    ListFight->move(px(l.RoundBoxLeft), ListFight->y());
    CmdOK->move(px(l.CmdOKLeft), px(l.CmdOKTop));
    cmdUpdt->move(px(l.cmdUpdtLeft), cmdUpdt->y());
    ResultGrid_PlaceEditor(MSFlexGrid1, Text2, s);
}

void Form8::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Form_Resize();
}

void Form8::CmdOK_Click()
{
    readEditor();
    Form8_CmdOK(d_, s);
    Sync();
}

void Form8::run(const std::function<void()>& command)
{
    readEditor();
    command();
    Sync();
}

// A new round replaces the grid's rows, so the model is reset before Sync.
void Form8::ListFight_Click(int index)
{
    readEditor();
    Form8_ListFight_Click(d_, s, index);
    Model->Reset();
    Sync();
}

bool Form8::gridKey(QKeyEvent* e)
{
    // Tab goes to Form8_Text3_GotFocus and F2 to Form8_GridKeyDown before characters are tried;
    // each of these consumes the key.
    const int code = GridKey_Code(e);
    if (code == GkTab) {
        Form8_Text3_GotFocus(s);
        Sync();
        return true;
    }
    if (code == GkF2) {
        Form8_GridKeyDown(s, GkF2);
        Sync();
        return true;
    }
    QString typed;
    const int key = GridKey_Char(e, typed);
    if (key == GridKey_None) return false;   // arrows and the like move the current cell
    Form8_GridKeyPress(s, key, typed);
    Sync();
    return true;
}

bool Form8::editorKey(QKeyEvent* e)
{
    readEditor();
    const int move = GridKey_EditorMove(e);
    if (!Form8_EditorKeyDown(s, move)) return false;   // the text box takes the key
    if (move) MSFlexGrid1->setFocus();
    Sync();
    return true;
}

bool Form8::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    // Only left presses and double-clicks on a cell reach the logic, and both are consumed
    // anywhere on the viewport. Form8_GridClick also gets the document; Form8_GridDblClick does
    // not.
    if (watched == MSFlexGrid1->viewport() && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)) {
        auto* me = static_cast<QMouseEvent*>(e);
        int row = 0, col = 0;
        if (me->button() == Qt::LeftButton && GridView_CellAt(MSFlexGrid1, me->position().toPoint(), row, col)) {
            readEditor();
            if (t == QEvent::MouseButtonPress) Form8_GridClick(d_, s, row, col);
            else Form8_GridDblClick(s, row, col);
            Sync();
            if (!s.EditOpen) MSFlexGrid1->setFocus();
        }
        return true;
    }
    if (watched == MSFlexGrid1 && t == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(e));
    if (watched == MSFlexGrid1 && t == QEvent::InputMethod && !s.EditOpen) {
        // The input method starts the editor with the cell's text and goes on in it.
        Form8_GridKeyDown(s, GkImeProcess);
        Sync();
        // Only an opened editor gets the event passed on, and the grid does not handle it either
        // way. With the editor already open, the event goes on to the default handling.
        if (s.EditOpen) QCoreApplication::sendEvent(Text2, e);
        return true;
    }
    if (watched == Text2 && t == QEvent::KeyPress) return editorKey(static_cast<QKeyEvent*>(e));
    if ((watched == Text2 || watched == MSFlexGrid1) && t == QEvent::ShortcutOverride) {
        if (GridKey_Claimed(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool Form8::Form_Unload()
{
    // The score marks window writes its list back as it closes.
    for (FormQ* q : findChildren<FormQ*>(QString(), Qt::FindDirectChildrenOnly)) q->close();
    // The editor text is read before Form8_Unload, and the window always reports that it may
    // close.
    readEditor();
    Form8_Unload(d_, s);
    return true;
}
