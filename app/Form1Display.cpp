// The main window's display options and toggles: the items of the Edit,
// View, Settings and Format menus that show the current frame's settings,
// and the handlers that run their commands.
#include "app/Form1.h"

#include "commands/DisplayOptions.h"
#include "commands/DisplayToggles.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

// Builds the display options in four menus; each checkable item is paired in frameItems_ with the
// Form1State member that holds its check, so the checks can be set from the current frame's state.
void Form1::buildDisplayMenus(QMenu* edit, QMenu* view, QMenu* settings, QMenu* format)
{
    // A check item that shows state of the current frame and runs handler.
    auto item = [this](QMenu* m, const QString& caption, ControlState Form1State::*state, void (Form1::*handler)(),
                    const char* name) {
        // The caption is only what the menu shows; the object name comes from the separate name
        // argument.
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(true);
        // The command sets the check itself (or leaves it on Cancel).
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        // The pair links this action to its ControlState member; without it the check would never
        // follow the current frame.
        frameItems_.push_back({a, state});
        return a;
    };

    // 外側 and 罫線側 share this submenu as the two placements of the number.
    QMenu* noPlace = edit->addMenu(QStringLiteral("No配置"));
    外側 = item(noPlace, QStringLiteral("外側(&O)"), &Form1State::外側, &Form1::外側_Click, "外側");
    罫線側 = item(noPlace, QStringLiteral("罫線側(&I) "), &Form1State::罫線側, &Form1::罫線側_Click, "罫線側");

    QMenu* results = view->addMenu(QStringLiteral("結果表示"));
    全て表示 = item(results, QStringLiteral("全て表示(&A)"), &Form1State::全て表示, &Form1::全て表示_Click, "全て表示");
    勝者ラインを表示 = item(results, QStringLiteral("勝者ラインを表示(&L)"), &Form1State::勝者ラインを表示,
        &Form1::勝者ラインを表示_Click, "勝者ラインを表示");
    得点を表示 = item(
        results, QStringLiteral("得点を表示(&T)"), &Form1State::得点を表示, &Form1::得点を表示_Click, "得点を表示");
    詳細を表示 = item(
        results, QStringLiteral("詳細を表示(&D)"), &Form1State::詳細を表示, &Form1::詳細を表示_Click, "詳細を表示");
    勝上りチーム表示 = item(results, QStringLiteral("勝上りチーム表示(&K)"), &Form1State::勝上りチーム表示,
        &Form1::勝上りチーム表示_Click, "勝上りチーム表示");
    QMenu* kiken = view->addMenu(QStringLiteral("棄　権"));
    棄権者の字消 =
        item(kiken, QStringLiteral("字消する"), &Form1State::棄権者の字消, &Form1::棄権者の字消_Click, "棄権者の字消");
    キ表示 = item(kiken, QStringLiteral("「ｷ」を表示"), &Form1State::キ表示, &Form1::キ表示_Click, "キ表示");
    // コメントを表示 and the items after it go straight onto the View menu, not into a submenu.
    コメントを表示 = item(view, QStringLiteral("ｺﾒﾝﾄを表示"), &Form1State::コメントを表示, &Form1::コメントを表示_Click,
        "コメントを表示");
    単語を表示 =
        item(view, QStringLiteral("単語を表示"), &Form1State::単語を表示, &Form1::単語を表示_Click, "単語を表示");
    試合進行予定を表示 = item(view, QStringLiteral("試合進行予定を表示"), &Form1State::試合進行予定を表示,
        &Form1::試合進行予定を表示_Click, "試合進行予定を表示");
    試合番号を表示 = item(view, QStringLiteral("試合番号を表示"), &Form1State::試合番号を表示,
        &Form1::試合番号を表示_Click, "試合番号を表示");
    Noを表示 = item(view, QStringLiteral("「No」を表示"), &Form1State::Noを表示, &Form1::Noを表示_Click, "Noを表示");
    所属に括弧をつける = item(view, QStringLiteral("所属に括弧をつける"), &Form1State::所属に括弧をつける,
        &Form1::所属に括弧をつける_Click, "所属に括弧をつける");
    詳細の勝を丸で囲む = item(view, QStringLiteral("詳細の「勝」を丸で囲む"), &Form1State::詳細の勝を丸で囲む,
        &Form1::詳細の勝を丸で囲む_Click, "詳細の勝を丸で囲む");
    // These two actions are not created by this function: they are connected only when they
    // already exist, and they are not added to frameItems_, so their checks do not come from this
    // pairing.
    if (ページ表示) connect(ページ表示, &QAction::triggered, this, [this] { ページ表示_Click(); });
    if (余白枠を表示) connect(余白枠を表示, &QAction::triggered, this, [this] { 余白枠を表示_Click(); });

    // 右から表示 is the only item of the vertical-text submenu.
    QMenu* vertical = settings->addMenu(QStringLiteral("縦文字の表示"));
    右から表示 =
        item(vertical, QStringLiteral("右から表示"), &Form1State::右から表示, &Form1::右から表示_Click, "右から表示");

    QMenu* delimiter = format->addMenu(QStringLiteral("名前欄区切文字"));
    // A plain command rather than a check item, so it is kept out of frameItems_ and runs its
    // handler straight from the menu.
    名前区切り文字の設定 =
        delimiter->addAction(QStringLiteral("区切り文字の設定(&S)"), this, [this] { 名前区切り文字の設定_Click(); });
    名前区切り文字の設定->setObjectName(QStringLiteral("名前区切り文字の設定"));
    // Only the menu item is made here; its handler 区切り文字で揃える_Click is defined with the chart
    // commands.
    区切り文字で揃える = item(delimiter, QStringLiteral("区切り文字で揃える"), &Form1State::区切り文字で揃える,
        &Form1::区切り文字で揃える_Click, "区切り文字で揃える");
}

