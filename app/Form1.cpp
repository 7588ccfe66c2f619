/*
 * The main window builds the menus, toolbar, page area, pop-up menus, status bar and tool windows,
 * then installs document hooks so model code can redraw the page, draw single lines or texts, and
 * refresh the tool windows. Commands run model functions on the shared Document d and Form1State
 * s, and SyncControls then copies s onto every widget. The syncing_ flag keeps the scroll bars'
 * valueChanged handlers from writing values back while widgets are being set. The page picture
 * keeps a back buffer that the renderer paints into, and applyView places it and the scroll bars
 * in pixels from the view's millimetre measures. Form_Load runs once; until it has run, closing
 * skips the unload steps and no wheel filter is installed.
 */
#include "app/Form1.h"
#include "app/Form1PlayerList.h"
#include "app/Form1Html.h"
#include "model/Printer.h"
#include "output/Form9.h"
#include "output/PageImage.h"
#include "output/PrtDialog.h"

#include "app/FileCommands.h"
#include "shell/MenuState.h"
#include "app/UndoCommands.h"
#include "app/PageCommands.h"
#include "app/StatusBar.h"
#include "app/WindowLayout.h"
#include "canvas/PageMenu.h"
#include "app/Help.h"
#include "canvas/ShowForm.h"
#include "shell/ToolWin.h"
#include "app/ToolWinHost.h"
#include "app/Pictures.h"
#include "app/PrintCommands.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include "render/Scroll.h"
#include "entries/list/Form7.h"
#include "entries/dialogs/FormC.h"
#include "commands/LineAuto.h"
#include "dialogs/FontSpacing.h"
#include "dialogs/FormD.h"
#include "dialogs/Form5.h"
#include "platform/ClosingDialog_qt.h"
#include "platform/PainterSurface_qt.h"
#include "platform/Pending_qt.h"
#include "platform/RecordingSurface.h"
#include "render/Handles.h"
#include "render/Lines.h"
#include "render/Redraw.h"
#include "render/Texts.h"
#include "render/ViewSize.h"
#include "setup/Form2.h"
#include "setup/SetupWindows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

// The page picture: the renderer paints the current page into a back buffer
// at every redraw; the widget shows the buffer at its size with the markers,
// handles and outlines of the view drawn over it.
class PagePicture : public QWidget {
public:
    // Holds a reference to the document, which must outlive the picture; every draw reads the
    // page, zoom and view from it.
    PagePicture(Document& d, QWidget* parent) : QWidget(parent), d_(d)
    {
        // Redrawn after every change: what lies under the lines is kept.
        buffer_.KeepBaseLayer = true;
    }

