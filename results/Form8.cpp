#include "results/Form8.h"

#include "platform/Pending_qt.h"
#include "results/FormQ.h"
#include "results/ResultCommit.h"
#include "results/ResultEdit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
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

int px(double twips) { return int(twips / Twips + 0.5); }

QColor colorOf(Long bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Key codes of the grid and the editor; -1 for keys without a code of their own.
int keyCode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: return RkEsc;
    case Qt::Key_Return:
    case Qt::Key_Enter: return RkEnter;
    case Qt::Key_Tab: return RkTab;
    case Qt::Key_Up: return RkUp;
    case Qt::Key_Down: return RkDown;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return RkSpace;
    case Qt::Key_F2: return RkF2;
    default: return -1;
    }
}

// Keys the grid takes for itself: a typed character or a control key 0..32.
int charCode(const QKeyEvent* e, QString& typed)
{
    typed.clear();
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return -1000;
    const int code = keyCode(e);
    if (code == 8 || code == RkSpace || code == RkEnter || code == RkEsc) return code;
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint()) return -1000;
    typed = t;
    const char16_t c = t.at(0).unicode();
    return c > 32 && c < 128 ? int(c) : -1;   // other characters count as double-byte
}

} // namespace

// ---- the grid as a table -----------------------------------------------------

int ResultGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(0, g_.Rows() - 1);
}

int ResultGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : g_.Cols();
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int c = index.column();
    if (role == Qt::DisplayRole) return g_.Text(index.row() + 1, c);
    if (role == Qt::TextAlignmentRole) {
        const bool centred = size_t(c) < g_.Centred.size() && g_.Centred[size_t(c)];
        return int(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    return {};
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) return g_.Text(0, section);
    if (role == Qt::BackgroundRole && size_t(section) < g_.HeadColor.size())
        return colorOf(g_.HeadColor[size_t(section)]);
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    return {};
}

void ResultGridModel::Reset()
{
    beginResetModel();
    endResetModel();
}

void ResultGridModel::Changed()
{
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}

// ---- the window ----------------------------------------------------------------

