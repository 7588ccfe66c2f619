// The main window's insertions and text copies on the page: a picture, the
// current time and free lines at the point of the last press (用紙編集), a
// text copied from the text pop-up (its text also on the system clipboard),
// the group copy of the group pop-up, and the paste of either (ｺﾒﾝﾄ貼付).
#include "app/Form1.h"

#include "app/Pictures.h"
#include "commands/ElementInsert.h"
#include "commands/TextCopyPaste.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

void Form1::画像の挿入_Click()
{
    ::画像の挿入_Click(d);
    SyncControls();
    if (用紙) 用紙->update();   // the new picture's outline and handles
}

void Form1::現在時刻挿入_Click()
{
    ::現在時刻挿入_Click(d, Now ? Now() : QDateTime::currentDateTime());
    SyncControls();
}

void Form1::縦線挿入_Click()
{
    ::縦線挿入_Click(d);
    SyncControls();
}

void Form1::横線挿入_Click()
{
    ::横線挿入_Click(d);
    SyncControls();
}

void Form1::コメントコピー_Click()
{
    const std::optional<QString> text = ::コメントコピー_Click(d);
    if (!text) return;
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(*text);
    SyncControls();
}

void Form1::グループコピー_Click()
{
    ::グループコピー_Click(d);
    SyncControls();
}

void Form1::コメント貼付_Click()
{
    ::コメント貼付_Click(d);
    SyncControls();
    if (用紙) 用紙->update();   // the moved group outline and its markers
}
