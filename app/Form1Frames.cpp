// The main window's whole-frame items of the page menu: cut, copy, paste,
// delete and insert a frame. Each handler runs its command and copies the
// control record onto the widgets.
#include "app/Form1.h"

#include "commands/FrameClipboard.h"

void Form1::枠切取_Click()
{
    ::枠切取_Click(d);
    CanvasMenus_Apply();
}
void Form1::枠コピー_Click()
{
    ::枠コピー_Click(d);
    CanvasMenus_Apply();
}
void Form1::枠貼付_Click()
{
    ::枠貼付_Click(d, s);
    SyncControls();
}
void Form1::枠削除_Click()
{
    ::枠削除_Click(d, s);
    SyncControls();
}
void Form1::枠挿入_Click()
{
    ::枠挿入_Click(d, s);
    SyncControls();
}
