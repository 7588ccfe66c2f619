// The main window: menus, toolbar, page list, the page area with its page
// picture and scroll bars, and the status bar. Handlers are thin: they call
// the window-free procedures of app/ and copy the control record onto the
// widgets.
#pragma once

#include "shell/Form1State.h"
#include "app/StartUp.h"
#include "canvas/Press.h"
#include "canvas/WordDrop.h"
#include "model/Document.h"
#include "platform/QtMeasure_qt.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QPointF>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class Form11;
class QComboBox;
class QLabel;
class QMenu;
class QScrollBar;
class QSettings;
class QToolButton;
class QWidget;
class ToolWinHost;

class Form1 : public QMainWindow {
public:
    explicit Form1(StartUpEnv env, QWidget* parent = nullptr);
    ~Form1() override;

    Document d;
    Form1State s;

    // Start-up: runs once, before the window is shown.
    void Form_Load();
    // Copies the control record onto the widgets.
    void SyncControls();

    // Handlers.
    void 開く_Click();
    void 名前を付けて保存_Click();
    void CmdOpn_Click();
    void CmdSaveF_Click();
    void CmdUndo_Click();
    void CmdRedo_Click();
    void CmdNewPage_Click();
    void Cmd罫線_Click();
    void CmdPageDelete_Click();
    void CmdFirst_Click();
    void CmdBack_Click();
    void CmdNext_Click();
    void CmdLast_Click();
    void CmbPage_Click();
    void Rate_Click(int index);
    void VScroll1_Change();
    void HScroll1_Change();
    void Form_Resize();
    void vbWheelMinus();
    void vbWheelPlus();
    void vbMButtonUp();
    void Page_Move(bool select, bool relist);
    void StatusBar_Set(const QString& kind);
    // Frame setup windows.
    void Cmd基本_Click();
    void Cmd選手_Click();
    // The result windows (Form1Results.cpp): the toolbar's 試合結果 opens the
    // result entry window Form8 for the current frame when it has entries.
    void Cmd結果_Click();
    // A double-clicked score text (code "TP") opens the content editor FormI,
    // a result detail ("TD") the detail window; false for other codes.
    bool ResultEditor_Open(const QString& code);
    // The detail window (modal) for the result window's current row, or for
    // the detail under the mouse when results is null.
    class Form4* Form4_Open(class Form8* results);
    // 設定 > 結果詳細の付加文字: the prefixes dialog, then the drawn details.
    void 詳細の付加文字_Click();
    void 枠サイズ_Click();
    void 枠タイプ_Click();
    void 位置調整_Click();
    void やぐら幅_Click();
    void ワンクリック罫線_Click();
    void 自動罫線設定_Click();
    // Final and placement-match items of 用紙編集 (Form1Decision.cpp).
    void 決勝戦挿入_Click();
    void 決定戦_Click(int index);
    // Display options and toggles of the menus (Form1Display.cpp).
    void 右から表示_Click();
    void 外側_Click();
    void 罫線側_Click();
    void 所属に括弧をつける_Click();
    void 詳細の勝を丸で囲む_Click();
    void 名前区切り文字の設定_Click();
    void 全て表示_Click();
    void 勝者ラインを表示_Click();
    void 得点を表示_Click();
    void 詳細を表示_Click();
    void 勝上りチーム表示_Click();
    void 棄権者の字消_Click();
    void キ表示_Click();
    void コメントを表示_Click();
    void 単語を表示_Click();
    void 試合進行予定を表示_Click();
    void 試合番号を表示_Click();
    void Noを表示_Click();
    void ページ表示_Click();
    void 余白枠を表示_Click();
    // Page and name pop-up commands; their items' checks come from the
    // current frame, so the handlers take none.
    void 決勝の所属を表示_Click();
    void 決定戦の所属を表示_Click();
    void ベストX塗り_Click(int index);   // index 1, 2, 4, 8, 16, 32
    void 名前欄ベストX塗り_Click();
    // Chart commands of the menus and pop-up menus (Form1Chart.cpp): name
    // placement of whole frames (index 0..5), of the name row and of the text
    // under the pop-up.
    void 配置_Click(int index);
    void 名前配置_Click(int index);
    void テキスト配置_Click(int index);
    void 区切り文字で揃える_Click();
    void 回戦数_Click();
    void チーム名にカッコをつける_Click();
    void シードの場合表示する_Click();
    void 優勝者Box_Click();
    // Line-group pop-up: the two selected top lines at their mean height.
    void 罫線の位置を揃える_Click();
    void 表示_Click();   // the View menu opens: zoom items past the size limit are disabled
    void buildChartMenus(QMenu* view, QMenu* settings, QMenu* format, QMenu* insert);
    // Builds the display items of the Edit, View, Settings and Format menus.
    void buildDisplayMenus(QMenu* edit, QMenu* view, QMenu* settings, QMenu* format);
    // The text dialog FormF (Form1Text.cpp): a new comment at the point last
    // clicked; FormF_Show opens it modally for the element in d.EditTarget
    // (the canvas's double-click copies CurElem there first).
    void コメント挿入_Click();
    class FormF* FormF_Show();
    // Sends the names of the row of the name box last hit to a new comment.
    void コメントへ送る_Click();
    // Edits the winner text at the point last clicked.
    void 編集と向き_Click();
    // The font and spacing dialog FormD (Form1Dialogs.cpp): the Format
    // menu's ﾌｫﾝﾄ・文字間隔 items by text category (whole frames), and the
    // name pop-up's フォント(&F) item (the name row under the mouse).
    void フォント_Click(int index);
    void 名前フォント_Click();
    std::array<QAction*, 15> フォント{};   // by category; null where none
    // The coordinates dialog Form5 for the group selection: the items X座標
    // and Y座標 of the group pop-up's 座標 submenu.
    void X座標_Click();
    void Y座標_Click();
    // The group pop-up グループ編集 (Form1Group.cpp): the group deleted,
    // given one font, lined up and spread (its copy is with the text copy).
    void GroupDelete_Click();
    void GroupFont_Click();
    void LeftOrder_Click();
    void RightOrder_Click();
    void TopOrder_Click();
    void UnderOrder_Click();
    void LRKintou_Click();
    void UDKintou_Click();
    // The about box FormM, modal.
    void バージョン情報_Click();
    // The style dialogs (Form1Styles.cpp): the current frame's line styles;
    // the line properties of the line pop-up (ﾌﾟﾛﾊﾟﾃｨ), of the line-group
    // pop-up (線種・色) and of a group of free lines (線種ﾌﾟﾛﾊﾟﾃｨ), modeless,
    // and FormT_Open(1) for a double-clicked free line.
    void 枠内線種_Click();
    void 線種プロパティ_Click();
    void グループ線種プロパティ_Click();
    void 追加罫線プロパティ_Click();
    void FormT_Open(int modal);
    // Format > 面の塗り: the box styles of the winner box (優勝者), the name
    // boxes (名前欄) and the best-X boxes (ベストX), modeless.
    void 優勝Box_Click();
    void 名前Box_Click();
    void ベストXBox_Click();
    void FormP_Open(const QString& boxKind);
    // The schedule and match-number windows and commands (Form1Schedule.cpp):
    // Insert > 試合進行予定 opens the schedule window FormU modeless,
    // Insert > 試合番号 the match-number window FormX modal; the group
    // pop-ups' 試合番号 number the matches of the selected area, and the name
    // pop-up's 「No」振直し renumbers the Nos from the row under the mouse.
    void 試合進行予定_Click();
    void 試合番号_Click();
    void 対戦票出力_Click();
    void 対戦一覧出力_Click();
    void リーグ戦_Click();
    void 罫線内試合番号_Click();
    void コメント内試合番号_Click();
    void No振直し_Click();

