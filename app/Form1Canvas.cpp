// The main window's page picture as a canvas: its presses and releases go to
// the gesture machine of the canvas (the pointer itself is followed in
// Form1Drag.cpp), and its pop-up menus are built here and follow the menu
// record the canvas prepares.
#include "app/CanvasCommands.h"
#include "app/Form1.h"
#include "shell/MenuState.h"
#include "app/Pictures.h"
#include "bracket/PlayoffWaku.h"
#include "canvas/DecisionMenu.h"
#include "dialogs/TextDialog.h"
#include "model/Kinds.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>

// Builds the seven pop-up menus of the page picture. Each item is added to canvasActions_ with a
// getter into the menu record Form1State::Menus, so the menus are never set by hand.
// CanvasMenus_Apply reads every item's Visible, Enabled and Checked state through that getter. The
// last steps install the clipboard hook and the pointer handling, then apply the record once so
// the menus start out matching it.
void Form1::buildCanvasMenus()
{
    using Getter = std::function<MenuItem&(CanvasMenus&)>;
    // Adds one item and names it after its record field, so tests and findChild can reach it. Its
    // command is connected only when one is given. An item with no command and a name that does
    // not start with "ba" gets the qxPending property. A caption made only of dashes, such as
    // bar14 (14 dashes, so count('-') == size()), becomes a separator.
    auto add = [this](QMenu* menu, const char* name, Getter get, const QString& caption, std::function<void()> command,
                   bool checkable = false) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(checkable);
        // A caption of dashes alone is a divider: drawn as the menu's separator.
        a->setSeparator(!caption.isEmpty() && caption.count(u'-') == caption.size());
        // Read before the command is copied into the connection. For a null std::function this is
        // false, and CanvasMenus_Apply then keeps the item disabled whatever the record says.
        const bool available = bool(command);
        if (command) connect(a, &QAction::triggered, this, [command] { command(); });
        // An item waiting for its command is marked as the main menus mark
        // theirs; the dividers take no clicks by design.
        else if (!QByteArray(name).startsWith("ba")) a->setProperty("qxPending", true);
        // The Enabled slot is left empty, so CanvasMenus_Apply takes the record branch for this
        // item.
        canvasActions_.push_back({a, std::move(get), {}, available});
        return a;
    };
    // Registers the submenu's own action with Available true, so only its record field decides
    // whether the whole submenu shows and can be opened. It is not checkable, so the record's
    // Checked value is ignored for it.
    auto sub = [this](QMenu* menu, const char* name, Getter get, const QString& caption) {
        QMenu* m = menu->addMenu(caption);
        m->setObjectName(QString::fromUtf8(name));
        canvasActions_.push_back({m->menuAction(), std::move(get), {}, true});
        return m;
    };
    // Parented to the main window, so the menus live as long as it does. The object name matches
    // the member the menu is stored in.
    auto popup = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromUtf8(name));
        return m;
    };
    // Caption shared by most dividers; dividers in other menus use shorter runs of dashes.
    const QString bar14 = QStringLiteral("--------------");
    // A field of the menu record, and the name it goes by.
