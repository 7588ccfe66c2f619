// The main window's deletions: the Edit menu's submenu 削除 (一括削除) with
// the deletions over frames and pages, the 削除 items of the page's pop-up
// menus and the Delete key of the page picture. Each handler runs its command
// and copies the control record onto the widgets.
#include "app/Form1.h"

#include "canvas/DeleteKey.h"
#include "commands/ContentDeletions.h"
#include "commands/KindDeletions.h"
#include "commands/LineDeletions.h"
#include "render/DisplayFlags.h"

#include <QAction>
#include <QMenu>

// Builds the Edit menu's 削除 submenu, keeps it in 一括削除 and gives each item an object name taken
// from the name argument rather than from its caption, so 枠以外削除 is found by that name although it
// reads コメントと枠以外削除.
void Form1::buildDeleteMenus(QMenu* edit)
{
    一括削除 = edit->addMenu(QStringLiteral("削除"));
    一括削除->setObjectName(QStringLiteral("一括削除"));
    // The handler is captured by value as a pointer to member and called on this when the item is
    // triggered, so one helper serves every no-argument deletion handler.
    auto item = [this](const char* name, const QString& caption, void (Form1::*handler)()) {
        QAction* a = 一括削除->addAction(caption, this, [this, handler] { (this->*handler)(); });
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    item("コメント以外削除", QStringLiteral("コメント以外削除"), &Form1::コメント以外削除_Click);
    item("枠以外削除", QStringLiteral("コメントと枠以外削除"), &Form1::枠以外削除_Click);
    item("試合進行予定削除", QStringLiteral("試合進行予定削除(&Y)"), &Form1::試合進行予定削除_Click);
    // Enabled by the page menu's rule: the page has a background picture.
    item("背景削除1", QStringLiteral("背景削除(&B)"), &Form1::背景削除1_Click);
    // The separator splits the whole-page deletions above from the deletions inside the current
    // frame (枠内…) below.
    一括削除->addSeparator();
    item("枠内名前削除", QStringLiteral("名前削除(&N)"), &Form1::枠内名前削除_Click);
    item("枠内罫線削除", QStringLiteral("罫線削除(&K)"), &Form1::枠内罫線削除_Click);
    item("枠内結果削除", QStringLiteral("結果削除(&R)"), &Form1::枠内結果削除_Click);
    item("枠内コメント削除", QStringLiteral("コメント削除(&C)"), &Form1::枠内コメント削除_Click);
    item("枠内単語削除", QStringLiteral("単語削除(&T)"), &Form1::枠内単語削除_Click);
    // Runs each time the submenu opens, so the 背景削除1 check follows whichever page is current then;
    // the result goes into s.Menus first and CanvasMenus_Apply then copies it onto the actions.
    connect(一括削除, &QMenu::aboutToShow, this, [this] {
        s.Menus.背景削除1.Enabled = Page_HasPicture(d, d.CurPage, QStringLiteral("W"));
        CanvasMenus_Apply();
    });
}

// Chooses the deletion from the released key code and the canvas drag mode together, so the same
// key removes a line, a line group, a text or a group; DeleteKeyCommand::None leaves the page
// untouched and the shift state plays no part.
void Form1::用紙_KeyUp(int keyCode, int shift)
{
    Q_UNUSED(shift);
    switch (DeleteKey_Command(keyCode, d.Canvas.DragMode)) {
    case DeleteKeyCommand::Line: 罫線削除_Click(); break;
    case DeleteKeyCommand::LineGroup: グループ削除_Click(); break;
    case DeleteKeyCommand::Text: コメント削除_Click(); break;
    case DeleteKeyCommand::Group: GroupDelete_Click(); break;
    case DeleteKeyCommand::None: break;
    }
}

// These frame deletions take the control record s as well as the document d, while the page-menu
// deletions further down take d alone.
void Form1::枠内名前削除_Click()
{
    ::枠内名前削除_Click(d, s);
    SyncControls();
}
void Form1::枠内罫線削除_Click()
{
    ::枠内罫線削除_Click(d, s);
    SyncControls();
}
void Form1::枠内結果削除_Click()
{
    ::枠内結果削除_Click(d, s);
    SyncControls();
}
// After comments, words or the match schedule are deleted, CanvasMenus_Apply runs again after
// SyncControls so the page menus show the changed content; the name, line and result deletions
// skip this step.
void Form1::枠内コメント削除_Click()
{
    ::枠内コメント削除_Click(d, s);
    SyncControls();
    CanvasMenus_Apply();
}
void Form1::枠内単語削除_Click()
{
    ::枠内単語削除_Click(d, s);
    SyncControls();
    CanvasMenus_Apply();
}
void Form1::罫線削除_Click()
{
    ::罫線削除_Click(d);
    SyncControls();
}
void Form1::グループ削除_Click()
{
    ::グループ削除_Click(d);
    SyncControls();
}
void Form1::優勝者表示_Click()
{
    ::優勝者表示_Click(d);
    SyncControls();
}
void Form1::コメント以外削除_Click()
{
    ::コメント以外削除_Click(d, s);
    SyncControls();
}
void Form1::枠以外削除_Click()
{
    ::枠以外削除_Click(d, s);
    SyncControls();
}
void Form1::試合進行予定削除_Click()
{
    ::試合進行予定削除_Click(d, s);
    SyncControls();
    CanvasMenus_Apply();
}
void Form1::背景削除1_Click()
{
    ::背景削除1_Click(d, s);
    SyncControls();
}
void Form1::背景削除2_Click()
{
    ::背景削除2_Click(d, s);
    SyncControls();
}
void Form1::コメント削除_Click()
{
    ::コメント削除_Click(d);
    SyncControls();
}
void Form1::画像削除_Click()
{
    ::画像削除_Click(d);
    SyncControls();
}
void Form1::名前削除_Click()
{
    ::名前削除_Click(d);
    SyncControls();
}
void Form1::優勝者削除_Click()
{
    ::優勝者削除_Click(d);
    SyncControls();
}