    // Deletions (Form1Delete.cpp): the Edit menu's submenu 削除 (一括削除),
    // the Delete key of the page and the 削除 items of the pop-up menus.
    void buildDeleteMenus(QMenu* edit);
    QMenu* 一括削除 = nullptr;
    // A key released while the page picture has the focus (KeyCode 46 is
    // Delete; Shift as the canvas counts it).
    void 用紙_KeyUp(int keyCode, int shift);
    void 枠内名前削除_Click();
    void 枠内罫線削除_Click();
    void 枠内結果削除_Click();
    void 枠内コメント削除_Click();
    void 枠内単語削除_Click();
    void 罫線削除_Click();
    void グループ削除_Click();
    void 優勝者表示_Click();
    void コメント以外削除_Click();
    void 枠以外削除_Click();
    void 試合進行予定削除_Click();
    void 背景削除1_Click();
    void 背景削除2_Click();
    void コメント削除_Click();
    void 画像削除_Click();
    void 名前削除_Click();
    void 優勝者削除_Click();
    // Whole frames from the page menu (Form1Frames.cpp).
    void 枠切取_Click();
    void 枠コピー_Click();
    void 枠貼付_Click();
    void 枠削除_Click();
    void 枠挿入_Click();

    // The page picture's mouse events and pop-up menus (Form1Canvas.cpp).
    // Positions are page twips; buttons and shift as the canvas counts them.
    void 用紙_MouseDown(int button, int shift, Single x, Single y);
    void 用紙_DblClick();
    void 用紙_MouseUp(int button, int shift, Single x, Single y);
    // The pointer over the page (Form1Drag.cpp): moves with or without a
    // button, the drags over the page and their drops (source named as the
    // drop tells it: "Unt", "Grp", "用紙", "四角", "四角3", "NameGrid",
    // "CmdDrag"), and the sizing handles (index 1..8) pressed and hovered.
    void 用紙_MouseMove(int button, int shift, Single x, Single y);
    void 用紙_DragOver(Single x, Single y);
    void 用紙_DragDrop(DragSource source, Single x, Single y);
    // The word palette's choice for a drop of its button's drag ("CmdDrag"):
    // set by the palette window while it is open, empty otherwise.
    std::function<WordPalette()> WordPalette_Choice;
    // The page pop-up's 単語挿入 (Form1Words.cpp): the word palette FormL,
    // modeless; its closing puts its lists into the settings' word list.
    void 単語挿入_Click();
    void 四角_MouseDown(int index, int button, int shift, Single x, Single y);
    void 四角3_MouseDown(int index, int button, int shift, Single x, Single y);
    void 四角_MouseMove(int index);
    void 四角3_MouseMove(int index);
    // The page's own drag: started by a press, under way, ended where the
    // button is let go (a drop when over the visible page). dragEnter takes
    // the view's place when another window's drag comes over the page.
    void dragStart(DragSource source);
    bool dragging() const { return drag_ != DragSource::None; }
    void dragEnd(bool drop, Single x, Single y);
    void dragEnter();
    // A point of the page picture (its pixels) lies on the visible page.
    bool overPage(QPointF at) const;
    void テキストフォント_Click();
    // Insertions at the point of the last press and the text copy buffer
    // (Form1Insert.cpp): 用紙編集's 画像の挿入, 現在時刻挿入, 縦線挿入, 横線挿入
    // and ｺﾒﾝﾄ貼付, the text pop-up's コピー(&C), the group pop-up's ｺﾋﾟｰ(&C).
    void 画像の挿入_Click();
    void 現在時刻挿入_Click();
    void 縦線挿入_Click();
    void 横線挿入_Click();
    void コメントコピー_Click();
    void グループコピー_Click();
    void コメント貼付_Click();
    // The clock of 現在時刻挿入 (the system clock when empty; tests set it).
    std::function<QDateTime()> Now;
    // Pictures to the clipboard and the search window (Form1Clipboard.cpp):
    // File > ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ > ﾍﾟｰｼﾞｺﾋﾟｰ / 枠ｺﾋﾟｰ, 用紙編集 > 画像へ >
    // ﾍﾟｰｼﾞごとｺﾋﾟｰ / 枠ごとｺﾋﾟｰ, 編集 > 検索.
    void ページコピー_Click();
    void ページコピー2_Click();
    void 枠コピー2_Click();
    void 枠ごとコピー_Click();
    void 検索_Click();
    // The current frame's area of the page as a picture (the frame copy's).
    QImage FrameImage();
    // Redraws the current page marking the texts that hold text ("" none).
    void Page_Find(const QString& text);
    Form11* SearchWindow() const;   // the open search window, or nullptr
    // Names to the player list and the text merge (Form1Names.cpp).
    void 選手一覧へ送る_単体_Click();
    void ベストを送る_Click(int index);   // 1, 2, 4, 8, 16, 32, 99
    void 試合番号と単語_Click();
    // Copies the pop-up menus' record onto their items.
    void CanvasMenus_Apply();
    // The pop-up menu of a canvas menu code, nullptr for none.
    QMenu* CanvasMenu_Of(CanvasMenu which) const;
    QMenu *罫線右ボタン = nullptr, *テキストコメント編集 = nullptr, *名前編集 = nullptr, *画像編集 = nullptr;
    QMenu *グループ編集 = nullptr, *罫線グループ編集 = nullptr;