#define QX_ITEM(field) #field, [](CanvasMenus & m) -> MenuItem& { return m.field; }
// Captures j by value, so each item's getter keeps its own element of the record array. The name
// it passes is the array's name, which the loops below replace with an indexed object name.
#define QX_AT(field, j) #field, [j](CanvasMenus & m) -> MenuItem& { return m.field[j]; }
    // Items whose commands are not built yet stay disabled.
    const std::function<void()> none;

    罫線右ボタン = popup("罫線右ボタン");
    add(罫線右ボタン, QX_ITEM(線種プロパティ), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)"), [this] { 線種プロパティ_Click(); });
    add(罫線右ボタン, QX_ITEM(優勝者表示), QStringLiteral("優勝者表示(&V)"), [this] { 優勝者表示_Click(); });
    add(罫線右ボタン, QX_ITEM(罫線削除), QStringLiteral("削除(&D)"), [this] { 罫線削除_Click(); });

    用紙編集 = popup("用紙編集");
    add(用紙編集, QX_ITEM(枠挿入), QStringLiteral("枠挿入(&W)"), [this] { 枠挿入_Click(); });
    決勝戦挿入 = add(用紙編集, QX_ITEM(決勝戦挿入), QStringLiteral("決勝戦挿入(&F)"), [this] { 決勝戦挿入_Click(); });
    決定戦挿入 = sub(用紙編集, QX_ITEM(決定戦挿入), QStringLiteral("決定戦挿入"));
    // j is both the slot in the four-entry 決定戦 array and the element in the record, while index is
    // the level passed to the caption and the handler. With the levels 3, 5, 7, 12, slot 0 becomes
    // 決定戦_3 and calls 決定戦_Click(3). DecisionLevels must hold no more than four entries.
    for (size_t j = 0; j < DecisionLevels.size(); ++j) {
        const int index = DecisionLevels[j];
        決定戦[j] = add(
            決定戦挿入, QX_AT(決定戦, j), PlayoffWaku_Caption(index), [this, index] { 決定戦_Click(index); }, true);
        // Gives each level its own object name in place of the shared stringized 決定戦.
        決定戦[j]->setObjectName(QStringLiteral("決定戦_%1").arg(index));
    }
    add(用紙編集, QX_ITEM(枠削除), QStringLiteral("枠削除(&D)"), [this] { 枠削除_Click(); });
    // Dividers get the empty command, so they are never Available and stay disabled. Their "ba"
    // names keep them from being marked as pending.
    add(用紙編集, QX_ITEM(bar53_1), bar14, none);
    add(用紙編集, QX_ITEM(単語挿入), QStringLiteral("単語挿入(&I)"), [this] { 単語挿入_Click(); });
    コメント挿入 =
        add(用紙編集, QX_ITEM(コメント挿入), QStringLiteral("ｺﾒﾝﾄ挿入(&C)"), [this] { コメント挿入_Click(); });
    add(用紙編集, QX_ITEM(現在時刻挿入), QStringLiteral("現在時刻挿入(&T)"), [this] { 現在時刻挿入_Click(); });
    add(用紙編集, QX_ITEM(bar52_2), bar14, none);
    add(用紙編集, QX_ITEM(枠切取), QStringLiteral("枠切取"), [this] { 枠切取_Click(); });
    add(用紙編集, QX_ITEM(枠貼付), QStringLiteral("枠貼付"), [this] { 枠貼付_Click(); });
    add(用紙編集, QX_ITEM(枠コピー), QStringLiteral("枠コピー"), [this] { 枠コピー_Click(); });
    add(用紙編集, QX_ITEM(bar52_1), bar14, none);
    枠サイズ = add(用紙編集, QX_ITEM(枠サイズ), QStringLiteral("枠ﾌﾟﾛﾊﾟﾃｨ"), [this] { 枠サイズ_Click(); });
    枠タイプ = add(用紙編集, QX_ITEM(枠タイプ), QStringLiteral("枠タイプ"), [this] { 枠タイプ_Click(); });
    add(用紙編集, QX_ITEM(bar71), bar14, none);
    QMenu* toPicture = sub(用紙編集, QX_ITEM(画像へ), QStringLiteral("画像へ"));
    add(toPicture, QX_ITEM(枠ごとコピー), QStringLiteral("枠ごとｺﾋﾟｰ"), [this] { 枠ごとコピー_Click(); });
    add(toPicture, QX_ITEM(ページコピー), QStringLiteral("ﾍﾟｰｼﾞごとｺﾋﾟｰ"), [this] { ページコピー_Click(); });
    add(用紙編集, QX_ITEM(画像の挿入), QStringLiteral("画像の挿入(&P)"), [this] { 画像の挿入_Click(); });
    // Pastes whatever image the clipboard holds through the window-free procedure, then copies the
    // changed control record onto the widgets.
    図貼付 = add(用紙編集, QX_ITEM(図貼付), QStringLiteral("図  貼  付"), [this] {
        ::図貼付_Click(d, QGuiApplication::clipboard()->image());
        SyncControls();
    });
    add(用紙編集, QX_ITEM(bar_66), bar14, none);
    QMenu* lines = sub(用紙編集, QX_ITEM(罫線挿入), QStringLiteral("罫線挿入"));
    add(lines, QX_ITEM(縦線挿入), QStringLiteral("縦線挿入(&V)"), [this] { 縦線挿入_Click(); });
    add(lines, QX_ITEM(横線挿入), QStringLiteral("横線挿入(&H)"), [this] { 横線挿入_Click(); });
    add(用紙編集, QX_ITEM(bar70), bar14, none);
    add(用紙編集, QX_ITEM(コメント貼付), QStringLiteral("ｺﾒﾝﾄ貼付"), [this] { コメント貼付_Click(); });
    add(用紙編集, QX_ITEM(背景削除2), QStringLiteral("背景削除"), [this] { 背景削除2_Click(); });
    add(用紙編集, QX_ITEM(bar74), bar14, none);
    QMenu* send = sub(用紙編集, QX_ITEM(選手一覧へ送る), QStringLiteral("選手一覧へ送る"));
    // The seven captions are indexed by the same j as BestSendIndexes (1, 2, 4, 8, 16, 32, 99).
    // That list must not be longer than this array.
    const char* sendCaptions[] = {
        "ベスト1を送る", "ベスト2 ゞ", "ベスト4   ゞ", "ベスト8   ゞ", "ベスト16  ゞ", "ベスト32  ゞ", "全て送る"};
    for (size_t j = 0; j < BestSendIndexes.size(); ++j)
        add(send, QX_AT(ベストを送る, j), QString::fromUtf8(sendCaptions[j]), [this, i = BestSendIndexes[j]] {
            ベストを送る_Click(i);
        })->setObjectName(QStringLiteral("ベストを送る_%1").arg(BestSendIndexes[j]));
    // One checkable item per best-X level. Each item's object name and caption carry the level,
    // and its command passes that level to ベストX塗り_Click.
    QMenu* fill = sub(用紙編集, QX_ITEM(枠内ベストX塗り), QStringLiteral("ベストXを塗る"));
    for (size_t j = 0; j < BestFillIndexes.size(); ++j)
        add(
            fill, QX_AT(ベストX塗り, j), QStringLiteral("ベスト%1").arg(BestFillIndexes[j]),
            [this, i = BestFillIndexes[j]] { ベストX塗り_Click(i); }, true)
            ->setObjectName(QStringLiteral("ベストX塗り_%1").arg(BestFillIndexes[j]));
    add(用紙編集, QX_ITEM(bar72_1), bar14, none);
    add(
        用紙編集, QX_ITEM(決勝の所属を表示), QStringLiteral("決勝の所属を表示する"),
        [this] { 決勝の所属を表示_Click(); }, true);
    add(
        用紙編集, QX_ITEM(決定戦の所属を表示), QStringLiteral("決定戦の所属を表示する"),
        [this] { 決定戦の所属を表示_Click(); }, true);

    テキストコメント編集 = popup("テキストコメント編集");
    add(テキストコメント編集, QX_ITEM(コメントコピー), QStringLiteral("コピー(&C)"),
        [this] { コメントコピー_Click(); });
    add(テキストコメント編集, QX_ITEM(コメント削除), QStringLiteral("削除(&D)"), [this] { コメント削除_Click(); });
    add(テキストコメント編集, QX_ITEM(編集と向き), QStringLiteral("編集・向き"), [this] { 編集と向き_Click(); });
    add(テキストコメント編集, QX_ITEM(優勝者削除), QStringLiteral("削除(&D)"), [this] { 優勝者削除_Click(); });
    add(テキストコメント編集, QX_ITEM(bar81), QStringLiteral("--------"), none);
    add(テキストコメント編集, QX_ITEM(テキストフォント), QStringLiteral("フォント(&F)"),
        [this] { テキストフォント_Click(); });
    QMenu* textPlace = sub(テキストコメント編集, QX_ITEM(テキスト文字配置), QStringLiteral("文字配置"));
    // Positions 0 to 5 are passed straight to テキスト配置_Click. The two なし entries at 2 and 4 still
    // get items, so a position keeps its number even where it has no placement of its own.
    const char* textPlaces[] = {"左　詰", "中　央", "なし", "均　等", "なし", "右　詰"};
    for (size_t j = 0; j < 6; ++j)
        add(
            textPlace, QX_AT(テキスト配置, j), QString::fromUtf8(textPlaces[j]),
            [this, j] { テキスト配置_Click(int(j)); }, true)
            ->setObjectName(QStringLiteral("テキスト配置_%1").arg(j));

    名前編集 = popup("名前編集");
    add(名前編集, QX_ITEM(No振直し), QStringLiteral("「No」振直し(&N)"), [this] { No振直し_Click(); });
    add(名前編集, QX_ITEM(barx1), QStringLiteral("---------"), none);
    add(名前編集, QX_ITEM(名前フォント), QStringLiteral("フォント(&F)"), [this] { 名前フォント_Click(); });
    QMenu* namePlace = sub(名前編集, QX_ITEM(名前文字配置), QStringLiteral("文字配置"));
    // Same six positions as the text placement, but with the inner and outer placements at 2 and
    // 4.
    const char* namePlaces[] = {"左　詰", "中　央", "内配置", "均　等", "外配置", "右　詰"};
    for (size_t j = 0; j < 6; ++j)
        add(
            namePlace, QX_AT(名前配置, j), QString::fromUtf8(namePlaces[j]), [this, j] { 名前配置_Click(int(j)); },
            true)
            ->setObjectName(QStringLiteral("名前配置_%1").arg(j));
    add(
        名前編集, QX_ITEM(名前欄ベストX塗り), QStringLiteral("ベストXに塗る"), [this] { 名前欄ベストX塗り_Click(); },
        true);
    add(名前編集, QX_ITEM(barx2), QStringLiteral("---------"), none);
    add(名前編集, QX_ITEM(名前削除), QStringLiteral("削　　除(&D)"), [this] { 名前削除_Click(); });
    add(名前編集, QX_ITEM(barx3), QStringLiteral("---------"), none);
    QMenu* sendName = sub(名前編集, QX_ITEM(送る), QStringLiteral("送る"));
    add(sendName, QX_ITEM(選手一覧へ送る_単体), QStringLiteral("選手一覧へ(&U)"),
        [this] { 選手一覧へ送る_単体_Click(); });
    add(sendName, QX_ITEM(コメントへ送る), QStringLiteral("コメントへ(&S)"), [this] { コメントへ送る_Click(); });

    画像編集 = popup("画像編集");
    add(画像編集, QX_ITEM(画像削除), QStringLiteral("削除(&D)"), [this] { 画像削除_Click(); });

    グループ編集 = popup("グループ編集");
    QMenu* coords = sub(グループ編集, QX_ITEM(座標プロパティ), QStringLiteral("座標"));
    add(coords, QX_ITEM(X座標), QStringLiteral("X座標"), [this] { X座標_Click(); });
    add(coords, QX_ITEM(Y座標), QStringLiteral("Y座標"), [this] { Y座標_Click(); });
    // These items are added directly rather than through add, because their enabling comes from
    // the canvas state and not from the menu record.
    QMenu* align = sub(グループ編集, QX_ITEM(GroupSeiretu), QStringLiteral("整列"));
    // The alignment items take their enabling from the group's members.
    const struct {
        const char* name;
        const char* caption;
        bool CanvasState::*on;
        void (Form1::*run)();
    } aligns[] = {
        {"LeftOrder", "左端揃え(&L)", &CanvasState::LeftOrder, &Form1::LeftOrder_Click},
        {"RightOrder", "右端揃え(&R)", &CanvasState::RightOrder, &Form1::RightOrder_Click},
        {"TopOrder", "上端揃え(&T)", &CanvasState::TopOrder, &Form1::TopOrder_Click},
        {"UnderOrder", "下端揃え(&U)", &CanvasState::UnderOrder, &Form1::UnderOrder_Click},
        {"LRKintou", "左右の間隔を均等", &CanvasState::LRKintou, &Form1::LRKintou_Click},
        {"UDKintou", "上下の間隔を均等", &CanvasState::UDKintou, &Form1::UDKintou_Click},
    };
    QMenu* spacing = nullptr;
    // The 間隔 submenu is created when the loop reaches LRKintou, and spacing stays set from then
    // on. So the first four rows go under 整列 and LRKintou and UDKintou go under 間隔. Moving a row
    // in the table moves its item between submenus.
    for (const auto& a : aligns) {
        if (a.on == &CanvasState::LRKintou) spacing = sub(グループ編集, QX_ITEM(間隔), QStringLiteral("間隔"));
        QAction* act = (spacing ? spacing : align)->addAction(QString::fromUtf8(a.caption));
        act->setObjectName(QString::fromUtf8(a.name));
        connect(act, &QAction::triggered, this, [this, run = a.run] { (this->*run)(); });
        // No record getter, so CanvasMenus_Apply enables the item from d.Canvas's flag alone and
        // leaves its visibility as it is.
        canvasActions_.push_back({act, {}, [this, on = a.on] { return d.Canvas.*on; }, true});
    }
    add(グループ編集, QX_ITEM(barA1), QStringLiteral("-------"), none);
    add(グループ編集, QX_ITEM(GroupFont), QStringLiteral("ﾌｫﾝﾄ(&F)"), [this] { GroupFont_Click(); });
    add(グループ編集, QX_ITEM(グループコピー), QStringLiteral("ｺﾋﾟｰ(&C)"), [this] { グループコピー_Click(); });
    add(グループ編集, QX_ITEM(GroupDelete), QStringLiteral("削除(&D)"), [this] { GroupDelete_Click(); });
    add(グループ編集, QX_ITEM(barA2), QStringLiteral("-------"), none);
    add(グループ編集, QX_ITEM(コメント内試合番号), QStringLiteral("試合番号"), [this] { コメント内試合番号_Click(); });
    add(グループ編集, QX_ITEM(追加罫線プロパティ), QStringLiteral("線種ﾌﾟﾛﾊﾟﾃｨ(&P)"),
        [this] { 追加罫線プロパティ_Click(); });

    罫線グループ編集 = popup("罫線グループ編集");
    add(罫線グループ編集, QX_ITEM(罫線の位置を揃える), QStringLiteral("罫線の位置を揃える(&S)"),
        [this] { 罫線の位置を揃える_Click(); });
    add(罫線グループ編集, QX_ITEM(bat_11), bar14, none);
    add(罫線グループ編集, QX_ITEM(グループ線種プロパティ), QStringLiteral("線種・色"),
        [this] { グループ線種プロパティ_Click(); });
    add(罫線グループ編集, QX_ITEM(グループ削除), QStringLiteral("削除(&D)"), [this] { グループ削除_Click(); });
    add(罫線グループ編集, QX_ITEM(barB1), bar14, none);
    add(罫線グループ編集, QX_ITEM(罫線内試合番号), QStringLiteral("試合番号"), [this] { 罫線内試合番号_Click(); });
