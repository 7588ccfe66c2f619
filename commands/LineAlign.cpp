/*
 * Reads the group selection once, keeping the winner-text numbers of up to two winner boxes and
 * the records of up to two lines. It then re-joins both lines at their mean height and places each
 * box's winner text again. The form is disabled for the whole command and the step ends with an
 * undo snapshot.
 */
#include "commands/LineAlign.h"

#include "bracket/LineJoin.h"
#include "layout/TextAnchor.h"
#include "model/Document.h"
#include "model/Kinds.h"
#include "model/Undo.h"
#include "render/DisplayFlags.h"
#include "render/Handles.h"

#include <optional>

void 罫線の位置を揃える_Click(Document& d)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    // boxes hold the TvItem number of each box's winner text, 0 when the box or its text is not
    // found. A line number outside LnItem leaves its slot empty but still uses up one of the two
    // line places.
    int boxes[2] = {0, 0}, nBoxes = 0, nLines = 0;
    std::optional<LineItem> lines[2];
    for (int i = 1; i <= d.SelCount && size_t(i) < d.SelList.size(); ++i) {
        const SelEntry& e = d.SelList[size_t(i)];
        if (KindIs(e.Kind, "BV")) {
            if (nBoxes >= 2) continue;
            int text = 0;
            if (List_Has(d.BvItem, d.Counts.LineCounts[2], e.ElemNo))
                text = Box_FindText(d, d.BvItem[size_t(e.ElemNo)]).value_or(0);
            boxes[nBoxes++] = text;
        } else if (KindIs(e.Kind, "L1") || KindIs(e.Kind, "L3")) {
            if (nLines >= 2) continue;
            if (List_Has(d.LnItem, d.Counts.LineCounts[1], e.ElemNo)) lines[nLines] = d.LnItem[size_t(e.ElemNo)];
            ++nLines;
        }
    }
    // Without both lines there is no common height: only the texts are placed.
    const bool both = lines[0] && lines[1];
    // The mean of the two stored heights, for example 100 and 140 give 120.
    const Single y = both ? Single((double(lines[0]->Y) + double(lines[1]->Y)) / 2) : 0;
    for (int k = 0; k < 2; ++k) {
        if (both) Lines_Align(d, y, *lines[k]);
        // Texts are placed even when a line is missing; a box that kept 0 is skipped only if
        // List_Has rejects 0.
        if (List_Has(d.TvItem, d.Counts.KindCounts[2], boxes[k])) Text_Anchor(d, d.TvItem[size_t(boxes[k])], d.CurWaku);
    }
    Sel_HideMarks(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("罫線の位置を揃える"));
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
}
