// The player list window's pop-up menus: the row menu 行編集 on a No cell and
// the heading menu 見出し, with their items' states and handlers.
#include "entries/list/Form7.h"

#include "platform/GridView_qt.h"
#include "platform/InputCodes_qt.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>

void Form7::buildListMenus()
{
    // Every menu item runs its PlayerList command through Run, so each command is followed by
    // Sync.
    auto item = [this](QMenu* m, const QString& caption, void (PlayerList::*command)()) {
        return m->addAction(caption, this, [this, command] { Run(command); });
    };
    // A divider is a disabled item showing a line of dashes.
    auto rule = [](QMenu* m) { m->addAction(QStringLiteral("------------"))->setEnabled(false); };
    行編集 = new QMenu(this);
    行編集->setObjectName(QStringLiteral("行編集"));
    行のコピー = item(行編集, QStringLiteral("行のｺﾋﾟｰ(&C)"), &PlayerList::行のコピー_Click);
    行の貼付 = item(行編集, QStringLiteral("行の貼付(&P)"), &PlayerList::行の貼付_Click);
    rule(行編集);
    行の移動 = item(行編集, QStringLiteral("行の移動(&M)"), &PlayerList::行の移動_Click);
    この行の上に移動 = item(行編集, QStringLiteral("この行の上に移動"), &PlayerList::この行の上に移動_Click);
    この行の下に移動 = item(行編集, QStringLiteral("この行の下に移動"), &PlayerList::この行の下に移動_Click);
    rule(行編集);
    行の削除 = item(行編集, QStringLiteral("行の削除(&D)"), &PlayerList::行の削除_Click);
    rule(行編集);
    // The blank-row items sit in a submenu of the row menu.
    空白行挿入 = 行編集->addMenu(QStringLiteral("空白行挿入"));
    行の上に挿入 = item(空白行挿入, QStringLiteral("行の上に挿入"), &PlayerList::行の上に挿入_Click);
    行の下に挿入 = item(空白行挿入, QStringLiteral("行の下に挿入"), &PlayerList::行の下に挿入_Click);

    見出し = new QMenu(this);
    見出し->setObjectName(QStringLiteral("見出し"));
    昇順ソート = item(見出し, QStringLiteral("昇順ソート"), &PlayerList::昇順ソート_Click);
    降順ソート = item(見出し, QStringLiteral("降順ソート"), &PlayerList::降順ソート_Click);
    特定文字削除 = item(見出し, QStringLiteral("特定文字削除"), &PlayerList::特定文字削除_Click);
    文字の置換え = item(見出し, QStringLiteral("文字の置換え(&R)"), &PlayerList::文字の置換え_Click);
    No振直し = item(見出し, QStringLiteral("No振直し"), &PlayerList::No振直し_Click);
    列削除 = item(見出し, QStringLiteral("削 除(&D)"), &PlayerList::列削除_Click);
}

void Form7::Run(void (PlayerList::*command)())
{
    (L.*command)();
    Sync();
}

void Form7::rowMenuPopup(const QPoint& global)
{
    // These states are filled in by L.NameGrid_MouseDown before the press asks for the row menu.
    const RowMenuState& m = L.RowMenu;
    行のコピー->setEnabled(m.行のコピー);
    行の貼付->setEnabled(m.行の貼付);
    行の移動->setEnabled(m.行の移動);
    この行の上に移動->setEnabled(m.この行の上に移動);
    この行の下に移動->setEnabled(m.この行の下に移動);
    行の削除->setEnabled(m.行の削除);
    空白行挿入->setEnabled(m.空白行挿入);
    // Both insert items follow the submenu's own flag.
    行の上に挿入->setEnabled(m.空白行挿入);
    行の下に挿入->setEnabled(m.空白行挿入);
    // popup does not block; a chosen item runs later through Run.
    行編集->popup(global);
}

void Form7::headingRelease(QMouseEvent* e)
{
    const int c = NameGrid->horizontalHeader()->logicalIndexAt(e->position().toPoint());
    if (c < 0) return;
    L.EditText = Text2->text();
    const int button = Input_Button(e->button());
    // The release reaches L on row 0 with no modifier. Sync runs before the menu, so heading
    // colors changed by a left click show at once.
    const GridRelease what = L.NameGrid_MouseUp(button, 0, 0, c);
    Sync();
    // Only a release that L answers with HeadingMenu (any button other than left) opens the menu.
    if (what != GridRelease::HeadingMenu) return;
    const HeadingMenuState& m = L.HeadingMenu;
    昇順ソート->setEnabled(m.昇順ソート);
    降順ソート->setEnabled(m.降順ソート);
    特定文字削除->setEnabled(m.特定文字削除);
    文字の置換え->setEnabled(m.文字の置換え);
    No振直し->setEnabled(m.No振直し);
    // The action 列削除 follows the state's 削除 flag.
    列削除->setEnabled(m.削除);
    見出し->popup(e->globalPosition().toPoint());
}

void Form7::syncHeadings()
{
    GridModel* m = GridView_Model(NameGrid);
    // Each heading, column 0 included, takes its color from L.HeadingColor.
    for (int c = 0; c < RosterCols; ++c) m->SetHeadColor(c, L.HeadingColor[size_t(c)]);
}