    // Repaints the page into the back buffer (search marks for a search text).
    void Redraw(const QString& search = QString())
    {
        ::Page_Redraw(d_, buffer_, search);
        drawn_ = true;
        // update() schedules paintEvent, which stretches the buffer over the widget and draws the
        // marks above it.
        update();
    }
    // The page as the renderer last drew it, at the picture's size on the
    // screen, without the markers, handles and outlines over it.
    QImage PageImage()
    {
        if (!drawn_) return QImage();
        // Scaled to the widget's current size, ignoring aspect ratio, so the image matches what is
        // on screen even when the buffer's own size differs.
        return buffer_.Image().scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Draws one line element straight onto the back buffer.
    void DrawLine(const LineItem& line)
    {
        if (!drawn_) return;
        // Draws into the existing buffer only; update() then shows it without a full page redraw.
        LineStyle_Apply(d_, buffer_, line, 0);
        update();
    }
    // Draws one text element straight onto the back buffer, at the zoom.
    void DrawText(TextItem& text)
    {
        if (!drawn_) return;
        ::Text_Draw(d_, text, buffer_, d_.Counts.Zoom / 100.0, nullptr, QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // White goes down first, so before the first redraw the widget shows a blank sheet.
        p.fillRect(rect(), Qt::white);
        if (drawn_) p.drawImage(QRectF(rect()), buffer_.Image());
        const double pw = d_.PageSetup.PaperWidth, ph = d_.PageSetup.PaperHeight;
        // Without paper measures the scale below would divide by zero, so only the page image is
        // shown.
        if (pw <= 0 || ph <= 0) return;
        // Paper twips onto the widget.
        p.scale(width() / pw, height() / ph);
        // The marks are recorded rather than drawn at once, so they are drawn here with this
        // painter's paper-to-widget transform over the stretched page.
        RecordingSurface marks;
        View_DrawMarks(d_, marks);
        for (const DrawOp& o : marks.Ops) {
            // The two corners may come in either order, and min/max normalise them; e.g.
            // (100,50)-(20,80) becomes (20,50)-(100,80).
            const QRectF r(QPointF(std::min(o.x1, o.x2), std::min(o.y1, o.y2)),
                QPointF(std::max(o.x1, o.x2), std::max(o.y1, o.y2)));
            // Only filled boxes and outlined boxes are drawn; any other recorded kind is passed
            // over here.
            if (o.kind == DrawOp::FilledBox) {
                p.fillRect(r, Color_FromStored(o.color));
            } else if (o.kind == DrawOp::Box) {
                QPen pen(Color_FromStored(o.color));
                // A cosmetic pen keeps the outline one pixel wide whatever the twips-to-pixel
                // scale.
                pen.setCosmetic(true);
                // Style 2 draws dotted; every other style value draws solid.
                pen.setStyle(o.style == 2 ? Qt::DotLine : Qt::SolidLine);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
        }
    }

private:
    Document& d_;
    PainterSurface buffer_{15};
    // False until the first Redraw. Until then PageImage returns a null image and DrawLine and
    // DrawText do nothing, so nothing is drawn onto an unpainted buffer.
    bool drawn_ = false;
};

// Adds a button owned by the bar. A button with text shows text only when it has no icon, and text
// beside the icon otherwise.
QToolButton* toolButton(
    QToolBar* bar, const QString& objectName, const QString& tip, const QIcon& icon, const QString& text = QString())
{
    auto* b = new QToolButton(bar);
    b->setObjectName(objectName);
    b->setToolTip(tip);
    if (!icon.isNull()) b->setIcon(icon);
    if (!text.isEmpty()) {
        b->setText(text);
        b->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    }
    bar->addWidget(b);
    return b;
}

// A button is enabled only when its state says so and isPending reports false for it. An empty tip
// keeps the tool tip already set.
void apply(QToolButton* b, const ControlState& c)
{
    if (!b) return;
    b->setEnabled(c.Enabled && !isPending(b));
    if (!c.Tip.isEmpty()) b->setToolTip(c.Tip);
}

// The check mark applies only to checkable actions, and an empty caption keeps the current text.
void apply(QAction* a, const ControlState& c)
{
    if (!a) return;
    a->setEnabled(c.Enabled && !isPending(a));
    if (a->isCheckable()) a->setChecked(c.Checked);
    if (!c.Caption.isEmpty()) a->setText(c.Caption);
}

}   // namespace

// Widgets are built before the hooks are installed, so a hook that calls back into this window
// finds 用紙 and the tool window host already made.
Form1::Form1(StartUpEnv env, QWidget* parent) : QMainWindow(parent), env_(std::move(env))
{
    // The document measures through this window's own measure_ member, so the pointer is only good
    // while this window lives.
    d.MeasurePic = &measure_;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(AppTitle);
    // Without a settings store from the start-up environment, the window makes its own QSettings,
    // owns it through registry_ and points env_.Registry at it.
    if (!env_.Registry) {
        registry_ = std::make_unique<QSettings>(QStringLiteral("Quillox"), QStringLiteral("Rvalm"));
        env_.Registry = registry_.get();
    }
    buildMenus();
    buildToolbar();
    buildPageArea();
    buildCanvasMenus();
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusPanel1, 1);
    buildToolWins();
    installHooks();
}

Form1::~Form1()
{
    // The word palette tells this window when it goes (Form1Words.cpp): it
    // goes first, while this window is still whole.
    qDeleteAll(findChildren<QWidget*>(QStringLiteral("FormL"), Qt::FindDirectChildrenOnly));
    // The filter is removed here only if Form_Load installed it and closeEvent has not already
    // removed it.
    if (wheelInstalled_) qApp->removeEventFilter(this);
    // Empty hooks mean model code calling them after this point no longer reaches this window.
    d.Hooks = ShellHooks{};
}

// Each item calls its handler through a lambda. The actions kept in members are the ones
// SyncControls later enables, checks or renames from s.
void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    開く = file->addAction(QStringLiteral("開く(&O)"), this, [this] { 開く_Click(); });
    名前を付けて保存 =
        file->addAction(QStringLiteral("名前を付けて保存(&S)"), this, [this] { 名前を付けて保存_Click(); });
    file->addSeparator();
    file->addAction(QStringLiteral("用紙設定(&T)"), this, [this] {
        // Page setup runs modally: it is loaded, registered as Form9 with the tool windows and
        // shown with exec, then the controls are synced to whatever it changed.
        Form9 f(d, this);
        f.Load();
        ShowForm_Prepare(d);
        toolWins_->Opened(&f, QStringLiteral("Form9"));
        f.exec();
        SyncControls();
    });
    file->addAction(QStringLiteral("印刷開始(&P)"), this, [this] { CmdPrint_Click(d, printActions()); });
    file->addAction(QStringLiteral("ﾌﾟﾘﾝﾀｰの設定(&U)"), this, [this] { プリンターの設定_Click(d, printActions()); });
    file->addAction(QStringLiteral("現在のﾍﾟｰｼﾞを画像に保存(&G)"), this, [this] {
        // Saves the page as it appears on screen, without the marks drawn over it; with no page
        // picture nothing happens.
        if (用紙) Page_SaveImage(d, static_cast<PagePicture*>(用紙)->PageImage());
    });
    buildClipboardMenu(file);
    HTML出力 = file->addAction(HtmlExportCaption, this, [this] { HTML出力_Click(); });
    file->addSeparator();
    file->addAction(QStringLiteral("ﾘｰｸﾞ戦読込(&L)"), this, [this] { リーグ戦_Click(); })
        ->setObjectName(QStringLiteral("リーグ戦"));
    file->addAction(QStringLiteral("対戦票出力(&J)"), this, [this] { 対戦票出力_Click(); });
    file->addAction(QStringLiteral("対戦一覧出力(&K)"), this, [this] { 対戦一覧出力_Click(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    編集 = edit->menuAction();
    edit->addAction(QStringLiteral("検索"), this, [this] { 検索_Click(); })->setObjectName(QStringLiteral("検索"));
    // Window managers often take Alt with a press: while this is checked a
    // plain left press on the page or the player list counts as Alt alone.
    Altドラッグ = edit->addAction(QStringLiteral("Altドラッグ"));
    Altドラッグ->setObjectName(QStringLiteral("Altドラッグ"));
    Altドラッグ->setCheckable(true);
    Altドラッグ->setChecked(d.View.AltDrag);
    // Toggling writes straight to the view state; the initial check mark was read from that same
    // state above.
    connect(Altドラッグ, &QAction::toggled, this, [this](bool on) { d.View.AltDrag = on; });
    buildDeleteMenus(edit);

    QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    QMenu* rate = view->addMenu(QStringLiteral("倍　率"));
    // Each rate's action is kept at index rate/25, e.g. 100% at 4 and 50% at 2. SyncControls reads
    // its state at the same index.
    for (int v : RateList) {
        QAction* a = rate->addAction(QStringLiteral("%1%").arg(v), this, [this, v] { Rate_Click(v); });
        a->setCheckable(true);
        Rate[size_t(v / 25)] = a;
    }
    ページ表示 = view->addAction(QStringLiteral("ﾍﾟｰｼﾞ数を表示"));
    ページ表示->setCheckable(true);
    余白枠を表示 = view->addAction(QStringLiteral("余白枠を表示"));
    余白枠を表示->setCheckable(true);
    ヘルプナビを表示 = view->addAction(QStringLiteral("ﾍﾙﾌﾟﾅﾋﾞを表示"), this, [this] {
        // The item flips its own state in s, stores it in d.Sv.Navi as 1 or 0, and shows or hides
        // the coordinate label along with it.
        s.ヘルプナビを表示.Checked = !s.ヘルプナビを表示.Checked;
        d.Sv.Navi = s.ヘルプナビを表示.Checked ? 1 : 0;
        s.座標Visible = s.ヘルプナビを表示.Checked;
        SyncControls();
    });
    ヘルプナビを表示->setCheckable(true);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("設定(&S)"));
    位置調整 = settings->addAction(QStringLiteral("位置調整(&P)"), this, [this] { 位置調整_Click(); });
    やぐら幅 = settings->addAction(QStringLiteral("やぐら幅(&W)"), this, [this] { やぐら幅_Click(); });
    ワンクリック罫線 =
        settings->addAction(QStringLiteral("ワンクリック罫線(&C)"), this, [this] { ワンクリック罫線_Click(); });
    自動罫線設定 = settings->addAction(QStringLiteral("自動罫線設定(&A)"), this, [this] { 自動罫線設定_Click(); });

    // The format menu shows the current frame's options.
    QMenu* format = menuBar()->addMenu(QStringLiteral("書式(&O)"));
    QMenu* fonts = format->addMenu(QStringLiteral("ﾌｫﾝﾄ・文字間隔"));
    const QStringList& fontItems = FontDlg_MenuCaptions();
    // Stops at the shorter of the caption list and the フォント array; an empty caption makes no item
    // and leaves that slot as it was.
    for (int i = 0; i < fontItems.size() && i < int(フォント.size()); ++i)
        if (!fontItems[i].isEmpty())
            フォント[size_t(i)] = fonts->addAction(fontItems[i], this, [this, i] { フォント_Click(i); });
    format->addAction(QStringLiteral("線  種(&L)"), this, [this] { 枠内線種_Click(); })
        ->setObjectName(QStringLiteral("枠内線種"));
    QMenu* fill = format->addMenu(QStringLiteral("面の塗り"));
    fill->addAction(QStringLiteral("名前欄"), this, [this] { 名前Box_Click(); });
    fill->addAction(QStringLiteral("ベストX"), this, [this] { ベストXBox_Click(); });
    fill->addAction(QStringLiteral("優勝者"), this, [this] { 優勝Box_Click(); });
    QMenu* placement = format->addMenu(QStringLiteral("名前欄文字配置"));
    // Six placements, matched by position to 配置 and s.配置; the index passed to 配置_Click is the
    // position in this list.
    const char* placements[] = {"左　詰", "中　央", "内配置", "均　等", "外配置", "右　詰"};
    for (size_t i = 0; i < 6; ++i) {
        QAction* a = placement->addAction(QString::fromUtf8(placements[i]));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { 配置_Click(int(i)); });
        配置[i] = a;
    }
    buildDisplayMenus(edit, view, settings, format);
    // 編集 > 文字統合: the item is enabled while there are texts to merge.
    QMenu* merge = edit->addMenu(QStringLiteral("文字統合"));
    merge->setObjectName(QStringLiteral("文字統合"));
    QAction* mergeItem =
        merge->addAction(QStringLiteral("試合進行予定と試合番号と単語"), this, [this] { 試合番号と単語_Click(); });
    mergeItem->setObjectName(QStringLiteral("試合番号と単語"));
    // Registered in frameItems_, so SyncControls enables it from s.試合番号と単語 like the other frame
    // items.
    frameItems_.push_back({mergeItem, &Form1State::試合番号と単語});
    // Each time the submenu opens, the merge state is computed again and applied before the menu
    // shows, so the item follows the current texts.
    connect(merge, &QMenu::aboutToShow, this, [this] {
        文字統合_Click(d, s);
        SyncControls();
    });

    QMenu* insert = menuBar()->addMenu(QStringLiteral("挿入(&I)"));
    試合番号 = insert->addAction(QStringLiteral("試合番号(&O)"), this, [this] { 試合番号_Click(); });
    試合進行予定 = insert->addAction(QStringLiteral("試合進行予定(&T)"), this, [this] { 試合進行予定_Click(); });
    優勝者Box = insert->addAction(QStringLiteral("優勝者Boｘ(&V)"), this, [this] { 優勝者Box_Click(); });
    QMenu* background = insert->addMenu(QStringLiteral("背景(&B)"));
    background->addAction(QStringLiteral("背景画(&P)"), this, [this] { 背景画_Click(d); });
    background->addAction(QStringLiteral("背景色(&C)"), this, [this] { 背景色_Click(d); });
    buildChartMenus(view, settings, format, insert);

    QMenu* help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->addAction(QStringLiteral("使用方法(&M)"), this, [this] { 使用方法_Click(this, env_.ProgramFolder); });
    help->addAction(QStringLiteral("作者HP(&U)"), this, [this] { 作者HP_Click(d.Sv.HomePage); });
    help->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"), this, [this] { バージョン情報_Click(); });
}

void Form1::buildToolbar()
{
    QToolBar* bar = addToolBar(QStringLiteral("ツール"));
    bar->setMovable(false);
    QStyle* st = style();
    CmdOpn = toolButton(bar, "CmdOpn", QStringLiteral("ﾄｰﾅﾒﾝﾄを開く"), st->standardIcon(QStyle::SP_DialogOpenButton));
    CmdSaveF = toolButton(bar, "CmdSaveF", QStringLiteral("保存"), st->standardIcon(QStyle::SP_DialogSaveButton));
    // No tip is given here; SyncControls sets one from s.CmdUndo whenever that tip is non-empty,
    // and the same holds for 罫線自動.
    CmdUndo = toolButton(bar, "CmdUndo", QString(), st->standardIcon(QStyle::SP_ArrowBack));
    CmdRedo = toolButton(bar, "CmdRedo", QStringLiteral("やり直し"), st->standardIcon(QStyle::SP_ArrowForward));
    bar->addSeparator();
    CmdNewPage =
        toolButton(bar, "CmdNewPage", QStringLiteral("新しいﾍﾟｰｼﾞ追加"), st->standardIcon(QStyle::SP_FileIcon));
    CmdPageDelete =
        toolButton(bar, "CmdPageDelete", QStringLiteral("ﾍﾟｰｼ削除"), st->standardIcon(QStyle::SP_TrashIcon));
    CmdFirst =
        toolButton(bar, "CmdFirst", QStringLiteral("先頭ﾍﾟｰｼﾞ表示"), st->standardIcon(QStyle::SP_MediaSkipBackward));
    CmdBack = toolButton(bar, "CmdBack", QStringLiteral("前ﾍﾟｰｼﾞ表示"), st->standardIcon(QStyle::SP_MediaSeekBackward));
    CmbPage = new QComboBox(bar);
    CmbPage->setObjectName(QStringLiteral("CmbPage"));
    // The combo starts with a single item until SyncControls fills it from s.CmbPageItems.
    CmbPage->addItem(QStringLiteral("1/1"));
    bar->addWidget(CmbPage);
    CmdNext = toolButton(bar, "CmdNext", QStringLiteral("次ﾍﾟｰｼﾞ表示"), st->standardIcon(QStyle::SP_MediaSeekForward));
    CmdLast =
        toolButton(bar, "CmdLast", QStringLiteral("最終ﾍﾟｰｼﾞ表示"), st->standardIcon(QStyle::SP_MediaSkipForward));
    bar->addSeparator();
    CmdPrint2 =
        toolButton(bar, "CmdPrint2", QStringLiteral("印刷開始"), st->standardIcon(QStyle::SP_FileDialogDetailedView));
    connect(CmdPrint2, &QToolButton::clicked, this, [this] { CmdPrint2_Click(d, printActions()); });
    bar->addSeparator();
    Cmd基本 = toolButton(bar, "Cmd基本", QStringLiteral("枠内の基本設定"), QIcon(), QStringLiteral("基本設定"));
    Cmd選手 =
        toolButton(bar, "Cmd選手", QStringLiteral("選手名、またはチーム名の入力"), QIcon(), QStringLiteral("選手入力"));
    Cmd罫線 = toolButton(bar, "Cmd罫線", QString(), QIcon(), QStringLiteral("罫線自動"));
    Cmd結果 = toolButton(bar, "Cmd結果", QStringLiteral("枠内の試合結果を入力"), QIcon(), QStringLiteral("試合結果"));

    connect(CmdOpn, &QToolButton::clicked, this, [this] { CmdOpn_Click(); });
    connect(CmdSaveF, &QToolButton::clicked, this, [this] { CmdSaveF_Click(); });
    connect(CmdUndo, &QToolButton::clicked, this, [this] { CmdUndo_Click(); });
    connect(CmdRedo, &QToolButton::clicked, this, [this] { CmdRedo_Click(); });
    connect(CmdNewPage, &QToolButton::clicked, this, [this] { CmdNewPage_Click(); });
    connect(Cmd罫線, &QToolButton::clicked, this, [this] { Cmd罫線_Click(); });
    connect(Cmd基本, &QToolButton::clicked, this, [this] { Cmd基本_Click(); });
    connect(Cmd選手, &QToolButton::clicked, this, [this] { Cmd選手_Click(); });
    connect(Cmd結果, &QToolButton::clicked, this, [this] { Cmd結果_Click(); });
    connect(CmdPageDelete, &QToolButton::clicked, this, [this] { CmdPageDelete_Click(); });
    connect(CmdFirst, &QToolButton::clicked, this, [this] { CmdFirst_Click(); });
    connect(CmdBack, &QToolButton::clicked, this, [this] { CmdBack_Click(); });
    connect(CmdNext, &QToolButton::clicked, this, [this] { CmdNext_Click(); });
    connect(CmdLast, &QToolButton::clicked, this, [this] { CmdLast_Click(); });
    // activated fires only on a user's choice, not on SyncControls' setCurrentIndex, so setting
    // the page there does not loop back into CmbPage_Click.
    connect(CmbPage, &QComboBox::activated, this, [this](int) { CmbPage_Click(); });
}

// The central widget holds the hint label 座標 and the grey container 画面, which holds the page
// picture and both scroll bars. Their places come from Form_Resize and applyView, not from a
// layout.
void Form1::buildPageArea()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    座標 = new QLabel(central);
    座標->setObjectName(QStringLiteral("座標"));
    画面 = new QWidget(central);
    画面->setObjectName(QStringLiteral("画面"));
    画面->setAutoFillBackground(true);
    QPalette pal = 画面->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    画面->setPalette(pal);
    用紙 = new PagePicture(d, 画面);
    用紙->setObjectName(QStringLiteral("用紙"));
    用紙->setContextMenuPolicy(Qt::PreventContextMenu);   // the release shows the menus
    VScroll1 = new QScrollBar(Qt::Vertical, 画面);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, 画面);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    // Changes made while syncing_ is set are ignored. A user's change is stored in the view state,
    // then the view reacts and is placed again.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        ScrollBar_SetValue(d, d.View.VScroll1, v);
        VScroll1_Change();
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (syncing_) return;
        ScrollBar_SetValue(d, d.View.HScroll1, v);
        HScroll1_Change();
    });
}

