/*
 * Turns the shown band into a group selection in two passes: frames first, and elements only when
 * fewer than two frames are touched. Elements are gathered into a work list by kind.
 * Band_TakeGroup then moves one family at a time from that list into SelList, giving each member a
 * mark Unt at the same index, and leaves the rest in work for the next family. The first family
 * taken decides the group kind written to GrpTag. Line families get their kind from lineGroupKind,
 * which may also show or hide the line-group menu's 線種・色 item. GroupBox is reset before the
 * search, and each member added widens it.
 */
#include "canvas/Band.h"

#include "canvas/ShowForm.h"
#include "bracket/SelBounds.h"
#include "render/Seiretu.h"
#include "model/Kinds.h"
#include "model/Select.h"
#include "platform/Prompts.h"
#include "render/Handles.h"

#include <algorithm>

// Asked in Band_TakeGroup while entries of other families remain in work; a No drops the asking
// family's entries.
const QString BandGroupQuestion = QStringLiteral("現在選択されているものをグループ化しますか？");

namespace {

// An ordered extent, with l ≤ r and t ≤ b once built by bandOf or spanOf.
struct Rect {
    Single l = 0, t = 0, r = 0, b = 0;
};

Rect bandOf(const Document& d)
{
    const ShapeRect& g = d.View.Grp;
    // The band can be dragged leftwards or upwards, so Width and Height may be negative and the
    // edges are reordered. Example: Left 100 and Width -40 give l 60 and r 100.
    const Single x1 = g.Left + g.Width, y1 = g.Top + g.Height;
    return {std::min(g.Left, x1), std::min(g.Top, y1), std::max(g.Left, x1), std::max(g.Top, y1)};
}

// The extent from (x, y) by (w, h), each pair ordered, grown by margin.
Rect spanOf(Single x, Single y, Single w, Single h, Single margin = 0)
{
    return {std::min(x, x + w) - margin, std::min(y, y + h) - margin, std::max(x, x + w) + margin,
        std::max(y, y + h) + margin};
}

// Touching includes sharing an edge or a corner.
bool touches(const Rect& e, const Rect& band)
{
    // Closed on every side: an element whose right edge is 20 touches a band whose left edge is
    // 20.
    return e.b >= band.t && e.l <= band.r && e.t <= band.b && e.r >= band.l;
}

void resetBox(Document& d)
{
    // An empty box in CanvasState's order (min X, max X, min Y, max Y), with each minimum above
    // its maximum.
    d.Canvas.GroupBox = {9999999.0f, 0.0f, 9999999.0f, 0.0f};
}

void emptySelection(Document& d)
{
    // Index 0 stays an unused entry; members are numbered from 1, as their marks in Unt are.
    d.SelList.assign(1, SelEntry{});
    d.SelCount = 0;
}

// A member joins the selection with its mark over it.
void addMember(Document& d, const SelEntry& e)
{
    ++d.SelCount;
    // SelList grows to SelCount + 1 so the new member sits at index SelCount; Unt is only ever
    // grown here, so the member's mark shares that index.
    d.SelList.resize(size_t(d.SelCount) + 1);
    d.SelList[size_t(d.SelCount)] = e;
    if (d.View.Unt.size() <= size_t(d.SelCount)) d.View.Unt.resize(size_t(d.SelCount) + 1);
    Shape_SetRect(e.X, e.Y, e.W, e.H, d.View.Unt[size_t(d.SelCount)]);
    Sel_WidenBounds(d, e);
}

bool isRound(const SelEntry& e)
{
    return KindIs(e.Kind, "L1") || KindIs(e.Kind, "L3");
}

// The kind of a line group, by the current frame and its members.
QString lineGroupKind(Document& d, CanvasMenus& menus)
{
    const int n = d.SelCount;
    auto member = [&](int i) -> const SelEntry& { return d.SelList[size_t(i)]; };
    // Only in a current frame of type "3" can a group be "GB": exactly two non-box members, both
    // L1 or L3 on the frame's RoundsL round, with either no box and one shared kind, or exactly
    // one box.
    if (List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) && CharIs(d.Waku[size_t(d.CurWaku)].Type, '3')) {
        const int top = d.Waku[size_t(d.CurWaku)].RoundsL;
        std::vector<const SelEntry*> lines;
        int boxes = 0;
        for (int i = 1; i <= n; ++i) {
            if (KindIs(member(i).Kind, "BV")) ++boxes;
            else lines.push_back(&member(i));
        }
        const bool topLines = lines.size() == 2 && std::all_of(lines.begin(), lines.end(), [&](const SelEntry* e) {
            return isRound(*e) && e->Round == top;
        });
        if (topLines && boxes == 0 && lines[0]->Kind == lines[1]->Kind) return QStringLiteral("GB");
        if (topLines && boxes == 1) return QStringLiteral("GB");
    }
    // Outside "GB", any box makes "GV" and hides 線種・色; the "GB" path leaves that item as it was.
    for (int i = 1; i <= n; ++i)
        if (KindIs(member(i).Kind, "BV")) {
            menus.グループ線種プロパティ.Visible = false;
            return QStringLiteral("GV");
        }
    menus.グループ線種プロパティ.Visible = true;
    // Lines of differing rounds make "GK"; lines all on one round make "GL", and that round goes
    // to HitLine.StepCount (left untouched for an empty group).
    for (int i = 2; i <= n; ++i)
        if (member(i).Round != member(1).Round) return QStringLiteral("GK");
    if (n >= 1) d.Canvas.HitLine.StepCount = member(1).Round;
    return QStringLiteral("GL");
}

}   // namespace

