/*
 * Steps the undo history back or forward for the two buttons. It then syncs the buttons, clears
 * the selection and redraws the page.
 */
#include "app/UndoCommands.h"

#include "model/Document.h"
#include "model/Undo.h"
#include "render/Handles.h"

namespace {

void step(Document& d, Form1State& s, bool back)
{
    // While list rows are held nothing moves, and UndoButtons_Sync keeps both buttons disabled
    // then.
    if (s.ListRowsHeld) return;
    s.Enabled = false;
    if (back) Undo_Undo(d);
    else Undo_Redo(d);
    UndoButtons_Sync(d, s);
    Sel_HideGroup(d);
    d.SelCount = 0;
    d.SelList.resize(1);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    s.座標Text.clear();
    s.Enabled = true;
}

}   // namespace

void UndoButtons_Sync(const Document& d, Form1State& s)
{
    s.CmdUndo.Enabled = d.Undo.UndoEnabled && !s.ListRowsHeld;
    if (!d.Undo.UndoTip.isEmpty()) s.CmdUndo.Tip = d.Undo.UndoTip;
    s.CmdRedo.Enabled = d.Undo.RedoEnabled && !s.ListRowsHeld;
    if (!d.Undo.RedoTip.isEmpty()) s.CmdRedo.Tip = d.Undo.RedoTip;
}

void CmdUndo_Click(Document& d, Form1State& s)
{
    step(d, s, true);
}
void CmdRedo_Click(Document& d, Form1State& s)
{
    step(d, s, false);
}
