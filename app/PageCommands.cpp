/*
 * Page commands change d.CurPage or the page count, then refresh the page list and move buttons,
 * redraw and record an undo step, with the form disabled while they work. Navigation goes through
 * Page_Move, which clamps the page and picks its first frame. Deleting a page removes its frames
 * through Waku_Delete, whose renumbering map is applied to the remembered frame numbers, then
 * every other element on the page, then empty pages. When no page is left, a single page with one
 * new frame is rebuilt.
 */
#include "app/PageCommands.h"

#include "shell/MenuState.h"
#include "model/CopyBuffer.h"
#include "model/Delete.h"
#include "model/Document.h"
#include "model/Indexes.h"
#include "model/Pages.h"
#include "model/Select.h"
#include "model/WakuNew.h"
#include "platform/Runtime.h"
#include "render/Handles.h"
#include "render/PageNumbers.h"
#include "model/Undo.h"
#include "render/ViewSize.h"
#include "results/SharePaths.h"

namespace {

// Keeps slot 0 and every entry not on page p, renumbering No to the new position; entries on pages
// 1, 2, 1 with p = 1 leave the old second entry as No 1 and count 1.
template <class T> void removeOnPage(std::vector<T>& list, Integer& count, Integer p)
{
    std::vector<T> kept{list.empty() ? T{} : list[0]};
    for (int i = 1; i <= count && size_t(i) < list.size(); ++i)
        if (list[size_t(i)].Page != p) {
            kept.push_back(list[size_t(i)]);
            kept.back().No = decltype(kept.back().No)(kept.size() - 1);
        }
    count = Integer(kept.size() - 1);
    list = std::move(kept);
}

void redraw(Document& d)
{
    ShellHooks::Call(d.Hooks.Page_Redraw);
}

void undoSave(Document& d, const QString& caption)
{
    Undo_Save(d, caption);
}

void hideGroup(Document& d)
{
    Sel_HideGroup(d);
}

}   // namespace

void Page_DeleteElements(Document& d, Integer p)
{
    // Ten text lists; when one shrinks, CopyBuffer_ListClosedUp is called for it so that the copy
    // buffer follows the closed-up list.
    for (int k = 1; k <= 10; ++k) {
        const Integer before = *d.TextCountRef(k);
        Texts_DeleteOnPage(*d.TextList(k), *d.TextCountRef(k), p);
        if (*d.TextCountRef(k) != before) CopyBuffer_ListClosedUp(d, k);
    }
    for (int k = 1; k <= 5; ++k) removeOnPage(*d.LineList(k), *d.LineCountRef(k), p);
    removeOnPage(d.PicItem, d.Counts.PictureCount, p);
}

void Page_Move(Document& d, Form1State& s, bool select, bool relist)
{
    hideGroup(d);
    s.Enabled = false;
    d.PrevWaku = d.CurWaku;
    // The upper clamp runs first, so a PageCount of 0 still ends with CurPage 1.
    if (d.CurPage > d.Counts.PageCount) d.CurPage = d.Counts.PageCount;
    if (d.CurPage < 1) d.CurPage = 1;
    if (relist) CmbPageListSet(s, d.Counts.PageCount, d.CurPage);
    CmbMoveEnabledSet(d, s, d.CurPage);
    // Without select the current frame is left as it is and nothing is redrawn.
    if (!select) {
        s.Enabled = true;
        return;
    }
    // When the page has no live frame, the frame marker and handles are hidden and no frame is
    // current.
    Integer w = Waku_SelectFirst(d, d.CurPage);
    if (w <= 0 || !List_Has(d.Waku, d.Counts.WakuCount, w)) {
        d.View.WakuMarker.Visible = false;
        Handle_Hide(d);
        d.CurWaku = 0;
    }
    redraw(d);
    s.Enabled = true;
}

void CmdNewPage_Click(Document& d, Form1State& s)
{
    // At MaxListCount pages the click does nothing.
    if (d.Counts.PageCount >= MaxListCount) return;
    s.Enabled = false;
    ++d.Counts.PageCount;
    d.CurPage = d.Counts.PageCount;
    if (d.Canvas.CopyMode == QLatin1String("GC")) {
        // The armed group copy survives the page change.
        for (int i = 0; i <= d.SelCount && size_t(i) < d.View.Unt.size(); ++i) d.View.Unt[size_t(i)].Visible = false;
        d.View.Grp.BorderColor = 0xFFFFFF;
    } else {
        hideGroup(d);
    }
    Waku_New(d, d.CurPage);
    CmbPageListSet(s, d.Counts.PageCount, d.CurPage);
    CmbMoveEnabledSet(d, s, d.CurPage);
    ページ座標セット(d);
    redraw(d);
    undoSave(d, QStringLiteral("新規追加"));
    s.Enabled = true;
}

