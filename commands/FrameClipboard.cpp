/*
 * Moves, duplicates, deletes and inserts whole frames. Cut and copy only record the frame in
 * d.Canvas.WakuClip and WakuCutFlag. The paste checks that every list has room, runs the
 * empty-frame clean-up, appends a copy of the clipboard frame with its texts, lines, entries,
 * results, tables and pictures, and after a cut deletes the source. Each step that renumbers
 * frames returns a WakuMap that followMap applies to CurWaku and PrevWaku. Each command runs
 * between Command_Enable(false) and Command_Finish, which takes the undo label.
 */
#include "commands/FrameClipboard.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "commands/DeleteSteps.h"
#include "layout/Fonts.h"
#include "model/BlockTable.h"
#include "model/BracketMath.h"
#include "model/CopyBuffer.h"
#include "model/Entries.h"
#include "model/Indexes.h"
#include "model/Pages.h"
#include "model/Scope.h"
#include "model/Select.h"
#include "model/WakuCopy.h"
#include "model/WakuNew.h"
#include "platform/Prompts.h"
#include "render/Handles.h"

#include <QStringList>
#include <algorithm>

const QString WakuPasteFullMessage =
    QStringLiteral("要素の数が上限（32767）に達するため、枠を貼り付けることができません。");

namespace {

const QString Deleted = QStringLiteral("2");

bool hasWaku(const Document& d, Integer f)
{
    return List_Has(d.Waku, d.Counts.WakuCount, f);
}

// The text lists a paste copies, in the order it copies them (advancing
// names, list 4, and page numbers, list 8, are not copied).
constexpr int PastedTextLists[] = {1, 2, 3, 5, 6, 7, 9, 10};

// Counts the items 1..count whose Waku is f, which is how many copies a paste of frame f adds to
// that list.
template <class T> int ownedBy(const std::vector<T>& list, int count, Integer f)
{
    int n = 0;
    for (int i = 1; List_Has(list, count, i); ++i)
        if (list[size_t(i)].Waku == f) ++n;
    return n;
}

bool room(int count, int more)
{
    // Inclusive bound: a list may end exactly at MaxListCount after the paste.
    return count + more <= MaxListCount;
}

// True when every list and the frame table can take a copy of frame src.
bool pasteFits(Document& d, Integer src, bool cut)
{
    if (!room(d.Counts.WakuCount, 1)) return false;
    for (int k : PastedTextLists)
        if (!room(*d.TextCountRef(k), ownedBy(*d.TextList(k), d.Counts.KindCounts[size_t(k)], src))) return false;
    for (int k = 1; k <= 5; ++k)
        if (!room(d.Counts.LineCounts[size_t(k)], ownedBy(*d.LineList(k), d.Counts.LineCounts[size_t(k)], src)))
            return false;
    int pictures = 0;
    for (int i = 1; List_Has(d.PicItem, d.Counts.PictureCount, i); ++i) {
        const PictureItem& p = d.PicItem[size_t(i)];
        // Same filter as copyPictures, so the count is exactly the number of pictures the paste
        // will append.
        if (p.Waku == src && (cut ? p.State != Deleted : p.State == QLatin1String("0") && p.Slot != 0)) ++pictures;
    }
    return room(d.Counts.EntryCount, ownedBy(d.EntryList, d.Counts.EntryCount, src))
        && room(d.Counts.KekkaCount, ownedBy(d.KekkaList, d.Counts.KekkaCount, src))
        && room(d.Counts.PictureCount, pictures);
}

// Appends frame N as a copy of frame S's record and per-frame tables.
Integer appendCopy(Document& d, Integer S)
{
    // Every per-frame table grows to N + 1 so that index N is valid in each of them; slot 0 stays
    // unused.
    const int N = d.Counts.WakuCount + 1;
    d.Counts.WakuCount = Integer(N);
    d.Waku.resize(size_t(N) + 1);
    d.WakuMetricsList.resize(size_t(N) + 1);
    d.WakuSchedule.resize(size_t(N) + 1);
    d.WakuColumnsList.resize(size_t(N) + 1);
    d.Waku[size_t(N)] = d.Waku[size_t(S)];
    if (size_t(S) < d.WakuMetricsList.size()) d.WakuMetricsList[size_t(N)] = d.WakuMetricsList[size_t(S)];
    if (size_t(S) < d.WakuSchedule.size()) d.WakuSchedule[size_t(N)] = d.WakuSchedule[size_t(S)];
    if (size_t(S) < d.WakuColumnsList.size()) d.WakuColumnsList[size_t(N)] = d.WakuColumnsList[size_t(S)];
    WakuRec& w = d.Waku[size_t(N)];
    // The copy gets its own number, the live state "0" and the current page; the caller sets its
    // position.
    w.No = Integer(N);
    w.State = QStringLiteral("0");
    w.Page = d.CurPage;
    return Integer(N);
}

// The pictures of frame S, copied onto the current page for frame N in their
// own rectangles: after a cut every picture not deleted (the source goes with
// all of its pictures), after a copy the shown pictures with a loaded slot.
void copyPictures(Document& d, Integer S, Integer N, bool cut)
{
    const int m = d.Counts.PictureCount;
    for (int i = 1; List_Has(d.PicItem, m, i); ++i) {
        // Copied by value because List_Append below may reallocate PicItem; m is fixed before the
        // loop, so appended copies are never visited again.
        const PictureItem p = d.PicItem[size_t(i)];
        if (p.Waku != S) continue;
        if (cut ? p.State == Deleted : p.State != QLatin1String("0") || p.Slot == 0) continue;
        PictureItem* c = List_Append(d.PicItem, d.Counts.PictureCount);
        // Stops at the first failed append; pasteFits has already counted the room.
        if (!c) return;
        *c = p;
        c->No = d.Counts.PictureCount;
        c->Page = d.CurPage;
        c->Waku = N;
    }
}

void refreshPages(Document& d, Form1State& s)
{
    // Brings the page list, move controls and command buttons in line after the page count or the
    // current page may have changed.
    CmbPageListSet(s, d.Counts.PageCount, d.CurPage);
    CmbMoveEnabledSet(d, s, d.CurPage);
    CommandButton_Enabled_Set(d, s);
}

bool pageHasLiveFrame(const Document& d, Integer page)
{
    for (int i = 1; hasWaku(d, i); ++i)
        if (d.Waku[size_t(i)].Page == page && d.Waku[size_t(i)].State == QLatin1String("0")) return true;
    return false;
}

// The highest page of a frame or element that is not deleted.
template <class T> Integer highestPage(const std::vector<T>& list, int count)
{
    // Gives 0 for an empty list; deleted items ("2") never raise the page.
    Integer p = 0;
    for (int i = 1; List_Has(list, count, i); ++i)
        if (list[size_t(i)].State != Deleted) p = std::max(p, list[size_t(i)].Page);
    return p;
}

Integer highestLivePage(Document& d)
{
    Integer p = highestPage(d.Waku, d.Counts.WakuCount);
    // All ten text lists count here, including advancing names and page numbers, which a paste
    // does not copy.
    for (int k = 1; k <= 10; ++k) p = std::max(p, highestPage(*d.TextList(k), *d.TextCountRef(k)));
    for (int k = 1; k <= 5; ++k) p = std::max(p, highestPage(*d.LineList(k), *d.LineCountRef(k)));
    return std::max(p, highestPage(d.PicItem, d.Counts.PictureCount));
}

void followMap(Document& d, const WakuMap& map)
{
    d.CurWaku = WakuMap_Apply(map, d.CurWaku);
    d.PrevWaku = WakuMap_Apply(map, d.PrevWaku);
}

}   // namespace

