/*
 * Creates, sizes, places and refills the final-match frame of a frame group. FinalWaku_Update,
 * FinalWaku_Insert and FinalWaku_Rebuild all end the same way: the frame gets entry records and a
 * block table, the roster is sized to its entry count and written into it, and then fill builds
 * its lines, heading and qualifier links and rebuilds the indexes around them. FinalWaku_Init
 * takes type and size from the entry count through FinalWaku_Setup, then centres the frame on the
 * page outline. Page_FitBlockWaku then shortens the group's block frame, or gives it the whole
 * outline back, so that both frames fit.
 */
#include "bracket/FinalWaku.h"

#include "bracket/BracketLines.h"
#include "bracket/FinalEntries.h"
#include "bracket/WakuGroup.h"
#include "layout/Fonts.h"
#include "layout/Relayout.h"
#include "layout/Roster.h"
#include "model/BracketMath.h"
#include "model/Delete.h"
#include "model/Entries.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Pages.h"
#include "model/WakuNew.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace {

bool hasWaku(const Document& d, int w)
{
    // Every loop over frames here starts at 1 and stops at the first index this rejects.
    return List_Has(d.Waku, d.Counts.WakuCount, w);
}

void backup(Document& d, int w)
{
    // The metrics are saved only when the metrics list reaches w; callers take this copy just
    // before they change a frame's place or size.
    d.WakuBackup = d.Waku[size_t(w)];
    if (size_t(w) < d.WakuMetricsList.size()) d.MetricsBackup = d.WakuMetricsList[size_t(w)];
}

// The entry records and block table of frame g alone, made afresh.
void storeEntries(Document& d, int g)
{
    BlockTableT table;
    std::vector<EntryRec> list;
    // When distribution fails, the frame's previous block table and entries stay as they were.
    if (!Entries_Distribute(d.Waku[size_t(g)], table, list, 2)) return;
    BlockTable_SetWaku(d, table, g);
    Entries_Store(d, list, g, g, g);
}

// Empty name rows, lines, heading and qualifiers of final frame g.
void fill(Document& d, int g, const WakuRec& prev)
{
    // Name items are indexed before the lines are built and again after the links, because
    // FinalWaku_LinkEntries fills and styles name rows in between.
    Index_NameItems(d);
    // Building a frame's lines indexes every line afresh once they are built
    // (its winner boxes change no line's place in the index).
    Waku_BuildLines(d, g, g);
    if (!hasWaku(d, g)) Index_Lines(d);
    FinalWaku_Heading(d, g);
    FinalWaku_LinkEntries(d, g, prev);
    Index_NameItems(d);
    // Both indexes are rebuilt last, so lookups after fill see the heading and the rows that
    // FinalWaku_LinkEntries wrote.
    Index_Lines(d);
}

// FinalWaku_LinkEntries reads Page 0 as "no frame before the change", so new frames pass this
// record.
WakuRec noRecord()
{
    WakuRec r;
    r.Page = 0;
    return r;
}

}   // namespace

// Counts the shown level-0 frames that share k's GroupId; frames in State '2' are skipped. A type
// '3' frame adds its BlocksAcross and any other frame adds 1, so one type '3' frame with
// BlocksAcross 2 plus two type '2' frames gives 4. The sum is capped at 32767.
Integer WakuGroup_QualifierCount(const Document& d, int k)
{
    if (!hasWaku(d, k)) return 0;
    const Integer g = d.Waku[size_t(k)].GroupId;
    int n = 0;
    for (int i = 1; hasWaku(d, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.GroupId != g || CharIs(w.State, '2') || w.Level != 0) continue;
        n += CharIs(w.Type, '3') ? w.BlocksAcross : 1;
    }
    return Integer(std::min(n, 32767));
}

// Picks a base width from n, type and name direction, adds 1000 when FinalSyozoku is "1", then
// clips to the outline width. For example n 8 gives 3800, or 4800 with FinalSyozoku.
Single FinalWaku_Width(const Document& d, int n, int p)
{
    if (!hasWaku(d, p)) return 0;
    const WakuRec& w = d.Waku[size_t(p)];
    Single base;
    if (n <= 2) base = CharIs(w.Type, '1') ? 4500 : 2800;
    else if (n <= 4) base = CharIs(w.Type, '1') && CharIs(w.NameDir, '2') ? 6800 : 2800;
    else if (n <= 8) base = 3800;
    else if (n <= 16) base = 5800;
    else base = 6500;
    const Single extra = w.FinalSyozoku == QStringLiteral("1") ? 1000 : 0;
    return std::min(base + extra, d.View.Shape1.Width);
}

