// The main window's group pop-up グループ編集: the selected group deleted,
// given one font, copied for ｺﾒﾝﾄ貼付, lined up on one edge and spread with
// equal gaps. The commands are in canvas/GroupCommands.h; the handlers copy
// the control record onto the widgets and show the page again.
#include "app/Form1.h"

#include "shell/MenuState.h"
#include "canvas/GroupCommands.h"

void Form1::GroupDelete_Click()
{
    if (::GroupDelete_Click(d)) CommandButton_Enabled_Set(d, s);
    SyncControls();
    用紙->update();
}

void Form1::GroupFont_Click()
{
    ::GroupFont_Click(d, groupFont_);
    SyncControls();
    用紙->update();
}

void Form1::LeftOrder_Click()
{
    ::LeftOrder_Click(d);
    SyncControls();
    用紙->update();
}
void Form1::RightOrder_Click()
{
    ::RightOrder_Click(d);
    SyncControls();
    用紙->update();
}
void Form1::TopOrder_Click()
{
    ::TopOrder_Click(d);
    SyncControls();
    用紙->update();
}
void Form1::UnderOrder_Click()
{
    ::UnderOrder_Click(d);
    SyncControls();
    用紙->update();
}
void Form1::LRKintou_Click()
{
    ::LRKintou_Click(d);
    SyncControls();
    用紙->update();
}
void Form1::UDKintou_Click()
{
    ::UDKintou_Click(d);
    SyncControls();
    用紙->update();
}