void 枠切取_Click(Document& d)
{
    d.Canvas.WakuCutFlag = 1;
    d.Canvas.WakuClip = d.CurWaku;
}

void 枠コピー_Click(Document& d)
{
    d.Canvas.WakuCutFlag = 0;
    d.Canvas.WakuClip = d.CurWaku;
}

void 枠貼付_Click(Document& d, Form1State& s)
{
    // Read before anything below clears the flag.
    const bool cut = d.Canvas.WakuCutFlag == 1;
    // When the clipboard no longer names an existing frame number, the clipboard is reset and
    // nothing is recorded.
    if (!hasWaku(d, d.Canvas.WakuClip)) {
        // Nothing that can be copied any more.
        WakuClip_Empty(d);
        d.Canvas.WakuCutFlag = 0;
        return;
    }
    // Checked before the form is disabled, so a refusal leaves the document as it was.
    if (!pasteFits(d, d.Canvas.WakuClip, cut)) {
        UI().MsgBox(WakuPasteFullMessage);
        return;
    }
    Command_Enable(d, &s, false);
    // The clean-up renumbers frames; the clipboard follows its frame.
    followMap(d, Page_DeleteEmptyWaku(d));
    // Read only after the clean-up, so S is the clipboard's number as it stands after any
    // renumbering; the check below repeats because the clean-up ran in between.
    const Integer S = d.Canvas.WakuClip;
    if (hasWaku(d, S)) {
        const Integer N = appendCopy(d, S);
        d.CurWaku = N;
        WakuRec& w = d.Waku[size_t(N)];
        // Both references are taken after appendCopy resized d.Waku; taken before it they could
        // point into released storage.
        const WakuRec& src = d.Waku[size_t(S)];
        // A copy starts a new group: a level-0 frame restarts its entries at 1 and, when it spans
        // two or more pages, becomes one page with both round counts recomputed by Rounds_Diff;
        // any other frame drops to level 0. A cut keeps group, level and pages.
        if (!cut) {
            const Integer group = WakuGroup_Max(d) + 1;
            if (src.Level == 0) {
                w.FirstEntry = 1;
                w.GroupId = group;
                if (src.Pages >= 2) {
                    w.Pages = 1;
                    w.RoundsR = Rounds_Diff(w.EntryCount, w.BlocksAcross, w.Pages);
                    w.RoundsL = w.RoundsR;
                }
            } else {
                w.GroupId = group;
                w.Level = 0;
            }
        }
        w.X = d.CurElem.X;
        w.Y = d.CurElem.Y;
        // Offset from source to click: a source at (1000, 2000) pasted at (4000, 2500) gives dx
        // 3000 and dy 500, added to every copied text and line.
        const Single dx = w.X - src.X, dy = w.Y - src.Y;
        for (int k : PastedTextLists) Waku_CopyTexts(d, *d.TextList(k), S, *d.TextCountRef(k), dx, dy);
        for (int k = 1; k <= 5; ++k) Waku_CopyLines(d, *d.LineList(k), S, *d.LineCountRef(k), dx, dy);
        Waku_CopyEntries(d, d.EntryList, S, d.Counts.EntryCount);
        Waku_CopyKekka(d, d.KekkaList, S, d.Counts.KekkaCount);
        BlockTable_CopyWaku(d, N, S, d.BlockTable, d.BlockRows);
        Coords_CopyWaku(d, N, S);
        copyPictures(d, S, N, cut);
        // The source goes only after every copy has read from it; its deletion renumbers frames,
        // so CurWaku, the new frame N, is mapped.
        if (cut) followMap(d, Waku_Delete(d, QString::number(S)));
    }
    Index_Lines(d);
    Index_NameItems(d);
    Pages_RemoveEmpty(d);
    // Empty pages may have been removed, so the current page is clamped into 1..PageCount.
    if (d.CurPage > d.Counts.PageCount) d.CurPage = d.Counts.PageCount;
    if (d.CurPage < 1) d.CurPage = 1;
    Waku_SelectFirst(d, d.CurPage);
    refreshPages(d, s);
    WakuClip_Empty(d);
    d.Canvas.WakuCutFlag = 0;
    Sel_HideMarks(d);
    Command_Finish(d, &s, QStringLiteral("枠貼付"));
}

