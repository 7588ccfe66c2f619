// The main window's controls as plain data: caption, enabled states and tool
// tips of its buttons and menu items, the page list, the zoom checks, the
// status bar and the hint label. The window logic works on this record and
// the window copies it onto its widgets, so the logic runs without widgets.
#pragma once

#include "canvas/CanvasMenus.h"
#include "model/Records.h"

#include <QString>
#include <QStringList>
#include <array>

// One toolbar button or menu item.
struct ControlState {
    bool Enabled = true;
    bool Checked = false;
    QString Tip;       // tool tip of a button
    QString Caption;   // caption of a menu item ("" keeps the design caption)
};

struct Form1State {
    QString Caption;       // window title
    bool Enabled = true;   // the whole window takes input

    // File
    ControlState 開く, 名前を付けて保存, CmdOpn, CmdSaveF;
    // Undo and redo
    ControlState CmdUndo, CmdRedo{true, false, QStringLiteral("やり直し"), {}};
    // The seed entry window is open and holds player-list rows by their row
    // numbers: the chart's undo and redo, which may replace the list, wait.
    bool ListRowsHeld = false;
    // Pages
    ControlState CmdNewPage, CmdPageDelete, CmdFirst, CmdBack, CmdNext, CmdLast;
    QStringList CmbPageItems{QStringLiteral("1/1")};
    QString CmbPageText = QStringLiteral("1/1");
    // Zoom items, indexed by their percentage / 25 (1 = 25% .. 8 = 200%).
    std::array<bool, 9> RateChecked{};
    std::array<bool, 9> RateEnabled{true, true, true, true, true, true, true, true, true};
    // Frame buttons and menus that follow the current frame.
    ControlState Cmd選手, Cmd基本, Cmd罫線, Cmd結果;
    ControlState 編集, 試合進行予定, 試合番号, 優勝者Box;
    ControlState 棄権者の字消;   // strike-out lines of withdrawn entries shown
    // Frame menus that show the current frame's options
    std::array<ControlState, 6> 配置{};   // name placement 0 左詰 .. 5 右詰
    ControlState 全て表示, 勝者ラインを表示, 得点を表示, 詳細を表示, 勝上りチーム表示;
    ControlState コメントを表示, 単語を表示, Noを表示, キ表示;
    ControlState 試合進行予定を表示, 試合番号を表示;
    ControlState 区切り文字で揃える, 所属に括弧をつける, 詳細の勝を丸で囲む;
    ControlState 罫線側, 外側;
    ControlState 右から表示;       // lines of vertical texts from the right
    ControlState 試合番号と単語;   // merge menu item
    // Document options of the advancing-team texts (KTKakko, KTSheed)
    ControlState チーム名にカッコをつける, シードの場合表示する;
    // View menu checks
    ControlState ページ表示, 余白枠を表示, ヘルプナビを表示;

    CanvasMenus Menus;   // the page picture's pop-up menus

    QString StatusText;   // first panel of the status bar
    QString 座標Text;     // hint label along the top
    bool 座標Visible = true;

    Integer SaveCancelled = 0;   // -1 when the last save-as wrote nothing
    bool WheelBusy = false;
    int RepaintCount = 0;   // repaints of the page picture asked for
};

// The zoom values of the zoom menu.
constexpr std::array<int, 8> RateList{25, 50, 75, 100, 125, 150, 175, 200};