namespace {

// Appends an entry (element number = its place in the list) for every element
// of the current page, shown, of exactly that kind, that `taken` accepts.
template <class Item, class Taken, class Fill>
void collectInto(const Document& d, const std::vector<Item>& items, int count, std::vector<SelEntry>& work,
    const QString& kind, Taken taken, Fill fill)
{
    const Rect band = bandOf(d);
    // The walk goes from 1 while List_Has accepts the index, so it ends at the first index
    // refused.
    for (int i = 1; List_Has(items, count, i); ++i) {
        const Item& it = items[size_t(i)];
        // Skipped: other pages, any State but "0", any other kind (an exact match, so "L1" never
        // takes "L3"), and whatever taken refuses.
        if (it.Page != d.CurPage || !CharIs(it.State, '0') || it.Kind != kind || !taken(it, band)) continue;
        SelEntry e;
        fill(d, it, e);
        // Set after fill, so the list place replaces anything fill wrote to ElemNo.
        e.ElemNo = Integer(i);
        work.push_back(e);
    }
}

}   // namespace

void Band_CollectTexts(
    const Document& d, const std::vector<TextItem>& items, int count, std::vector<SelEntry>& work, const QString& kind)
{
    collectInto(
        d, items, count, work, kind,
        [](const TextItem& t, const Rect& band) {
            // A text with an empty string is never taken, wherever it lies.
            return !t.Text.isEmpty() && touches(spanOf(t.X, t.Y, t.W, t.H), band);
        },
        Sel_FromText);
}

void Band_CollectLines(
    const Document& d, const std::vector<LineItem>& items, int count, std::vector<SelEntry>& work, const QString& kind)
{
    collectInto(
        d, items, count, work, kind,
        [](const LineItem& l, const Rect& band) { return touches(spanOf(l.X, l.Y, l.dX, l.dY, BandLineMargin), band); },
        Sel_FromLine);
}

void Band_CollectPictures(const Document& d, const std::vector<PictureItem>& items, int count,
    std::vector<SelEntry>& work, const QString& kind)
{
    collectInto(
        d, items, count, work, kind,
        [](const PictureItem& p, const Rect& band) { return touches(spanOf(p.X, p.Y, p.W, p.H), band); },
        Sel_FromPicture);
}

int Band_Collect(Document& d, const QString& kinds, std::vector<SelEntry>& work)
{
    // Cleared first, so the count returned covers only this call's entries.
    work.clear();
    const auto& k = d.Counts.KindCounts;
    const auto& n = d.Counts.LineCounts;
    for (const QString& family : kinds.split(u'#'))
        for (const QString& kind : family.split(u',')) {
            // The picture kind carries a trailing space and is matched before the text and line
            // lookups; a kind found by none of the three adds nothing.
            if (kind == QLatin1String("P ")) {
                Band_CollectPictures(d, d.PicItem, d.Counts.PictureCount, work, kind);
            } else if (const int list = TextListOfKind(kind)) {
                Band_CollectTexts(d, *d.TextList(list), k[size_t(list)], work, kind);
            } else if (const int lines = LineListOfKind(kind)) {
                Band_CollectLines(d, *d.LineList(lines), n[size_t(lines)], work, kind);
            }
        }
    return int(work.size());
}