// For example n 3 with Type '1' and NameDir '2' gives 1200, and n 20 with Type '2' gives 5500; the
// result never exceeds the outline height.
Single FinalWaku_Height(const Document& d, int n, int p)
{
    if (!hasWaku(d, p)) return 0;
    const WakuRec& w = d.Waku[size_t(p)];
    const bool t1 = CharIs(w.Type, '1');
    Single h;
    if (n <= 2) h = t1 && CharIs(w.NameDir, '2') ? 900 : 2200;
    else if (n <= 4) h = t1 && CharIs(w.NameDir, '2') ? 1200 : 2400;
    else if (n <= 16) h = t1 ? 3500 : 4000;
    else h = t1 ? 4600 : (CharIs(w.Type, '2') || CharIs(w.Type, '4')) ? 5500 : 4000;
    return std::min(h, d.View.Shape1.Height);
}

Single FinalWaku_Left(const Document& d, Single w)
{
    // For example outline Left 500 and Width 10000 with w 3800 gives 500 + 3100 = 3600.
    return d.View.Shape1.Left + (d.View.Shape1.Width - w) / 2;
}

Single FinalWaku_Top(const Document& d, const QString& mode, Single h)
{
    const ShapeRect& s = d.View.Shape1;
    // Any mode whose value is not 1 puts the frame at the outline's top.
    return rt::Val(mode) == 1 ? s.Top + s.Height - h : s.Top;
}

// Chooses the layout from EntryCount: up to 4 gives type '1', up to 15 gives type '2', and more
// gives type '3' with two blocks down. EntryCount must therefore be set before the call, as both
// callers of FinalWaku_Init do. TreeLevels is RoundsL + 1, except for type '3', where it is
// RoundsL.
void FinalWaku_Setup(Document& d, int p, int q, Single& width, Single& height)
{
    if (!hasWaku(d, p)) return;
    WakuRec& w = d.Waku[size_t(p)];
    const int n = w.EntryCount;
    if (n <= 4) {
        w.Type = "1";
        w.BlocksAcross = 1;
        w.BlocksDown = 1;
        w.SepAlign = "1";
        w.NameDir = "2";
    } else if (n <= 15) {
        w.Type = "2";
        w.BlocksAcross = 1;
        w.BlocksDown = 1;
        w.SepAlign = "0";
        w.NameDir = "2";
    } else {
        w.Type = "3";
        w.BlocksAcross = 1;
        w.BlocksDown = 2;
        w.SepAlign = "0";
        w.NameDir = "2";
    }
    w.RoundsL = Rounds_Diff(n, w.BlocksAcross, 1);
    w.TreeLevels = Integer(CharIs(w.Type, '3') ? w.RoundsL : w.RoundsL + 1);
    w.Pages = 1;
    w.Level = 1;
    w.RoundsR = w.RoundsL;
    w.State = "0";
    w.BestLevel = 0;
    // Without a valid q, the frame keeps the GroupId it already had.
    if (hasWaku(d, q)) w.GroupId = d.Waku[size_t(q)].GroupId;
    width = FinalWaku_Width(d, n, p);
    height = FinalWaku_Height(d, n, p);
}

void FinalWaku_Init(Document& d, int p, int q)
{
    if (!hasWaku(d, p)) return;
    Single w = 0, h = 0;
    FinalWaku_Setup(d, p, q, w, h);
    WakuRec& f = d.Waku[size_t(p)];
    f.Width = w;
    f.Height = h;
    f.X = FinalWaku_Left(d, w);
    // When the frame shares the block frame's page, it goes to the outline's bottom so the block
    // frame can be shortened above it; otherwise it goes to the top.
    const bool samePage = hasWaku(d, q) && d.Waku[size_t(q)].Page == f.Page;
    f.Y = FinalWaku_Top(d, samePage ? QStringLiteral("1") : QStringLiteral("0"), h);
}

// Counts frames in State '0' on the page; any non-zero flag, including the -1 that
// FinalWaku_Update passes, also skips frames with no entries.
Integer Page_WakuCount(const Document& d, int page, int flag)
{
    int n = 0;
    for (int i = 1; hasWaku(d, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.Page != page || !CharIs(w.State, '0')) continue;
        if (flag != 0 && w.EntryCount == 0) continue;
        ++n;
    }
    return Integer(n);
}