#undef QX_ITEM
#undef QX_AT

    // A release's menu ends the gesture once it has closed, after the
    // command of the item chosen (if any) has run.
    for (QMenu* m : {罫線右ボタン, 用紙編集, テキストコメント編集, 名前編集, 画像編集, グループ編集, 罫線グループ編集})
        connect(m, &QMenu::aboutToHide, this, [this] {
            // aboutToHide fires for every close, including menus opened by a press. Only a release
            // menu has set the flag. Clearing it first ensures the gesture is ended once per
            // release menu.
            if (!releaseMenuOpen_) return;
            releaseMenuOpen_ = false;
            QTimer::singleShot(0, this, [this] { Release_Done(d); });
        });

    // Lets the window-free code ask whether the clipboard holds an image. When there is no mime
    // data the answer is false.
    d.Hooks.Clipboard_HasPicture = [] {
        const QMimeData* m = QGuiApplication::clipboard()->mimeData();
        return m && m->hasImage();
    };
    buildPagePointer();
    // Applies the record to the freshly built menus.
    CanvasMenus_Apply();
}

// Copies the menu record onto the registered pop-up items. An item is enabled only when both its
// record entry and its Available flag allow it. For example, a record entry marked Enabled stays
// disabled while its command is null. Checked is copied only onto checkable items.
void Form1::CanvasMenus_Apply()
{
    CanvasMenus& m = s.Menus;
    for (CanvasAction& a : canvasActions_) {
        if (a.Item) {
            const MenuItem& it = a.Item(m);
            a.Action->setVisible(it.Visible);
            a.Action->setEnabled(it.Enabled && a.Available);
            if (a.Action->isCheckable()) a.Action->setChecked(it.Checked);
        } else {
            // Items without a getter, which here are the alignment items, take their enabling from
            // their extra test. Their visibility is left untouched.
            a.Action->setEnabled(a.Available && (!a.Enabled || a.Enabled()));
        }
    }
    // The background item of the main menus follows the page menu's rule,
    // once the window has it.
    if (QAction* a = menuBar()->findChild<QAction*>(QStringLiteral("背景削除1"))) a->setEnabled(m.背景削除1.Enabled);
}

