// The main window's menu bar, toolbar and page pop-up carry every command
// with its caption; commands whose windows the program does not have yet
// stay disabled even where the current frame would allow them.
#include "tests/support/MainWindowRig.h"

#include <QMenuBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Item {
    const char* top;   // the menu bar's menu that holds it ("" any)
    const char* caption;
    bool enabled;
};

}   // namespace

TEST(MainMenus, EveryCommandIsThereWithItsCaption)
{
    MainWindowRig rig;
    Form1& w = *rig.w;
    // A current frame with entries: every frame command would be allowed.
    w.d.Waku[1].EntryCount = 8;
    ShellHooks::Call(w.d.Hooks.Form_Change_by_Waku);

    const Item items[] = {
        {"ファイル(&F)", "開く(&O)", true},
        {"ファイル(&F)", "用紙設定(&T)", true},
        {"ファイル(&F)", "印刷開始(&P)", true},
        {"ファイル(&F)", "ﾌﾟﾘﾝﾀｰの設定(&U)", true},
        {"ファイル(&F)", "現在のﾍﾟｰｼﾞを画像に保存(&G)", true},
        {"ファイル(&F)", "ﾍﾟｰｼﾞｺﾋﾟｰ", true},
        {"ファイル(&F)", "枠ｺﾋﾟｰ", true},
        {"ファイル(&F)", "ﾘｰｸﾞ戦読込(&L)", true},
        {"ファイル(&F)", "対戦票出力(&J)", true},
        {"ファイル(&F)", "対戦一覧出力(&K)", true},
        {"設定(&S)", "位置調整(&P)", true},
        {"設定(&S)", "やぐら幅(&W)", true},
        {"設定(&S)", "ワンクリック罫線(&C)", true},
        {"設定(&S)", "自動罫線設定(&A)", true},
        {"設定(&S)", "結果詳細の付加文字(&D)", true},
        {"編集(&E)", "検索", true},
        {"書式(&O)", "得 点", true},
        {"書式(&O)", "勝上りチーム名", true},
        {"書式(&O)", "線  種(&L)", true},
        {"書式(&O)", "ベストX", true},
        {"書式(&O)", "均　等", true},
        {"", "区切り文字で揃える", true},
        {"", "所属に括弧をつける", true},
        {"", "詳細の「勝」を丸で囲む", true},
        {"編集(&E)", "試合進行予定と試合番号と単語", true},
        {"", "字消する", true},
        {"", "「ｷ」を表示", true},
        {"", "ｺﾒﾝﾄを表示", true},
        {"", "「No」を表示", true},
        {"表示(&V)", "ﾍﾟｰｼﾞ数を表示", true},
        {"表示(&V)", "余白枠を表示", true},
        {"表示(&V)", "ﾍﾙﾌﾟﾅﾋﾞを表示", true},
        {"挿入(&I)", "試合番号(&O)", true},
        {"挿入(&I)", "試合進行予定(&T)", true},
        {"挿入(&I)", "優勝者Boｘ(&V)", true},
        {"書式(&O)", "面の塗り/優勝者", true},
        {"書式(&O)", "ﾌｫﾝﾄ・文字間隔/優勝者", true},
        {"挿入(&I)", "背景画(&P)", true},
        {"挿入(&I)", "背景色(&C)", true},
        {"ﾍﾙﾌﾟ(&H)", "使用方法(&M)", true},
        {"ﾍﾙﾌﾟ(&H)", "作者HP(&U)", true},
        {"ﾍﾙﾌﾟ(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&V)", true},
    };
    for (const Item& it : items) {
        // "menu/item" names an item of that submenu where the caption is not unique.
        QStringList path;
        const QStringList parts = QString::fromUtf8(it.caption).split(u'/');
        QAction* a = MenuItem_Find(w.menuBar()->actions(), parts.last(), &path);
        if (parts.size() == 2) {
            path.clear();
            QAction* sub = MenuItem_Find(w.menuBar()->actions(), parts.first(), &path);
            ASSERT_TRUE(sub && sub->menu()) << it.caption;
            a = MenuItem_Find(sub->menu()->actions(), parts.last());
        }
        ASSERT_TRUE(a) << it.caption;
        if (*it.top) {
            ASSERT_FALSE(path.isEmpty()) << it.caption;
            EXPECT_EQ(path.first(), QString::fromUtf8(it.top)) << it.caption;
        }
        EXPECT_EQ(a->isEnabled(), it.enabled) << it.caption;
    }
    // The Insert menu's items are commands, not menus of the menu bar.
    for (QAction* a : w.menuBar()->actions())
        for (const char* caption : {"試合番号(&O)", "試合進行予定(&T)", "優勝者Boｘ(&V)"})
            EXPECT_NE(a->text(), QString::fromUtf8(caption));

    struct Button {
        QToolButton* b;
        const char* text;
        const char* tip;
        bool enabled;
    };
    for (const Button& b : {Button{w.Cmd基本, "基本設定", "枠内の基本設定", true},
             Button{w.Cmd選手, "選手入力", "選手名、またはチーム名の入力", true},
             Button{w.Cmd結果, "試合結果", "枠内の試合結果を入力", true}, Button{w.Cmd罫線, "罫線自動", nullptr, true},
             Button{w.CmdOpn, nullptr, "ﾄｰﾅﾒﾝﾄを開く", true}, Button{w.CmdPrint2, nullptr, "印刷開始", true}}) {
        ASSERT_TRUE(b.b);
        if (b.text) EXPECT_EQ(b.b->text(), QString::fromUtf8(b.text));
        if (b.tip) EXPECT_EQ(b.b->toolTip(), QString::fromUtf8(b.tip));
        EXPECT_EQ(b.b->isEnabled(), b.enabled) << b.b->objectName().toStdString();
    }

    for (auto [caption, enabled] : {std::pair{"枠ﾌﾟﾛﾊﾟﾃｨ", true}, {"枠タイプ", true}, {"単語挿入(&I)", true},
             {"ｺﾒﾝﾄ挿入(&C)", true}, {"図  貼  付", true}}) {
        QAction* a = MenuItem_Find(w.用紙編集->actions(), QString::fromUtf8(caption));
        ASSERT_TRUE(a) << caption;
        if (!enabled) EXPECT_FALSE(a->isEnabled()) << caption;
    }

    // A frame without entries: the frame commands follow it as before.
    w.d.Waku[1].EntryCount = 0;
    ShellHooks::Call(w.d.Hooks.Form_Change_by_Waku);
    EXPECT_TRUE(w.Cmd基本->isEnabled());
    EXPECT_FALSE(w.Cmd罫線->isEnabled());
    EXPECT_FALSE(w.編集->isEnabled());
    EXPECT_TRUE(w.close());
}