void Form1::installHooks()
{
    // Runs before the hooks below are assigned, so any earlier value it gave these four hooks is
    // overwritten here.
    Shell_InstallHooks(d, s, [this] { SyncControls(); });
    Form7_InstallHooks(*this);
    // A new selection: the tool windows that show it close and open again.
    d.Hooks.ToolWins_Refresh = [this](const QString& code) {
        ::ToolWins_Refresh(d, s, toolWins_->Set(), code);
        SyncControls();
    };
    // A redraw repaints the buffer, places the view again and counts the repaint in
    // s.RepaintCount.
    d.Hooks.Page_Redraw = [this] {
        if (用紙) static_cast<PagePicture*>(用紙)->Redraw();
        applyView();
        ++s.RepaintCount;
    };
    // A line drawn at once by a one-click command goes straight onto the page.
    d.Hooks.Line_Draw = [this](const LineItem& line) {
        if (用紙) static_cast<PagePicture*>(用紙)->DrawLine(line);
    };
    d.Hooks.Text_Draw = [this](TextItem& text) {
        if (用紙) static_cast<PagePicture*>(用紙)->DrawText(text);
    };
}

double Form1::pxPerMm() const
{
    // Logical pixels per millimetre from the horizontal DPI, used for both axes; 96 dpi gives
    // about 3.78.
    return logicalDpiX() / 25.4;
}

