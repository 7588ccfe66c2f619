// The main window's chart commands: text placement, delimiter alignment, the
// rounds of a frame, the zoom limits of the View menu, the advancing-team
// options and the winner boxes. Each handler runs its command and copies the
// control record onto the widgets.
#include "app/Form1.h"

#include "commands/DelimiterAlign.h"
#include "commands/TextPlacement.h"

#include <QAction>
#include <QMenu>

void Form1::配置_Click(int index) { ::配置_Click(d, s, index); SyncControls(); }
void Form1::名前配置_Click(int index) { ::名前配置_Click(d, index); SyncControls(); }
void Form1::テキスト配置_Click(int index) { ::テキスト配置_Click(d, index); SyncControls(); }
void Form1::区切り文字で揃える_Click() { ::区切り文字で揃える_Click(d, s); SyncControls(); }