// Each handler runs its command and copies the control record onto the widgets.
void Form1::右から表示_Click()
{
    ::右から表示_Click(d, s);
    SyncControls();
}
void Form1::外側_Click()
{
    ::外側_Click(d, s);
    SyncControls();
}
void Form1::罫線側_Click()
{
    ::罫線側_Click(d, s);
    SyncControls();
}
void Form1::所属に括弧をつける_Click()
{
    ::所属に括弧をつける_Click(d, s);
    SyncControls();
}
void Form1::詳細の勝を丸で囲む_Click()
{
    ::詳細の勝を丸で囲む_Click(d, s);
    SyncControls();
}
void Form1::名前区切り文字の設定_Click()
{
    ::名前区切り文字の設定_Click(d, s);
    SyncControls();
}
void Form1::全て表示_Click()
{
    ::全て表示_Click(d, s);
    SyncControls();
}
void Form1::勝者ラインを表示_Click()
{
    ::勝者ラインを表示_Click(d, s);
    SyncControls();
}
void Form1::得点を表示_Click()
{
    ::得点を表示_Click(d, s);
    SyncControls();
}
void Form1::詳細を表示_Click()
{
    ::詳細を表示_Click(d, s);
    SyncControls();
}
void Form1::勝上りチーム表示_Click()
{
    ::勝上りチーム表示_Click(d, s);
    SyncControls();
}
void Form1::棄権者の字消_Click()
{
    ::棄権者の字消_Click(d, s);
    SyncControls();
}
void Form1::キ表示_Click()
{
    ::キ表示_Click(d, s);
    SyncControls();
}
void Form1::コメントを表示_Click()
{
    ::コメントを表示_Click(d, s);
    SyncControls();
}
void Form1::単語を表示_Click()
{
    ::単語を表示_Click(d, s);
    SyncControls();
}
void Form1::試合進行予定を表示_Click()
{
    ::試合進行予定を表示_Click(d, s);
    SyncControls();
}
void Form1::試合番号を表示_Click()
{
    ::試合番号を表示_Click(d, s);
    SyncControls();
}
void Form1::Noを表示_Click()
{
    ::Noを表示_Click(d, s);
    SyncControls();
}
// Reached through the connection made in buildDisplayMenus when the ページ表示 action exists.
void Form1::ページ表示_Click()
{
    ::ページ表示_Click(d, s);
    SyncControls();
}

void Form1::余白枠を表示_Click()
{
    ::余白枠を表示_Click(d, s);
    SyncControls();
    if (用紙) 用紙->update();   // the margin rectangle is drawn over the page
}

// These handlers pass only the document d to their commands, without the control record s.
void Form1::決勝の所属を表示_Click()
{
    ::決勝の所属を表示_Click(d);
    SyncControls();
}
void Form1::決定戦の所属を表示_Click()
{
    ::決定戦の所属を表示_Click(d);
    SyncControls();
}
// The index of the chosen item is passed through unchanged to the command.
void Form1::ベストX塗り_Click(int index)
{
    ::ベストX塗り_Click(d, index);
    SyncControls();
}
void Form1::名前欄ベストX塗り_Click()
{
    ::名前欄ベストX塗り_Click(d);
    SyncControls();
}