void Form1::Form_Load()
{
    // Runs once. The window stays disabled while the model loads, so no command can start before
    // loading ends.
    if (loaded_) return;
    loaded_ = true;
    setEnabled(false);
    // The width of the screen and its height less 450 twips, at its top-left corner.
    if (QScreen* scr = screen()) {
        const QRect g = scr->availableGeometry();
        // 450 twips in pixels, rounded; at 96 dpi that is 450/1440*96 = 30.
        const int less = int(450.0 / 1440.0 * logicalDpiY() + 0.5);
        // The height never drops below 200 pixels, however short the screen's available area is.
        setGeometry(g.left(), g.top(), g.width(), std::max(200, g.height() - less));
    }
    ::Form_Load(d, s, env_);
    // The wheel reaches the page through the window's event filter from now on.
    qApp->installEventFilter(this);
    wheelInstalled_ = true;
    SyncControls();
    setEnabled(true);
}

void Form1::SyncControls()
{
    // Set for the whole pass, so scroll bar signals raised while widgets are being set are ignored
    // by their handlers.
    syncing_ = true;
    setWindowTitle(s.Caption);
    setEnabled(s.Enabled);
    apply(開く, s.開く);
    apply(名前を付けて保存, s.名前を付けて保存);
    apply(CmdOpn, s.CmdOpn);
    apply(CmdSaveF, s.CmdSaveF);
    apply(CmdUndo, s.CmdUndo);
    apply(CmdRedo, s.CmdRedo);
    apply(CmdNewPage, s.CmdNewPage);
    apply(CmdPageDelete, s.CmdPageDelete);
    apply(CmdFirst, s.CmdFirst);
    apply(CmdBack, s.CmdBack);
    apply(CmdNext, s.CmdNext);
    apply(CmdLast, s.CmdLast);
    apply(Cmd基本, s.Cmd基本);
    apply(Cmd選手, s.Cmd選手);
    apply(Cmd罫線, s.Cmd罫線);
    apply(Cmd結果, s.Cmd結果);
    apply(編集, s.編集);
    apply(試合進行予定, s.試合進行予定);
    apply(試合番号, s.試合番号);
    apply(優勝者Box, s.優勝者Box);
    apply(ページ表示, s.ページ表示);
    apply(余白枠を表示, s.余白枠を表示);
    apply(ヘルプナビを表示, s.ヘルプナビを表示);
    // s.*state reads the member each frame item was registered with.
    for (auto& [a, state] : frameItems_) apply(a, s.*state);
    for (size_t i = 0; i < 配置.size(); ++i) apply(配置[i], s.配置[i]);
    for (int v : RateList) {
        Rate[size_t(v / 25)]->setChecked(s.RateChecked[size_t(v / 25)]);
        Rate[size_t(v / 25)]->setEnabled(s.RateEnabled[size_t(v / 25)]);
    }
    QStringList items;
    for (int i = 0; i < CmbPage->count(); ++i) items << CmbPage->itemText(i);
    // The combo is refilled only when its items differ from s, so an unchanged list keeps the
    // widget's own state.
    if (items != s.CmbPageItems) {
        CmbPage->clear();
        CmbPage->addItems(s.CmbPageItems);
    }
    // A current text that is not among the items leaves the selection as it was.
    int at = s.CmbPageItems.indexOf(s.CmbPageText);
    if (at >= 0) CmbPage->setCurrentIndex(at);
    StatusPanel1->setText(s.StatusText);
    座標->setText(s.座標Text);
    座標->setVisible(s.座標Visible);
    CanvasMenus_Apply();
    // Cleared outright here, whereas applyView saves and restores the flag because it also runs
    // inside other passes.
    syncing_ = false;
}

