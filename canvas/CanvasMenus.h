// The pop-up menus of the page picture as plain data: whether each item
// shows, takes clicks and carries a check. The preparation rules write this
// record; the main window copies it onto its menus. Items keep their state
// from one pop-up to the next, as the menus themselves do.
#pragma once

#include <array>

struct MenuItem {
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;
};

// The dividers (captions made of dashes) take no clicks from the start.
constexpr MenuItem MenuBar{true, false, false};

// Which pop-up menu a press or a release opens.
enum class CanvasMenu {
    None,
    罫線右ボタン,
    用紙編集,
    テキストコメント編集,
    名前編集,
    画像編集,
    グループ編集,
    罫線グループ編集
};

// The Index values of the best-N items, in menu order.
constexpr std::array<int, 7> BestSendIndexes{1, 2, 4, 8, 16, 32, 99};
constexpr std::array<int, 6> BestFillIndexes{1, 2, 4, 8, 16, 32};

struct CanvasMenus {
    // 罫線右ボタン: bracket lines and free lines
    MenuItem 線種プロパティ, 優勝者表示, 罫線削除;

    // 用紙編集: the empty page
    MenuItem 枠挿入;
    MenuItem 決勝戦挿入{false, true, false};
    MenuItem 決定戦挿入{false, true, false};   // sub-menu
    std::array<MenuItem, 4> 決定戦{};          // Index 3, 5, 7, 12
    MenuItem 枠削除, bar53_1 = MenuBar, 単語挿入, コメント挿入, 現在時刻挿入, bar52_2 = MenuBar;
    MenuItem 枠切取, 枠貼付, 枠コピー, bar52_1 = MenuBar, 枠サイズ, 枠タイプ, bar71 = MenuBar;
    MenuItem 画像へ, 枠ごとコピー, ページコピー, 画像の挿入, 図貼付, bar_66 = MenuBar;   // 画像へ: sub-menu
    MenuItem 罫線挿入, 縦線挿入, 横線挿入, bar70 = MenuBar, コメント貼付, 背景削除2, bar74 = MenuBar;
    MenuItem 選手一覧へ送る;                  // sub-menu
    std::array<MenuItem, 7> ベストを送る{};   // by BestSendIndexes
    MenuItem 枠内ベストX塗り;                 // sub-menu
    std::array<MenuItem, 6> ベストX塗り{};    // by BestFillIndexes
    MenuItem bar72_1 = MenuBar, 決勝の所属を表示, 決定戦の所属を表示;

    // Items of the main window's menus that the page menu's preparation sets too.
    MenuItem 背景削除1, 右から表示, チーム名にカッコをつける, シードの場合表示する;

    // テキストコメント編集: texts and winner boxes
    MenuItem コメントコピー, コメント削除, 編集と向き, 優勝者削除, bar81 = MenuBar, テキストフォント;
    MenuItem テキスト文字配置;   // sub-menu
    // Index 0..5; "なし" (2 and 4) hidden from the start.
    std::array<MenuItem, 6> テキスト配置{
        MenuItem{}, MenuItem{}, MenuItem{false, true, false}, MenuItem{}, MenuItem{false, true, false}, MenuItem{}};

    // 名前編集: name boxes
    MenuItem No振直し, barx1 = MenuBar, 名前フォント;
    MenuItem 名前文字配置;                // sub-menu
    std::array<MenuItem, 6> 名前配置{};   // Index 0..5
    MenuItem 名前欄ベストX塗り, barx2 = MenuBar, 名前削除, barx3 = MenuBar;
    MenuItem 送る, 選手一覧へ送る_単体, コメントへ送る;   // 送る: sub-menu

    // 画像編集: pictures
    MenuItem 画像削除;

    // グループ編集: element groups (the alignment items follow the group's
    // own enabling, CanvasState::LeftOrder …)
    MenuItem 座標プロパティ, X座標, Y座標;   // 座標プロパティ: sub-menu
    MenuItem GroupSeiretu, 間隔;             // sub-menus
    MenuItem barA1 = MenuBar, GroupFont, グループコピー, GroupDelete, barA2 = MenuBar;
    MenuItem コメント内試合番号, 追加罫線プロパティ;

    // 罫線グループ編集: line groups
    MenuItem 罫線の位置を揃える, bat_11 = MenuBar, グループ線種プロパティ, グループ削除, barB1 = MenuBar;
    MenuItem 罫線内試合番号;
};
