/*
 * Turns each drop on the page into one edit through 用紙_DragDrop, which picks a handler by the
 * drag's source. Element and group moves both take the pointer's way as the drop point minus
 * CurElem's press point. An element move shifts the outline Unt(0) and then stores it into the
 * record for its kind. A group move shifts Grp, keeps the offset in CurElem and has
 * Group_OffsetItems move the members. Each move disables the form, redraws, saves one undo step
 * and enables the form again, in that order.
 */
#include "canvas/Drop.h"

#include "bracket/BracketLines.h"
#include "bracket/LineJoin.h"
#include "canvas/NameDrop.h"
#include "canvas/Sizing.h"
#include "canvas/WordDrop.h"
#include "commands/WakuAtPoint.h"
#include "layout/TextAnchor.h"
#include "model/Kinds.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "render/Handles.h"

namespace {

void enableForm(Document& d, bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

ShapeRect& unt(Document& d, size_t i)
{
    // Grows the mark list on demand so that index i is valid; marks are never removed here.
    if (d.View.Unt.size() <= i) d.View.Unt.resize(i + 1);
    return d.View.Unt[i];
}

// A drop exactly where the press was is no move.
bool noMove(const Document& d, Single x, Single y)
{
    // Each difference is rounded to Single before the test, so only an exact return to the press
    // point counts as no move.
    return Single(x - d.CurElem.X) == 0 && Single(y - d.CurElem.Y) == 0;
}

// The text list and count of a text kind the drops move, nullptr for others.
std::vector<TextItem>* textListOf(Document& d, const QString& k, int& count)
{
    // Kinds outside these eight get nullptr without any lookup.
    const int list = CodeIsOneOf(k, {"CW", "TP", "TO", "TY", "TD", "CT", "TM", "BT"}) ? TextListOfKind(k) : 0;
    if (list <= 0) return nullptr;
    count = d.Counts.KindCounts[size_t(list)];
    return d.TextList(list);
}

// Moves one element by the pointer's way; the document is changed.
void elementMove(Document& d, Single x, Single y)
{
    ShapeRect& u = unt(d, 0);
    // The outline follows the pointer's way: a press at X 100 dropped at 130 moves it 30 to the
    // right.
    u.Left = Single(double(u.Left) + double(Single(x - d.CurElem.X)));
    u.Top = Single(double(u.Top) + double(Single(y - d.CurElem.Y)));
    const QString k = d.CurElem.Kind;
    // Only a drag mode beginning with "M" does this; a TY dragged otherwise falls through to the
    // plain store below.
    if (k == QLatin1String("TY") && d.Canvas.DragMode.startsWith(u'M')) {
        // A schedule text dragged with Alt gives its text to the one under the
        // drop point (or exchanges with it) and stays where it was.
        u.Visible = false;
        Schedule_SwapOnDrop(d, x, y);
    } else if (CodeIsOneOf(k, {"L1", "L3"})) {
        // Upwards when the current frame is of type "1", in which case the line's place across the
        // tree is the outline's Left; otherwise it is the outline's Top.
        const bool upwards =
            List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) && CharIs(d.Waku[size_t(d.CurWaku)].Type, '1');
        const Single value = upwards ? u.Left : u.Top;
        Line_StoreYFromOutline(d, u, value);
        // The lines of the round below join the moved line where it now is.
        if (!Lines_Align(d, value, d.Canvas.HitLine)) UI().MsgBox(LinesFullMessage);
    } else if (k == QLatin1String("BV")) {
        Item_StorePosFromOutline(d, u);
        const int n = d.CurElem.ElemNo;
        // Text_FollowBox gets the box record as just stored, and only when n is within BvItem.
        if (List_Has(d.BvItem, d.Counts.LineCounts[2], n)) Text_FollowBox(d, d.BvItem[size_t(n)]);
    } else {
        Item_StorePosFromOutline(d, u);
        int count = 0;
        if (std::vector<TextItem>* list = textListOf(d, k, count)) {
            const int n = d.CurElem.ElemNo;
            if (List_Has(*list, count, n)) {
                TextItem& t = (*list)[size_t(n)];
                // The frame under the outline's top-left corner becomes the text's frame.
                t.Waku = Waku_AtPoint(d, u.Left, u.Top);
                t.Relative = QStringLiteral("1");   // placed by hand from now on
            }
        } else if (k == QLatin1String("P ")) {
            // A picture also passes the outline to Handle3_Set after its store.
            Handle3_Set(d, u);
        }
    }
}

bool unitMove(Document& d, Single x, Single y)
{
    // Hidden even when the drop turns out to be no move.
    if (d.View.Unt.size() > 1) d.View.Unt[1].Visible = false;   // the ghost
    // No move returns false, with no redraw and no undo step.
    if (noMove(d, x, y)) return false;
    enableForm(d, false);
    elementMove(d, x, y);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("移動"));
    enableForm(d, true);
    return true;
}

bool groupMove(Document& d, Single x, Single y)
{
    if (noMove(d, x, y)) return false;
    enableForm(d, false);
    // Computed once, so Grp, the members and their entries all move by the same amount.
    const Single dx = Single(x - d.CurElem.X), dy = Single(y - d.CurElem.Y);
    ShapeRect& g = d.View.Grp;
    g.Left = Single(double(g.Left) + double(dx));
    g.Top = Single(double(g.Top) + double(dy));
    d.CurElem.OffsetX = dx;
    d.CurElem.OffsetY = dy;
    Group_OffsetItems(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    // Called after the redraw so the marks are placed again over the moved members.
    Sel_ShowMarks(d);
    Undo_Save(d, QStringLiteral("グループ移動"));
    enableForm(d, true);
    return true;
}

}   // namespace