// Places the container, the page and the scroll bars in pixels from d.View's millimetre measures.
// The container starts below the hint label while the label shows.
void Form1::applyView()
{
    if (!画面 || !用紙) return;
    // Saved so a call made while syncing_ is already set leaves it set afterwards.
    const bool was = syncing_;
    syncing_ = true;
    const double k = pxPerMm();
    const ViewState& v = d.View;
    const int top = 座標->isVisible() ? 座標->height() : 0;
    画面->setGeometry(0, top, int(v.ContainerWidth * k + 0.5), int(v.ContainerHeight * k + 0.5));
    // Rounds half up: 10 mm at 3.78 px/mm is 37.8, giving 38 pixels.
    auto px = [k](double mm) { return int(std::floor(mm * k + 0.5)); };
    用紙->setGeometry(px(v.用紙.Left), px(v.用紙.Top), px(v.用紙.Width), px(v.用紙.Height));
    for (auto [bar, st] :
        {std::pair<QScrollBar*, const ScrollBarState*>{VScroll1, &v.VScroll1}, {HScroll1, &v.HScroll1}}) {
        // The maximum is never below the minimum, and the page and single steps are at least 1, as
        // QScrollBar expects.
        bar->setRange(st->Min, std::max(st->Min, st->Max));
        bar->setPageStep(std::max(1, st->LargeChange));
        bar->setSingleStep(std::max(1, st->SmallChange));
        // setValue can fire valueChanged, which the flag set above keeps from being written back
        // to the view.
        bar->setValue(st->Value);
        bar->setGeometry(px(st->Left), px(st->Top), std::max(1, px(st->Width)), std::max(1, px(st->Height)));
        bar->setVisible(st->Visible);
        // Raised so the bars stay above the page picture inside the container.
        bar->raise();
    }
    syncing_ = was;
}