// Maps a canvas menu code to the pop-up built for it. CanvasMenu::None, and any code not listed,
// gives nullptr.
QMenu* Form1::CanvasMenu_Of(CanvasMenu which) const
{
    switch (which) {
    case CanvasMenu::罫線右ボタン: return 罫線右ボタン;
    case CanvasMenu::用紙編集: return 用紙編集;
    case CanvasMenu::テキストコメント編集: return テキストコメント編集;
    case CanvasMenu::名前編集: return 名前編集;
    case CanvasMenu::画像編集: return 画像編集;
    case CanvasMenu::グループ編集: return グループ編集;
    case CanvasMenu::罫線グループ編集: return 罫線グループ編集;
    case CanvasMenu::None: break;
    }
    return nullptr;
}

// Shows the chosen pop-up at a page point, first converting page twips to pixels of the page
// widget by the paper's size. For example, x = 5000 on a 10000-twip-wide paper shown 800 pixels
// wide lands at pixel 400. A paper size of zero places the menu at 0 instead of dividing by zero.
// When there is no menu or no page widget, a release is still ended here, so the gesture is not
// left open.
void Form1::canvasPopup(CanvasMenu which, Single x, Single y, bool endsRelease)
{
    QMenu* menu = CanvasMenu_Of(which);
    if (!menu || !用紙) {
        if (endsRelease) Release_Done(d);
        return;
    }
    // Refreshes the items from the record just prepared by the press or release, before the menu
    // is shown.
    CanvasMenus_Apply();
    const double pw = d.PageSetup.PaperWidth, ph = d.PageSetup.PaperHeight;
    const QPoint at(pw > 0 ? int(x * 用紙->width() / pw) : 0, ph > 0 ? int(y * 用紙->height() / ph) : 0);
    // Set before popup so that aboutToHide sees whether this menu has to end the release.
    releaseMenuOpen_ = endsRelease;
    menu->popup(用紙->mapToGlobal(at));
}