// Acts on the first shown level-0 frame of page g that passes the mode's test, then returns. Each
// frame it looks at is backed up first, so the backup holds the last frame checked. In mode "1",
// with outline Top 0 and Height 15000, a frame at Y 5 with Height 14000 and y 2350 reaches past
// 15000, so its Height becomes 15000 - 5 - 2350 = 12645.
void Page_FitBlockWaku(Document& d, int g, Single y, const QString& mode)
{
    // Counted once, over frames of every level, so the full-outline case applies only when the
    // page shows a single frame.
    const int c = Page_WakuCount(d, g, 0);
    const ShapeRect s = d.View.Shape1;
    for (int i = 1; hasWaku(d, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (!CharIs(w.State, '0') || w.Page != g || w.Level != 0) continue;
        backup(d, i);
        WakuRec& f = d.Waku[size_t(i)];
        if (mode == QStringLiteral("1")) {
            if (s.Top - 10 <= f.Y && f.Y <= s.Top + 10 && s.Top + s.Height < f.Y + f.Height + y) {
                f.Height = s.Top + s.Height - f.Y - y;
                Waku_Relayout(d, i);
                return;
            }
        } else if (mode == QStringLiteral("2")) {
            if (f.Width == s.Width && c == 1) {
                if (f.Y != s.Top || f.X != s.Left || f.Width != s.Width || f.Height != s.Height) {
                    f.Y = s.Top;
                    f.X = s.Left;
                    f.Width = s.Width;
                    f.Height = s.Height;
                    Waku_Relayout(d, i);
                }
                return;
            }
        }
    }
}

// Reuses the first comment that is not in State '2', is linked to the group and sits on a level-1
// frame; otherwise WakuHeading_Put makes a new one. Two entries give the final-match text; any
// other count n gives "ベスト" followed by n, for example "ベスト8".
void FinalWaku_Heading(Document& d, int p)
{
    if (!hasWaku(d, p)) return;
    const WakuRec w = d.Waku[size_t(p)];
    TextItem* t = nullptr;
    for (int i = 1; List_Has(d.CtItem, d.Counts.KindCounts[6], i); ++i) {
        TextItem& c = d.CtItem[size_t(i)];
        if (CharIs(c.State, '2') || c.Link != w.GroupId) continue;
        if (hasWaku(d, c.Waku) && d.Waku[size_t(c.Waku)].Level == 1) {
            t = &c;
            break;
        }
    }
    const QString text =
        w.EntryCount == 2 ? QStringLiteral("決勝戦") : QStringLiteral("ベスト") + QString::number(w.EntryCount);
    // PosCode is set only when a comment comes back, since WakuHeading_Put returns null at the
    // list limit.
    if ((t = WakuHeading_Put(d, t, p, text, w.GroupId))) t->PosCode = "1";
}

void WakuGroup_FinalRange(const Document& d, int p, Integer& finalWaku, Integer& first, Integer& last)
{
    if (!hasWaku(d, p)) return;
    const Integer g = d.Waku[size_t(p)].GroupId;
    for (int i = 1; hasWaku(d, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        // Only the first level-1 frame of the group is used.
        if (w.Level != 1 || w.GroupId != g) continue;
        finalWaku = Integer(i);
        WakuGroup_QualifyingRounds(d, w, first, last);
        return;
    }
}

void FinalWaku_Update(Document& d, int p)
{
    if (!hasWaku(d, p)) return;
    const int f = WakuGroup_Find(d, p, 1);
    const int n = WakuGroup_QualifierCount(d, p);
    const WakuRec b = d.Waku[size_t(p)];
    // The target page is the one after a block frame that spans several pages, or else its own
    // page; for example Page 3 with Pages 2 gives 5. PageCount is raised to reach it.
    const int P = b.Pages > 1 ? b.Page + b.Pages : b.Page;
    if (P > d.Counts.PageCount) d.Counts.PageCount = Integer(P);

    // An existing final frame is only moved, and nothing changes when it is already on P.
    if (hasWaku(d, f)) {
        const Single y = d.Waku[size_t(f)].Height + 150;
        if (d.Waku[size_t(f)].Page == P) return;
        if (P == b.Page + b.Pages && b.Pages > 1) {
            // When the page after a multi-page block frame already holds frames with entries,
            // every other frame on that page or later moves one page down to free it.
            if (Page_WakuCount(d, P, -1) > 0) {
                for (int i = 1; hasWaku(d, i); ++i)
                    if (i != f && d.Waku[size_t(i)].Page >= P)
                        Waku_SetPage(d, Integer(i), Integer(d.Waku[size_t(i)].Page + 1));
                ++d.Counts.PageCount;
            }
            Page_FitBlockWaku(d, b.Page, y, QStringLiteral("2"));
        } else {
            // Shortens the block frame so that the final frame's height plus 150 stays free below
            // it.
            Page_FitBlockWaku(d, b.Page, y, QStringLiteral("1"));
        }
        Waku_SetPage(d, Integer(f), Integer(P));
        backup(d, f);
        WakuRec& w = d.Waku[size_t(f)];
        w.X = FinalWaku_Left(d, w.Width);
        // The frame goes to the bottom when it shares the block frame's page and to the top
        // otherwise.
        w.Y = FinalWaku_Top(d, P == b.Page ? QStringLiteral("1") : QStringLiteral("0"), w.Height);
        Waku_Relayout(d, f);
        return;
    }
    // A new final frame needs at least two qualifiers.
    if (n < 2) return;

    Integer g = 0;
    WakuMap map;
    if (!Waku_Add(d, Integer(P), g, &map) || !hasWaku(d, g)) return;
    // Waku_Add hands back a map, so the block frame's index is passed through it before use.
    const int q = WakuMap_Apply(map, Integer(p));
    d.Waku[size_t(g)].Page = Integer(P);
    d.Waku[size_t(g)].EntryCount = Integer(n);
    FinalWaku_Init(d, g, q);
    if (d.Waku[size_t(g)].Page == b.Page)
        Page_FitBlockWaku(d, b.Page, d.Waku[size_t(g)].Height + 150, QStringLiteral("1"));
    else Page_FitBlockWaku(d, b.Page, 0, QStringLiteral("2"));
    storeEntries(d, g);
    Roster_Redim(d, d.Waku[size_t(g)].EntryCount);
    Roster_ToWaku(d, g, 0, g);
    fill(d, g, noRecord());
}

void FinalWaku_Insert(Document& d, int page, int q)
{
    if (!hasWaku(d, q)) return;
    const int f = WakuGroup_Find(d, q, 1);
    // At least two entries, even for a group with fewer qualifiers.
    const int n = std::max<int>(WakuGroup_QualifierCount(d, q), 2);
    Integer g = 0;
    WakuRec prev = noRecord();
    if (hasWaku(d, f)) {
        g = Integer(f);
        Waku_SetPage(d, g, Integer(page));
        d.Waku[size_t(g)].Y = d.CurElem.Y;
        d.Waku[size_t(g)].X = d.CurElem.X;
        // prev is taken after the move to the mouse point; a new frame keeps the Page 0 record.
        prev = d.Waku[size_t(g)];
    } else {
        WakuMap map;
        if (!Waku_Add(d, Integer(page), g, &map) || !hasWaku(d, g)) return;
        q = WakuMap_Apply(map, Integer(q));
        d.Waku[size_t(g)].Page = Integer(page);
        d.Waku[size_t(g)].EntryCount = Integer(n);
        FinalWaku_Init(d, g, q);
        d.Waku[size_t(g)].Y = d.CurElem.Y;
        d.Waku[size_t(g)].X = d.CurElem.X;
    }
    BlockTableT table;
    std::vector<EntryRec> list;
    BlockTable_Build(d, d.Waku[size_t(g)], g, g, g, list, table, false);
    Roster_Redim(d, d.Waku[size_t(g)].EntryCount);
    Roster_ToWaku(d, g, 0, g);
    // The frame's items of these kinds are deleted before fill builds them again.
    Items_DeleteByKind(d, QStringLiteral("L,BV,TV,TP,TD"), QString::number(g));
    fill(d, g, prev);
}

void FinalWaku_Rebuild(Document& d, int p, const WakuRec& prev)
{
    if (!hasWaku(d, p)) return;
    storeEntries(d, p);
    Roster_Redim(d, d.Waku[size_t(p)].EntryCount);
    Roster_ToWaku(d, p, 0, p);
    Index_NameItems(d);
    // Only line items are deleted here; the heading is rewritten by fill.
    Items_DeleteByKind(d, QStringLiteral("L"), QString::number(p));
    fill(d, p, prev);
}