bool Band_SelectWaku(Document& d)
{
    // The previous selection is dropped before any frame is looked at, whatever the outcome.
    emptySelection(d);
    Sel_HideGroup(d);
    const Rect band = bandOf(d);
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
        const WakuRec& w = d.Waku[size_t(i)];
        if (!CharIs(w.State, '0') || w.Page != d.CurPage) continue;
        // Frames are taken from X and Width as stored, without the reordering used for elements.
        if (!touches({w.X, w.Y, w.X + w.Width, w.Y + w.Height}, band)) continue;
        SelEntry e;
        e.Kind = QStringLiteral("GW");
        e.ElemNo = Integer(i);
        e.X = w.X;
        e.Y = w.Y;
        e.W = w.Width;
        e.H = w.Height;
        addMember(d, e);
    }
    if (d.SelCount >= 2) return true;
    // One frame alone is no frame group.
    for (int i = 1; i <= d.SelCount && size_t(i) < d.View.Unt.size(); ++i) d.View.Unt[size_t(i)].Visible = false;
    emptySelection(d);
    resetBox(d);
    return false;
}

bool Band_TakeGroup(Document& d, const QString& kinds, std::vector<SelEntry>& work)
{
    // An empty work list returns before the selection or the marks are touched.
    if (work.empty()) return false;
    // Kept so that a change of frame by Waku_Select below can be detected.
    d.PrevWaku = d.CurWaku;
    emptySelection(d);
    Unt_Unload(d);
    const QStringList wanted = kinds.split(u',');
    std::vector<SelEntry> aside;
    // work is rebuilt from the unwanted entries, in their order, so the caller can offer them to
    // the next family.
    aside.swap(work);
    for (const SelEntry& e : aside) {
        if (wanted.contains(e.Kind)) addMember(d, e);
        else work.push_back(e);
    }
    // With no entry of these kinds, work holds everything it held, but the selection has already
    // been emptied.
    if (d.SelCount == 0) return false;
    // On No, this family's entries are already out of work, so the next family sees only the
    // others.
    if (!work.empty() && UI().MsgBox(BandGroupQuestion, MsgButtons::YesNo) != MsgResult::Yes) {
        emptySelection(d);
        Unt_Unload(d);
        resetBox(d);
        return false;
    }
    // The last member's frame becomes current (a picture may belong to none).
    const Integer owner = d.SelList[size_t(d.SelCount)].Waku;
    // A frame number that List_Has refuses leaves the current frame as it was.
    if (List_Has(d.Waku, d.Counts.WakuCount, owner)) Waku_Select(d, owner);
    QString code;
    // Refresh codes: the line family gives "GL", TP or CW,CT give "GC", and TO,TY give "GO"; any
    // other family gives "W", and only when the current frame changed.
    if (kinds == QLatin1String("BV,L1,L2,L3")) code = QStringLiteral("GL");
    else if (kinds == QLatin1String("TP") || kinds == QLatin1String("CW,CT")) code = QStringLiteral("GC");
    else if (kinds == QLatin1String("TO,TY")) code = QStringLiteral("GO");
    else if (d.CurWaku != d.PrevWaku) code = QStringLiteral("W");
    if (!code.isEmpty()) ShellHooks::Call(d.Hooks.ToolWins_Refresh, code);
    return true;
}

bool Band_Select(Document& d, CanvasMenus& menus)
{
    // Without a shown band, the selection is not changed.
    if (!d.View.Grp.Visible) return false;
    resetBox(d);
    // Two or more frames win, and the elements are then never collected.
    if (Band_SelectWaku(d)) {
        d.View.GrpTag = QStringLiteral("GW");
        Seiretu_Check(d);
        return true;
    }
    std::vector<SelEntry> work;
    // Every kind the families below can take, collected once; TD is not among them.
    if (Band_Collect(d, QStringLiteral("TO#TP#CW#TM#CT#BV#L1#L2#L3#P #L5#TY#BT"), work) == 0) return false;
    // Tried in this order. The first family that Band_TakeGroup takes ends the search, and the
    // entries left for later families are dropped with work.
    static const struct {
        const char* kinds;
        const char* tag;
    } families[] = {
        {"BV,L1,L2,L3", nullptr},
        {"TO,TY", "GO"},
        {"TP", "GP"},
        {"CW,CT", "GC"},
        {"TM,BT", "GT"},
        {"L5", "G5"},
        {"P ", "GP"},
    };
    for (const auto& f : families) {
        if (!Band_TakeGroup(d, QString::fromLatin1(f.kinds), work)) continue;
        if (!f.tag) {
            // A line group gets its kind from its members and skips Seiretu_Check.
            d.View.GrpTag = lineGroupKind(d, menus);
            return true;
        }
        d.View.GrpTag = QString::fromLatin1(f.tag);
        Seiretu_Check(d);
        return true;
    }
    // Reached when every family came back empty or was declined.
    return false;
}