void 枠削除_Click(Document& d, Form1State& s)
{
    Command_Enable(d, &s, false);
    // Frame 1 is never passed to Waku_Delete: its items are deleted, its record reset and its
    // block table rows cleared.
    if (d.CurWaku == 1) {
        Waku_DeleteItems(d, QStringLiteral("1"), false);
        // The advancing names go too: nothing of the old frame stays.
        Texts_DeleteByWaku(d.TkItem, d.Counts.KindCounts[4], QStringLiteral("1"));
        Waku_Reset(d, 1);
        BlockTable_ClearWaku(d, 1, d.BlockTable, d.BlockRows);
    } else if (hasWaku(d, d.CurWaku)) {
        followMap(d, Waku_Delete(d, QString::number(d.CurWaku)));
    }
    Sel_HideMarks(d);
    WakuClip_Empty(d);
    if (pageHasLiveFrame(d, d.CurPage)) Waku_SelectFirst(d, d.CurPage);
    else Waku_New(d, d.CurPage);
    Index_Lines(d);
    Index_NameItems(d);
    ShellHooks::Call(d.Hooks.初期フォーム設定);
    refreshPages(d, s);
    Command_Finish(d, &s, QStringLiteral("枠削除"));
}

void 枠挿入_Click(Document& d, Form1State& s)
{
    Command_Enable(d, &s, false);
    QStringList empty;
    // Gathers the current page's frames with no entries as a comma-separated list, the form
    // Waku_Delete takes.
    for (int i = 1; hasWaku(d, i); ++i)
        if (d.Waku[size_t(i)].Page == d.CurPage && d.Waku[size_t(i)].EntryCount == 0) empty << QString::number(i);
    if (!empty.isEmpty()) followMap(d, Waku_Delete(d, empty.join(QLatin1Char(','))));
    // When Waku_New fails, nothing is placed and the command still finishes.
    if (Waku_New(d, d.CurPage)) {
        WakuRec& w = d.Waku[size_t(d.CurWaku)];
        w.X = d.CurElem.X;
        w.Y = d.CurElem.Y;
        w.Width = 2500;
        w.Height = 2500;
        w.GroupId = WakuGroup_Max(d) + 1;
        WakuShape_Show(d, d.CurWaku);
    }
    Command_Finish(d, &s, QStringLiteral("枠挿入"));
}

