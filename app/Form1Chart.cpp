// The main window's chart commands: text placement, delimiter alignment, the
// rounds of a frame, the zoom limits of the View menu, the advancing-team
// options and the winner boxes. Each handler runs its command and copies the
// control record onto the widgets.
#include "app/Form1.h"

#include "commands/AdvanceTextOptions.h"
#include "commands/DelimiterAlign.h"
#include "commands/FrameRounds.h"
#include "commands/LineAlign.h"
#include "commands/TextPlacement.h"
#include "commands/WinnerBoxes.h"
#include "commands/ZoomLimits.h"

#include <QAction>
#include <QMenu>

#include <tuple>

void Form1::buildChartMenus(QMenu* view, QMenu* settings, QMenu* /*format*/, QMenu* /*insert*/)
{
    connect(view, &QMenu::aboutToShow, this, [this] { 表示_Click(); });
    QAction* rounds = settings->addAction(QStringLiteral("回 戦 数(&K)"), this, [this] { 回戦数_Click(); });
    rounds->setObjectName(QStringLiteral("回戦数"));
    QMenu* advancing = settings->addMenu(QStringLiteral("勝上りチーム設定(&K)"));
    for (auto [caption, state, handler] : {std::tuple{"チーム名にカッコをつける", &Form1State::チーム名にカッコをつける,
                                               &Form1::チーム名にカッコをつける_Click},
             std::tuple{
                 "シードの場合表示する", &Form1State::シードの場合表示する, &Form1::シードの場合表示する_Click}}) {
        QAction* a = advancing->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(caption));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, run = handler] { (this->*run)(); });
        frameItems_.push_back({a, state});
    }
}

void Form1::配置_Click(int index)
{
    ::配置_Click(d, s, index);
    SyncControls();
}
void Form1::名前配置_Click(int index)
{
    ::名前配置_Click(d, index);
    SyncControls();
}
void Form1::テキスト配置_Click(int index)
{
    ::テキスト配置_Click(d, index);
    SyncControls();
}
void Form1::区切り文字で揃える_Click()
{
    ::区切り文字で揃える_Click(d, s);
    SyncControls();
}
void Form1::回戦数_Click()
{
    ::回戦数_Click(d, s);
    SyncControls();
}

void Form1::表示_Click()
{
    ::表示_Click(d, s, 1440.0 / logicalDpiX(), 1440.0 / logicalDpiY());
    SyncControls();
    if (用紙) 用紙->update();   // the selection markers are gone
}
void Form1::チーム名にカッコをつける_Click()
{
    ::チーム名にカッコをつける_Click(d, s);
    SyncControls();
}
void Form1::シードの場合表示する_Click()
{
    ::シードの場合表示する_Click(d, s);
    SyncControls();
}
void Form1::優勝者Box_Click()
{
    ::優勝者Box_Click(d);
    SyncControls();
}
void Form1::罫線の位置を揃える_Click()
{
    ::罫線の位置を揃える_Click(d);
    SyncControls();
}
