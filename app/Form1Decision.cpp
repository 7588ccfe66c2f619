// The final and placement-match items of the main window's page pop-up menu.
#include "app/FinalCommands.h"
#include "app/Form1.h"

void Form1::決勝戦挿入_Click()
{
    ::決勝戦挿入_Click(d);
    SyncControls();
}

void Form1::決定戦_Click(int index)
{
    ::決定戦_Click(d, index);
    SyncControls();
}
