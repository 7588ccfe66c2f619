/*
 * Implements the deletion commands. The frame-range commands first go through startClearing, which
 * asks the scope question, hides the selection marks, empties both clipboards and detaches the
 * range's comments before anything is removed. コメント以外削除 then deletes whole frames and remaps the
 * current and previous frame numbers. 枠以外削除 deletes only the frames' items and resets their
 * entries. The single-element commands act on the text, line or element last hit, as recorded on
 * the document. All but 優勝者削除 wrap their change in Command_Enable(false) and Command_Finish, which
 * redraws, saves the undo snapshot and enables the window again.
 */
#include "commands/ContentDeletions.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "commands/DeleteSteps.h"
#include "layout/Relayout.h"
#include "model/BlockTable.h"
#include "model/CopyBuffer.h"
#include "model/Delete.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Scope.h"
#include "model/Select.h"
#include "model/Undo.h"
#include "model/WakuNew.h"
#include "render/Handles.h"

#include <QStringList>
#include <algorithm>

namespace {

// Deleted elements and frames keep their slot and only take this state, so the loops below skip
// them by comparing with it rather than finding them gone.
const QString Deleted = QStringLiteral("2");
constexpr Long White = 16777215;

bool hasWaku(const Document& d, Integer f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

// The comments of frames p..q stay on their pages, tied to no frame.
void detachComments(Document& d, Integer p, Integer q)
{
    // Like every list walk here, this starts at index 1 and stops at the first index List_Has
    // rejects under the list's count, so slot 0 is never visited.
    for (int i = 1; List_Has(d.CtItem, d.Counts.KindCounts[6], i); ++i) {
        TextItem& t = d.CtItem[size_t(i)];
        if (t.Waku >= p && t.Waku <= q) t.Waku = 0;
    }
}

// The frames whose number lies within p..q, as a comma list.
QString framesNumbered(const Document& d, Integer p, Integer q)
{
    // Frames are chosen by their No field, but the list holds their indexes. For example, frames 3
    // and 5 with No 2 and 4 and a range of 2..4 give "3,5".
    QStringList out;
    for (int i = 1; hasWaku(d, i); ++i)
        if (d.Waku[size_t(i)].No >= p && d.Waku[size_t(i)].No <= q) out << QString::number(i);
    return out.join(QLatin1Char(','));
}

bool pageHasLiveFrame(const Document& d, Integer page)
{
    // Only State "0" counts as a live frame here; a frame in any other state, deleted or not,
    // leaves the page counted as empty.
    for (int i = 1; hasWaku(d, i); ++i)
        if (d.Waku[size_t(i)].Page == page && d.Waku[size_t(i)].State == QLatin1String("0")) return true;
    return false;
}

// Frame-clearing start: markers gone, both clipboards emptied (the lists the
// copied text was numbered in close up), the comments detached.
bool startClearing(Document& d, Form1State& s, const QString& verb, Integer& p, Integer& q)
{
    Integer answer = 0;
    Scope_AskWaku(d, answer, p, q, verb);
    // Cancel returns before the window is disabled or anything is cleared.
    if (answer == ScopeCancel) return false;
    Command_Enable(d, &s, false);
    Sel_HideMarks(d);
    WakuClip_Empty(d);
    CopyBuffer_Empty(d);
    detachComments(d, p, q);
    return true;
}

// The text list of a text the user can delete by its kind, 0 for a kind
// that is not deleted this way; a winner text is emptied, not deleted.
int textListOf(const QString& kind, bool& emptyOnly)
{
    emptyOnly = KindIs(kind, "TV");
    if (emptyOnly) return 2;
    if (KindIs(kind, "TD")) return 9;
    return CopyBuffer_List(kind.left(2));   // TM, BT, TO, TY, TP, CT, CW; 0 otherwise
}

}   // namespace

void コメント以外削除_Click(Document& d, Form1State& s)
{
    Integer p = 0, q = 0;
    if (!startClearing(d, s, QStringLiteral("コメント以外削除する"), p, q)) return;
    const QString list = framesNumbered(d, p, q);
    // An empty list means no frame's No lies in p..q; Waku_Delete is skipped and the frame numbers
    // need no remapping.
    if (!list.isEmpty()) {
        const WakuMap map = Waku_Delete(d, list);
        // Both the current and the previous frame number go through the map Waku_Delete returns,
        // so they follow the renumbering of the surviving frames.
        d.CurWaku = WakuMap_Apply(map, d.CurWaku);
        d.PrevWaku = WakuMap_Apply(map, d.PrevWaku);
    }
    // Every page keeps a frame. The new frame is made with its own page shown,
    // so that the empty-frame clean-up of one page leaves the others alone.
    const Integer shown = d.CurPage;
    for (Integer page = 1; page <= d.Counts.PageCount; ++page) {
        if (pageHasLiveFrame(d, page)) continue;
        d.CurPage = page;
        Waku_New(d, page);
    }
    d.CurPage = shown;
    // The first frame is selected only when the restored page has a live frame, which the loop
    // above should have ensured for pages up to the old count.
    if (pageHasLiveFrame(d, d.CurPage)) Waku_SelectFirst(d, d.CurPage);
    if (hasWaku(d, d.CurWaku)) WakuShape_Show(d, d.CurWaku);
    // The page count becomes the highest page of any frame not deleted, with a minimum of 1.
    // Frames left on pages 1 and 3 give 3; no frames left gives 1.
    Integer pages = 0;
    for (int i = 1; hasWaku(d, i); ++i)
        if (d.Waku[size_t(i)].State != Deleted) pages = std::max(pages, d.Waku[size_t(i)].Page);
    d.Counts.PageCount = std::max<Integer>(pages, 1);
    if (d.CurPage > d.Counts.PageCount) d.CurPage = d.Counts.PageCount;
    // The line and name indexes are rebuilt after frames have gone or changed, before the buttons
    // and page lists read them.
    Index_Lines(d);
    Index_NameItems(d);
    CommandButton_Enabled_Set(d, s);
    CmbPageListSet(s, d.Counts.PageCount, d.CurPage);
    CmbMoveEnabledSet(d, s, d.CurPage);
    Command_Finish(d, &s, QStringLiteral("コメント以外削除"));
}

void 枠以外削除_Click(Document& d, Form1State& s)
{
    Integer p = 0, q = 0;
    if (!startClearing(d, s, QStringLiteral("コメントと枠以外削除する"), p, q)) return;
    const QString list = framesNumbered(d, p, q);
    Waku_DeleteItems(d, list, false);
    // The advancing names of a cleared frame would stand over nothing.
    Texts_DeleteByWaku(d.TkItem, d.Counts.KindCounts[4], list);
    // The same No-based choice as framesNumbered: each frame in range is left with no entries, and
    // its rows of the block table are cleared.
    for (int i = 1; hasWaku(d, i); ++i) {
        if (d.Waku[size_t(i)].No < p || d.Waku[size_t(i)].No > q) continue;
        d.Waku[size_t(i)].EntryCount = 0;
        BlockTable_ClearWaku(d, i, d.BlockTable, d.BlockRows);
    }
    Index_Lines(d);
    Index_NameItems(d);
    Command_Finish(d, &s, QStringLiteral("コメント枠以外削除"));
}

void 試合進行予定削除_Click(Document& d, Form1State& s)
{
    Integer answer = 0, p = 0, q = 0;
    Scope_AskWaku(d, answer, p, q, QStringLiteral("進行予定を削除する"));
    if (answer == ScopeCancel) return;
    Command_Enable(d, &s, false);
    // Whether the copy buffer held an element is taken before the deletion, so ｺﾒﾝﾄ貼付 is disabled
    // only when this command removed that element.
    const bool held = CopyBuffer_HoldsElement(d);
    Schedule_DeleteItems(d, p, q);
    if (held && !CopyBuffer_HoldsElement(d)) s.Menus.コメント貼付.Enabled = false;
    Command_Finish(d, &s, QStringLiteral("進行予定削除"));
}

void 背景削除1_Click(Document& d, Form1State& s)
{
    Integer answer = 0, p = 0, q = 0;
    Scope_AskPage(d, answer, p, q, QStringLiteral("背景を削除する"));
    if (answer == ScopeCancel) return;
    Command_Enable(d, &s, false);
    // The paper's own background turns white whatever the page range; only the frames and pictures
    // are limited to pages p..q.
    d.View.用紙.BackColor = White;
    for (int i = 1; hasWaku(d, i); ++i) {
        WakuRec& w = d.Waku[size_t(i)];
        if (w.Page >= p && w.Page <= q) w.BackColor = White;
    }
    for (int i = 1; List_Has(d.PicItem, d.Counts.PictureCount, i); ++i) {
        PictureItem& pic = d.PicItem[size_t(i)];
        // Only pictures of kind "W " (with its trailing space) on pages p..q are marked deleted.
        if (pic.Kind == QLatin1String("W ") && pic.Page >= p && pic.Page <= q) pic.State = Deleted;
    }
    Command_Finish(d, &s, QStringLiteral("背景削除"));
}

void 背景削除2_Click(Document& d, Form1State& s)
{
    背景削除1_Click(d, s);
}

void コメント削除_Click(Document& d)
{
    // A copy of the hit text is taken, so its Kind and No are fixed before anything else runs.
    const TextItem hit = d.Canvas.HitText;
    Command_Enable(d, nullptr, false);
    bool emptyOnly = false;
    const int k = textListOf(hit.Kind, emptyOnly);
    std::vector<TextItem>* list = d.TextList(k);
    // When textListOf gives 0 or TextList has no list, nothing is changed, but Command_Finish
    // still records "削除".
    if (list && List_Has(*list, *d.TextCountRef(k), hit.No)) {
        TextItem& t = (*list)[size_t(hit.No)];
        if (emptyOnly) {
            // A winner text keeps its slot and state; only its text is cleared.
            t.Text.clear();
        } else {
            t.State = Deleted;
            // The copy buffer is told about the deleted element, so that a copied element does not
            // outlive its source.
            CopyBuffer_ElementDeleted(d, k, hit.No);
        }
    }
    Sel_HideMarks(d);
    Command_Finish(d, nullptr, QStringLiteral("削除"));
}

void 画像削除_Click(Document& d)
{
    Command_Enable(d, nullptr, false);
    // Every picture whose No matches is deleted, not only the first.
    for (int i = 1; List_Has(d.PicItem, d.Counts.PictureCount, i); ++i)
        if (d.PicItem[size_t(i)].No == d.CurElem.ElemNo) d.PicItem[size_t(i)].State = Deleted;
    Sel_HideMarks(d);
    Command_Finish(d, nullptr, QStringLiteral("画像削除"));
}

void 名前削除_Click(Document& d)
{
    const LineItem hit = d.Canvas.HitLine;
    const Integer f = d.CurWaku;
    Command_Enable(d, nullptr, false);
    // The name, affiliation and other columns of the hit row are cleared; the number column is
    // left alone.
    for (int col : {int(ColNN), int(ColNS), int(ColNO)}) {
        const int i = d.NameIndex.Get(f, hit.Row, col);
        if (List_Has(d.NameItem, d.Counts.KindCounts[1], i)) d.NameItem[size_t(i)].Text.clear();
    }
    // The box is set to state "0", so it shows even when its frame hides boxes of named rows.
    if (List_Has(d.OnItem, d.Counts.LineCounts[3], int(hit.No))) d.OnItem[size_t(hit.No)].State = QStringLiteral("0");
    if (hasWaku(d, f)) {
        // The backups are set to the frame's present record and metrics before Waku_Relayout runs;
        // when the metrics list is too short, MetricsBackup keeps whatever it held before.
        d.WakuBackup = d.Waku[size_t(f)];
        if (size_t(f) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(f)];
        Waku_Relayout(d, f);
    }
    Command_Finish(d, nullptr, QStringLiteral("名前削除"));
}

void 優勝者削除_Click(Document& d)
{
    // This command neither disables the window nor calls Command_Finish: it redraws and saves the
    // snapshot directly, and leaves the hint and coordinate texts as they are.
    WinnerBox_DeleteWithText(d, int(d.Canvas.HitLine.No));
    Sel_HideMarks(d);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, QStringLiteral("優勝者削除"));
}