void Item_StorePosFromOutline(Document& d, ShapeRect& outline)
{
    const int n = d.CurElem.ElemNo;
    // With ElemNo 0 or less, the function returns at once and the outline stays shown.
    if (n <= 0) return;
    const QString& k = d.CurElem.Kind;
    // An element drawn leftwards or upwards lies from its X (Y) back by its
    // extent: its X (Y) is the outline's far edge.
    auto place = [&](Single& X, Single& Y, Single w, Single h) {
        // Example: a line with dX -40 and an outline Left of 60 gets X 100.
        X = w < 0 ? Single(double(outline.Left) - double(w)) : outline.Left;
        Y = h < 0 ? Single(double(outline.Top) - double(h)) : outline.Top;
    };
    int count = 0;
    if (std::vector<TextItem>* list = textListOf(d, k, count)) {
        if (List_Has(*list, count, n)) {
            TextItem& t = (*list)[size_t(n)];
            place(t.X, t.Y, t.W, t.H);
        }
    } else if (k == QLatin1String("BV") || k == QLatin1String("L5")) {
        // BV lives in line list 2 and L5 in line list 5.
        const int list = k == QLatin1String("BV") ? 2 : 5;
        std::vector<LineItem>& lines = *d.LineList(list);
        if (List_Has(lines, d.Counts.LineCounts[size_t(list)], n)) {
            LineItem& l = lines[size_t(n)];
            place(l.X, l.Y, l.dX, l.dY);
        }
    } else if (k == QLatin1String("P ")) {
        if (List_Has(d.PicItem, d.Counts.PictureCount, n)) {
            PictureItem& p = d.PicItem[size_t(n)];
            place(p.X, p.Y, p.W, p.H);
        }
    }
    // Any other kind stores nothing, but the outline is still hidden.
    outline.Visible = false;
}

void Line_StoreYFromOutline(Document& d, ShapeRect& outline, Single value)
{
    const int n = d.CurElem.ElemNo;
    // With no element, the function returns before the outline is hidden.
    if (n <= 0) return;
    outline.Visible = false;
    // An outline tagged -1 has its Left moved by its Width once; the tag then becomes 1, so a
    // second call leaves Left alone.
    if (outline.Tag == -1) {
        outline.Left = Single(double(outline.Left) + double(outline.Width));
        outline.Tag = 1;
    }
    if (!List_Has(d.LnItem, d.Counts.LineCounts[1], n)) return;
    LineItem& l = d.LnItem[size_t(n)];
    // Decided by the line's own frame, whereas elementMove used the current frame to pick value.
    const bool upwards = List_Has(d.Waku, d.Counts.WakuCount, l.Waku) && CharIs(d.Waku[size_t(l.Waku)].Type, '1');
    (upwards ? l.X : l.Y) = value;
}

void TextItem_Offset(Document& d, std::vector<TextItem>& list, int count, Integer n)
{
    // An index that List_Has refuses changes nothing.
    if (!List_Has(list, count, n)) return;
    TextItem& t = list[size_t(n)];
    t.X = Single(double(t.X) + double(d.CurElem.OffsetX));
    t.Y = Single(double(t.Y) + double(d.CurElem.OffsetY));
}

void Group_OffsetItems(Document& d)
{
    const Single dx = d.CurElem.OffsetX, dy = d.CurElem.OffsetY;
    for (int i = 1; i <= d.SelCount && size_t(i) < d.SelList.size(); ++i) {
        SelEntry& e = d.SelList[size_t(i)];
        bool moved = false;
        int count = 0;
        // TD texts stay where they are, and L5 or GW members have no branch here, so neither they
        // nor their entries move.
        if (std::vector<TextItem>* list = textListOf(d, e.Kind, count); list && e.Kind != QLatin1String("TD")) {
            if (List_Has(*list, count, e.ElemNo)) {
                TextItem_Offset(d, *list, count, e.ElemNo);
                moved = true;
            }
        } else if (e.Kind == QLatin1String("P ") && List_Has(d.PicItem, d.Counts.PictureCount, e.ElemNo)) {
            PictureItem& p = d.PicItem[size_t(e.ElemNo)];
            p.X = Single(double(p.X) + double(dx));
            p.Y = Single(double(p.Y) + double(dy));
            moved = true;
        }
        // The entry follows its member, so that the group commands work on
        // where the members are now.
        if (moved) {
            e.X = Single(double(e.X) + double(dx));
            e.Y = Single(double(e.Y) + double(dy));
        }
    }
}

bool 用紙_DragDrop(Document& d, DragSource source, Single x, Single y, const DropData& data)
{
    switch (source) {
    // Needs the word palette's choice; without it the drop does nothing.
    case DragSource::CmdDrag: return data.Words && Word_DropAt(d, *data.Words, x, y);
    case DragSource::NameGrid: {
        if (!data.List) return false;
        const bool changed = NameGrid_DropOnBox(d, *data.List, x, y);
        // The follow-up runs whether or not the drop on a box changed anything.
        NameGrid_DropFollowUp(*data.List);
        return changed;
    }
    // The no-move check runs before any name is moved.
    case DragSource::用紙: return !noMove(d, x, y) && Name_MoveToBox(d, x, y);
    case DragSource::四角: return Waku_ResizeDrop(d, x, y);
    case DragSource::四角3: return Picture_ResizeDrop(d, x, y);
    case DragSource::Unt: return unitMove(d, x, y);
    case DragSource::Grp: return groupMove(d, x, y);
    // Sources without a drop of their own fall through to false.
    case DragSource::None:
    case DragSource::WordList:
    case DragSource::DetailGrid: break;
    }
    return false;
}