void 枠ごと削除(Document& d, Form1State& s)
{
    // Scope_AskWaku fills the inclusive frame range p..q.
    Integer answer = 0, p = 0, q = 0;
    Scope_AskWaku(d, answer, p, q, QStringLiteral("削除する"));
    if (answer == ScopeCancel) return;
    Command_Enable(d, &s, false);
    QStringList list;
    for (int i = p; i <= q; ++i)
        if (hasWaku(d, i)) list << QString::number(d.Waku[size_t(i)].No);
    if (!list.isEmpty()) followMap(d, Waku_Delete(d, list.join(QLatin1Char(','))));
    Sel_HideMarks(d);
    WakuClip_Empty(d);
    // With no frame left the document restarts on page 1 with the font table reset and one new
    // frame.
    if (d.Counts.WakuCount == 0) {
        d.CurPage = 1;
        d.CurWaku = 0;
        Font_TableInit(d);
        Waku_New(d, 1);
    } else if (!hasWaku(d, d.CurWaku)) {
        d.CurWaku = 0;
        if (pageHasLiveFrame(d, d.CurPage)) Waku_SelectFirst(d, d.CurPage);
    }
    if (hasWaku(d, d.CurWaku)) WakuShape_Show(d, d.CurWaku);
    // Comments and pictures tied to no frame keep their pages.
    d.Counts.PageCount = std::max<Integer>(1, highestLivePage(d));
    if (d.CurPage > d.Counts.PageCount) d.CurPage = d.Counts.PageCount;
    Index_Lines(d);
    Index_NameItems(d);
    refreshPages(d, s);
    Command_Finish(d, &s, QStringLiteral("枠ごと削除"));
}