    // Widgets the tests and other windows reach.
    QAction* 開く = nullptr;
    QAction* 名前を付けて保存 = nullptr;
    QAction *ページ表示 = nullptr, *余白枠を表示 = nullptr, *ヘルプナビを表示 = nullptr;
    QAction* Altドラッグ = nullptr;   // 編集 > Altドラッグ (checkable)
    QAction *編集 = nullptr, *試合進行予定 = nullptr, *試合番号 = nullptr, *優勝者Box = nullptr;
    std::array<QAction*, 9> Rate{};   // index = percentage / 25
    QToolButton *CmdOpn = nullptr, *CmdSaveF = nullptr, *CmdUndo = nullptr, *CmdRedo = nullptr;
    QToolButton *CmdNewPage = nullptr, *CmdPageDelete = nullptr;
    QToolButton *CmdFirst = nullptr, *CmdBack = nullptr, *CmdNext = nullptr, *CmdLast = nullptr;
    QToolButton *Cmd基本 = nullptr, *Cmd選手 = nullptr, *Cmd罫線 = nullptr, *Cmd結果 = nullptr;
    QComboBox* CmbPage = nullptr;
    QMenu* 用紙編集 = nullptr;   // the page pop-up menu
    QAction *枠サイズ = nullptr, *枠タイプ = nullptr;
    QAction* 決勝戦挿入 = nullptr;
    QAction* コメント挿入 = nullptr;
    QMenu* 決定戦挿入 = nullptr;
    std::array<QAction*, 4> 決定戦{};   // Index 3, 5, 7, 12 in DecisionLevels order
    QAction *位置調整 = nullptr, *やぐら幅 = nullptr, *ワンクリック罫線 = nullptr, *自動罫線設定 = nullptr;
    QWidget* 画面 = nullptr;
    QWidget* 用紙 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel* 座標 = nullptr;
    QLabel* StatusPanel1 = nullptr;