void CmdPageDelete_Click(Document& d, Form1State& s)
{
    s.Enabled = false;
    const Integer p = d.CurPage;
    // A page-copy source that names the deleted page is forgotten.
    if (d.PageCopySource == p) d.PageCopySource = 0;

    const QString list = Page_WakuList(d, p);
    if (!list.isEmpty()) {
        WakuMap map = Waku_Delete(d, list);
        // Waku_Delete renumbers the frames, so both remembered frame numbers go through its map
        // before the lines and name items are re-indexed.
        d.CurWaku = WakuMap_Apply(map, d.CurWaku);
        d.PrevWaku = WakuMap_Apply(map, d.PrevWaku);
        Index_Lines(d);
        Index_NameItems(d);
    }
    // Everything left on the page goes with it, pictures and backgrounds
    // included, so that the page is really removed.
    Page_DeleteElements(d, p);
    Pages_RemoveEmpty(d);
    // With no page left, the document is reset to one page holding only slot 0 of Waku plus one
    // new frame, and the tournament file path and share paths are cleared.
    if (d.Counts.PageCount == 0) {
        d.Counts.PageCount = 1;
        d.Counts.WakuCount = 0;
        d.Waku.resize(1);
        d.CurWaku = 0;
        d.CurPage = 1;
        Waku_New(d, 1);
        d.Sv.FilePath[1].clear();
        SharePaths_Clear(d);
    }
    // Deleting the last of five pages leaves CurPage 5 with four pages, so it moves to page 4.
    if (d.CurPage > d.Counts.PageCount) d.CurPage = d.Counts.PageCount;
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) d.CurWaku = 0;
    Integer w = Waku_SelectFirst(d, d.CurPage);
    // The chosen frame must also lie on the current page, not merely exist.
    if (w <= 0 || !List_Has(d.Waku, d.Counts.WakuCount, w) || d.Waku[size_t(w)].Page != d.CurPage) {
        // No live frame on the page: no frame is current.
        d.CurWaku = 0;
        d.View.WakuMarker.Visible = false;
        Handle_Hide(d);
    }
    CmbPageListSet(s, d.Counts.PageCount, d.CurPage);
    CmbMoveEnabledSet(d, s, d.CurPage);
    CommandButton_Enabled_Set(d, s);
    redraw(d);
    undoSave(d, QStringLiteral("ページ削除"));
    s.Enabled = true;
}

void CmdFirst_Click(Document& d, Form1State& s)
{
    d.CurPage = 1;
    Page_Move(d, s, true, true);
}

void CmdBack_Click(Document& d, Form1State& s)
{
    // Back stops at page 1; Next stops only at MaxListCount, and Page_Move then clamps it to the
    // last page.
    d.CurPage = Integer(d.CurPage - 1 < 1 ? 1 : d.CurPage - 1);
    Page_Move(d, s, true, true);
}

void CmdNext_Click(Document& d, Form1State& s)
{
    if (d.CurPage < MaxListCount) ++d.CurPage;
    Page_Move(d, s, true, true);
}

void CmdLast_Click(Document& d, Form1State& s)
{
    d.CurPage = d.Counts.PageCount;
    Page_Move(d, s, true, true);
}

void CmbPage_Click(Document& d, Form1State& s, const QString& text)
{
    // Only the part before '/' counts, so "2/5" gives page 2; a non-numeric part or the current
    // page changes nothing, and the list is not refilled since its items stay the same.
    const QString first = text.section(u'/', 0, 0);
    if (!rt::IsNumeric(first)) return;
    auto n = rt::TryCInt(first);
    if (!n || *n == d.CurPage) return;
    d.CurPage = *n;
    Page_Move(d, s, true, false);
    s.Enabled = true;
}

void Rate_Click(Document& d, Form1State& s, int index)
{
    s.Enabled = false;
    // index is the zoom percentage itself; it is stored in Counts.Zoom before the view is resized
    // and redrawn.
    RateMenu_Set(s, index);
    d.Counts.Zoom = Integer(index);
    undoSave(d, QStringLiteral("表示倍率"));
    View_SetSize(d);
    redraw(d);
    hideGroup(d);
    s.Enabled = true;
}
