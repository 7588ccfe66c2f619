// The main window's commands that send name rows of the chart to the player
// list (名前編集 > 送る > 選手一覧へ, 用紙編集 > 選手一覧へ送る) and merge the
// slot texts into match numbers (編集 > 文字統合).
#include "app/Form1.h"
#include "app/Form1PlayerList.h"

#include "commands/TextMerge.h"
#include "entries/list/Form7.h"
#include "entries/transfer/ChartToList.h"
#include "model/Scope.h"

namespace {

void showList(Form1& main)
{
    if (Form7* f = Form7_Window(main)) f->Sync();
}

}   // namespace

void Form1::選手一覧へ送る_単体_Click()
{
    // The seed entry window holds list rows by number: the list must not change under it.
    if (s.ListRowsHeld) return;
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    if (!Form7_Window(*this)) Form7_Open(*this);
    NameRow_SendToList(Form7_List(*this), d.CurWaku, d.Canvas.HitLine.Row);
    showList(*this);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    SyncControls();
}

void Form1::ベストを送る_Click(int index)
{
    if (s.ListRowsHeld) return;
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskWaku(d, answer, first, last, BestSend_Verb(index));
    if (answer == ScopeCancel) return;
    if (!Form7_Window(*this)) Form7_Open(*this);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    BestRows_SendToList(Form7_List(*this), index, first, last);
    showList(*this);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    SyncControls();
}

void Form1::試合番号と単語_Click()
{
    ::試合番号と単語_Click(d);
    SyncControls();
}