void Form1::Form_Resize()
{
    QWidget* c = centralWidget();
    if (!c) return;
    // The hint label along the top; the page area fills the rest of the client
    // area. The window's measures count the status bar and the row above the
    // page area that the layout leaves out.
    const int labelH = int(5 * pxPerMm() + 0.5);
    座標->setGeometry(0, 0, c->width(), labelH);
    const double k = pxPerMm();
    WindowMetrics m;
    // Outer size in twips is pixels*1440/dpi, so 960 pixels at 96 dpi is 14400 twips.
    m.OuterWidth = width() * 1440.0 / logicalDpiX();
    m.OuterHeight = height() * 1440.0 / logicalDpiY();
    // Client measures in millimetres, with 1 added to the width and 10 to the height, and the
    // label's height taken off while it shows.
    m.ScaleWidth = c->width() / k + 1;
    m.ScaleHeight = (c->height() - (座標->isVisible() ? labelH : 0)) / k + 10;
    // The view is placed again only when the model reports that the new measures changed it.
    if (::Form_Resize(d, m)) applyView();
}

void Form1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

// Installed on the whole application, so each event is checked to belong to a widget of this
// window.
bool Form1::eventFilter(QObject* watched, QEvent* e)
{
    // Wheel events anywhere in this window step the vertical scroll bar.
    if (e->type() == QEvent::Wheel && !s.WheelBusy) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            auto* we = static_cast<QWheelEvent*>(e);
            // Only the vertical delta is used. The event is consumed so no child widget scrolls
            // itself as well.
            Wheel_Event(d, s, we->angleDelta().y());
            applyView();
            用紙->update();
            return true;
        }
    }
    // A middle-button release in this window runs vbMButtonUp and is still passed on, not
    // consumed.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) vbMButtonUp();
    }
    return QMainWindow::eventFilter(watched, e);
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Before Form_Load there is nothing to save, so the close is accepted at once.
    if (!loaded_) {
        e->accept();
        return;
    }
    // Every open window runs its closing steps first (the result window's
    // and the font window's questions, the palette's words, the player list
    // into its store, the import settings), while what they change can
    // still be saved and what they keep reaches the settings file; a window
    // that stays open keeps the program running.
    if (!ClosingDialog_CloseAll(this) || !Form_Unload(d, s, env_)) {
        // A refused close syncs the controls again, since the closing steps may have changed s.
        SyncControls();
        e->ignore();
        return;
    }
    // The filter is removed before the window closes, and the flag tells the destructor not to
    // remove it again.
    if (wheelInstalled_) {
        qApp->removeEventFilter(this);
        wheelInstalled_ = false;
    }
    e->accept();
}

