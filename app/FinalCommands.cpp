/*
 * Two page pop-up commands that change a group's frames. Each one finds the block frame pressed on
 * the current page, disables the window, edits, redraws and records an undo snapshot.
 */
#include "app/FinalCommands.h"

#include "bracket/FinalWaku.h"
#include "bracket/PlayoffWaku.h"
#include "bracket/WakuGroup.h"
#include "canvas/DecisionMenu.h"
#include "model/Document.h"
#include "model/Undo.h"
#include "platform/Prompts.h"

bool 決勝戦挿入_Click(Document& d)
{
    int k = 0;
    if (!Page_FindBlockWaku(d, d.CurPage, k)) return false;
    const int q = WakuGroup_Find(d, k, 0);
    if (q == 0) return false;
    // If the group already has an inserted final, the user is asked first, and Cancel leaves
    // everything unchanged.
    if (WakuGroup_Find(d, q, 1) > 0
        && UI().MsgBox(QStringLiteral("既に挿入中の決勝戦は削除しますか？"), MsgButtons::OKCancel) == MsgResult::Cancel)
        return false;
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    FinalWaku_Insert(d, d.CurPage, q);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("決勝戦挿入"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}

void 決定戦_Click(Document& d, int index)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    int k = 0;
    // When no block frame is found, the placement frame is still inserted, with k as 0.
    if (!Page_FindBlockWaku(d, d.CurPage, k)) k = 0;
    PlayoffWaku_Insert(d, k, index);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("決定戦追加"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
