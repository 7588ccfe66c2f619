/*
 * Runs the text pop-up's font command for the pressed element's category and current frame,
 * redrawing only after a change.
 */
#include "app/CanvasCommands.h"

#include "layout/CategoryFonts.h"
#include "model/Kinds.h"
#include "render/Handles.h"

bool テキストフォント_Click(Document& d)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    const bool changed = Font_CategoryCmd(d, CatOfKind(d.CurElem.Kind), d.CurWaku);
    if (changed) ShellHooks::Call(d.Hooks.Page_Redraw);
    Sel_HideMarks(d);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return changed;
}