Form8::Form8(Document& d, QWidget* parent) : QDialog(parent), d_(d)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(s.Caption);
    setMinimumSize(px(6800), px(7500));
    resize(px(6800), px(7500));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    // The result list, the export and import of all results and the players
    // sent to the list come with their commands.
    一覧出力 = pending(file->addAction(QStringLiteral("一覧出力(&O)")));
    file->addSeparator();
    全データエクスポート = pending(file->addAction(QStringLiteral("全データエクスポート(&E)")));
    sukima = pending(file->addAction(QString()));
    全データインポート = pending(file->addAction(QStringLiteral("全データインポート(&I)")));
    file->addSeparator();
    選手一覧へ送る = pending(file->addAction(QStringLiteral("選手一覧へ送る(&S)")));
    QMenu* settings = bar->addMenu(QStringLiteral("設定(&S)"));
    結果を共有する = pending(settings->addAction(QStringLiteral("結果を共有する")));
    結果を共有する->setCheckable(true);
    マーク一覧 = settings->addAction(QStringLiteral("得点マーク"));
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
    ListFight->setEditable(true);
    ListFight->setInsertPolicy(QComboBox::NoInsert);
    ListFight->setGeometry(0, px(60), px(1600), px(330));

    auto* line1 = new QFrame(Body);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setGeometry(0, px(420), px(20000), 1);

    MSFlexGrid1 = new QTableView(Body);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    Model = new ResultGridModel(s.Grid, MSFlexGrid1);
    MSFlexGrid1->setModel(Model);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setTabKeyNavigation(false);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(px(ResultRowHeight));
    MSFlexGrid1->horizontalHeader()->setDefaultSectionSize(px(400));
    MSFlexGrid1->horizontalHeader()->setMinimumSectionSize(1);
    MSFlexGrid1->setAttribute(Qt::WA_InputMethodEnabled);
    QFont gridFont(QStringLiteral("ＭＳ Ｐゴシック"));
    gridFont.setPointSize(9);
    MSFlexGrid1->setFont(gridFont);
    MSFlexGrid1->move(0, px(480));

    Text2 = new QLineEdit(MSFlexGrid1->viewport());
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setFrame(false);
    Text2->hide();

    CmdOK = new QPushButton(QStringLiteral("更新OK"), Body);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    CmdOK->setAutoDefault(false);
    CmdOK->resize(px(1335), px(375));
    cmdUpdt = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("他の試合結果更新"), Body);
    cmdUpdt->setObjectName(QStringLiteral("cmdUpdt"));
    cmdUpdt->setAutoDefault(false);
    cmdUpdt->setGeometry(px(4400), px(30), px(2055), px(375));
    cmdUpdt->hide();
    // The other PCs' results are taken in by the shared files' readers.
    pending(cmdUpdt);

    Frame1 = new QGroupBox(Body);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* help = new QVBoxLayout(Frame1);
    for (const char* text : {"■棄権の場合は「ｷ」を入力", "「得点」：■得点や決まり手を入力",
                             "  「勝」 ：■同点の場合や得点に関係なく「勝」の場合、ｸﾘｯｸ", "■「*」を消したい場合は、ﾀﾞﾌﾞﾙｸﾘｯｸ"}) {
        auto* l = new QLabel(QString::fromUtf8(text), Frame1);
        l->setObjectName(QStringLiteral("Label2"));
        help->addWidget(l);
    }
    Frame1->move(px(120), 0);

    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid1->viewport()->installEventFilter(this);
    Text2->installEventFilter(this);
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString& t) { s.EditText = t; });
    connect(MSFlexGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur, const QModelIndex&) {
                if (syncing_ || !cur.isValid()) return;
                readEditor();
                Form8_SetCurrentCell(s, cur.row() + 1, cur.column());
                Sync();
            });
    for (QScrollBar* sb : {MSFlexGrid1->verticalScrollBar(), MSFlexGrid1->horizontalScrollBar()})
        connect(sb, &QScrollBar::valueChanged, this, [this] {
            if (syncing_ || !s.EditOpen) return;
            readEditor();
            Form8_Scroll(s);
            Sync();
        });
    connect(MSFlexGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
        if (!syncing_ && c >= 0 && size_t(c) < s.Grid.ColWidth.size()) s.Grid.ColWidth[size_t(c)] = Single(w * Twips);
    });
    connect(ListFight, &QComboBox::activated, this, [this](int i) { ListFight_Click(i); });
    connect(ListFight->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (syncing_) return;
        Form8_ListFight_Change(d_, s, ListFight->currentText());
        Sync();
    });
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });

    s.Calls.SetEnabled = [this](bool on) {
        setEnabled(on);
        if (QWidget* p = parentWidget()) p->setEnabled(on);
    };
    s.Calls.DoEvents = [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    s.Calls.MainToFront = [this] {
        if (QWidget* p = parentWidget()) {
            p->raise();
            p->activateWindow();
        }
    };
    s.Calls.OpenDetail = [this] {
        if (OpenDetail) OpenDetail();
        Sync();
    };
    // The score marks window, once, owned by this window.
    s.Calls.OpenMarks = [this] {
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
    const Form8Open r = Form8_Load(d_, s);
    Model->Reset();
    Sync();
    return r != Form8Open::Closed;
}

void Form8::Sync()
{
    syncing_ = true;
    setWindowTitle(s.Caption);
    if (ListFight->count() != s.RoundItems.size()) {
        ListFight->clear();
        ListFight->addItems(s.RoundItems);
    }
    if (s.RoundIndex >= 0 && s.RoundIndex < ListFight->count()) ListFight->setCurrentIndex(s.RoundIndex);
    if (Model->rowCount() != s.Grid.Rows() - 1 || Model->columnCount() != s.Grid.Cols()) Model->Reset();
    else Model->Changed();
    for (int c = 0; c < s.Grid.Cols(); ++c) {
        const Single w = size_t(c) < s.Grid.ColWidth.size() ? s.Grid.ColWidth[size_t(c)] : 0;
        MSFlexGrid1->setColumnHidden(c, w <= 0);
        if (w > 0 && MSFlexGrid1->columnWidth(c) != px(w)) MSFlexGrid1->setColumnWidth(c, px(w));
    }
    if (s.Grid.Row >= 1 && s.Grid.Row < s.Grid.Rows())
        MSFlexGrid1->setCurrentIndex(Model->index(s.Grid.Row - 1, s.Grid.Col));
    MSFlexGrid1->setVisible(s.GridVisible);
    cmdUpdt->setVisible(s.cmdUpdtVisible);
    結果を共有する->setChecked(s.ShareChecked);
    マーク一覧->setEnabled(bool(s.Calls.OpenMarks));
    StatusPanel1->setText(s.StatusText);
    placeEditor();
    syncing_ = false;
}

void Form8::placeEditor()
{
    if (!s.EditOpen) {
        if (Text2->isVisible() && Text2->hasFocus()) MSFlexGrid1->setFocus();
        Text2->hide();
        return;
    }
    const QRect cell = MSFlexGrid1->visualRect(Model->index(s.Grid.Row - 1, s.Grid.Col));
    Text2->setGeometry(cell);
    if (Text2->text() != s.EditText) Text2->setText(s.EditText);
    Text2->setCursorPosition(s.EditCaret);
    Text2->show();
    Text2->setFocus();
}

void Form8::readEditor()
{
    if (s.EditOpen) s.EditText = Text2->text();
}

void Form8::Form_Resize()
{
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
    placeEditor();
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

void Form8::ListFight_Click(int index)
{
    readEditor();
    Form8_ListFight_Click(d_, s, index);
    Model->Reset();
    Sync();
}

bool Form8::cellAt(const QPoint& p, int& row, int& col) const
{
    const int r = MSFlexGrid1->rowAt(p.y()), c = MSFlexGrid1->columnAt(p.x());
    if (r < 0 || c < 0) return false;
    row = r + 1;
    col = c;
    return true;
}

bool Form8::gridKey(QKeyEvent* e)
{
    const int code = keyCode(e);
    if (code == RkTab) {
        Form8_Text3_GotFocus(s);
        Sync();
        return true;
    }
    if (code == RkF2) {
        Form8_GridKeyDown(s, RkF2);
        Sync();
        return true;
    }
    QString typed;
    const int key = charCode(e, typed);
    if (key == -1000) return false;   // arrows and the like move the current cell
    Form8_GridKeyPress(s, key, typed);
    Sync();
    return true;
}

bool Form8::editorKey(QKeyEvent* e)
{
    readEditor();
    const int code = keyCode(e);
    const bool move = code == RkEsc || code == RkEnter || code == RkTab || code == RkUp || code == RkDown;
    if (!Form8_EditorKeyDown(s, move ? code : 0)) return false;   // the text box takes the key
    if (move) MSFlexGrid1->setFocus();
    Sync();
    return true;
}

bool Form8::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (watched == MSFlexGrid1->viewport() && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)) {
        auto* me = static_cast<QMouseEvent*>(e);
        int row = 0, col = 0;
        if (me->button() == Qt::LeftButton && cellAt(me->position().toPoint(), row, col)) {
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
        Form8_GridKeyDown(s, RkImeProcess);
        Sync();
        if (s.EditOpen) QCoreApplication::sendEvent(Text2, e);
        return true;
    }
    if (watched == Text2 && t == QEvent::KeyPress) return editorKey(static_cast<QKeyEvent*>(e));
    if ((watched == Text2 || watched == MSFlexGrid1) && t == QEvent::ShortcutOverride) {
        const int code = keyCode(static_cast<QKeyEvent*>(e));
        if (code == RkEsc || code == RkTab || code == RkEnter) {
            e->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void Form8::reject()
{
    // Esc and the window's close box close it as closing does, question included.
    if (!unloaded_) close();
    else QDialog::reject();
}

void Form8::closeEvent(QCloseEvent* e)
{
    if (!unloaded_) {
        unloaded_ = true;
        // The score marks window writes its list back as it closes.
        for (FormQ* q : findChildren<FormQ*>(QString(), Qt::FindDirectChildrenOnly)) q->close();
        readEditor();
        Form8_Unload(d_, s);
    }
    QDialog::closeEvent(e);
}