// ---- handlers ----------------------------------------------------------------

void Form1::開く_Click()
{
    ::開く_Click(d, s);
    SyncControls();
}
void Form1::名前を付けて保存_Click()
{
    ::名前を付けて保存_Click(d, s);
    SyncControls();
}
void Form1::CmdOpn_Click()
{
    // The toolbar open button runs the same steps as the menu's open item.
    開く_Click();
}
void Form1::CmdSaveF_Click()
{
    ::CmdSaveF_Click(d, s);
    SyncControls();
}
void Form1::CmdUndo_Click()
{
    ::CmdUndo_Click(d, s);
    SyncControls();
}
void Form1::CmdRedo_Click()
{
    ::CmdRedo_Click(d, s);
    SyncControls();
}
void Form1::CmdNewPage_Click()
{
    ::CmdNewPage_Click(d, s);
    SyncControls();
}
void Form1::Cmd罫線_Click()
{
    ::Cmd罫線_Click(d, s);
    SyncControls();
}
void Form1::CmdPageDelete_Click()
{
    ::CmdPageDelete_Click(d, s);
    SyncControls();
}
void Form1::CmdFirst_Click()
{
    ::CmdFirst_Click(d, s);
    SyncControls();
}
void Form1::CmdBack_Click()
{
    ::CmdBack_Click(d, s);
    SyncControls();
}
void Form1::CmdNext_Click()
{
    ::CmdNext_Click(d, s);
    SyncControls();
}
void Form1::CmdLast_Click()
{
    ::CmdLast_Click(d, s);
    SyncControls();
}
void Form1::CmbPage_Click()
{
    ::CmbPage_Click(d, s, CmbPage->currentText());
    // Focus goes back to the page after a page is picked from the combo.
    用紙->setFocus();
    SyncControls();
}
void Form1::Rate_Click(int index)
{
    ::Rate_Click(d, s, index);
    SyncControls();
}
void Form1::Page_Move(bool select, bool relist)
{
    ::Page_Move(d, s, select, relist);
    SyncControls();
}
void Form1::StatusBar_Set(const QString& kind)
{
    ShellHooks::Call(d.Hooks.StatusBar_Set, kind);
}

void Form1::VScroll1_Change()
{
    ::VScroll1_Change(d);
    // A scroll change moves the page picture, so the view is placed again.
    applyView();
}

void Form1::HScroll1_Change()
{
    ::HScroll1_Change(d);
    applyView();
}

void Form1::vbWheelMinus()
{
    ::vbWheelMinus(d, s);
    applyView();
    // The page picture is repainted after the wheel step, and likewise for the plus step below.
    用紙->update();
}

void Form1::vbWheelPlus()
{
    ::vbWheelPlus(d, s);
    applyView();
    用紙->update();
}

void Form1::vbMButtonUp()
{
    ::vbMButtonUp();
}

// ---- frame setup windows ----
namespace {

// Opens a window over the main window; modal ones keep the main window
// disabled until they close.
template <class W> void showWindow(W* w, bool modal)
{
    // Deleted when closed, so each call shows a freshly made window.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setModal(modal);
    w->show();
}

}   // namespace

// Shows a window the caller made. ShowForm_Prepare runs first, then the window is set to delete on
// close, registered when named, and made modal only for modal 1. A plain widget gets window
// modality instead of a dialog's.
void Form1::ShowForm(QWidget* w, int modal, const QString& formName)
{
    ShowForm_Prepare(d);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A registered tool window: File > Open waits until the last one closes.
    if (!formName.isEmpty()) toolWins_->Opened(w, formName);
    // Any modal value other than 1 shows the window modeless.
    if (auto* dlg = qobject_cast<QDialog*>(w)) dlg->setModal(modal == 1);
    else w->setWindowModality(modal == 1 ? Qt::WindowModal : Qt::NonModal);
    w->show();
}

void Form1::Cmd選手_Click()
{
    Form7_Open(*this);
}

void Form1::Cmd基本_Click()
{
    auto* f = new Form2(d, this);
    // Form2's load result picks the path: it is shown as modal Form2, replaced by the frame-type
    // window, or dropped. In the last two cases the unshown window is deleted.
    switch (f->Form_Load()) {
    case Form2LoadResult::Loaded: ShowForm(f, 1, QStringLiteral("Form2")); break;
    case Form2LoadResult::ShowFormA:
        delete f;
        枠タイプ_Click();
        break;
    case Form2LoadResult::Refused: delete f; break;
    }
}