    // The page picture's image without the markers over it; the same to the
    // clipboard (no command offers it yet).
    QImage PageImage() const;
    void PageImage_ToClipboard();
    // File > 全ﾍﾟｰｼﾞをHTMLで出力: every page as HTML beside the tournament file.
    QAction* HTML出力 = nullptr;
    void HTML出力_Click();

    QAction* 図貼付 = nullptr;
    std::array<QAction*, 6> 配置{};   // name placement items 0..5
    // Display items that follow the current frame.
    QAction *右から表示 = nullptr, *外側 = nullptr, *罫線側 = nullptr, *所属に括弧をつける = nullptr;
    QAction *詳細の勝を丸で囲む = nullptr, *名前区切り文字の設定 = nullptr, *区切り文字で揃える = nullptr;
    QAction *全て表示 = nullptr, *勝者ラインを表示 = nullptr, *得点を表示 = nullptr, *詳細を表示 = nullptr;
    QAction *勝上りチーム表示 = nullptr, *棄権者の字消 = nullptr, *キ表示 = nullptr, *コメントを表示 = nullptr;
    QAction *単語を表示 = nullptr, *試合進行予定を表示 = nullptr, *試合番号を表示 = nullptr, *Noを表示 = nullptr;

    // Shows a window owned by the main window, modal when modal is 1, after
    // emptying the drag state and the group markers; a registered tool
    // window (formName "Form6" …) is tracked by the tool-window registry.
    void ShowForm(QWidget* w, int modal, const QString& formName = QString());
    // The registered tool windows: their launchers, the open ones, and the
    // close-and-show-again after a selection change.
    ToolWinHost& ToolWins() { return *toolWins_; }
    QToolButton* CmdPrint2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct PrintActions printActions();
    // Format-menu items that show a check or state of the current frame.
    std::vector<std::pair<QAction*, ControlState Form1State::*>> frameItems_;
    void buildMenus();
    void buildCanvasMenus();
    void buildClipboardMenu(QMenu* file);
    QPointer<Form11> search_;
    // The pop-up menu shows at page point (x, y); a menu of a release ends
    // the gesture once it has closed.
    void canvasPopup(CanvasMenu which, Single x, Single y, bool endsRelease);
    void buildPagePointer();
    DragSource drag_ = DragSource::None;
    ShapeRect dragFrom_;             // the dragged marker at the start
    Single dragX_ = 0, dragY_ = 0;   // the press point the drag started from
    // One item of the pop-up menus: its record in Form1State::Menus and
    // whether its command exists yet (an item without one stays disabled).
    struct CanvasAction {
        QAction* Action = nullptr;
        std::function<MenuItem&(CanvasMenus&)> Item;
        std::function<bool()> Enabled;   // extra enabling (the group alignment items)
        bool Available = false;
    };
    std::vector<CanvasAction> canvasActions_;
    QObject* pageMouse_ = nullptr;
    FontSpec groupFont_;             // what the group's font dialog showed last
    bool releaseMenuOpen_ = false;   // the open pop-up ends a release when it closes
    void buildToolbar();
    void buildPageArea();
    void installHooks();
    void applyView();
    double pxPerMm() const;

    StartUpEnv env_;
    QtMeasure measure_;
    std::unique_ptr<QSettings> registry_;
    bool loaded_ = false;
    bool wheelInstalled_ = false;
    bool syncing_ = false;
    std::unique_ptr<ToolWinHost> toolWins_;
    void buildToolWins();
    void buildStyleDialogs();
    void buildScheduleWins();
    void buildExcelWins();
    void buildResultWins();
    // Opens a registered window through its launcher, or brings the open one
    // forward: through ShowForm (drag state and group markers dropped) or
    // shown directly.
    void ToolWin_Launch(const QString& name, int modal, bool viaShowForm);
};