// Hands the press to the canvas's gesture machine, updates the toolbar when it says the buttons
// changed, then syncs and repaints. Only after that does it start a drag or show a menu. A press
// menu passes false, so closing it does not end a release.
void Form1::用紙_MouseDown(int button, int shift, Single x, Single y)
{
    const PressResult r = ::用紙_MouseDown(d, s.Menus, button, shift, x, y);
    if (r.ButtonsChanged) CommandButton_Enabled_Set(d, s);
    SyncControls();
    用紙->update();
    if (r.Drag != DragSource::None) dragStart(r.Drag);
    if (r.Popup != CanvasMenu::None) canvasPopup(r.Popup, x, y, false);
}

// Only forwards the double click. The editors themselves open on the following release, through
// ReleaseAction::Editor.
void Form1::用紙_DblClick()
{
    ::用紙_DblClick(d);
}

// The button and shift state are not used, because the gesture machine already knows what the
// press began. The window only carries out the release's result.
void Form1::用紙_MouseUp(int button, int shift, Single x, Single y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    const ReleaseResult r = ::用紙_MouseUp(d, s.Menus, x, y);
    switch (r.Action) {
    case ReleaseAction::Menu: canvasPopup(r.Popup, x, y, true); break;
    // The name box code "ON" opens FormC through its launcher. The free-line codes L5 and BL open
    // the line properties. Any other code goes first to the result editors and only falls back to
    // the text dialog when the model accepts the edit request for that code and point.
    case ReleaseAction::Editor:
        // A double-clicked name box opens the name editor (modeless), a free
        // line the line properties and a text the text dialog (both modal), a
        // score text or a detail its editor.
        if (r.Code == QLatin1String("ON")) ToolWin_Launch(QStringLiteral("FormC"), 0, false);
        else if (CodeIsOneOf(r.Code, {"L5", "BL"})) FormT_Open(1);
        else if (!ResultEditor_Open(r.Code) && TextDialog_RequestEdit(d, r.Code, x, y)) FormF_Show();
        // Ends the gesture straight away, since no menu will end it when it closes.
        Release_Done(d);
        break;
    // The model has already carried out these results, so the window has nothing more to do than
    // refresh.
    case ReleaseAction::BandEnd:        // the band has become a group (or none)
    case ReleaseAction::FrameMoveEnd:   // the frame has followed its marker
    case ReleaseAction::OneClickLine:   // a row's line was drawn or lengthened (or not)
    case ReleaseAction::None: break;
    }
    // Runs for every release, including the menu case before its menu has closed.
    SyncControls();
    用紙->update();
}

// Forwards to the window-free text font procedure, then copies the control record onto the widgets
// and repaints the page.
void Form1::テキストフォント_Click()
{
    ::テキストフォント_Click(d);
    SyncControls();
    用紙->update();
}