void Form1::buildToolWins()
{
    // The host shares d and s and calls SyncControls through the callback after its windows change
    // state.
    toolWins_ = std::make_unique<ToolWinHost>(d, s, this, [this] { SyncControls(); });
    // The registered windows that a refresh closes and shows again, each
    // made and loaded for the selection of the moment.
    toolWins_->Launcher_Set(QStringLiteral("FormA"), [this]() -> QWidget* {
        auto* f = new FormA(d, this);
        // FormA is kept only when its load succeeds. Otherwise it is deleted and the launcher
        // returns null, which ToolWin_Launch treats as nothing to show.
        if (f->Form_Load()) return f;
        delete f;
        return nullptr;
    });
    toolWins_->Launcher_Set(QStringLiteral("Form6"), [this]() -> QWidget* {
        auto* f = new Form6(d, this);
        f->Form_Load();
        return f;
    });
    toolWins_->Launcher_Set(QStringLiteral("FormW"), [this]() -> QWidget* {
        auto* f = new FormW(d, this);
        f->Form_Load();
        return f;
    });
    toolWins_->Launcher_Set(QStringLiteral("FormE"), [this]() -> QWidget* {
        auto* f = new FormE(d, this);
        f->Form_Load();
        return f;
    });
    toolWins_->Launcher_Set(QStringLiteral("Form5"), [this]() -> QWidget* {
        auto* f = new Form5(d, this);
        // The Applied and Stored callbacks sync the main window again after these windows change
        // the document.
        f->Applied = [this] { SyncControls(); };
        f->Form_Load();
        return f;
    });
    toolWins_->Launcher_Set(QStringLiteral("FormD"), [this]() -> QWidget* {
        auto* f = new FormD(d, this);
        f->Applied = [this] { SyncControls(); };
        f->Form_Load();
        return f;
    });
    toolWins_->Launcher_Set(QStringLiteral("FormC"), [this]() -> QWidget* {
        auto* f = new FormC(d, this);
        f->Stored = [this] { SyncControls(); };
        f->Form_Load();
        return f;
    });
    buildStyleDialogs();
    buildScheduleWins();
    buildExcelWins();
    buildResultWins();
}

void Form1::ToolWin_Launch(const QString& name, int modal, bool viaShowForm)
{
    // A window is open once: its launcher brings the open one forward.
    if (QWidget* open = toolWins_->Find(name)) {
        open->raise();
        open->activateWindow();
        return;
    }
    // A null window from the launcher ends the launch without a message.
    QWidget* w = toolWins_->Make(name);
    if (!w) return;
    // The ShowForm path also runs ShowForm_Prepare and sets modality for plain widgets. The direct
    // path only registers and shows the window, setting modality for dialogs alone.
    if (viaShowForm) {
        ShowForm(w, modal, name);
        return;
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    toolWins_->Opened(w, name);
    if (auto* dlg = qobject_cast<QDialog*>(w)) dlg->setModal(modal == 1);
    w->show();
}

void Form1::枠タイプ_Click()
{
    // FormA opens modal on the direct path; Form6 and FormW go through ShowForm modeless, and
    // FormE opens directly and modeless.
    ToolWin_Launch(QStringLiteral("FormA"), 1, false);
}
void Form1::枠サイズ_Click()
{
    ToolWin_Launch(QStringLiteral("Form6"), 0, true);
}
void Form1::位置調整_Click()
{
    ToolWin_Launch(QStringLiteral("FormW"), 0, true);
}
void Form1::やぐら幅_Click()
{
    ToolWin_Launch(QStringLiteral("FormE"), 0, false);
}

void Form1::ワンクリック罫線_Click()
{
    // These two windows are not registered with the tool window host, so each click opens a new
    // one even while another is open.
    auto* f = new FormY(d, this);
    f->Form_Load();
    showWindow(f, false);
}

void Form1::自動罫線設定_Click()
{
    auto* f = new FormV(d, this);
    f->Form_Load();
    showWindow(f, false);
}

PrintActions Form1::printActions()
{
    PrintActions a;
    // The printer dialog opens as the launcher opens a modal window.
    a.ShowPrtDialog = [this] {
        ShowForm_Prepare(d);
        ShowPrtDialog(d, this);
    };
    return a;
}

void Form1::PageImage_ToClipboard()
{
    if (!用紙) return;
    const QImage page = static_cast<PagePicture*>(用紙)->PageImage();
    // The clipboard is cleared first, so with no drawn page it is left empty rather than holding
    // an older image.
    QGuiApplication::clipboard()->clear();
    if (!page.isNull()) QGuiApplication::clipboard()->setImage(page);
}

void Form1::Page_Find(const QString& text)
{
    // Passing text makes the renderer mark it; an empty text gives a plain redraw.
    if (用紙) static_cast<PagePicture*>(用紙)->Redraw(text);
    applyView();
    // Counted as a repaint, as the Page_Redraw hook counts one.
    ++s.RepaintCount;
}

QImage Form1::PageImage() const
{
    // A null image when there is no page picture or nothing has been drawn yet.
    return 用紙 ? static_cast<PagePicture*>(用紙)->PageImage() : QImage();
}
